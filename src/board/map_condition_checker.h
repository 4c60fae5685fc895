// The two rule books of the board, one for lines of three and one for squares of four. Each says whether a swap would
// match and whether a move is left. The search for a move is not exhaustive: what it misses only brings on a shuffle.
#pragma once

#include "board/board_interfaces.h"

namespace tolvo::match3 {

// Two specials, or a rainbow or magnet with a coloured piece: they may be swapped without forming a match.
bool IsSpecialPair(Ref<Tile> a, Ref<Tile> b);

class MapConditionCheckerMatch3 : public IMapConditionChecker {
public:
    explicit MapConditionCheckerMatch3(Ref<MapController> map) : mapController(map) {}

    bool CheckAvailableMove() override;
    bool CheckHitInGrid(Ref<Grid> grid) const override;
    bool CheckSwappable(Ref<Grid> grid1, Ref<Grid> grid2) const override;
    bool CheckSwapExecutable(Ref<Grid> grid1, Ref<Grid> grid2) const override;
    bool CheckMatchSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) const override;
    static bool CheckMatchNormalSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection);
    // One is a rainbow or magnet, which goes with any colour, and the other has a colour.
    static bool TestColorMatchWildCard(Ref<Tile> a, Ref<Tile> b);
    bool CheckToSwapBoosterItem(Ref<Grid> grid);
    bool CheckNormalGemMoveInGrid(Ref<Grid> grid);

private:
    Ref<MapController> mapController;
};

class MapConditionCheckerMatch2x2 : public IMapConditionChecker {
public:
    explicit MapConditionCheckerMatch2x2(Ref<MapController> map) : mapController(map) {}

    bool CheckAvailableMove() override;
    bool CheckHitInGrid(Ref<Grid> grid) const override;
    // That is for the rules of lines to say.
    bool CheckSwappable(Ref<Grid>, Ref<Grid>) const override { return false; }
    bool CheckSwapExecutable(Ref<Grid> grid1, Ref<Grid> grid2) const override;
    bool CheckMatchSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) const override;
    static bool CheckMatchNormalSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection);
    bool CheckNormalGemMoveInGrid(Ref<Grid> grid);

private:
    Ref<MapController> mapController;
};

}  // namespace tolvo::match3
