/*
 * Checks the level files, the boards built from them and how play copes with broken ones. ReadJson
 * parses a file into the static fields of Contance, which outlive a test, so tests that depend on
 * such a field clear or restore it. The builder tests give TestBoard a drawing of the pieces plus
 * a JSON text of changes. The last suite plays damaged copies of level 1 to their end and asks for
 * another game.
 */
#include <climits>
#include <set>

#include "board/board_fixture.h"
#include "board/portal.h"
#include "levels/custom_level_manager.h"
#include "levels/map_building.h"
#include "levels/read_json.h"
#include "platform/storage/assets.h"
#include "platform/ui/controls.h"

namespace tolvo::match3 {
namespace {

std::string LevelText(int file) {
    return Assets::Read(fmt::format("_New/MapOskerra{}.json", file));
}

TEST(LevelFiles, EachIsCompleteAndTogetherTheyUseEverything) {
    std::string all;
    for (int file = 1; file <= CustomLevelManager::kLevelCount; ++file) {
        SCOPED_TRACE(file);
        // ReadDataJson keeps the goals and blocker cells of the level before, so without these two
        // calls an entry from file 1 could satisfy the non-empty checks for file 2.
        Contance::LIST_GOAL_OBJECT.clear();
        Contance::LIST_INDEX_BLOCKER.clear();
        ReadJson::ReadDataJson(LevelText(file), 0);
        all += LevelText(file);
        EXPECT_EQ(std::ssize(Contance::LIST_OBJECT), Contance::width * Contance::height);
        EXPECT_GE(Contance::LIST_COLOR.size(), 4u);
        // SCORES has three places and one that the file leaves out reads 0, so 100 and 200 alone
        // become 100, 200, 0 and fail as unsorted.
        EXPECT_TRUE(std::ranges::is_sorted(Contance::SCORES) && Contance::SCORES[0] > 0);
        EXPECT_FALSE(Contance::LIST_GOAL_OBJECT.empty());
        // The set keeps the distinct hit counts of the watermelon pieces: 3 and 3 leave one entry,
        // 3 and 2 leave two and fail, and a file without watermelons passes with none.
        std::set<int> melonPoints;
        for (const P_Object& piece : Contance::LIST_OBJECT) {
            if (piece.modifierType_Object.starts_with("watermelon")) melonPoints.insert(piece.data_Object);
        }
        EXPECT_LE(melonPoints.size(), 1u) << "a watermelon would take more hits on one side than on another";
        if (Contance::MODE != "boss_battle") continue;
        EXPECT_GT(Contance::bossMaxHealth, 0);
        EXPECT_GT(Contance::bossScripts.spawn_time_B, 0);
        EXPECT_FALSE(Contance::LIST_INDEX_BLOCKER.empty());
    }
    // One file that uses a feature is enough, as the search runs over the joined text. The quotes
    // keep "ice_cube" from counting as "ice"; 19 is the key of the layer that colours the floors.
    std::istringstream features(
        "order_fulfillment boss_battle clear_juice popsicle sugar bee ice_cube muffin cow fountain coconut_1 coconut_2 "
        "yogurt_cup yogurt row_breaker column_breaker bomb_breaker x_breaker rainbow magnet ice_cage watermelon_O ice "
        "cracker honey conveyor_belt from_row portal_inlet spawner spawn_table forced_spawn_queue 19");
    for (std::string feature; features >> feature;) EXPECT_NE(all.find('"' + feature + '"'), all.npos) << feature;
}

// The map's level comes from a stored key, so any number must lead to one of the files.
TEST(LevelFiles, EveryMapNumberPlaysOneOfTheFiles) {
    const int before = Contance::NUMBER_LEVEL;
    // The numbers run round the 12 files as (n - 1) mod 12 + 1, with a remainder that is never
    // negative: 13 gives 0 + 1 = 1, and -1 gives 10 + 1 = 11. INT_MIN is the hard case, since
    // INT_MIN - 1 does not fit in an int.
    const std::vector<std::pair<int, int>> numbersAndFiles{{1, 1},  {12, 12}, {13, 1},      {25, 1},
                                                           {0, 12}, {-1, 11}, {INT_MAX, 7}, {INT_MIN, 4}};
    for (const auto& [number, file] : numbersAndFiles) {
        Contance::NUMBER_LEVEL = number;
        EXPECT_EQ(CustomLevelManager::LevelFile(), file) << number;
    }
    Contance::NUMBER_LEVEL = before;
}

TEST(LevelFiles, TheTutorialsSwapsMatchWhateverTheOtherColours) {
    // The cell numbers in each pair differ by 7, one whole row, so they name neighbours only while
    // the board is 7 wide; hence the check of the width.
    for (const auto& [file, from, to] : {std::tuple{1, 10, 3}, {4, 45, 52}}) {
        playtest::Player player;
        for (int seed = 1; seed <= 5; ++seed) {
            playtest::StartBoard(player, file, seed);
            player.Step();
            const Cells& cells = Board().gridList;
            EXPECT_EQ(Contance::width, 7);
            EXPECT_TRUE(Board().mapConditionChecker->CheckSwapExecutable(cells.at(from), cells.at(to)));
        }
    }
}

// A name such as random stands for one colour on the whole board, random2 for a different one. Two
// inlets and one outlet share the number 1: inlet 0_0 leads to the outlet, but the outlet's own
// link goes to 1_0, so links need not be mutual.
TEST(BoardBuilder, GivesRandomNamesTheirOwnColoursAndPairsPortals) {
    TestBoard board(". . . . / . . . . / b b . b", R"({
        "objects": {"0_2": {"color": "random"}, "3_1": {"color": "random"}, "2_2": {"color": "random2"}},
        "layers": {"18": {"0_0": {"type": "portal_inlet", "data": 1}, "1_0": {"type": "portal_inlet", "data": 1},
                          "3_2": {"type": "portal_outlet", "data": 1}}}})");
    const auto color = [](At at) { return TestBoard::Piece(at)->tileData.tileColor; };
    EXPECT_EQ(color({0, 2}), color({3, 1}));
    EXPECT_NE(color({0, 2}), color({2, 2}));
    const auto otherEnd = [](At at) { return TestBoard::Cell(at)->portal->portalMatched->grid; };
    EXPECT_EQ(otherEnd({0, 0}), TestBoard::Cell({3, 2}));
    EXPECT_EQ(otherEnd({3, 2}), TestBoard::Cell({1, 0}));
}

// Play opens with the first board's intro and is never closed again, so a later board takes swaps as it slides in.
TEST(GameState, ALaterBoardTakesASwapBeforeItHasComeToRest) {
    TestBoard board("b b . b / . . . . / r r . r");
    board.player.Load("GamePlay");
    board.player.Await("the board on the screen", [&] {
        const auto cells = playtest::IsBoardLive() ? Board().gridList : Cells{};
        return !cells.empty() && board.player.TryLocate(cells[3]->object) &&
               std::abs(Board().object->Position().x) < 0.3f;
    });
    // A pause button that is still off shows that the intro is running; on a board at rest the
    // swap below would prove nothing new.
    ASSERT_FALSE(Board().pauseBT->interactable) << "the intro is over";
    board.Swap({3, 0}, {2, 0});
    EXPECT_EQ(GameManager::MOVE, 9);
    board.Settle();
    EXPECT_EQ(TestBoard::Wanted(), 96);
    EXPECT_EQ(playtest::FindBoardFault(), "");
}

// A width of 10 is cut to 9 and a height of 0 becomes 8, which makes 72 cells. The floor in the
// unknown colour plaid is listed too, but keeps the type of an unpainted cell, whereas red changes
// it.
TEST(BoardBuilder, SizesPastTheLimitsBuildTheLargestBoardAndEveryFloorIsListed) {
    TestBoard board("b b . b / . . . . / r r . r", R"({"width": 10, "height": 0,
        "layers": {"19": {"1_1": {"color": "plaid"}, "2_1": {"color": "red"}, "3_1": {"color": "red"}}}})");
    EXPECT_EQ((std::array{Contance::width, Contance::height}), (std::array{9, 8}));
    EXPECT_EQ(Board().gridList.size(), 72u);
    const auto& floors = FindFirst<MapBuilding>()->listColorGrid;
    EXPECT_THAT(floors,
                testing::ElementsAre(TestBoard::Cell({1, 1}), TestBoard::Cell({2, 1}), TestBoard::Cell({3, 1})));
    EXPECT_EQ(TestBoard::Cell({1, 1})->gridData.gridColorType, TestBoard::Cell({0, 1})->gridData.gridColorType);
    EXPECT_NE(TestBoard::Cell({2, 1})->gridData.gridColorType, TestBoard::Cell({0, 1})->gridData.gridColorType);
}

