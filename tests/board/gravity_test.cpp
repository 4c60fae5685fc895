// Falling, refilling, portals, conveyors and colour floors.
#include "board/board_fixture.h"
#include "board/border_painter.h"
#include "board/conveyor_belt_controller.h"
#include "board/grid_spawner.h"
#include "board/popsicle.h"
#include "board/portal.h"
#include "board/tile_manager_match3.h"
#include "levels/custom_level_manager.h"
#include "levels/map_building.h"
#include "levels/popsicle_controller.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"

namespace tolvo::match3 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every board has "@ b" in it, a move that keeps the reshuffle away.
TEST(Gravity, PiecesFallThroughHolesAndSlideRoundBlockers) {
    const std::pair<const char*, const char*> falls[] = {
        {"r # # / # # # / _ @ b", "_ # # / # # # / r @ b"},
        {"r # # / S1 # # / _ @ b", "r # # / S # # / _ @ b"},
        {"r S1 # # / S1 _ # # / # _ @ b", "_ S # # / S _ # # / # r @ b"},
        {"[r # # / _ @ b", "[r # # / _ @ b"},
    };
    for (const auto& [before, after] : falls) EXPECT_EQ(TestBoard(before).Picture(), after);
}

TEST(Gravity, NewPiecesComeFromTheSpawnersQueueThenTheLevelsThenItsOwnColours) {
    TestBoard board("_ # # / _ # # / _ # # / _ @ b", R"({
        "forced_spawn_queue": [{"type": "bee"}, {"type": "bomb_breaker", "color": "red"}],
        "layers": {"18": {"0_3": {"type": "spawner", "data": {
            "forced_spawn_queue": [{"type": "muffs"}], "colors": {"blue": 1}}}}}})");
    EXPECT_EQ(board.Picture(), "b # # / r # # / B # # / M @ b");
    for (int row = 0; row < 4; ++row) {
        board.player.Wait(0.1f);
        EXPECT_TRUE(Approximately(board.Piece({0, row})->object->LocalPosition(), kZero));
    }
}

// A spawner's own table and colours come before the level's; its table draws from its own colours where it has them.
TEST(Gravity, ASpawnersOwnTableAndColoursComeFirst) {
    const std::string never = R"("spawn_table": [{"type": "bee", "percent": 0}])";
    const std::string bees = R"("spawn_table": [{"type": "bee", "percent": 1}],)";
    const std::string reds = R"("colors": {"red": 1})";
    struct Case {
        const char* name;
        std::string spawner, level;
        const char* filled;
    };
    const Case cases[] = {
        {"its own table and colours", never + ", " + reds, "", "r # # / r @ b"},
        {"its own table", never, "", ". # # / . @ b"},
        {"its own colours before the level's table", reds, bees, "r # # / r @ b"},
        {"the level's table", "", bees, "B # # / B @ b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBoard board("_ # # / _ @ b", fmt::format(R"({{{} "layers": {{"18": {{"0_1": {{"type": "spawner",
            "data": {{{}}}}}}}}}}})",
                                                     c.level, c.spawner));
        EXPECT_EQ(board.Picture(), c.filled);
    }
}

TEST(Gravity, ChancesAndWeightsDecideTheRest) {
    TestBoard board("@ b");
    // A colour of no weight is never drawn, even in first place.
    const std::vector<P_Color> colors{{"blue", 0}, {"red", 0.75f}, {"green", 0.25f}};
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 2000; ++draw) {
        const TileData data = TileManagerMatch3::GetTileDataBySpawnTable({"bee", 0.2f}, colors);
        ++counts[std::string(data.tileType == TileType::bee ? "bee" : NameOf(data.tileColor))];
    }
    EXPECT_NEAR(counts["bee"], 400, 60);
    EXPECT_NEAR(counts["red"], 1200, 80);
    EXPECT_EQ(counts["blue"], 0);
    // A chance of none never wins, a whole one always does, and what it makes has a hit point at least.
    for (const auto& [chance, data, expected] : {std::tuple(0.f, 0, 0), std::tuple(1.f, 0, 1), std::tuple(1.f, 3, 3)}) {
        for (int draw = 0; draw < 200; ++draw) {
            const TileData made = TileManagerMatch3::GetTileDataBySpawnTable({"muffin", chance, data}, colors);
            ASSERT_EQ(made.tileType == TileType::muffin, chance > 0) << chance;
            if (chance > 0) {
                ASSERT_EQ(made.data, expected);
            }
        }
    }
    // A name that is no colour asks for one of the level's, even when those are no colours either.
    Contance::LIST_COLOR = {{"any", 1}};
    EXPECT_EQ(TileManagerMatch3::GetTileColor("any"), TileColor::blue);
}

