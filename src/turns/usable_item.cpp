/*
 * Turns presses and releases into uses of an item. `OnTouch` either fires the item or sets
 * `isSelected`, and `OnRelease` acts only on that flag, handing `Activate` the cell held in
 * `selectedGrid`.
 */
#include "turns/usable_item.h"

#include "board/board_interfaces.h"
#include "board/contance.h"
#include "levels/game_manager.h"
#include "platform/tween/tween.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kReturnTime = 0.2f;

}  // namespace

// Only on a board that is playing, not yet won, and neither resolving nor held.
bool UsableItem::BoardIsFree() {
    const GamePlayController& driver = Driver();
    return GameManager::gameState == GameManager::GameState::PLAYING && !Contance::GAME_WIN &&
           !driver.mapController->isProcessing && driver.gameInterceptorCount <= 0;
}

void UsableItem::OnTouch() {
    if (!BoardIsFree()) return;
    if (!IsUsable()) return OnFailedToUse();
    isSelected = IsDragged();
    if (isSelected) {
        Board().gameInputControl->DisposeInput();
    } else {
        Activate({});
    }
}

void UsableItem::OnRelease() {
    // Clearing the flag as it is read makes a release with no pick-up before it do nothing.
    if (!std::exchange(isSelected, false)) return;
    const Ref<Grid> target = std::exchange(selectedGrid, {});
    if (trigger != ItemTrigger::TARGETED) return;
    // No cell, or a use that `Activate` turns down, sends the sprite home.
    if (!target || !Activate(target)) MoveSpriteBackToRoot();
}

void UsableItem::Deselect() {
    isSelected = false;
    if (IsDragged()) MoveSpriteBackToRoot();
}

void UsableItem::MoveSpriteBackToRoot() {
    // Stops a move still under way, which would otherwise pull at the sprite together with this
    // one.
    tween::Cancel(itemSprite);
    tween::MoveLocalTo(itemSprite, kZero, kReturnTime);
}

void UsableItem::UpdateDisplay() {
    if (txtNumber) txtNumber->text = std::to_string(counter);
}

}  // namespace tolvo::match3