TEST(BoardBuilder, LogsAndSkipsAPieceOfAKindItDoesNotKnow) {
    TestBoard board("b b . b / . . . . / r r . r", R"({"objects": {"1_2": {"type": "piano"}}})");
    EXPECT_FALSE(TestBoard::Piece({1, 2}));
    EXPECT_THAT(board.errors, testing::ElementsAre(testing::HasSubstr("\"piano\" at 1_2")));
    board.errors.clear();
}

// Each is merged into a sound level; the last two replace the file.
const char* const kMalformations[]{
    R"({"objects": {"9_9": {"type": "bee"}, "-1_0": {"type": "cow"}, "00_1": {"type": "bee"}, "1_1": {"type": "?"}}})",
    R"({"objects": {"0_0": {"type": "sugar", "data": 99}, "1_0": {"type": "muffin", "data": -5},
                    "2_0": {"type": "fountain", "data": 77}, "3_0": {"color": "honey"},
                    "4_0": {"type": "sugar", "modifierType": "watermelon_I"}, "3_1": {"type": "bomb_breaker", "color": "honey"}}})",
    R"({"colors": null})",
    R"({"colors": {"blue": -1, "green": 1e30, "red": null, "yellow": null, "plaid": 1}})",
    R"({"width": 12, "height": -3, "scores": [1, 2, 3, 4]})",
    R"({"objects": {"oops": {}}})",
    R"({"objects": [], "goals": [7, {"object_type": "?", "value": -1}], "limit": [{"value": -4}], "layers": 3})",
    R"({"layers": {"18": {"1_0": {"type": "portal_inlet", "data": 1}, "1_4": {"type": "portal_outlet", "data": 1},
                          "2_3": {"type": "portal_outlet", "data": 2}, "20_0": {"type": "portal_inlet", "data": 2}}}})",
    R"({"mode": "popsicle", "layers": {"8": {"0_0": {"type": "ice", "data": 9}, "0_99": {"type": "ice"}},
        "4": {"0_0": {"type": "popsicle", "data": "set_2000000000x2000000000"}, "50_0": {"type": "popsicle", "data": "x"}}}})",
    R"({"data": [{"from_row": 99}], "layers": {"2": {"0_0": {"type": "conveyor_belt", "data": "left"}, "9_9": {}},
        "19": {"1_1": {"color": "plaid"}, "-5_-5": {"color": "red"}}}})",
    R"({"mode": "boss_battle", "bossMaxHealth": 999, "goals": [{}, {}, {}, {}, {}, {}], "layers": {"16": {"1_1": 0}},
        "bossScripts": [{"quantity": 2000000000, "object_type": "piano", "spawn_time": 0}]})",
    "not JSON",
    "",
};

