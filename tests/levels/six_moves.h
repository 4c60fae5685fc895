// A board for tests that need several turns: six moves of three red that leave each other alone, walled off by cows,
// above a row that they never touch.
#pragma once

#include "board/board_fixture.h"

namespace tolvo::match3 {

inline constexpr char kSixMoves[] =
    "r r . r . r r . r / C C C C C C C C C / r r . r . r r . r / C C C C C C C C C / "
    "r r . r . r r . r / C C C C C C C C C / . . . . . b b . b";

inline void PlayMove(TestBoard& board, int move) {
    const int row = 6 - move / 2 * 2, column = move % 2 ? 7 : 2;
    board.Play({column + 1, row}, {column, row});
    board.Settle();
}

}  // namespace tolvo::match3
