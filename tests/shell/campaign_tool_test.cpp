/*
 * Plays stretches of practice levels through PlayCampaign and checks the returned verdict, the
 * saved level number, the picture files and the printed lines. PlayPracticeLevel, held by
 * kPractice, does the tapping and takes its cue from the saved level. The second test relies on it
 * failing levels 11 and 12.
 */
#include <filesystem>

#include "platform/storage/temporary_folder.h"
#include "playtest/game_view.h"
#include "playtest/walkthrough.h"
#include "shell/practice_level.h"

namespace tolvo::shell {
namespace {

// It goes wrong on purpose in two levels.
void PlayPracticeLevel(playtest::Player& player) {
    const int level = Prefs::GetInt("level");
    player.Wait(1);
    // The comparison gives 1 at level 11 and 0 elsewhere, so that level ends one tick short.
    for (int task = level == 11; task < LevelManager::instance->TasksTotal(); ++task) player.TapButton("Task");
    player.TapButton(level == 12 ? "Lose" : "Leave");
}

const playtest::Walkthrough kPractice(
    "practice", [] { return FindObject("Controls/Leave"); }, PlayPracticeLevel);

TEST(CampaignTool, PlaysLevelAfterLevelAndKeepsTheirPictures) {
    const TemporaryFolder shots;
    PracticeGame game({}, {.variant = 2});
    EXPECT_TRUE(playtest::PlayCampaign(game, {.from = 6, .to = 7, .shots = shots.path}));
    // One past the last level played.
    EXPECT_EQ(Prefs::GetInt("level"), 8);
    for (const char* file : {"level06_1_Dart_Sniper_opening.png", "level07_5_Level3_reward.png", "sheet02.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots.path + "/" + file)) << file;
    }
}

TEST(CampaignTool, AMissingTickOrALossFailsTheRunButNotTheLevelsAfterIt) {
    PracticeGame game;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(playtest::PlayCampaign(game, {.from = 11, .to = 13}));
    EXPECT_THAT(
        testing::internal::GetCapturedStdout(),
        testing::MatchesRegex("11 .*FAILED: . ticks for . tasks\n12 .*FAILED: the level was lost.*\n13 .* won .*"));
}

}  // namespace
}  // namespace tolvo::shell
