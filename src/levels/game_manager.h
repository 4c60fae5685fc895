// The state of the running board that outlives it: the level's mode, whether play has opened, and the move counts.
// It is all static and carries over from one board to the next.
#pragma once

#include <string_view>

namespace tolvo::match3 {

struct GameManager {
    enum class GameMode { ORDER_FULFILLMENT, BOSS_BATTLE, POPSICLE, CLEAR_JUICE };
    enum class GameState { NOT_RUNNING, LOADING, STARTUP, PLAYING, PAUSED, WIN, LOSE };
    enum class LimitType { MOVE_LIMIT, TIME_LIMIT };

    // Empty text keeps the mode; a name it does not know means orders.
    static void SetGameMode(std::string_view mode);

    static inline GameMode gameMode = GameMode::ORDER_FULFILLMENT;
    static inline GameState gameState = GameState::NOT_RUNNING;
    static inline LimitType limitType = LimitType::MOVE_LIMIT;
    static inline int MOVE = 0;       // Moves left.
    static inline int SPAW_TIME = 0;  // Swaps since the boss last threw something.
};

struct Objective {
    enum class ObjectiveType { order_fulfillment, boss_battle, popsicle, clear_juice };
};

}  // namespace tolvo::match3
