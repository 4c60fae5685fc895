// The puzzle's front end: the scenes "Home" and "MapLevel", and what it adds to a board.
#pragma once

namespace tolvo::scenes {

namespace board {
struct Wiring;
}

void RegisterFrontEndScenes();

void AddTipsBook(const board::Wiring& board);
// The booster shop and the coin panels. The board's boosters and dialogs must stand already.
void AddBoardShop(const board::Wiring& board);
// Only for a level of the map that has a tutorial and has not been won yet.
void AddFirstPlayTutorial(const board::Wiring& board);

}  // namespace tolvo::scenes
