// Turns touches into swaps: a drag from one piece onto its neighbour, or a tap on each. A swap that would match costs a
// move and goes to the matcher; any other goes there and back for free.
#pragma once

#include "board/board_interfaces.h"

namespace tolvo::match3 {

class InputControlMatch3 : public IGameInputControl {
public:
    explicit InputControlMatch3(Ref<MapController> map) : mapController(map) {}

    void UpdateInput(Vec2 position, Ref<Object> touched, GameEnum::InputState state) override;
    void DisposeInput() override { selectedGrid = nullptr; }

    void TrySelectGrid(Ref<Grid> grid);
    void SwapTiles(Ref<Grid> grid1, Ref<Grid> grid2);
    void FakeSwapTiles(Ref<Grid> grid1, Ref<Grid> grid2);

private:
    void TryPair(Ref<Grid> grid);

    Ref<MapController> mapController;
    Ref<Grid> selectedGrid;
};

// Squares need no input of their own.
class InputControlMatch2x2 : public Component {};

}  // namespace tolvo::match3
