/*
 * Picks random pieces or cells by drawing until one passes a test, and builds the lists that say
 * in which order cells are visited. Two numberings are in use and must not be mixed: lists made
 * from `gridList` count row by row over the board's own width, while the ID lists count column by
 * column over the full `MAP_WIDTH` by `MAP_HEIGHT`. The functions keep no state of their own
 * between calls.
 */
#include "turns/map_utilities.h"

#include "board/contance.h"
#include "board/game_constants.h"
#include "board/grid.h"
#include "board/portal.h"
#include "platform/base/random.h"

namespace tolvo::match3::MapUtilities {
namespace {

using namespace GameConstants;

constexpr int kCellCount = MAP_WIDTH * MAP_HEIGHT;
// The ID of the last column's first cell. With 3 columns of 4 rows there are 12 cells and this is
// 8.
constexpr int kLastColumn = kCellCount - MAP_HEIGHT;

// Tries at most `MAX_RESET` draws, so the result can be empty even though a fitting cell exists.
// `accepts` may be handed a null tile and has to cope with it.
template <class Test>
Ref<Grid> Pick(const Cells& cells, const Cells& except, Test accepts) {
    for (int draw = 0; !cells.empty() && draw < MAX_RESET; ++draw) {
        const Ref<Grid> cell = cells[Random().Range(0, static_cast<int>(cells.size()))];
        if (IsPlayable(cell) && std::ranges::count(except, cell) == 0 && accepts(cell->tile)) return cell;
    }
    return {};
}

bool IsPlain(Ref<Tile> tile) {
    return tile && tile->Is(TileType::match_object);
}

bool StartsColumn(Ref<Grid> cell, Direction direction) {
    if (!IsPlayable(cell)) return false;
    // The cell at an inlet portal is no start, even with nothing playable next to it.
    if (cell->gridData.gridStaticType == GridStaticType::PORTAL_GRID && cell->portal &&
        cell->portal->portalType == Portal::PortalType::INTLET) {
        return false;
    }
    Ref<Grid> below = cell->GetGridInDir(direction);
    if (IsPlayable(below)) return false;
    while (below && below->IsHole()) below = below->GetGridInDir(direction);
    // Holes are skipped first. The column starts here if the board ends behind them or a spawner
    // follows; any other cell there means that it does not.
    return !below || below->IsSpawner();
}

void AppendSteps(std::vector<int>& list, int first, int step, int count) {
    for (int i = 0; i < count; ++i) list.push_back(first + i * step);
}

}  // namespace

Ref<Tile> GetRandomTile(const Cells& cells) {
    return TileOn(Pick(cells, {}, IsPlain));
}

Ref<Tile> GetRandomTileFromList(const Cells& cells, TileColor color, const Cells& except, bool sameColor) {
    return TileOn(Pick(cells, except, [&](Ref<Tile> tile) {
        // `color` is ignored when `sameColor` is false.
        return IsPlain(tile) && tile->isHit && tile->IsIdle() && (!sameColor || tile->tileData.tileColor == color);
    }));
}

Ref<Grid> GetRandomGridFromList(const Cells& cells, const Cells& except) {
    return Pick(cells, except, [](Ref<Tile> tile) {
        // An empty playable cell is accepted too, so the caller may get a cell without a tile.
        return !tile || (tile->MatchesByColor() && tile->isSwappable && !tile->isSpecialActivable && tile->IsIdle());
    });
}

TileType RandomLineBreaker() {
    return Random().Range(0, 2) == 1 ? TileType::column_breaker : TileType::row_breaker;
}

std::vector<int> GetIndexList(int width, int height) {
    // A size out of range becomes the maximum instead of the nearest limit: a width of 0 gives
    // `MAP_WIDTH`, not 1.
    if (width < 1 || width > MAP_WIDTH) width = MAP_WIDTH;
    if (height < 1 || height > MAP_HEIGHT) height = MAP_HEIGHT;
    std::vector<int> list;
    AppendSteps(list, 0, 1, width * height);
    return list;
}

std::vector<int> GetStartedIndexList(const Cells& gridList, Direction direction) {
    std::vector<int> list;
    for (int index = 0; index < std::ssize(gridList); ++index) {
        if (StartsColumn(gridList[index], direction)) list.push_back(index);
    }
    return list;
}

std::vector<int> GetIndexListFromStartedIndex(const Cells& gridList, const std::vector<int>& startedIndexList,
                                              Direction direction) {
    // Without starts there is nothing to walk, so the plain row-by-row order is used.
    if (gridList.empty() || startedIndexList.empty()) return GetIndexList(Contance::width, Contance::height);
    std::vector<int> list;
    for (const int start : startedIndexList) {
        Ref<Grid> cell = gridList.at(start);
        // The test comes after the first step, so a start that is itself marked `isBottom` still
        // yields its column. The walk ends at the next such cell or when nothing lies upstream;
        // holes are crossed but not listed.
        do {
            if (!cell->IsHole()) list.push_back(cell->gridPosition.column + cell->gridPosition.row * Contance::width);
            cell = cell->Upstream(direction);
        } while (cell && !cell->isBottom);
    }
    return list;
}

// Cells furthest along the direction come first. With 3 columns of 4 rows, a step towards positive
// x gives 8 to 11, 4 to 7, 0 to 3, and one towards positive y gives 3, 7, 11, then 2, 6, 10.
std::vector<int> GetIDList(Direction direction) {
    std::vector<int> list;
    const Vec3 step = Grid::GetMapStepWithDirection(direction);
    if (direction == CENTER) return list;
    if (step.y == 0) {
        for (int column = 0; column < kCellCount; column += MAP_HEIGHT) {
            AppendSteps(list, step.x > 0 ? kLastColumn - column : column, 1, MAP_HEIGHT);
        }
        return list;
    }
    for (int i = 0; i < MAP_HEIGHT; ++i) {
        const int row = step.y > 0 ? MAP_HEIGHT - 1 - i : i;
        // On a diagonal with positive x the row is read backwards: row 3 gives 11, 7, 3.
        AppendSteps(list, step.x > 0 ? kLastColumn + row : row, step.x > 0 ? -MAP_HEIGHT : MAP_HEIGHT, MAP_WIDTH);
    }
    return list;
}

std::vector<int> GetGroupStartIDList(Direction direction) {
    if (direction == CENTER) return GetIndexList(MAP_WIDTH, MAP_HEIGHT);
    std::vector<int> list;
    const Vec3 step = Grid::GetMapStepWithDirection(direction);
    // A diagonal takes both of its edges, so their shared corner is listed twice: in the 3 by 4
    // case 3, 7, 11 and then 8, 9, 10, 11.
    if (step.y != 0 || step.x == 0) AppendSteps(list, step.y > 0 ? MAP_HEIGHT - 1 : 0, MAP_HEIGHT, MAP_WIDTH);
    if (step.x != 0) AppendSteps(list, step.x > 0 ? kLastColumn : 0, 1, MAP_HEIGHT);
    return list;
}

std::vector<Direction> GetPossibleMoveDirections(Direction direction) {
    // A direction that cannot be swapped in has no moves, so the list is empty.
    if (std::ranges::count(DIRECTIONS_SWAPPABLE, direction) == 0) return {};
    return Grid::GetAdjacentDirections(direction);
}

void FakeDropTileInPortal(Ref<Tile> tile, float time) {
    // The object is hidden at the end of the slide, not destroyed. `tile` is captured by value
    // because the callback runs after this function has returned.
    tween::MoveLocalTo(tile->object, kZero, time).Eased(Ease::OutSine).OnComplete([tile] { tile->object->Hide(); });
}

}  // namespace tolvo::match3::MapUtilities
