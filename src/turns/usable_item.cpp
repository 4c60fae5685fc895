#include "turns/usable_item.h"

#include "board/board_interfaces.h"
#include "platform/tween/tween.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kReturnTime = 0.2f;

}  // namespace

void UsableItem::OnTouch() {
    if (!Driver().IsIdle()) return;
    if (!IsUsable()) return OnFailedToUse();
    isSelected = IsDragged();
    if (isSelected) {
        Board().gameInputControl->DisposeInput();
    } else {
        Activate({});
    }
}

void UsableItem::OnRelease() {
    if (!std::exchange(isSelected, false)) return;
    const Ref<Grid> target = std::exchange(selectedGrid, {});
    if (trigger != ItemTrigger::TARGETED) return;
    // The board may have been paused or shuffled while the item was held.
    if (!target || !Driver().IsIdle() || !Activate(target)) MoveSpriteBackToRoot();
}

void UsableItem::Deselect() {
    isSelected = false;
    if (IsDragged()) MoveSpriteBackToRoot();
}

void UsableItem::MoveSpriteBackToRoot() {
    tween::Cancel(itemSprite);
    tween::MoveLocalTo(itemSprite, kZero, kReturnTime);
}

void UsableItem::UpdateDisplay() {
    if (txtNumber) txtNumber->text = std::to_string(counter);
}

}  // namespace tolvo::match3
