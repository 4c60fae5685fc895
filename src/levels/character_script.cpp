/*
 * Takes a customer through its visit, with tweens and routines starting the next step. InputOrder
 * starts the walk and, half a second in, brings up the glass, so `Glass` must be set before it is
 * called; the end of the walk sets `actived`, which lets pieces be matched to this customer.
 * UpgradeGlass redraws the glass from the `value` left and the `originValue` asked for.
 * OutPutOrder plays the THANG clip for `timeWin` seconds, measured in Start, and then the DI clip.
 */
#include "levels/character_script.h"

#include "board/contance.h"
#include "board/game_constants.h"
#include "board/sound_controller.h"
#include "levels/goal_items.h"
#include "levels/heart_fill.h"
#include "platform/services/log.h"

namespace tolvo::match3 {
namespace {

constexpr float kWalkSpeed = 5;
constexpr float kGlassDelay = 0.5f;
constexpr float kBubbleSwell = 0.2f;
constexpr float kBubbleSwellTime = 0.25f;

}  // namespace

void CharacterScript::Start() {
    timeWin = skeAnimation->Duration(Contance::THANG);
    // The meter adds the customer's current `value` to its total, so SetValue has to come before
    // Start.
    if (const auto heart = FindFirst<HeartFill>()) heart->AddToTotal(this);
}

void CharacterScript::SetName(std::string_view type) {
    object->name = "Goal " + std::string(type);
}

void CharacterScript::SetValue(int wanted) {
    value = wanted;
    txtvalue->text = std::to_string(wanted);
}

void CharacterScript::SetSprite(const std::string& type, const std::string& colorName) {
    if (type == GameConstants::match_object_tile_type) {
        color = colorName;
        sprite->sprite = GetSpriteColor(color);
    } else {
        type_object = type;
        sprite->sprite = GetSpriteObject(type);
    }
}

Sprite CharacterScript::GetSpriteColor(std::string_view name) const {
    return SpriteNamed(name, kColorItems, spriteColor);
}

Sprite CharacterScript::GetSpriteObject(std::string_view name) const {
    return SpriteNamed(name, kObjectItems, spriteObject);
}

void CharacterScript::SetSortingOrder(int order) {
    for (const auto& part : skeAnimation->object->GetAllInChildren<Renderer>()) part->sortingOrder = order;
}

void CharacterScript::InputOrder(Vec3 spot) {
    SetSortingOrder(0);
    AnimationWinOrLose(object, Contance::DI, true);
    // Runs alongside the walk: the glass appears after its delay even if the customer is still on
    // the way.
    StartRoutine(ShowGlass());
    Log("{}", object->name);
    WalkTo(object, spot, kWalkSpeed).OnComplete(this, &CharacterScript::UpInput);
}

Routine CharacterScript::ShowGlass() {
    co_await Seconds(kGlassDelay);
    Glass->Show();
    SoundController::sound->OrderSound();
    Glass->Get<ClipPlayer>()->Play("StartAnimation");
}

void CharacterScript::UpInput() {
    AnimationHit(object, Contance::NGOI, false);
    FinishInput();
}

void CharacterScript::FinishInput() {
    actived = true;
    SetSortingOrder(1);
    Bg_item->Show();
}

void CharacterScript::UpgradeGlass() {
    if (const int stage = FillStage(originValue - value, originValue, std::ssize(SpriteGlass)); stage >= 0) {
        // Muffins fill the second picture, since the first holds their plate; other orders replace
        // the first.
        const Ref<Object> picture = Glass->Child(type_object == Contance::MUFFIN ? 1 : 0);
        picture->Get<ui::Image>()->sprite = SpriteGlass[stage];
        picture->Show();
    }
    Glass->Get<ClipPlayer>()->Play("Glass_animation");
}

void CharacterScript::OutPutOrder() {
    SetSortingOrder(0);
    if (finish) {
        itemFinish->Show();
        textnumber->Hide();
    }
    tween::ScaleAdd(Bg_item, Vec3(kBubbleSwell), kBubbleSwellTime).PingPong(2);
    StartRoutine(FinishOrder());
}

Routine CharacterScript::FinishOrder() {
    AnimationWinOrLose(object, Contance::THANG, false);
    // LoadModeGame waits the same `timeWin` before it sends in the next customer.
    co_await Seconds(timeWin);
    DownOutput();
}

void CharacterScript::DownOutput() {
    AnimationWinOrLose(object, Contance::DI, true);
}

}  // namespace tolvo::match3
