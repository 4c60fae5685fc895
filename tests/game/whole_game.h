// The shipped game at a chosen level, for tests that play it as a whole.
#pragma once

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "playtest/game_view.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"

namespace tolvo::playtest {

// Everything that is not a stage of a level.
inline const std::vector<std::string> kOtherScenes{"SafariPark", "SafariIslands", "FeedingPark", "FeedingLevel",
                                                   "Forklift",   "Home",          "MapLevel",    "GamePlay",
                                                   "Device",     "Developer"};

class WholeGame : public Player {
public:
    // With the save of someone who has won every level before this one.
    explicit WholeGame(int level = 0, EngineOptions options = {}) : Player(std::move(options)) {
        for (const char* key : {"level", "InfiniteLevel", "AnimalsUnlocked"}) {
            if (level > 0) Prefs::SetInt(key, level);
        }
    }
    ~WholeGame() { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    void TapAndAwaitScene(std::string_view button) {
        const int before = Scenes::LoadCount();
        TapButton(button);
        Await("another scene", [&] { return Scenes::LoadCount() > before; });
    }
    void LiftFingers() {
        for (const Finger& finger : Input::Fingers()) Input::QueueRelease(finger.id);
        Wait(0.1f);
    }
};

inline std::string SceneName(const testing::TestParamInfo<std::string>& scene) {
    return scene.param;
}

}  // namespace tolvo::playtest
