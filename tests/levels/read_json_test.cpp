/*
 * Feeds small level texts to ReadJson and checks what lands in the static fields of Contance,
 * including what a second read keeps and what a failed read leaves behind. Two further tests cover
 * how GameManager takes a mode name and how FillStage turns progress into a stage.
 */
#include "levels/read_json.h"

#include <gtest/gtest.h>

#include "levels/game_manager.h"
#include "levels/goal_items.h"

namespace tolvo::match3 {
namespace {

// The second level, 2 wide, is there so that reading the wrong index would show.
void Read(const std::string& level) {
    ReadJson::ReadDataJson(R"({"data": {"level": [{)" + level + R"(}, {"width": 2}]}})", 0);
}

// A number in quotes counts like a bare one, but 2.5 is no whole number and gives 0. Scores that
// are not given stay 0.
TEST(ReadJson, ReadsNumbersFromTheirTextAndTakesTheFirstLimitButTheLastScript) {
    Read(R"("width": "7", "height": 2.5, "bossMaxHealth": "150", "scores": [100, 200],
            "limit": [{"value": 20}, {"value": 5}], "bossScripts": [{"quantity": 1}, {"quantity": 4, "spawn_time": 3}],
            "colors": {"red": 0.75, "blue": "0.25"})");
    EXPECT_EQ(Contance::width, 7);
    EXPECT_EQ(Contance::height, 0);
    EXPECT_EQ(Contance::bossMaxHealth, 150);
    EXPECT_EQ(Contance::SCORES, (std::array{100, 200, 0}));
    EXPECT_EQ(Contance::LIMIT, 20);
    EXPECT_EQ(Contance::bossScripts.quantity_B, 4);
    EXPECT_EQ(Contance::bossScripts.spawn_time_B, 3);
    ASSERT_EQ(Contance::LIST_COLOR.size(), 2u);
    EXPECT_EQ(Contance::LIST_COLOR[1].color, "blue");
    EXPECT_EQ(Contance::LIST_COLOR[1].value, 0.25f);
}

// CRACK adds up the numbers of layer 10: 2 + 3 + 0 = 5. In layer 18 the type is case-sensitive, so
// "Spawner" lands among the portals, and a spawner named empty loses its colours.
TEST(ReadJson, SortsTheLayersIntoTheirListsWithTheColumnFirst) {
    Read(
        R"("layers": {"10": {"0_0": {"data": 2}, "1_0": {"data": 3}, "2_0": {"data": 0}}, "4": {"1_5": {"data": "set_2x2"}},
            "18": {"3_0": {"type": "spawner", "data": {"colors": {"red": 1}}},
                   "4_0": {"type": "spawner", "data": {"name": "empty", "colors": {"red": 1}}},
                   "5_2": {"type": "Spawner", "data": 7}}})");
    EXPECT_EQ(Contance::CRACK, 5);
    EXPECT_EQ(Contance::popsiclesToCollect, 1);
    EXPECT_EQ(Contance::LIST_POPSICLE.at(0).row_Popsicle, 5);
    ASSERT_EQ(Contance::LIST_OBJECT_18.size(), 2u);
    EXPECT_EQ(Contance::LIST_OBJECT_18[0].column, 3);
    EXPECT_EQ(Contance::LIST_OBJECT_18[0].listColor.size(), 1u);
    EXPECT_TRUE(Contance::LIST_OBJECT_18[1].listColor.empty());
    const P_Portal& portal = Contance::LIST_PORTAL_INFO_18.at(0);
    EXPECT_EQ((std::array{portal.colum, portal.row, portal.data}), (std::array{5, 2, 7}));
}

// The second read gets a level with no keys, so whatever is still there afterwards was carried
// over.
TEST(ReadJson, KeepsOnlyGoalsAndBlockerCellsFromTheLevelBefore) {
    Read(R"("goals": [{"value": 9}], "colors": {"red": 1}, "layers": {"16": {"1_2": 0}, "8": {"0_0": {}}})");
    Read("");
    EXPECT_EQ(Contance::LIST_GOAL_OBJECT.at(0).value_Goal_Object, 9);
    EXPECT_EQ(Contance::LIST_INDEX_BLOCKER.at(0).row, 2);
    EXPECT_TRUE(Contance::LIST_COLOR.empty());
    EXPECT_TRUE(Contance::LIST_OBJECT_ICE.empty());
}

// Values are stored as they are read: the fourth score throws after the width and three scores are
// in, and the limit is already reset to 0 but not yet read.
TEST(ReadJson, StopsWhereTheFileGoesWrong) {
    EXPECT_ANY_THROW(Read(R"("width": 5, "scores": [1, 2, 3, 4], "limit": [{"value": 20}])"));
    EXPECT_EQ(Contance::width, 5);
    EXPECT_EQ(Contance::SCORES, (std::array{1, 2, 3}));
    EXPECT_EQ(Contance::LIMIT, 0);
    // A key needs exactly two numbers with one underscore between them.
    for (const char* key : {"3", "a_1", "1_", "1_2_3"}) EXPECT_ANY_THROW(ReadJson::ReadString(key)) << key;
    for (const char* text : {"", "[]", "{}", "{\"data\""}) EXPECT_ANY_THROW(ReadJson::ReadDataJson(text, 0)) << text;
}

TEST(GameManager, TrimsTheModeKeepsItForNoTextAndFallsBackOnOrders) {
    GameManager::SetGameMode(" boss_battle ");
    GameManager::SetGameMode("");
    EXPECT_EQ(GameManager::gameMode, GameManager::GameMode::BOSS_BATTLE);
    // Names are case-sensitive, so this one is unknown and does not keep the boss battle set
    // above.
    GameManager::SetGameMode("BOSS_BATTLE");
    EXPECT_EQ(GameManager::gameMode, GameManager::GameMode::ORDER_FULFILLMENT);
}

// The upper end of a step belongs to it. With 4 stages of 25 percent, 2 of 6 is 33 percent and
// gives stage 1, and 3 of 6 is exactly 50 and still gives 1. Nothing done, more than the total, or
// a total of 0 gives -1.
TEST(FillStage, DividesWholePercentsIntoEqualSteps) {
    for (int done = 0; const int stage : {-1, 0, 1, 1, 2, 3, 3, -1}) EXPECT_EQ(FillStage(done++, 6, 4), stage);
    EXPECT_EQ(FillStage(33, 100, 3), 0);
    EXPECT_EQ(FillStage(34, 100, 3), 1);
    EXPECT_EQ(FillStage(1, 0, 3), -1);
}

}  // namespace
}  // namespace tolvo::match3
