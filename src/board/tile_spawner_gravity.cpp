/*
 * Takes from `MapUtilities` two index lists for each gravity direction, and shuffles a board until
 * the map's condition checker finds no line and at least one move. `ResetBoard` checks before it
 * swaps, so a playable board keeps its layout.
 */
#include "board/tile_spawner_gravity.h"

#include <algorithm>

#include "platform/base/random.h"
#include "turns/map_controller.h"
#include "turns/map_utilities.h"

namespace tolvo::match3 {
namespace {

constexpr int kMostShuffles = 501;

}  // namespace

TileSpawnerGravity::TileSpawnerGravity(Ref<MapController> map) : mapController(map) {
    for (int slot = 0; slot < Grid::DIR_NUM; ++slot) {
        groupStartIDs[slot] = MapUtilities::GetGroupStartIDList(static_cast<Direction>(slot));
        IDs[slot] = MapUtilities::GetIDList(static_cast<Direction>(slot));
    }
}

void TileSpawnerGravity::RandomSwapTiles(const Cells& cells) {
    for (const Ref<Grid>& cell : cells) cell->ExchangeTiles(cells[Random().Range(0, static_cast<int>(cells.size()))]);
}

void TileSpawnerGravity::ResetBoard(const Cells& cells) {
    // The cap ends the loop for pieces that no shuffle can make playable, so the board may still
    // fail the check on return.
    for (int shuffles = 0; shuffles < kMostShuffles && CheckInitialMatch(); ++shuffles) RandomSwapTiles(cells);
}

bool TileSpawnerGravity::CheckInitialMatch() {
    IMapConditionChecker& lines = *mapController->mapConditionChecker;
    const auto startsLine = [&](const Ref<Grid>& cell) { return lines.CheckHitInGrid(cell); };
    return std::ranges::any_of(mapController->gridList, startsLine) || !lines.CheckAvailableMove();
}

}  // namespace tolvo::match3