class MalformedLevel : public testing::TestWithParam<const char*> {};

TEST_P(MalformedLevel, NeitherFailsNorHangsAndADialogLeadsOut) {
    const TemporaryFolder folder;
    const std::string malformation = GetParam();
    Json level = Json::parse(LevelText(1));
    // Two moves bring the game to an end soon. This is set before the patch, so a malformation
    // with its own limit, such as -4, still replaces it.
    level["data"]["level"][0]["limit"][0]["value"] = 2;
    const bool isPatch = Json::accept(malformation);
    // A merge patch goes into nested objects key by key, replaces arrays whole and deletes a key
    // whose value is null, so {"colors": null} gives a level without colours. A text that is not
    // JSON cannot be merged and becomes the whole file.
    if (isPatch) level["data"]["level"][0].merge_patch(Json::parse(malformation));
    std::filesystem::create_directory(folder.path + "/_New");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the player starts.
    std::ofstream(folder.path + "/_New/MapOskerra1.json") << (isPatch ? level.dump() : malformation);

    playtest::Player player({.assetOverrides = folder.path});
    playtest::StartBoard(player, 1, 1);
    player.Step();
    playtest::SolveBoard(player);
    if (player.FindButton("Close")) player.TapButton("Close");
    // Counted before the tap, so that a scene which Replay loads at once is not missed by the
    // wait.
    const int loads = Scenes::LoadCount();
    player.TapButton("Replay");
    player.Await("the next scene", [&] { return Scenes::LoadCount() > loads; });
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, MalformedLevel, testing::ValuesIn(kMalformations));

}  // namespace
}  // namespace tolvo::match3