// A piece falls a tenth of a second a cell, holes included, and slides a diagonal step in 1.41 times that.
TEST(Gravity, AFallTakesATenthOfASecondACell) {
    struct Fall {
        const char* picture;
        At from, hammered;
        float seconds;
    };
    const Fall falls[] = {
        {"K # # / # # # / M1 @ b", {0, 2}, {0, 0}, 0.2f},
        {"r # # # / S1 M1 # # / # . @ b", {0, 2}, {1, 1}, 0.1f * 1.4142135f},
    };
    for (const Fall& fall : falls) {
        SCOPED_TRACE(fall.picture);
        TestBoard board(fall.picture);
        const Ref<Tile> piece = board.Piece(fall.from);
        board.Hammer(fall.hammered);
        board.player.Await("the fall", [&] { return piece->grid == board.Cell(fall.hammered); });
        const double start = Time::Now();
        board.player.Await("the landing", [&] { return !piece->isMoving; });
        EXPECT_NEAR(Time::Now() - start, fall.seconds, 0.02);
    }
}

// A column's new pieces land together, and only the lowest sounds, a tenth of a second before it lands.
TEST(Gravity, ARefillSoundsOnceJustBeforeItLands) {
    TestBoard board("b # # # / b # # # / r b @ b", R"({"layers": {"18": {"0_2": {"type": "spawner", "data": {
        "forced_spawn_queue": [{"type": "bee"}, {"type": "muffin"}, {"type": "coconut_1"}]}}}}})");
    board.Swap({0, 0}, {1, 0});
    Audio::TakeStarted();
    std::vector<double> drops;
    const auto landed = [](At at) {
        const Ref<Tile> piece = TestBoard::Piece(at);
        return piece && !piece->Is(TileType::match_object) && !piece->isMoving;
    };
    board.player.Await("the refill", [&] {
        for (const std::string& name : Audio::TakeStarted()) {
            if (name == "puzzle_drop") drops.push_back(Time::Now());
        }
        return landed({0, 0});
    });
    EXPECT_TRUE(landed({0, 1}) && landed({0, 2}));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(Time::Now() - drops[0], 0.1, 0.02);
}

// "random", "random2" and the rest each stand for one of the level's colours throughout, and never the same one.
TEST(Gravity, EachRandomNameIsADifferentColourThroughout) {
    Json level;
    const char* names[] = {"random", "random2", "random3", "random4"};
    for (int column = 0; column < 4; ++column) {
        level["objects"][fmt::format("{}_0", column)]["color"] = names[column];
        level["objects"][fmt::format("{}_1", column)]["color"] = names[(column + 2) % 4];
    }
    TestBoard board(". . . . / . . . . / @ b . .", level.dump());
    std::set<TileColor> colors;
    for (int column = 0; column < 4; ++column) {
        colors.insert(board.Piece({column, 0})->tileData.tileColor);
        EXPECT_EQ(board.Piece({column, 1})->tileData.tileColor, board.Piece({(column + 2) % 4, 0})->tileData.tileColor);
    }
    EXPECT_EQ(colors.size(), 4u);
}

TEST(Gravity, APortalFeedsItsOutletsColumn) {
    TestBoard board("_ # _ # # / r # _ @ b", R"({"forced_spawn_queue": [{"type": "bee"}, {"type": "muffin"},
        {"type": "coconut_1"}], "layers": {"18": {"0_1": {"type": "spawner"},
        "0_0": {"type": "portal_inlet", "data": 1}, "2_1": {"type": "portal_outlet", "data": 1}}}})");
    EXPECT_EQ(board.Picture(), "K # B # # / M # r @ b");
}

