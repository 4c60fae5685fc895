// A player in the puzzle's front end, who starts each test with nothing left over from the one before.
#pragma once

#include <gmock/gmock.h>

#include "board/contance.h"
#include "frontend/leader_board_controller.h"
#include "frontend/level_list.h"
#include "levels/custom_level_manager.h"
#include "levels/popup_game.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "playtest/board_player.h"
#include "playtest/player.h"
#include "playtest/storyboard.h"
#include "turns/game_play_controller.h"

namespace tolvo::frontend {

using namespace playtest;

// The front end's one click, for every button that makes it.
inline Sign Clicked() {
    return Heard("puzzle_click");
}
// A panel's slide to a world position, in so many seconds.
inline Sign Slid(std::string object, Vec3 to, float seconds) {
    return Tweened(std::move(object), "move")
        .Where([=](const Entry& entry) { return Distance(entry.vector, to) < 0.01f; },
               fmt::format("to ({}, {}, {})", to.x, to.y, to.z))
        .Valued(seconds);
}
// A slide somewhere off the top (`up`) or the bottom of the screen.
inline Sign SlidOff(std::string object, bool up, float seconds) {
    return Tweened(std::move(object), "move")
        .Where([=](const Entry& entry) { return up ? entry.vector.y > 5 : entry.vector.y < -5; }, up ? "up" : "down")
        .Valued(seconds);
}
inline Sign Pictured(std::string object, const Sprite& sprite) {
    return playtest::Pictured(std::move(object), sprite.Name());
}

class Visitor : public playtest::Player {
public:
    explicit Visitor(EngineOptions options = {}, glm::ivec2 windowSize = {540, 960})
        : Player(std::move(options), windowSize) {
        LeaderBoardController::cache = {};
        match3::PopupGame::isNewBest = false;
    }
    ~Visitor() {
        match3::Contance::NUMBER_LEVEL = match3::CustomLevelManager::kUnmappedLevel;
        EXPECT_THAT(Failures(), testing::IsEmpty());
    }

    static void HasWon(int levels) {
        for (int level = 1; level <= levels; ++level) Prefs::SetString(LevelKey("Level", level), "Finish");
        Prefs::SetInt("hlevel", levels);
    }
    void OpenMap() {
        StartIn("MapLevel");
        Wait(0.1f);
    }
    // Taps each in turn, and lets the last panel come to rest.
    void Taps(std::initializer_list<const char*> buttons) {
        for (const char* name : buttons) {
            TapButton(name);
            Wait(0.6f);
        }
    }
    void AwaitBoard() {
        Await("the board", [] { return Scenes::Current() == "GamePlay" && playtest::IsBoardReady(); });
    }
    void PlayLevel(int level) {
        OpenMap();
        Taps({std::to_string(level).c_str(), "Play"});
        AwaitBoard();
    }
    bool Reaches(std::string_view button) const { return FindButton(button).has_value(); }
};

}  // namespace tolvo::frontend
