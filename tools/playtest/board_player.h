// Playing the puzzle: what a person sees of the live board, which swap they would pick, and the gestures.
#pragma once

#include "board/fwd.h"
#include "playtest/player.h"

namespace tolvo::playtest {

struct Swap {
    Ref<match3::Grid> from, to;
    float worth = 0;  // To the level's goal, by what it clears at once.
};

// Every swap that the board would take, the most promising first. It knows nothing of the pieces still to fall in.
std::vector<Swap> RankSwaps();

void DragSwap(Player& player, Ref<match3::Grid> from, Ref<match3::Grid> to);
// The win or the lose dialog shows, or the board has gone.
bool HasBoardEnded();
// The board has come to rest after sliding in, and would take a swap. A later board takes swaps while it slides.
bool IsBoardReady();
// Opens the scene "GamePlay" on one of the level files, with the game's random numbers seeded.
void StartBoard(Player& player, int levelFile, std::uint64_t seed);

// What is wrong with the live board, which must be idle; empty if nothing is.
std::string FindBoardFault();

struct BoardsOptions {
    int from = 1;
    int to = 12;
    int games = 10;  // Of each level.
    bool random = false;
};
// Prints a line for each level file. True if no game had a hang, a failure, an error in the log or a fault, and, unless
// they were played at random, enough were won.
bool PlayBoards(Player& player, const BoardsOptions& options, std::uint64_t firstSeed);

}  // namespace tolvo::playtest