// An end pairs only with an end of the other kind that has its number.
TEST(Gravity, APortalPairsAnInletWithAnOutletOfItsNumber) {
    TestBoard board(". . . / . @ b", R"({"layers": {"18": {"0_1": {"type": "portal_inlet", "data": 3},
        "1_1": {"type": "portal_outlet", "data": 4}, "2_1": {"type": "portal_inlet", "data": 3}}}})");
    const Ref<Portal> inlet = board.Cell({0, 1})->portal, outlet = board.Cell({1, 1})->portal;
    inlet->SetPortalMatched(board.Cell({2, 1})->portal);
    inlet->SetPortalMatched(outlet);
    EXPECT_EQ(inlet->portalMatched, nullptr);
    outlet->SetData(3);
    inlet->SetPortalMatched(outlet);
    EXPECT_EQ(inlet->portalMatched, outlet);

    // An inlet is drawn low in its cell and an outlet high.
    EXPECT_NEAR(inlet->object->LocalPosition().y, -0.1f, 1e-4f);
    EXPECT_NEAR(outlet->object->LocalPosition().y, 0.1f, 1e-4f);
    EXPECT_NEAR(inlet->render->object->LocalPosition().y, -0.36f, 1e-4f);
    EXPECT_NEAR(outlet->render->object->LocalPosition().y, 0.36f, 1e-4f);
}

TEST(Gravity, APortalThatLeadsBackToItselfIsClosed) {
    TestBoard board("_ # # / r # # / _ @ b", R"({"layers": {"18": {
        "0_1": {"type": "portal_inlet", "data": 1}, "0_2": {"type": "portal_outlet", "data": 1}}}})");
    EXPECT_EQ(board.Picture(), "_ # # / _ # # / r @ b");
    EXPECT_THAT(std::exchange(board.errors, {}), ElementsAre(HasSubstr("portal")));
}

TEST(Gravity, ACellThatEmptiesDuringAFallIsFilledToo) {
    TestBoard board("r # M1 / _ # M1 / _ # @ / _ # b / g # o", R"({"layers": {"18": {"0_4": {"type": "spawner"},
        "2_4": {"type": "spawner"}}}})");
    board.Piece({0, 0})->Clear();
    board.player.Wait(0.1f);
    board.Piece({2, 4})->Clear();
    board.Settle();
    EXPECT_EQ(playtest::FindBoardFault(), "");
}

std::string Conveyors(const std::string& ways, const std::string& more = "{}") {
    const std::map<char, const char*> names{{'>', "right"}, {'<', "left"}, {'^', "up"}, {'v', "down"}};
    Json level = Json::parse(more);
    int column = 0, row = std::ranges::count(ways, '/');
    for (const char way : ways) {
        if (way == '/') {
            --row;
            column = 0;
        } else {
            level["layers"]["2"][fmt::format("{}_{}", column++, row)] = {{"type", "conveyor_belt"},
                                                                         {"data", names.at(way)}};
        }
    }
    return level.dump();
}

TEST(Conveyors, ALoopTurnsOnceATurnWithItsLayersAndFloors) {
    TestBoard board("B M1 # # # # # @ b / K I # r r . r # g", Conveyors(">v/^<", R"({"layers": {
        "8": {"0_1": {"type": "ice", "data": 2}}, "19": {"0_0": {"color": "green"}, "8_0": {"color": "red"}}}})"));
    board.Play({6, 0}, {5, 0});
    EXPECT_EQ(board.Picture(), "K B # # # # # @ b / I M # _ _ _ . # r");
    EXPECT_EQ(board.Cell({1, 1})->gridData.gridDynamicData, 2);
    EXPECT_EQ(board.Cell({0, 1})->gridData.gridDynamicType, GridDynamicType::NORMAL_GRID);
    EXPECT_EQ(board.Cell({0, 1})->gridData.gridColorType, GridColorType::GREEN_GRID);
    EXPECT_EQ(board.Cell({0, 1})->conveyor->conveyorType, Conveyor::ConveyorType::TOP_LEFT_CORNER);
    // The corner's picture is mirrored to run the other way round.
    EXPECT_LT(Angle(board.Cell({0, 1})->conveyor->render->object->LocalRotation(), Euler(180, 0, 90)), 0.1f);
    EXPECT_TRUE(Approximately(board.Piece({1, 1})->object->Position(), board.Cell({1, 1})->object->Position()));

    // A combination is no turn, and the floor beside the conveyor goes on working.
    board.Piece({8, 0})->tileData.tileColor = TileColor::green;
    board.Play({7, 1}, {8, 1});
    EXPECT_EQ(board.Picture(), "K B # # # # # _ _ / I M # _ _ _ . # r");
}

