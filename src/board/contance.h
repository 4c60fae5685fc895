// The store of the puzzle level being played. The level reader fills it; the builder, the piece factory, the goals and
// the dialogs read it. It outlives every board.
#pragma once

#include <array>
#include <string_view>

#include "board/level_records.h"

namespace tolvo::match3 {

struct Contance {
    // Zeroes what a level file states outright. The lists, the level number and the three flags are left alone.
    static void ResetData();

    static inline int width = 0;
    static inline int height = 0;

    static inline std::vector<P_Object> LIST_OBJECT;
    static inline std::vector<P_Object> LIST_OBJECT_ICE;
    static inline std::vector<P_Object> LIST_OBJECT_CRACKER;
    static inline std::vector<P_Object> LIST_OBJECT_HONEY;
    static inline std::vector<P_Color_Grid> LIST_OBJECT_GRID_COLOR;
    static inline std::vector<P_Conveyor> LIST_OBJECT_CONVEYOR;
    static inline std::vector<P_Conveyor_Belt> LIST_CONVEYOR_BELT;
    static inline std::vector<P_Popsicle> LIST_POPSICLE;
    static inline std::vector<P_Object_18> LIST_OBJECT_18;
    static inline std::vector<P_Portal> LIST_PORTAL_INFO_18;
    static inline std::vector<Index> LIST_INDEX_BLOCKER;
    static inline std::vector<P_SpawnTable> LIST_SPAWNTABLE;
    static inline std::vector<P_ForcedSpawnQueue> LIST_FORCEDSPAWNQUEUE;
    static inline std::vector<P_Color> LIST_COLOR;
    static inline std::vector<P_Goal_Object> LIST_GOAL_OBJECT;

    static inline std::array<int, 3> SCORES{};  // What one, two and three stars take.
    static inline int SCORE = 0;
    static inline std::string TITLE;
    static inline std::string MODE;
    static inline P_BossScripts bossScripts;
    static inline float bossMaxHealth = 0;
    static inline int popsiclesToCollect = 0;
    static inline int LIMIT = 0;  // Moves.
    static inline int EPISODE = 0;
    static inline int CRACK = 0;  // Cracker layers in all.

    // Keys the saved stars and best score; it does not choose the level file.
    static inline int NUMBER_LEVEL = 57;
    static inline bool GAME_PAUSE = false;
    static inline bool GAME_WIN = false;
    static inline bool GAME_LOSE = false;

    // The clips of the goal characters and the boss.
    static constexpr std::string_view AN_KEM = "eat", AN_BANH = "eat";
    static constexpr std::string_view DI = "walk";
    static constexpr std::string_view NGOI = "idle", THUA = "idle", TUNG_VAT_CAN = "idle";
    static constexpr std::string_view THANG = "win", THANG_Boss = "win";
    static constexpr std::string_view THUA_Boss = "die";
    static constexpr std::string_view orderDone = "smile";
    static constexpr std::string_view TRUNG_NUOC_QUA = "hit";

    // What a goal can ask for besides a colour.
    static constexpr std::string_view HONEY = "honey", MUFFIN = "muffin", COW = "cow";
    static constexpr std::string_view COCONUT = "coconut_2", YOGURT = "yogurt";
};

}  // namespace tolvo::match3
