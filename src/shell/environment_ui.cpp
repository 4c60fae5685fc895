/*
 * Turns the saved progress into the bar's picture and steps it on in two halves.
 * EnvironmentLevelUpgrade fills the bar, lights a circle and sets `isMainMenu` to 0. The next
 * ShowPanel sees that 0 and starts MovePointer, which advances the pointer and, at the end of a
 * world, the numbers and the picture too.
 */
#include "shell/environment_ui.h"

#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"
#include "shell/level_leadger.h"

namespace tolvo::shell {
namespace {

constexpr int kLastSlot = kLevelsPerWorld - 1;
constexpr float kPointerDelay = 0.6f;
constexpr float kPointerTime = 0.5f;
constexpr float kFillDelay = 0.01f;
constexpr float kFillStep = 0.2f;
constexpr float kFull = 0.95f;
constexpr float kFillRate = 0.5f;
constexpr float kCircleDelay = 0.2f;

}  // namespace

int EnvironmentUI::pointerLevel() {
    return std::clamp(Prefs::GetInt("pointerLevel"), 0, kLastSlot);
}

void EnvironmentUI::SetPointerLevel(int slot) {
    // Past the last slot it wraps: with five slots, 4 + 1 = 5 is stored as 0.
    Prefs::SetInt("pointerLevel", slot > kLastSlot ? 0 : slot);
}

int EnvironmentUI::circleNum() {
    return std::clamp(Prefs::GetInt("circleNum"), 0, kLevelsPerWorld);
}

void EnvironmentUI::SetCircleNum(int count) {
    // A sixth circle is the first of the next world, so 6 is stored as 1.
    Prefs::SetInt("circleNum", count > kLevelsPerWorld ? 1 : count);
}

int EnvironmentUI::next() const {
    // Needs at least one picture, or the upper bound would fall below the lower.
    return std::clamp<int>(Prefs::GetInt("next", 1), 0, std::ssize(environmentImg) - 1);
}

void EnvironmentUI::SetNext(int world) {
    Prefs::SetInt("next", world < std::ssize(environmentImg) ? world : 0);
}

void EnvironmentUI::OnEnable() {
    ShowPanel();
    SetEnvironmentImage();
    fillBar->fillAmount = Clamp01(Prefs::GetFloat("fillBar"));
    SetLevelNumber();
}

void EnvironmentUI::ShowPanel() {
    // Put at the saved slot first, so that MovePointer's slide starts from there.
    pointer->SetLocalPosition(PointerPlace());
    if (isMainMenu() == 0) {
        SetCallOnce(1);
        StartRoutine(MovePointer());
    } else if (pointerLevel() != 0) {
        // At the first slot the count still belongs to the world before.
        LightCircles(circleNum());
    }
}

Routine EnvironmentUI::MovePointer() {
    const bool worldFinished = pointerLevel() == kLastSlot;
    if (worldFinished) Prefs::SetFloat("fillBar", 0);
    LightCircles(worldFinished ? 0 : circleNum());
    // If the routine ends during this wait, `isMainMenu` is still 0 and the next showing starts
    // the move again.
    co_await Seconds(kPointerDelay);

    if (worldFinished) {
        SetNext(next() + 1);
        SetEnvironmentImage();
        // This is the number before the first circle's: going from 0 to 5 makes the circles read 6
        // to 10.
        Prefs::AddInt("levelnoCirc", kLevelsPerWorld);
        SetLevelNumber();
    }
    SetIsMainMenu(1);
    // The first time at level 0 there is no win to show, so the pointer stays where it is.
    if (LevelLeadger::Level() == 0 && Prefs::GetInt("Onetime") != 1) {
        Prefs::SetInt("Onetime", 1);
        co_return;
    }
    SetPointerLevel(pointerLevel() + 1);
    tween::MoveLocalTo(pointer, PointerPlace(), kPointerTime, tween::Axes::X).Eased(Ease::OutQuad);
}

// Call it once for each win, as every call starts another fill and lights another circle.
void EnvironmentUI::EnvironmentLevelUpgrade() {
    StartRoutine(BarFilling());
    StartRoutine(CircleFill());
    SetIsMainMenu(0);
}

Routine EnvironmentUI::BarFilling() {
    // An empty bar means a new world: the old circles go out before CircleFill lights the first.
    if (fillBar->fillAmount == 0) LightCircles(0);
    co_await Seconds(kFillDelay);
    const float start = fillBar->fillAmount;
    // Five fills give 0.2, 0.4, 0.6, 0.8 and 1. `kFull` lies below 1 so that rounding cannot hide
    // a full bar, after which the next target is 0.2.
    const float target = start < kFull ? start + kFillStep : kFillStep;
    // Saved ahead of the animation, which takes two seconds, so closing the panel midway does not
    // lose the step.
    Prefs::SetFloat("fillBar", target);
    for (float t = 0; t < 1; t += Time::Delta() * kFillRate) {
        fillBar->fillAmount = Lerp(start, target, t);
        co_await NextFrame();
    }
}

Routine EnvironmentUI::CircleFill() {
    co_await Seconds(kCircleDelay);
    SetCircleNum(circleNum() + 1);
    LightCircles(circleNum());
}

void EnvironmentUI::SetEnvironmentImage() {
    nextEnv->sprite = environmentImg.at(next());
}

void EnvironmentUI::SetLevelNumber() {
    // A 64-bit count, so that counting up from the largest saved int cannot overflow.
    std::int64_t number = Prefs::GetInt("levelnoCirc");
    for (const auto& circle : levelCircles) circle->object->Child(0)->Get<ui::Text>()->text = std::to_string(++number);
}

void EnvironmentUI::LightCircles(int count) {
    for (int i = 0; i < std::ssize(levelCircles); ++i) levelCircles[i]->sprite = i < count ? greenCircle : greyCircle;
}

// In the space of the pointer's parent, so that it holds while the panel is growing into view.
Vec3 EnvironmentUI::PointerPlace() const {
    Vec3 place = pointer->LocalPosition();
    place.x = pointerPositions.at(pointerLevel())->LocalPosition().x;
    return place;
}

}  // namespace tolvo::shell