// A straight belt's arrows point the way that it runs: up is a quarter turn, down three quarters.
TEST(Conveyors, AStraightBeltPointsTheWayItRuns) {
    TestBoard board(". . / . . / . .", Conveyors(">v/^v/^<"));
    const auto turn = [&](At at) { return board.Cell(at)->conveyor->render->object->LocalRotation(); };
    EXPECT_EQ(board.Cell({0, 1})->conveyor->conveyorType, Conveyor::ConveyorType::LINE);
    EXPECT_LT(Angle(turn({0, 1}), Euler(0, 0, 90)), 0.1f) << "up";
    EXPECT_LT(Angle(turn({1, 1}), Euler(0, 0, 270)), 0.1f) << "down";
}

TEST(Conveyors, ABeltClosesAStraightChain) {
    TestBoard board("B M1 K # r r . r", Conveyors(">>>", R"({"data": [{"from_column": 2, "to_column": 0}]})"));
    board.Play({7, 0}, {6, 0});
    EXPECT_EQ(board.Picture(), "K B M # _ _ _ .");
    EXPECT_EQ(board.Cell({1, 0})->conveyor->render->object->LocalEulerAngles(), kZero);

    // A step holds the board for a tenth of a second, half of it on the way out of the far end.
    const int held = Driver().gameInterceptorCount;
    float seconds = 0;
    EXPECT_TRUE(Board().conveyorBeltController->HandleConvey(seconds));
    const Ref<Object> carried = board.Cell({0, 0})->dynamicComponents;
    board.player.Wait(0.01f);
    EXPECT_GT(carried->LocalPosition().x, 2);
    board.player.Wait(0.05f);
    EXPECT_LT(carried->LocalPosition().x, 0);
    EXPECT_EQ(Driver().gameInterceptorCount, held + 1);
    board.player.Wait(0.05f);
    EXPECT_EQ(carried->LocalPosition(), kZero);
    EXPECT_EQ(Driver().gameInterceptorCount, held);
    EXPECT_EQ(board.Picture(), "M K B # _ _ _ .");
}

TEST(Conveyors, AnOpenChainStandsStillAndIsReportedOnce) {
    TestBoard board("# # # b b . b / B M1 # r r . r", Conveyors("/>>"));
    board.Play({6, 1}, {5, 1});
    board.Play({6, 0}, {5, 0});
    EXPECT_THAT(board.Picture(), HasSubstr("/ B M #"));
    EXPECT_THAT(std::exchange(board.errors, {}), ElementsAre(HasSubstr("not closed")));
}

