// The matcher. It measures the shape of like pieces through a cell, has the board make the special that the shape
// earns, and fires the rest. After a swap it looks at the two swapped cells only; in a cascade, at all of them.
#pragma once

#include "board/board_interfaces.h"

namespace tolvo::match3 {

struct MatchInfo {
    Cells cells;                               // Without the cell measured. One may be listed twice, and is hit twice.
    int lengthCount = 0;                       // The longest run, not counting the cell.
    int dirCount = 0;                          // 1 for a line, 2 for an L, more for a T or a cross.
    Direction direction = Direction::UNKNOWN;  // `TOP` or `LEFT`.
    bool square = false;                       // Two by two, with no more than a line of three besides.
};

class InputProcessorMatch3 : public IGameInputProcessor {
public:
    explicit InputProcessorMatch3(Ref<MapController> map) : mapController(map) {}

    bool ProcessInput(const Cells& cells, GameEnum::ProcessType type) override;
    bool ProcessSwap(Ref<Grid> grid1, Ref<Grid> grid2);
    bool ProcessCascade(const Cells& cells);
    bool ActiveMatchProcessAt(Ref<Grid> grid, bool swapGem, Direction swapDirection);
    static MatchInfo FindMatchInfoAt(Ref<Grid> grid);
    // Swapped specials are `CombineBooster`'s business.
    void ActiveSpecialSwap(Ref<Grid>, Ref<Grid>) {}
    void ActiveMagicSwap(Ref<Grid>, Ref<Grid>) {}

private:
    void ResolveSquare(Ref<Grid> centre, const MatchInfo& match, Direction swapDirection, int bonus);
    void ResolveLine(Ref<Grid> centre, const MatchInfo& match, Direction swapDirection);
    bool Upgrade(Ref<Grid> centre, const MatchInfo& match, Direction swapDirection);
    void Fire(Ref<Grid> grid, Ref<Tile> into);
    void ExposeWatermelons();

    Ref<MapController> mapController;
    bool isSet_3 = false;  // The tutorial has heard of the first match.
};

// Squares need no matcher of their own.
class InputProcessorMatch2x2 : public IGameInputProcessor {
public:
    bool ProcessInput(const Cells&, GameEnum::ProcessType) override { return false; }
    bool ProcessSwap(Ref<Grid>, Ref<Grid>) { return false; }
    bool ProcessCascade(const Cells&) { return false; }
    bool ActiveMatchProcessAt(Ref<Grid>, bool, Direction) { return false; }
    void ActiveSpecialSwap(Ref<Grid>, Ref<Grid>) {}
    void ActiveMagicSwap(Ref<Grid>, Ref<Grid>) {}
};

}  // namespace tolvo::match3
