// Finds the board cell under the first finger and reports it to the swap input. Any interface graphic that blocks the
// pointer shields the cells below it, so a backdrop must not.
#pragma once

#include "board/board_interfaces.h"

namespace tolvo::match3 {

class TouchInputHandler : public Component {
public:
    static inline Vec2 LastestTouchPosition;
    static Vec2 GetLatestTouchPosition() { return LastestTouchPosition; }

    LayerMask touchInputMask = 0;  // The layer of the cells.

    IGameInputControl* inputReceiver = nullptr;  // Owned by the board's `MapController`.

    void UpdateUserInput();
};

}  // namespace tolvo::match3
