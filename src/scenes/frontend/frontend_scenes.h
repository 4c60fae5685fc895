// The puzzle's front end: the scenes "Home" and "MapLevel", and what it adds to a board.
#pragma once

namespace tolvo::scenes {

namespace board {
struct Wiring;
}

void RegisterFrontEndScenes();
// The campaign's canvas outlives its scene, and would cover one of the puzzle's that is loaded straight from a level.
void DropLevelCanvas();

void AddTipsBook(const board::Wiring& board);
// The booster shop and the coin panels. The board's boosters and dialogs must stand already.
void AddBoardShop(const board::Wiring& board);
// Only for a level of the map that has a tutorial and has not been won yet.
void AddFirstPlayTutorial(const board::Wiring& board);

}  // namespace tolvo::scenes
