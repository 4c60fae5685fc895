#include "board/board_fixture.h"
#include "levels/clear_juice_script.h"
#include "levels/count_star_level.h"
#include "levels/heart_fill.h"
#include "levels/popsicle_controller.h"

namespace tolvo::match3 {
namespace {

// Swapping 2_0 with 3_0 clears three red; the blue on top keep a move on the board.
constexpr char kThreeRed[] = "b b . b / . . . . / r r . r";

std::string Orders(std::initializer_list<std::pair<const char*, int>> orders) {
    Json level;
    for (const auto& [color, count] : orders) {
        level["goals"].push_back({{"object_type", "match_object"}, {"color", color}, {"value", count}});
    }
    return level.dump();
}

TEST(Orders, PiecesGoToTheFirstCustomerWhoStillWantsThemAndFillTheHeart) {
    TestBoard board(kThreeRed, Orders({{"green", 3}, {"red", 1}, {"red", 4}}));
    const auto customers = Driver().loadModeGame->listGoalCurrent;
    const auto glass = customers[2]->Glass->Child(0)->Get<ui::Image>();
    board.Swap({3, 0}, {2, 0});
    EXPECT_EQ(customers[2]->txtvalue->text, "4") << "the count changes when the pieces arrive";

    board.player.Wait(4);
    EXPECT_TRUE(customers[1]->finish);
    EXPECT_FALSE(customers[1]->Glass->IsActive());
    EXPECT_EQ(customers[2]->txtvalue->text, "2");
    EXPECT_EQ(glass->sprite, Driver().loadModeGame->glass_red.at(2));
    EXPECT_NEAR(FindFirst<HeartFill>()->fillImage->fillAmount, 3 / 8.f, 0.01f);
    EXPECT_FALSE(Contance::GAME_WIN);
}

TEST(Orders, TheWaitingCustomerTakesOverTheSpotAndGlassOfAServedOne) {
    TestBoard board(kThreeRed, Orders({{"green", 9}, {"red", 3}, {"green", 9}, {"blue", 5}, {"yellow", 5}}));
    const auto goals = Driver().loadModeGame;
    EXPECT_EQ(goals->txtgoal->text, "2");
    const auto served = goals->listGoalCurrent.at(1);
    const Vec3 servedAt = served->skeAnimation->object->Position();
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(1.1f);
    const auto next = goals->listGoalCurrent.at(2);
    EXPECT_EQ(next->object->name, "Goal blue");
    EXPECT_FALSE(next->actived);

    board.player.Await(
        "the next customer", [&] { return next->actived; }, 3);
    EXPECT_EQ(next->object->Position(), goals->pos->Child(1)->Position());
    EXPECT_EQ(next->Glass, goals->Glasses[1]);
    EXPECT_EQ(next->Glass->Child(0)->Get<ui::Image>()->sprite, goals->originGlass);
    EXPECT_EQ(goals->tempGoal->Child(0)->name, "Goal yellow");
    EXPECT_EQ(goals->txtgoal->text, "1");
    board.player.Wait(3);
    EXPECT_EQ(served->skeAnimation->object->Position(), servedAt) << "the served customer stays";
    EXPECT_TRUE(served->Bg_item->IsActive() && served->itemFinish->IsActive());
    EXPECT_FALSE(served->textnumber->IsActive());
}

TEST(Crackers, TheLastToArriveWinsTheLevel) {
    for (const int layers : {1, 2}) {
        TestBoard board(kThreeRed, fmt::format(R"({{"mode": "clear_juice", "layers": {{"10": {{
            "0_0": {{"type": "cracker", "data": 1}}, "1_0": {{"type": "cracker", "data": {}}}}}}}}})",
                                               layers));
        board.Swap({3, 0}, {2, 0});
        board.player.Wait(0.9f);
        EXPECT_EQ(Driver().clearJuice->countCrack->text, std::to_string(layers + 1));
        board.player.Wait(0.2f);
        EXPECT_EQ(Driver().clearJuice->countCrack->text, std::to_string(layers - 1));
        EXPECT_EQ(Contance::GAME_WIN, layers == 1);
    }
}

TEST(Popsicles, OnlyThoseWithNoIceLeftAreCollected) {
    TestBoard board(kThreeRed, R"({"mode": "popsicle", "layers": {
        "4": {"0_0": {"type": "popsicle", "data": "set_2x1"}, "2_1": {"type": "popsicle", "data": "set_1x2"}},
        "8": {"0_0": {"type": "ice"}, "1_0": {"type": "ice"}, "2_0": {"type": "ice"}, "2_1": {"type": "ice"}}}})");
    const auto goal = Driver().popsicleControll;
    EXPECT_TRUE(TestBoard::Cell({2, 0})->hasPopsicle) << "it is named by its top cell and sits on its bottom one";
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(1);
    EXPECT_EQ(goal->countPopsicle->text, "1");
    EXPECT_EQ(goal->popsicleList.size(), 1u);
    EXPECT_FALSE(Contance::GAME_WIN);
}

TEST(Goals, CrackersAndPopsiclesWinNothingInAnotherMode) {
    TestBoard board(kThreeRed, R"({"layers": {"4": {"0_0": {"type": "popsicle", "data": "set_1x1"}},
        "8": {"0_0": {"type": "ice"}}, "10": {"1_0": {"type": "cracker", "data": 1}}}})");
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(3);
    EXPECT_TRUE(Driver().popsicleControll->popsicleList.empty());
    EXPECT_FALSE(Contance::GAME_WIN);
}

TEST(ScoreBar, FillsBandByBandAndLightsTheMarkerOfTheBandItEndsIn) {
    TestBoard board(kThreeRed);
    CountStarLevel& bar = *Board().countStar;
    const auto lit = [&] { return std::array{bar.star1->IsActive(), bar.star2->IsActive(), bar.star3->IsActive()}; };
    bar.CountStar(15);
    EXPECT_FLOAT_EQ(bar.ProgressStar->fillAmount, 0.00525f);
    bar.CountStar(1985);
    EXPECT_EQ(lit(), (std::array{true, false, false}));
    bar.CountStar(1001);
    EXPECT_EQ(lit(), (std::array{true, false, true}));
    EXPECT_EQ(bar.ProgressStar->fillAmount, 1);
}

}  // namespace
}  // namespace tolvo::match3
