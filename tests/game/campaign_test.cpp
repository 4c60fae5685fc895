// The 70 levels, played through the pointer from a fresh save.
#include "game/whole_game.h"
#include "platform/time/time.h"
#include "playtest/console.h"
#include "playtest/monkey.h"
#include "playtest/walkthrough.h"

namespace tolvo::playtest {
namespace {

using shell::LevelManager;

class Variant : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Campaign, Variant, testing::Range(0, 4));

// After the last level the level key is back at 0 while InfiniteLevel goes on counting. The
// default of -1 keeps a missing key from passing as that 0.
TEST_P(Variant, EveryLevelIsWonAndTheCampaignWraps) {
    WholeGame game(0, {.variant = GetParam()});
    EXPECT_TRUE(PlayCampaign(game, {}));
    EXPECT_EQ(Prefs::GetInt("level", -1), 0);
    EXPECT_EQ(Prefs::GetInt("InfiniteLevel"), shell::kLevelCount);
}

// Every test gets its own game, built as if all levels before the parameter had been won.
class Level : public testing::TestWithParam<int> {
protected:
    // Returns the seconds to the reward panel.
    double WinOnce() {
        const double start = Time::UnscaledNow();
        const int animals = Prefs::GetInt("AnimalsUnlocked");
        SolveLevel(game);
        const double seconds = Time::UnscaledNow() - start;
        // This wait comes after the time is taken, so it does not lengthen the result.
        game.Wait(3);
        EXPECT_EQ(LevelManager::instance->TasksDone(), LevelManager::instance->TasksTotal());
        EXPECT_EQ(Prefs::GetInt("level"), (GetParam() + 1) % shell::kLevelCount);
        EXPECT_EQ(Prefs::GetInt("AnimalsUnlocked"), animals + 1);
        return seconds;
    }
    void OpenAgain() {
        // The win has moved the key on by one, so it is set back before the splash scene opens the
        // level it names.
        Prefs::SetInt("level", GetParam());
        game.Load("Tolvo Splash");
        game.Await("the level", [] { return Scenes::Current() != "Tolvo Splash"; });
    }

    WholeGame game{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Campaign, Level, testing::Range(0, shell::kLevelCount));

TEST_P(Level, IsWonASecondTimeInOneRunAfterARestartHalfWay) {
    constexpr double kEnding = 5;  // About how long before the reward panel a level can no longer be restarted.
    const double playing = WinOnce() - kEnding;
    OpenAgain();
    // The condition is never true, so PlayUntil has to run out of time and throw. A win of 65 s
    // gives (65 - 5) / 2 = 30 s of play.
    EXPECT_ANY_THROW(PlayUntil(
        game, [] { return false; }, static_cast<float>(playing / 2)));
    // The throw can come in the middle of a drag, and a finger still down would get in the way of
    // the tap.
    game.LiftFingers();
    game.TapAndAwaitScene("Restart");
    WinOnce();
}

TEST(Campaign, TheSameSeedAndInputGiveTheSameState) {
    const auto play = [] {
        WholeGame game(0, {.seed = 5, .clock = 0});
        Monkey(game, 40, 9);
        const std::string inLevel = Execute(game, "state") + Execute(game, "objects");
        game.Load("SafariPark");
        game.Load("GamePlay");
        Monkey(game, 20, 9);
        return inLevel + Execute(game, "state");
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace tolvo::playtest
