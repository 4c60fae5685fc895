// What the command line needs to know about this game in particular: its level canvas, its board, and when a level
// or a board is over.
#pragma once

#include <optional>
#include <string>

#include "platform/base/json.h"
#include "playtest/player.h"

namespace tolvo::playtest {

// The `tasks` and `board` of the state; null when there is none.
Json DescribeTasks();
Json DescribeBoard(const Player& player);

// Plays the current campaign level until its reward panel is open. Throws if it cannot.
void SolveLevel(Player& player);
bool IsBoardLive();
// Plays the live board until it ends. Throws if it does not.
void SolveBoard(Player& player);

struct CampaignOptions {
    int from = 0;
    int to = 69;
    std::string shots;
};
// Prints a line for each level. True if all were won with every task ticked and no failure.
bool PlayCampaign(Player& player, const CampaignOptions& options);

}  // namespace tolvo::playtest
