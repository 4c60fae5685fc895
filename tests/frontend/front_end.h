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
#include "turns/game_play_controller.h"

namespace tolvo::frontend {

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
