// Saved progress against a killed process and against nonsense in the save.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/whole_game.h"
#include "platform/base/random.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/monkey.h"

namespace tolvo::playtest {
namespace {

// What only ever grows while the player below plays.
struct Earnings {
    // The order of the fields counts: Saved() fills wins and coins by position.
    int wins = 0;
    int coins = 0;
    int hearts = 0;
};

Earnings Saved() {
    Earnings earned{Prefs::GetInt("InfiniteLevel"), Prefs::GetInt("coins")};
    // Each win unlocks one animal, so after 3 wins the hearts of animals 0 to 2 are added up. With
    // no wins nothing is read.
    for (int animal = 0; animal < earned.wins; ++animal)
        earned.hearts += Prefs::GetInt(fmt::format("AnimalHeart{}", animal));
    return earned;
}

// Tells of every finished frame through `committed`, and of trouble through its exit.
[[noreturn]] void PlayUntilKilled(const std::string& folder, int round, volatile Earnings& committed) {
    try {
        // Level 0 is needed here: for it WholeGame writes no progress keys, so each round goes on
        // from what the rounds before it left in the folder.
        WholeGame game(0, {.saveFolder = folder, .seed = static_cast<std::uint64_t>(round)});
        game.onFrame.Add([&](double) {
            // Reports only after the frame is over. A kill between these three writes leaves some
            // of the numbers older than the save, never newer, which the checks in the parent
            // allow for.
            const Earnings now = Saved();
            committed.wins = now.wins;
            committed.coins = now.coins;
            committed.hearts = now.hearts;
        });
        // Rounds 3, 7, 11 and so on play a park board first, so that hearts are earned as well,
        // but only if an unlocked animal still waits for its game. With no wins yet, 0 < 0 skips
        // it.
        if (round % 4 == 3 && Prefs::GetInt("AnimalHeartGame") < Prefs::GetInt("AnimalsUnlocked")) {
            game.Load("SafariPark");
            game.TapButton("Play");
            game.Await("the board", IsBoardLive);
            SolveBoard(game);
            game.Wait(10);
            game.Load("Tolvo Splash");
            game.Wait(1);
        }
        // A healthy player never leaves this loop by itself. Only a logged failure or an exception
        // ends it, and both lead to the exit code below.
        while (Failures().empty()) {
            SolveLevel(game);
            game.TapAndAwaitScene("NoThanks");
        }
    } catch (const std::exception& error) {
        Notice("{}", error.what());
    }
    // Leaves without running the exit handlers or flushing the buffers that fork copied from the
    // test process. The child must never return into the test's own loop.
    _exit(1);
}

TEST(Saves, TwoHundredKillsLoseNothingCommittedAndSplitNoWin) {
    const TemporaryFolder folder;
    // The mapping has to be shared: ordinary memory is copied at a fork, and the parent would
    // never see what the child reports. It also outlives the killed child.
    void* shared = mmap(nullptr, sizeof(Earnings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    volatile Earnings& committed = *new (shared) Earnings;
    RandomSource random;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // No game is alive in the parent at this point, since `relaunched` ends with each round.
        // The child therefore starts from a process without a running engine.
        const pid_t player = fork();
        if (player == 0) PlayUntilKilled(folder.path, round, committed);
        // Up to half a second, so the kills are spread over the launch, the play and the saving.
        usleep(random.Range(0, 500'000));
        kill(player, SIGKILL);
        int status = 0;
        // Nothing is read before the child is gone, so neither the save nor the shared numbers can
        // still change.
        waitpid(player, &status, 0);
        // A player that met trouble has ended through _exit(1), not through the signal, and fails
        // the round here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        WholeGame relaunched(0, {.saveFolder = folder.path});
        const Earnings saved = Saved();
        // At least, not exactly: the kill may fall after a save but before the frame reported it.
        // The braces make a plain copy of the volatile field for the assertion.
        ASSERT_GE(saved.wins, int{committed.wins});
        ASSERT_GE(saved.coins, int{committed.coins});
        ASSERT_GE(saved.hearts, int{committed.hearts});
        // A win changes several keys, and they must agree whenever the kill came. After 71 wins
        // with 70 levels, level is 1 and the other two are 71.
        ASSERT_EQ(Prefs::GetInt("level"), saved.wins % shell::kLevelCount);
        ASSERT_EQ(Prefs::GetInt("CircularLevel"), saved.wins);
        ASSERT_EQ(Prefs::GetInt("AnimalsUnlocked"), saved.wins);
        // The save must also be playable, not just readable: one step has to bring up a level.
        relaunched.Step();
        ASSERT_TRUE(shell::LevelManager::instance);
    }
    fmt::print("{} wins, {} coins and {} hearts survived\n", int{committed.wins}, int{committed.coins},
               int{committed.hearts});
    munmap(shared, sizeof(Earnings));
}

// Of the keys that end in a number, one stands for all.
const std::vector<std::string> kKeys{"level",
                                     "InfiniteLevel",
                                     "CircularLevel",
                                     "Once",
                                     "coins",
                                     "Coins",
                                     "ItemsWeapons",
                                     "RadnomLevels",
                                     "MusicState",
                                     "SFXState",
                                     "VibrationState",
                                     "pointerLevel",
                                     "circleNum",
                                     "fillBar",
                                     "next",
                                     "levelnoCirc",
                                     "isMainMenu",
                                     "callOnce",
                                     "Onetime",
                                     "forklifter_levelno",
                                     "AnimalsUnlocked",
                                     "AnimalHeartGame",
                                     "HeartLevel",
                                     "AnimalHeart0",
                                     "AnimalSlot0",
                                     "isOccupied0",
                                     "isOccupiedAnimal0",
                                     "onboardingSafari",
                                     "UnlockedAnimal",
                                     "selectedindex",
                                     "islandLevel0",
                                     "LevelIsland",
                                     "Display",
                                     "FirstTime",
                                     "NewCharacterUnlockedPref",
                                     "AnimalName0",
                                     "FeedingLevel",
                                     "CurrentLevel",
                                     "swapTutorial",
                                     "hlevel",
                                     "Level1",
                                     "NumberStar1",
                                     "BestScore1",
                                     "ModeLevel1",
                                     "LevelStart",
                                     "LevelEnd",
                                     "LevelFinish",
                                     "numberitem1",
                                     "MUSIC",
                                     "SOUND",
                                     "totalStars",
                                     "day0",
                                     "datecount",
                                     "PlayDate",
                                     "setreward",
                                     "setrd",
                                     "isFTSetReward",
                                     "userID",
                                     "loginfb",
                                     "firstCoins",
                                     "rate"};

class SpoiltKey : public testing::TestWithParam<std::string> {};
// SceneName hands the key back unchanged as the test's name, so a new key must be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Saves, SpoiltKey, testing::ValuesIn(kKeys), SceneName);

TEST_P(SpoiltKey, TheGameStillStartsIsWonAndOpensEveryScene) {
    // A small negative number, both ends of the int range, and text where a number may be
    // expected, beginning with a byte that is not valid UTF-8.
    const std::function<void()> spoilers[] = {
        [] { Prefs::SetInt(GetParam(), -7); }, [] { Prefs::SetInt(GetParam(), INT32_MIN); },
        [] { Prefs::SetInt(GetParam(), INT32_MAX); }, [] { Prefs::SetString(GetParam(), "\xFF%s{}"); }};
    for (const auto& spoil : spoilers) {
        SCOPED_TRACE(&spoil - spoilers);
        WholeGame game(12);
        // Comes after the game is built, because the constructor writes some of these very keys
        // and would undo the damage. Nothing is asserted in this test itself: a level that cannot
        // be won throws, and the game's destructor expects no logged failures.
        spoil();
        SolveLevel(game);
        game.TapAndAwaitScene("NoThanks");
        for (const std::string& scene : kOtherScenes) {
            // Play may have put the key right again, so it is spoilt afresh before each scene.
            spoil();
            game.Load(scene);
            Monkey(game, 3, 1);
        }
    }
}

}  // namespace
}  // namespace tolvo::playtest
