/*
 * Fills a progress bar from a background load and draws a spinner. `LoadingScene` runs the routine
 * of the shared `LoadingHandler` on itself, so a handler must have been created before its
 * `Start`. `LoadingEffect` is independent of both and goes by its own flag.
 */
#include "shell/loading_screen.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"

namespace tolvo::shell {
namespace {

constexpr float kLoaded = 0.89f;
constexpr int kHomeBuildIndex = 1;

}  // namespace

void LoadingHandler::OnCreate() {
    // The first handler keeps the place, and a later one destroys its whole object.
    if (!loading) loading = this;
    if (loading.Get() != this) object->Destroy();
}

Routine LoadingHandler::HandleLoading(std::string sceneName, float) {
    Log("HandleLoading....");
    // The routine belongs to its caller, and may outlive this component.
    const Ref<ui::Image> bar = processbar;
    bar->object->Parent()->Parent()->Show();
    if (const auto animator = fade ? fade->Get<Animator>() : nullptr) {
        animator->SetBool("isFadeOut", false);
        animator->SetBool("isFadeOut", true);
    }
    bar->fillAmount = 0;
    const SceneLoad load = Scenes::LoadInBackground(sceneName);
    // `bar` is tested again after each frame, as it may go while the routine waits. The loop ends
    // at 0.89, so the bar is then filled by hand.
    while (bar && load.Progress() < kLoaded) {
        bar->fillAmount = load.Progress();
        co_await NextFrame();
    }
    if (bar) bar->fillAmount = 1;
    Log("Done");
    co_await NextFrame();
}

void LoadingScene::Start() {
    if (Scenes::CurrentBuildIndex() != kHomeBuildIndex)
        StartRoutine(LoadingHandler::loading->HandleLoading(sceneLoading));
}

void LoadingEffect::Update() {
    if (loading) rotAngle -= rotSpeed * Time::Delta();
}

void LoadingEffect::Paint(Painter& painter) const {
    if (!loading) return;
    // The angle falls without limit, and the remainder keeps it within one turn: -750 is drawn as
    // -30.
    painter.SetTransform(Compose({kScreenSize / 2.f, 0}, Euler(0, 0, std::fmod(rotAngle, 360.f))));
    painter.DrawSprite(texture, Rect::Around({}, Vec2(size)));
}

}  // namespace tolvo::shell