TEST(Frame, CornersAndEdgesFollowTheHoles) {
    using enum BorderData::BorderType;
    TestBoard board("@ b . / . # . / . . #");
    const auto frameOf = [&](At at) {
        std::vector<BorderData::BorderType> types;
        for (const auto& border : board.Cell(at)->borders->GetAllInChildren<Border>())
            types.push_back(border->borderType);
        return types;
    };
    EXPECT_THAT(frameOf({0, 2}), ElementsAre(BORDER_CORNER_TOP_LEFT, BORDER_TOP, BORDER_LEFT));
    EXPECT_THAT(frameOf({1, 0}), ElementsAre(BORDER_CORNER_BOTTOM_RIGHT, BORDER_TOP, BORDER_RIGHT, BORDER_BOTTOM));
    EXPECT_THAT(frameOf({2, 0}), ElementsAre(INNER_CORNER_TOP_LEFT));
    EXPECT_EQ(frameOf({1, 1}).size(), 4u);
    // Edges along the top and bottom stretch sideways, those on the left and right upwards.
    for (const auto& border : board.Cell({1, 0})->borders->GetAllInChildren<Border>()) {
        const bool across = border->borderType == BORDER_TOP || border->borderType == BORDER_BOTTOM;
        const bool upright = border->borderType == BORDER_LEFT || border->borderType == BORDER_RIGHT;
        if (across) {
            EXPECT_EQ(border->object->LocalScale(), BorderData::BORDER_LINE_X_SCALE);
        } else if (upright) {
            EXPECT_EQ(border->object->LocalScale(), BorderData::BORDER_LINE_Y_SCALE);
        }
    }
    for (const auto& border : board.Cell({0, 2})->borders->GetAllInChildren<Border>()) {
        EXPECT_TRUE(border->render->IsEnabled());
        EXPECT_EQ(border->render->sprite,
                  Board().mapBuilding->borderPainter->borderSprite.at(static_cast<int>(border->borderType)));
    }

    // The squares behind the pieces are light and dark in turn.
    const std::vector<Sprite>& squares = Board().gridSpawner->mainSpriteGrid;
    for (const At at : {At{0, 0}, At{1, 0}, At{0, 1}, At{2, 2}}) {
        EXPECT_EQ(board.Cell(at)->mainRender->sprite, squares.at((at.column + at.row) % 2));
    }
    EXPECT_NE(squares.at(0), squares.at(1));
}

// A board is nine cells wide and eight high at most.
TEST(Frame, ABoardTooLargeIsCutToNineByEight) {
    TestBoard board("@ b", R"({"width": 10, "height": 9})");
    EXPECT_EQ(Contance::width, 9);
    EXPECT_EQ(Contance::height, 8);
    EXPECT_EQ(Board().gridList.size(), 9u * 8u);
    std::ignore = std::exchange(board.errors, {});
}

// A popsicle's picture lies under the cells it covers: the wide ones are the tall picture turned on its side.
TEST(Frame, APopsicleLiesUnderItsCells) {
    struct Fit {
        const char* size;
        float scale, angle;
        Vec3 position;
    };
    const Fit fits[] = {
        {"set_2x2", 2, 0, {-0.5f, -0.5f, 0}},
        {"set_2x1", 1, 270, {-0.5f, 0.5f, 0}},
        {"set_4x2", 2, 270, {-0.5f, 1.5f, 0}},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(fit.size);
        Json level;
        level["mode"] = "popsicle";
        level["layers"]["4"]["0_1"] = {{"type", "popsicle"}, {"data", fit.size}};
        for (int cell = 0; cell < 8; ++cell)
            level["layers"]["8"][fmt::format("{}_{}", cell % 4, cell / 4)]["type"] = "ice";
        TestBoard board(". . . . / . . @ b", level.dump());
        const Ref<Object> picture = Driver().popsicleControll->popsicleList.at(0)->render->object;
        EXPECT_EQ(picture->LocalScale(), Vec3(fit.scale, fit.scale, 1));
        EXPECT_TRUE(Approximately(picture->LocalEulerAngles(), Vec3(0, 0, fit.angle)));
        EXPECT_TRUE(Approximately(picture->LocalPosition(), fit.position));
    }
}

// The boss tutorial's board is shuffled like any other once its first match has left it without a move.
TEST(Shuffle, TheBossTutorialsBoardIsShuffledToo) {
    for (const int level : {CustomLevelManager::kUnmappedLevel, 4}) {
        TestBoard board("r r . r / . . . . / . . . .");
        Contance::NUMBER_LEVEL = level;
        board.Play({3, 2}, {2, 2});
        board.Settle();
        EXPECT_FALSE(playtest::RankSwaps().empty()) << level;
    }
    Contance::NUMBER_LEVEL = CustomLevelManager::kUnmappedLevel;
}

}  // namespace
}  // namespace tolvo::match3
