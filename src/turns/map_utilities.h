// Random pickers of pieces and cells, and the orders in which gravity walks the board. A picker gives up after 200
// draws and returns nothing. A cell's index is its column plus its row times the board's width.
#pragma once

#include "board/direction.h"
#include "board/fwd.h"
#include "board/tile_data.h"
#include "platform/base/math.h"

namespace tolvo::match3::MapUtilities {

// A plain piece.
Ref<Tile> GetRandomTile(const Cells& cells);
// An idle plain piece.
Ref<Tile> GetRandomTileFromList(const Cells& cells, TileColor color, const Cells& except, bool sameColor);
// A cell that is empty or holds an idle, free, coloured piece that is no special.
Ref<Grid> GetRandomGridFromList(const Cells& cells, const Cells& except);
TileType RandomLineBreaker();

std::vector<int> GetIndexList(int width, int height);
// The cells in which a falling piece comes to rest for good.
std::vector<int> GetStartedIndexList(const Cells& gridList, Direction direction);
// From each of those upstream, through portals, to the top of its column.
std::vector<int> GetIndexListFromStartedIndex(const Cells& gridList, const std::vector<int>& startedIndexList,
                                              Direction direction);
// For a full-sized board stored column by column: every index in the order of falling, and where each group starts.
std::vector<int> GetIDList(Direction direction);
std::vector<int> GetGroupStartIDList(Direction direction);

std::vector<Direction> GetPossibleMoveDirections(Direction direction);
void FakeDropTileInPortal(Ref<Tile> tile, float time);

}  // namespace tolvo::match3::MapUtilities
