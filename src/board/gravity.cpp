// How the piece factory lets pieces fall and refills the columns.
#include "board/game_constants.h"
#include "board/grid.h"
#include "board/pooling_manager.h"
#include "board/portal.h"
#include "board/tile_spawner.h"
#include "board/zelq_debug.h"
#include "turns/map_controller.h"
#include "turns/map_utilities.h"

namespace tolvo::match3 {
namespace {

using enum Tile::MoveFinishType;

// Seconds a grown-in piece waits in its cell before the scaling starts; the scaling itself takes
// the time that `MoveTileToCenter` returns.
constexpr float kGrowInTime = 0.3f;

// A diagonal step is longer than a straight one, so its time is stretched by `SQRT2`; the modifier
// is 1 otherwise.
float SecondsPerCell(Direction direction) {
    return GameConstants::SPEED_DROP_TILE_EACH_STEP * Grid::GetDropTimeModifierWithDirection(direction);
}

// `CENTER` is a request to grow pieces where they stand, which `SpawnTileAtGridPatch` handles
// apart from a fall.
bool Falls(Direction direction) {
    return direction != Direction::UNKNOWN && direction != Direction::CENTER;
}

// Null counts as unable to fall, so a caller can pass the result of `TileOn` for a hole or a
// missing cell.
bool CanFall(Ref<Tile> tile) {
    return tile && tile->isDroppable && tile->IsAtRest();
}

int Row(Ref<Grid> cell) {
    return cell->gridPosition.row;
}

// The way into `target` through the portal at `outlet`. Its mouths lie one cell beyond the two ends.
struct PortalTrip {
    // `outlet` must have an `Inlet()`. With the inlet in row 2, the outlet in row 6 and the target
    // in row 5, `in.y` is 2 - 1 - 5 = -4 and `out.y` is 6 + 1 - 5 = 2. A piece from row 4 then
    // falls |4 - 5 + 4| = 3 cells in and 2 cells out.
    PortalTrip(Ref<Grid> outlet, Ref<Grid> into)
        : target(into),
          in(outlet->Inlet()->Coordinates() - kUp - target->Coordinates()),
          out(outlet->Coordinates() + kUp - target->Coordinates()) {}

    // In cells, for a piece that starts in `row`.
    float FallIn(int row) const { return std::abs(row - Row(target) - in.y); }
    float FallOut() const { return std::abs(out.y); }

    // The piece must already belong to `target`, because the cell animates its own tile and both
    // mouths are local to it.
    void Begin(int row, float step, bool isSoundDrop) const {
        target->MoveTileThroughPortal(in, out, FallIn(row) * step, FallOut() * step, BOUNCE, isSoundDrop);
    }

