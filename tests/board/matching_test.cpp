// Swaps, and the shapes that they make.
#include "board/board_fixture.h"
#include "board/map_condition_checker.h"
#include "levels/custom_level_manager.h"
#include "platform/time/time.h"

namespace tolvo::match3 {
namespace {

constexpr char kLineOfThree[] = ". . r . / r r . . / . . . .";

TEST(Swap, ADragOrTwoTapsCostOneMoveAfterAFifthOfASecond) {
    for (const bool taps : {false, true}) {
        TestBoard board(kLineOfThree);
        if (taps) {
            board.player.Tap(board.Point({0, 0}));  // Not a neighbour of the next, so it is forgotten.
            board.player.Tap(board.Point({2, 2}));
            board.player.Press(board.Point({2, 1}));
        } else {
            board.Drag({2, 2}, {2, 1});
        }
        const double start = Time::Now();
        board.player.Await("the match", [] { return Contance::SCORE > 0; });
        EXPECT_NEAR(Time::Now() - start, 0.19, 0.02);
        EXPECT_EQ(GameManager::MOVE, 9);
        EXPECT_TRUE(board.player.SeesText("9"));
        EXPECT_EQ(board.Clearing(), ".... / XXX. / ....");
    }
}

TEST(Swap, OneThatMatchesNothingGoesBackForFree) {
    TestBoard board(kLineOfThree);
    board.Drag({0, 1}, {0, 0});
    EXPECT_EQ(board.Picture(), ". . r . / . r . . / r . . .");
    board.player.Wait(0.45f);
    EXPECT_TRUE(Driver().IsIdle());
    EXPECT_EQ(board.Picture(), kLineOfThree);
    EXPECT_EQ(board.Piece({0, 1})->object->LocalPosition(), kZero);
    EXPECT_EQ(GameManager::MOVE, 10);
}

// Only two specials, or a wildcard with a coloured piece, may swap without a match: one special is not enough.
TEST(Swap, ASpecialBesideAPlainPieceStillNeedsAMatch) {
    constexpr char kBreakerBesideBlue[] = ". . . . / b -r . . / . . . .";
    TestBoard board(kBreakerBesideBlue);
    const std::string before = board.Picture();
    board.Drag({0, 1}, {1, 1});
    board.player.Wait(0.45f);
    EXPECT_EQ(board.Picture(), before);
    EXPECT_EQ(GameManager::MOVE, 10);
}

// While a refused pair goes there and back, no other pair is taken.
TEST(Swap, ARefusedOneHoldsOffTheNextUntilItIsBack) {
    TestBoard board(kLineOfThree);
    board.Drag({0, 1}, {0, 0});
    board.player.Wait(0.3f);
    board.Drag({2, 2}, {2, 1});
    board.player.Wait(0.3f);
    EXPECT_EQ(GameManager::MOVE, 10);
    board.Swap({2, 2}, {2, 1});
}

// A tap picks only a piece that may be swapped and stands still; a tap anywhere else lets go of the one picked.
TEST(Swap, OnlyAFreePieceAtRestIsPicked) {
    struct Case {
        const char* name;
        bool moving;
        At tapped;
    };
    const Case cases[] = {{"a hole", false, {1, 2}}, {"a blocker", false, {0, 2}}, {"a moving piece", true, {2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Swapping 2_2 with 2_1 would match.
        TestBoard board("S1 # r . / r r . . / . . . .");
        if (c.moving) {
            board.Drag({2, 2}, {3, 2});
            board.player.Step();
        } else {
            board.player.Tap(board.Point({2, 2}));
        }
        board.player.Tap(board.Point(c.tapped));
        board.player.Wait(0.45f);
        board.player.Tap(board.Point({2, 1}));
        board.player.Wait(0.3f);
        EXPECT_EQ(GameManager::MOVE, 10);
    }
}

TEST(Swap, ASecondDoesNotFitInsideTheFirst) {
    TestBoard board(". . r . / r r . . / . . b . / b b . .");
    board.Drag({2, 3}, {2, 2});
    board.player.Step();
    board.Drag({2, 1}, {2, 0});
    board.player.Wait(0.3f);
    EXPECT_EQ(GameManager::MOVE, 9);
    EXPECT_EQ(board.Clearing(), ".... / XXX. / .... / ....");
}

// A pair tried while the board is still busy with the last swap goes nowhere and costs nothing.
TEST(Swap, NoneIsTakenWhileTheBoardIsBusy) {
    TestBoard board(". . r . / r r . . / . . b . / b b . .");
    board.Swap({2, 3}, {2, 2});
    board.player.Await("the swap's hold to end", [] { return !Board().isSwapping && Board().isProcessing; });
    const Ref<Tile> upper = board.Piece({2, 1}), lower = board.Piece({2, 0});
    board.Drag({2, 1}, {2, 0});
    board.player.Wait(0.1f);
    EXPECT_EQ(GameManager::MOVE, 9);
    EXPECT_TRUE(board.Piece({2, 1}) == upper && board.Piece({2, 0}) == lower);
}

TEST(Swap, NoneIsTakenAfterTheLastMove) {
    // The rainbow lets go of the board before the pieces it fired have cleared.
    TestBoard board("@ g b o / b b o p / p y p y", R"({"limit": [{"value": 1}]})");
    board.Swap({0, 2}, {1, 2});
    board.player.Wait(0.52f);
    const std::string before = board.Picture();
    board.Drag({2, 2}, {2, 1});
    EXPECT_EQ(board.Picture(), before);
}

// Two specials that make nothing together clear nothing that would end the turn; the move is spent all the same, so
// the board ends it itself, and a last move is judged.
TEST(Swap, APairOfSpecialsThatMakeNothingStillEndTheTurn) {
    TestBoard board("@ b . . / . . . .", R"({"limit": [{"value": 1}]})");
    board.Piece({0, 1})->TransformInto({TileType::x_rainbow, TileColor::blue});
    board.Piece({1, 1})->TransformInto({TileType::bomb_rainbow, TileColor::blue});
    board.player.Wait(1);  // Long enough for the start to be judged.
    board.Swap({0, 1}, {1, 1});
    board.player.Await(
        "the last move to be judged", [] { return Contance::GAME_LOSE; }, 2);
    EXPECT_TRUE(board.Piece({0, 1})->Is(TileType::bomb_rainbow) && board.Piece({1, 1})->Is(TileType::x_rainbow));
}

struct Shape {
    const char* name;
    const char* before;
    At from, to;
    const char* cleared;
    const char* centre;
    int score;
};

TEST(Matching, EveryShapeMakesItsSpecial) {
    const Shape shapes[] = {
        {"three", ". . r . / r r . . / . . . .", {2, 2}, {2, 1}, ".... / XXX. / ....", "r", 110},
        {"three with a neighbour", ". . r . / r r . r / . . . .", {3, 1}, {2, 1}, ".... / XXX. / ....", "r", 110},
        {"four, swapped down", ". . r . / r r . r", {2, 1}, {2, 0}, ".... / XX.X", "|r", 120},
        {"four, swapped across", "r . / . r / r . / r .", {1, 2}, {0, 2}, "X. / .. / X. / X.", "-r", 120},
        {"five", ". . r . . / r r . r r", {2, 1}, {2, 0}, "..... / XX.XX", "@", 135},
        {"five with a neighbour",
         ". . r . . / r r . r r / . . r . .",
         {2, 2},
         {2, 1},
         "..... / XX.XX / ..X..",
         "U",
         150},
        {"L", ". r . . / . r . . / r . r r", {0, 0}, {1, 0}, ".X.. / .X.. / ..XX", "*r", 135},
        {"T", ". r . / r . r / . r . / . r .", {1, 3}, {1, 2}, "... / X.X / .X. / .X.", "xr", 135},
        {"square", "r r . / r . r", {2, 0}, {1, 0}, "XX. / XX.", "r", 135},
        {"square with a line", ". r . / r . r / r r .", {1, 2}, {1, 1}, "... / XXX / XX.", "r", 150},
        {"bees", ". . B / B B .", {2, 1}, {2, 0}, "... / XXX", "B", 110},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        TestBoard board(shape.before);
        board.Swap(shape.from, shape.to);
        EXPECT_EQ(board.Clearing(), shape.cleared);
        EXPECT_EQ(board.Word(shape.to), shape.centre);
        EXPECT_EQ(Contance::SCORE, shape.score);
    }
}

TEST(Matching, ASquareSendsARocketThatMakesABreakerAndServesNobody) {
    TestBoard board("r r . . . / r . r . r");
    board.Play({2, 0}, {1, 0});
    EXPECT_THAT(board.Word({4, 0}), testing::AnyOf("-r", "|r"));
    EXPECT_EQ(board.Wanted(), 99 - 4);
}

TEST(Matching, ALineOfFourServesFourAndItsBreakerOneMore) {
    TestBoard board(". . r . # / r r . r *b");
    board.Play({2, 1}, {2, 0});
    EXPECT_EQ(board.Wanted(), 99 - 4);
    Board().ExecuteTile(board.Piece({2, 0}), board.Cell({2, 0}), false, true);
    EXPECT_EQ(board.Wanted(), 99 - 5);
}

TEST(Matching, ASquareHitsEachOfItsCellsOnce) {
    TestBoard board("r . r / r r .",
                    R"({"mode": "clear_juice", "layers": {"10": {"0_1": {"type": "cracker", "data": 3}}}})");
    board.Swap({2, 1}, {1, 1});
    EXPECT_EQ(board.Cell({0, 1})->gridData.gridDynamicData, 2);
}

TEST(Matching, ACascadeMakesItsSpecialAtTheBestCell) {
    struct Cascade {
        const char* before;  // The gap fills as the board first settles.
        const char* after;
        int score;
    };
    const Cascade cascades[] = {
        {"r # # # / _ r r r", "_ # # # / |r _ _ _", 3 * 15 + 75},
        {"r / _ / r / r / r", "_ / _ / _ / _ / -r", 3 * 15 + 75},
        // The first cell looked at is the end of an arm, and the bomb belongs in the corner.
        {"# # r / # # r / # # r / r r _", "# # _ / # # _ / # # _ / _ _ *r", 4 * 15 + 75},
        // The first cell looked at sees a line, and the one above it a square.
        {"r # # # / _ r # # / r r # # / r # @ b", "_ # # # / _ _ # # / _ _ # # / _ # @ b", 5 * 15 + 85},
    };
    for (const Cascade& cascade : cascades) {
        SCOPED_TRACE(cascade.before);
        TestBoard board(cascade.before);
        EXPECT_EQ(board.Picture(), cascade.after);
        EXPECT_EQ(Contance::SCORE, cascade.score);
    }
}

// Only a square whose gap is in its upper row is seen as a move.
TEST(Matching, TheSquareFinderLooksForAGapInTheUpperRowOnly) {
    const std::pair<const char*, bool> boards[] = {
        {"r . r / r r .", true},
        {"r r . / r . r", false},
        {". . r / r r .", false},
    };
    for (const auto& [picture, found] : boards) {
        TestBoard board(picture);
        EXPECT_EQ(Board().mapConditionCheckerMatch2x2->CheckAvailableMove(), found) << picture;
    }
}

// The boss tutorial hears of the first line that its board matches, and of no other.
TEST(Matching, TheBossTutorialsBoardReportsItsFirstLine) {
    TestBoard board(". . r . / r r . . / . . b . / b b . .");
    Contance::NUMBER_LEVEL = 4;
    int reports = 0;
    Driver().onTutorialMatch.Add([&] { ++reports; });
    board.Play({2, 3}, {2, 2});
    board.Play({2, 1}, {2, 0});
    EXPECT_EQ(reports, 1);
    Contance::NUMBER_LEVEL = CustomLevelManager::kUnmappedLevel;
}

}  // namespace
}  // namespace tolvo::match3
