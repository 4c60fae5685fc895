/*
 * Moves panels in and out by tweens, and switches a dim layer off when its last panel is gone.
 * DropIn and SlideAway both go through Slide, so a panel has one slide at a time.
 */
#include "frontend/panels.h"

#include "board/sound_controller.h"
#include "platform/input/input.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {
namespace {

bool IsInSight(const Ref<Object>& panel) {
    if (!IsShown(panel)) return false;
    const Rect screen{{}, kScreenSize};
    // A panel that has just started to drop in is still off the screen, so a running tween counts
    // as in sight.
    return tween::IsTweening(panel) || screen.Contains(panel->Get<ui::Element>()->ScreenArea().Center());
}

}  // namespace

void PlayClick() {
    match3::SoundController::sound->Click();
}

Tween Slide(Ref<Object> panel, Vec3 to, float seconds, Ease ease) {
    // Without this, the hide at the end of an earlier SlideAway could strike a panel that has
    // since been shown again.
    tween::Cancel(panel);
    return tween::MoveTo(panel, to, seconds).Eased(ease);
}

void DropIn(Ref<Object> panel) {
    panel->Show();
    panel->SetPosition(kAbove);
    Slide(panel, kZero);
}

void SlideAway(Ref<Object> panel, Vec3 to) {
    if (IsInSight(panel)) {
        Slide(panel, to).OnComplete([panel] { panel->Hide(); });
    } else {
        panel->Hide();
    }
}

void SetDim(Ref<Object> dim, bool on) {
    dim->Show();
    dim->Get<ui::Image>()->SetEnabled(on);
}

void DimLayer::LateUpdate() {
    const Ref<ui::Image> image = object->Get<ui::Image>();
    if (image->IsEnabled() && std::ranges::none_of(panels, IsInSight)) image->SetEnabled(false);
}

}  // namespace tolvo::frontend
