// Random input everywhere. A run that fails here is repeated by `playtest monkey` with the same seed.
#include "game/whole_game.h"
#include "playtest/monkey.h"

namespace tolvo::playtest {
namespace {

constexpr float kLongAbuse = 120;
constexpr float kBurst = 9;
constexpr std::array<std::uint64_t, 3> kSeeds{1, 2, 3};

class AbusedLevel : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Abuse, AbusedLevel, testing::Range(0, shell::kLevelCount));

TEST_P(AbusedLevel, NothingFails) {
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        WholeGame game(GetParam(), {.seed = seed, .variant = static_cast<int>(seed) - 1});
        Monkey(game, kLongAbuse, seed);
    }
}

bool Wins(WholeGame& game) {
    try {
        SolveLevel(game);
        return true;
    } catch (const std::exception&) {
        game.LiftFingers();
        return false;
    }
}

TEST_P(AbusedLevel, CanStillBeWonOrRestartedAfterABurst) {
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        WholeGame game(GetParam(), {.seed = seed});
        Monkey(game, kBurst, seed + GetParam());
        game.Wait(5);
        if (!shell::LevelManager::instance) continue;  // It has been left, for a park.
        if (Wins(game)) continue;
        game.TapAndAwaitScene(game.FindButton("Restart") ? "Restart" : "NoThanks");
        EXPECT_TRUE(Wins(game));
    }
}

class AbusedScene : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Abuse, AbusedScene, testing::ValuesIn(kOtherScenes), SceneName);

// The monkey soon finds the way out, so it is put back again and again.
TEST_P(AbusedScene, NothingFails) {
    constexpr int kVisits = 6;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        WholeGame game(static_cast<int>(seed * seed * 3), {.seed = seed});
        Prefs::SetInt("coins", 500);
        for (int visit = 0; visit < kVisits; ++visit) {
            game.Load(GetParam());
            Monkey(game, kLongAbuse / kVisits, seed * kVisits + visit);
        }
    }
}

}  // namespace
}  // namespace tolvo::playtest