    Ref<Grid> target;
    Vec3 in, out;
};

// The cell itself is not looked at, and the search ends at the first hole or at the edge of the
// board.
bool IsMovingBelow(Ref<Grid> cell, Direction direction) {
    for (cell = cell->GetGridInDir(direction); IsPlayable(cell); cell = cell->GetGridInDir(direction)) {
        if (cell->tile && cell->tile->isMoving) return true;
    }
    return false;
}

// From `bottom` upstream, holes included, to the first spawner; empty if there is none.
Cells FedColumn(Ref<Grid> bottom, Direction direction) {
    Cells column{bottom};
    while (!column.back()->IsSpawner()) {
        const Ref<Grid> next = column.back()->Upstream(direction);
        // Meeting the bottom of a column means that no spawner feeds this one, so nothing is
        // returned rather than a part of the way.
        if (!next || next->isBottom) return {};
        column.push_back(next);
    }
    return column;
}

// Sends the cell's new piece down from above the spawner, so that it has fallen `fall` cells' time when it lands.
float DropFromSpawner(Ref<Grid> cell, Ref<Grid> spawner, Ref<Grid> outlet, int fall, float step, bool isSoundDrop) {
    const Vec3 start = spawner->Coordinates() + kUp - cell->Coordinates();
    if (!outlet) {
        // Waiting makes the pieces enter in single file. In a column of five with three empty
        // cells at the top, `fall` is 3 for all three: the lowest waits 0 and travels 3, the next
        // waits 1 and travels 2, the last waits 2 and travels 1.
        const float wait = std::max(fall - start.y, 0.f), travel = std::max(start.y, 0.f);
        cell->MoveTileFromSpawner(start, wait * step, travel * step, BOUNCE, isSoundDrop);
        return (wait + travel) * step;
    }
    const PortalTrip trip(outlet, cell);
    const int startRow = Row(spawner) + 1;
    const float wait = std::max(fall - std::abs(startRow - Row(outlet->Inlet())) - trip.FallOut(), 0.f);
    // The closure may run after this function has returned, so it holds its own copy of `trip`.
    cell->QueueTileAtSpawner(start, wait * step, [=] { trip.Begin(startRow, step, isSoundDrop); });
    return (wait + trip.FallIn(startRow) + trip.FallOut()) * step;
}

}  // namespace

// Loops are cut before the lists are built, and `FedColumn` relies on that too, as it has no step
// limit of its own.
void TileSpawner::InitProcessData() {
    UnlinkPortalLoops();
    ConfigureIndexLists();
}

// From here on every walk upstream comes to an end.
void TileSpawner::UnlinkPortalLoops() {
    const Cells& cells = mapController->gridList;
    for (const Ref<Grid>& outlet : cells) {
        Ref<Grid> cell = outlet->Inlet();
        // The step limit is for a walk that gets caught in a loop which does not contain `outlet`
        // and so would not come back to it. A loop through `outlet` closes within as many steps as
        // there are cells.
        for (std::size_t steps = 0; cell && cell != outlet && steps < cells.size(); ++steps) {
            cell = cell->Upstream(gravitationDirection);
        }
        if (cell != outlet) continue;
        ZelqDebug::LogError("A portal leads back to itself, and is closed");
        // `Inlet()` is now null for this cell, so its pieces come from the neighbour against
        // gravity instead.
        outlet->portal->portalMatched = nullptr;
    }
}

// The started cells come first, since both the bottom marks and `indexList` are derived from them.
void TileSpawner::ConfigureIndexLists() {
    const Cells& cells = mapController->gridList;
    startedIndexList = MapUtilities::GetStartedIndexList(cells, gravitationDirection);
    SetStartedGrids();
    indexList = MapUtilities::GetIndexListFromStartedIndex(cells, startedIndexList, gravitationDirection);
}

void TileSpawner::SetStartedGrids() {
    for (const int index : startedIndexList) mapController->gridList.at(index)->isBottom = true;
}

// The straight pass fills gaps and returns the longest fall in seconds. The diagonal pass goes by
// pieces instead of gaps and returns 0.
float TileSpawner::ShrinkTiles(Direction direction, bool diagonalDrop) {
    float longest = 0;
    for (const int index : indexList) {
        const Ref<Grid> cell = mapController->gridList.at(index);
        if (!IsPlayable(cell)) continue;
        if (diagonalDrop) {
            if (CanFall(cell->tile)) ShrinkTileAtGridDiagonal(cell, direction);
        } else if (!cell->tile) {
            longest = std::max(longest, ShrinkTileAtGrid(cell, direction));
        }
    }
    return longest;
}

float TileSpawner::ShrinkTileAtGrid(Ref<Grid> target, Direction direction) {
    if (!Falls(direction)) return 0;
    Ref<Grid> source = target, outlet;
    int distance = 0;
    do {
        // Tested before the step up, so `target` itself can be the outlet; with several portals on
        // the way, the last one met is kept.
        if (source->Inlet()) outlet = source;
        source = source->Upstream(direction);
        ++distance;
        if (!source || source == target || source->isBottom) return 0;
    } while (!source->tile);
    // The nearest piece decides. If it is fixed or still moving, the gap stays, and nothing is
    // drawn past it.
    if (!CanFall(TileOn(source))) return 0;

    // The exchange comes first because `target` can only move a piece it owns. It leaves the gap
    // in `source`, which this same pass can fill if the list reaches it later.
    target->ExchangeTiles(source);
    const float step = SecondsPerCell(direction);
    if (!outlet) {
        target->MoveTileToCenter(distance * step, BOUNCE);
        return distance * step;
    }
    const PortalTrip trip(outlet, target);
    trip.Begin(Row(source), step, false);
    return (trip.FallIn(Row(source)) + trip.FallOut()) * step;
}

void TileSpawner::ShrinkTileAtGridDiagonal(Ref<Grid> source, Direction direction) {
    for (const Direction slide : Grid::GetDroppableDiagonalDirections(direction)) {
        const Ref<Grid> target = source->GetGridInDir(slide);
        if (!IsPlayable(target) || target->tile || IsMovingBelow(target, direction)) continue;
        const Ref<Tile> above = TileOn(target->GetGridInDir(Grid::GetOpposedDir(direction)));
        // A droppable piece right above the gap has precedence, since it can fall straight in.
        if (above && above->isDroppable) continue;

        target->ExchangeTiles(source);
        target->MoveTileToCenter(SecondsPerCell(slide), NO_ACTION_DIAGONAL);
        return;
    }
}

float TileSpawner::SpawnTiles(Direction direction) {
    float longest = 0;
    for (const int index : startedIndexList) {
        longest = std::max(longest, SpawnTileAtGridPatch(mapController->gridList.at(index), direction));
    }
    return longest;
}

float TileSpawner::SpawnTileAtGridPatch(Ref<Grid> bottom, Direction direction) {
    // Growing in place has no direction of fall, so the column is then traced along the board's
    // own gravity.
    const Cells column = FedColumn(bottom, Falls(direction) ? direction : gravitationDirection);
    const int count = column.size();
    // Index of the first cell above the topmost piece. It equals `count` when the spawner cell is
    // occupied, and nothing is made then; an empty column also skips the loop below, so `back()`
    // is not called on it.
    int skyLine = count;
    while (skyLine > 0 && !column[skyLine - 1]->tile) --skyLine;
    int topOutlet = count - 1;
    while (topOutlet >= 0 && !column[topOutlet]->Inlet()) --topOutlet;

    float longest = 0;
    for (int i = skyLine, made = 0; i < count; ++i) {
        const Ref<Grid> cell = column[i], spawner = column.back();
        if (cell->IsHole()) continue;
        const Ref<Tile> tile = PoolingManager::poolingManager->GetTile();
        tile->SetTileData(mapController->tileManager->GetTileData(spawner));
        tile->UpdateTileDisplay();
        cell->SetTile(tile, true);

        // A cell at or below the top outlet is entered through that portal, one above it straight
        // from the spawner. `made` adds a cell of time for each piece sent ahead, and the drop
        // sound is asked for at `skyLine` alone.
        const float time = direction == Direction::CENTER
                               ? kGrowInTime + cell->MoveTileToCenter(kGrowInTime, GROW)
                               : DropFromSpawner(cell, spawner, topOutlet >= i ? column[topOutlet] : nullptr,
                                                 count - i + made, SecondsPerCell(direction), i == skyLine);
        longest = std::max(longest, time);
        ++made;
    }
    return longest;
}

}  // namespace tolvo::match3
