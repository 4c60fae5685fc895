/*
 * Carries each peeled cracker from its cell to the plate and counts it when it lands.
 * MoveCrackFinish pops up a flying copy at the cell, CollectCracker sends it off, and ScaleItem
 * takes it off `crackToCollect`, which is static and set again in Start. The count therefore
 * trails the board by the flight, and the level is won at the last landing, not at the last peel.
 */
#include "levels/clear_juice_script.h"

#include "board/contance.h"
#include "board/grid.h"
#include "levels/goal_items.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kPopScale = 0.7f;
constexpr float kPopTime = 0.1f;
constexpr float kTurnTime = 0.5f;
constexpr float kFlightScale = 0.4f;
constexpr float kShrinkTime = 1;
constexpr float kFlightTime = 0.9f;
constexpr float kCheerTime = 1;

}  // namespace

void Clear_JuiceScript::Start() {
    cookieOrigin = crackToCollect = Contance::CRACK;
    countCrack->text = std::to_string(crackToCollect);
}

void Clear_JuiceScript::MoveCrackFinish(Ref<Grid> grid) {
    if (!IsLive()) return;
    const Vec3 start = grid->object->Position();
    const Ref<Object> cracker = Effects().Spawn(crackerSpaw, start);
    // One second in all: 0.1 for the pop, then 0.9 for the flight, which starts only afterwards.
    Effects().ExpectGoalItem(kPopTime + kFlightTime);
    tween::ScaleTo(cracker, Vec3(kPopScale), kPopTime);
    After(kPopTime, [this, cracker, start] {
        // The spin has no end of its own; it lasts until ScaleItem destroys the cracker.
        tween::Spin(cracker, {0, 0, 360}, kTurnTime).Looped();
        tween::ScaleTo(cracker, Vec3(kFlightScale), kShrinkTime);
        CollectCracker(cracker, start, plate->Position());
    });
}

void Clear_JuiceScript::CollectCracker(Ref<Object> obj, Vec3 start, Vec3 end) {
    FlyInArc(obj, start, end, kFlightTime).OnComplete([this, obj] { ScaleItem(obj); });
}

void Clear_JuiceScript::ScaleItem(Ref<Object> obj) {
    AnimationStatePopsicle(object, Contance::AN_BANH, false);
    countCrack->text = std::to_string(--crackToCollect);
    obj->Destroy();
    // Passes the number landed so far. With 8 crackers and 4 pictures the third landing gives 37
    // percent, which is stage 1.
    UpgradePlate(cookieOrigin - crackToCollect);
    if (crackToCollect > 0) return;

    Bg_item->Hide();
    Contance::GAME_WIN = true;
    AnimationWinOrLose(object, Contance::THANG, true);
    StartRoutine(OutPutObj());
}

void Clear_JuiceScript::UpgradePlate(int currentCookie) {
    const int stage = FillStage(currentCookie, cookieOrigin, std::ssize(plateImg));
    if (stage < 0) return;
    plate->Get<SpriteRenderer>()->sprite = plateImg[stage];
    plate->GetInParents<ClipPlayer>()->Play("StartAnimation");
}

Routine Clear_JuiceScript::OutPutObj() {
    co_await Seconds(kCheerTime);
    plate->Hide();
    WalkOff(object, object->Position().y);
}

void Clear_JuiceScript::Clear_Juice_Lose() {
    AnimationWinOrLose(object, Contance::THUA, true);
}

void Clear_JuiceScript::UpdateGraphic(Ref<Grid> grid) {
    grid->RemoveLayer();
}

}  // namespace tolvo::match3
