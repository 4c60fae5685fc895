// The play that the figures are taken over: the campaign, and then every scene that it does not lead through.
#pragma once

#include <map>
#include <string>

#include "playtest/game_view.h"

namespace tolvo::bench {

// Whether every level was won. It prints only those that were not.
bool PlayLap(playtest::Player& player, const playtest::CampaignOptions& levels);
// Solves each puzzle level, and lets the monkey loose on the map, the parks and the like. False after a failure,
// since a broken scene is a cheap one.
bool VisitOtherScenes(playtest::Player& player);

// The scene in which `figure` is greatest, and that figure.
template <class Record, class Figure>
std::pair<std::string, double> WorstScene(const std::map<std::string, Record>& scenes, Figure figure) {
    std::pair<std::string, double> worst;
    for (const auto& [name, record] : scenes) {
        if (const double value = figure(record); value > worst.second) worst = {name, value};
    }
    return worst;
}

}  // namespace tolvo::bench
