/*
 * Labels a fixed set of buttons from the level list, places the flag and sends the popup away when
 * the player exits or plays. OnCreate must have named the buttons by number before Start looks one
 * up by name. Both exits share Dismiss and differ in side, time and what follows.
 */
#include "frontend/read_json_map.h"

#include "frontend/home_controller.h"
#include "frontend/panels.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

constexpr int kFlaggedLevel = 10;
constexpr float kAside = 4.8f;
constexpr float kExitSeconds = 1;
constexpr float kPlaySeconds = 0.5f;
constexpr Vec3 kPopupAway{0, 8, 0};
constexpr float kPopupSeconds = 1;

}  // namespace

void ReadJsonMap::OnCreate() {
    const LevelList levels(level);
    for (int i = 0; i < levels.Count(); ++i) {
        // More levels than buttons makes this throw; spare buttons keep the look they came with.
        const Ref<Object> button = item.at(i);
        button->name = button->Child(1)->Child(0)->Get<ui::Text>()->text = std::to_string(i + 1);
        ChangeMode(levels.At(i).mode, i);
    }
}

void ReadJsonMap::ChangeMode(const std::string& mode, int i) {
    const std::optional<int> index = ModeIndex(mode);
    if (!index) return;
    item.at(i)->Child(0)->Get<ui::Image>()->sprite = Unplayed(*index);
    const Ref<ui::Image> plate = item.at(i)->Child(1)->Get<ui::Image>();
    if (IsFinished(i)) {
        plate->sprite = Played(*index);
    } else {
        // The plate is made clear rather than hidden, because the number is its child and has to
        // stay visible.
        plate->color = kClear;
    }
    Prefs::SetString(LevelKey("ModeLevel", i + 1), mode);
}

void ReadJsonMap::Start() {
    loading->Hide();
    SetActive();
    Prefs::SetInt("LevelFinish", kFlaggedLevel);
    flag->SetPosition(FindObject(std::to_string(kFlaggedLevel))->Position());
    // `item` counts from 0, so index 10 is the eleventh button, and a shorter list throws here.
    bg->SetAnchoredPosition({0, -item.at(kFlaggedLevel)->Get<ui::Element>()->AnchoredPosition().y});
}

void ReadJsonMap::Btn_Exit() {
    Dismiss(kAside, kExitSeconds, &ReadJsonMap::SetActive);
}

void ReadJsonMap::Btn_Play() {
    Dismiss(-kAside, kPlaySeconds, &ReadJsonMap::Play);
}

void ReadJsonMap::Dismiss(float side, float seconds, void (ReadJsonMap::*then)()) {
    Slide(forground, kRight * side, seconds, Ease::InBack).OnComplete(this, then);
    // The popup waits until the foreground has gone, which is also when `then` runs: on exit after
    // 1 second, on play after 0.5.
    Slide(bg_popup, kPopupAway, kPopupSeconds, Ease::OutExpo).Delayed(seconds);
}

void ReadJsonMap::SetActive() {
    for (const Ref<Object>& star : {P_star1, P_star2, P_star3}) star->Hide();
}

void ReadJsonMap::Play() {
    SetActive();
    LoadBehindScreen(*this, loading, "GamePlay");
}

}  // namespace tolvo::frontend
