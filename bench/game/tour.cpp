/*
 * Leads the player through the game for the measurements. A lap plays the campaign with its
 * console output held back; the other visits go through the list of scenes, solve the puzzle
 * levels one by one, and leave the monkey to play in scenes that stand by themselves.
 */
#include "tour.h"

#include <iostream>
#include <sstream>

#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "playtest/monkey.h"
#include "shell/level_leadger.h"

namespace tolvo::bench {
namespace {

using playtest::Player;

// A scene left to the monkey takes 4 visits of 4 + 5 seconds, so 36 seconds of play.
constexpr int kPuzzleLevels = 12;
constexpr float kLookSeconds = 4;
constexpr float kMonkeySeconds = 5;
constexpr int kMonkeyVisits = 4;

// These cannot stand without the level that leads to them.
bool BelongsToALevel(const std::string& scene) {
    // The animals' level names come from the catalogue in use, so the scenes passed over follow
    // it.
    const auto& rows = shell::LevelLeadger::instance->ChooseCatalogue().animals;
    return scene == "Tolvo Splash" || scene.starts_with("Level2") || scene == "Level3" ||
           std::ranges::any_of(rows, [&](const auto& row) { return row.levelName == scene; });
}

void SolvePuzzles(Player& player) {
    for (int level = 1; level <= kPuzzleLevels; ++level) {
        // The same scene is loaded for all the puzzles; this number, stored before the load, tells
        // them apart.
        Prefs::SetInt("CurrentLevel", level);
        player.Load("GamePlay");
        playtest::SolveBoard(player);
        player.Wait(kLookSeconds);
    }
}

}  // namespace

bool PlayLap(Player& player, const playtest::CampaignOptions& levels) {
    std::stringstream verdicts;
    // Holds back what the campaign prints, so that its verdicts do not break up the tables of
    // figures.
    std::streambuf* const console = std::cout.rdbuf(verdicts.rdbuf());
    const bool won = playtest::PlayCampaign(player, levels);
    // Must come before the printing below, which would otherwise land in the buffer being read,
    // and before `verdicts` is destroyed.
    std::cout.rdbuf(console);
    for (std::string line; std::getline(verdicts, line);) {
        if (line.find("FAILED") != line.npos) std::cout << line << std::endl;
    }
    return won;
}

bool VisitOtherScenes(Player& player) {
    for (const std::string& scene : Scenes::Names()) {
        if (scene == "GamePlay") {
            SolvePuzzles(player);
        } else if (!BelongsToALevel(scene)) {
            // Several short visits, since the monkey soon finds the way out.
            for (int visit = 1; visit <= kMonkeyVisits; ++visit) {
                player.Load(scene);
                player.Wait(kLookSeconds);
                playtest::Monkey(player, kMonkeySeconds, visit);
            }
        }
    }
    return Failures().empty();
}

}  // namespace tolvo::bench
