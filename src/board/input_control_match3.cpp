/*
 * Works in two stages: a touch selects or pairs cells at once, then timed callbacks on the map
 * controller finish the exchange. `UpdateInput` goes to `TryPair` once the selected cell and the
 * touched one may be swapped, whether the finger slid there or tapped again. `isSwapping` holds
 * back a second pair while pieces travel, and `isProcessing` keeps a swap from starting.
 */
#include "board/input_control_match3.h"

#include "board/game_constants.h"
#include "board/grid.h"
#include "board/sound_controller.h"
#include "levels/game_manager.h"
#include "platform/services/log.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using GameConstants::SPEED_SWAP_TILE;

// The pieces change cells first, so each cell then brings in the one it has just received.
// `FakeSwapTiles` counts on a second call undoing the first.
void Exchange(Ref<Grid> grid1, Ref<Grid> grid2) {
    grid1->ExchangeTiles(grid2);
    grid1->MoveTileToCenter(SPEED_SWAP_TILE, Tile::MoveFinishType::SWAP);
    grid2->MoveTileToCenter(SPEED_SWAP_TILE, Tile::MoveFinishType::SWAP);
}

// A count already at zero stays there, and then `SPAW_TIME` does not advance either.
void SpendMove() {
    if (GameManager::limitType != GameManager::LimitType::MOVE_LIMIT || GameManager::MOVE <= 0) return;
    --GameManager::MOVE;
    ++GameManager::SPAW_TIME;
    Driver().UpdateMoveDisplay();
}

}  // namespace

void InputControlMatch3::UpdateInput(Vec2, Ref<Object> touched, GameEnum::InputState state) {
    const bool began = state == GameEnum::InputState::BEGIN;
    if (!began && state != GameEnum::InputState::MOVE) return;
    const Ref<Grid> grid = touched->Get<Grid>();
    if (!grid) {
        if (began) Log("Not found grid");
        return;
    }
    // Applies only with a selection, so a touch that begins during a swap can still pick the next
    // piece.
    if (selectedGrid && mapController->isSwapping) return;
    if (mapController->mapConditionChecker->CheckSwappable(selectedGrid, grid)) {
        TryPair(grid);
    } else if (began) {
        TrySelectGrid(grid);
    }
}

void InputControlMatch3::TrySelectGrid(Ref<Grid> grid) {
    const Ref<Tile> tile = TileOn(grid);
    // A piece that cannot be taken also drops the earlier selection.
    selectedGrid = tile && tile->isSwappable && tile->IsAtRest() ? grid : nullptr;
}

void InputControlMatch3::TryPair(Ref<Grid> grid) {
    // Emptied before the swap starts, so a finger still sliding cannot pair from this cell again.
    const Ref<Grid> first = std::exchange(selectedGrid, nullptr);
    if (mapController->mapConditionChecker->CheckSwapExecutable(first, grid) ||
        mapController->mapConditionCheckerMatch2x2->CheckSwapExecutable(first, grid)) {
        SoundController::sound->Swap_Move();
        SwapTiles(first, grid);
    } else {
        SoundController::sound->WrongSwap();
        FakeSwapTiles(first, grid);
    }
}

void InputControlMatch3::SwapTiles(Ref<Grid> grid1, Ref<Grid> grid2) {
    if (mapController->isProcessing) return;
    mapController->HideHelp();
    mapController->isSwapping = true;  // Until the matcher lets go.
    Exchange(grid1, grid2);
    mapController->After(SPEED_SWAP_TILE, [map = mapController, grid1, grid2] {
        SpendMove();
        map->FinishProcessingPhase(false);
        map->gameInputProcessor->ProcessInput({grid1, grid2}, GameEnum::ProcessType::SWAP);
    });
}

void InputControlMatch3::FakeSwapTiles(Ref<Grid> grid1, Ref<Grid> grid2) {
    if (mapController->isProcessing) return;
    mapController->isSwapping = true;
    Exchange(grid1, grid2);
    mapController->After(SPEED_SWAP_TILE, [map = mapController, grid1, grid2] {
        Exchange(grid1, grid2);
        // The lock lasts for both trips, two waits of `SPEED_SWAP_TILE`.
        map->After(SPEED_SWAP_TILE, [map] { map->isSwapping = false; });
    });
}

}  // namespace tolvo::match3
