// How long the board waits between its steps, and how a level ends, second by second.
#include "board/board_films.h"
#include "board/board_fixture.h"
#include "levels/popup_game.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"

namespace tolvo::match3 {
namespace {

using namespace films;
using playtest::HasBoardEnded;

// Swapping 3_0 with 2_0 clears three reds; the rest keeps a move on the board.
constexpr char kThreeReds[] = "r r . r # b b . b";
// Two frames.
constexpr double kFrame = 0.035;
constexpr double kOneFrame = 1.0 / 60;

// A swap that matches three reds and leaves six pieces to fall: the pieces trade places, the reds burst and fly to
// the customer, and the board lets the rest fall three tenths of a second later.
const Storyboard kSwap = {
    {"the swap", Anytime(), {Heard("puzzle_swap"), Times(Tween(kPiece, "move local", 0.19f), 2)}},
    {"the match",
     Then(0.19),
     {Texted("Moves/Text", "9"), Heard("puzzle_eat"), Times(Tween("Effects/Splash", "scale", 0.3f, {1.1f, 1.1f, 1}), 3),
      Times(Tween("Effects/Splash", "fade", 0.3f), 3), Times(Tweened("Effects/Flyer", "path"), 3)}},
    {"the fall", Then(0.3), {Tweened(kPiece, "move local")}},
};

// Nothing stills her animations once she is on.
const Storyboard kGirlKeepsMoving = {{"the whole game", Anytime(), {}, {Disabled("Girl", "Skeleton2D")}}};

// The celebration of a win, from the verdict: confetti and the win music at once, the goal line gone two frames
// later, and the girl, who jumps two seconds on and dances 2.2 seconds after her jump.
Storyboard Celebration(Storyboard between = {}) {
    Storyboard film = {
        {"the verdict", Anytime(), {Heard("music_win"), Shown("Confetti"), Played("Confetti")}},
        {"the goal line goes", Then(2 * kOneFrame), {Hidden("GoalLine")}},
    };
    double since = 2 * kOneFrame;
    for (Beat& beat : between) {
        since += beat.when.from;
        film.push_back(std::move(beat));
    }
    film.push_back({"the girl jumps", Then(2 - since), {Shown("Girl"), Animated("Girl", "jump")}});
    film.push_back({"she dances", Then(2.2), {Looping(Animated("Girl", "dance"))}});
    return film;
}

std::string Level(int moves, int reds, const std::string& more = "") {
    return fmt::format(R"({{"limit": [{{"value": {}}}]{},
        "goals": [{{"object_type": "match_object", "color": "red", "value": {}}}]}})",
                       moves, more, reds);
}

bool Shows(Ref<Object> PopupGame::*dialog) {
    return (*Driver().popupGame.*dialog)->IsActive();
}

// Runs frames until the condition holds, and says how many seconds that took from `since`.
double SecondsUntil(TestBoard& board, std::string_view what, const std::function<bool()>& condition, double since,
                    float patience = 10) {
    board.player.Await(what, condition, patience);
    return Time::Now() - since;
}

bool SomethingFalls() {
    return !Board().processingGrids.empty();
}

TEST(Loop, TheFirstFallWaitsThreeTenthsAndALaterAskNeverCutsAWaitShort) {
    // What is asked for a frame after the match, and when the first piece falls.
    const std::tuple<float, float, double> asks[] = {{0, 0, 0.3}, {0.1f, 0.5f, 0.3}, {0.5f, 0.15f, 0.67}};
    for (const auto& [time, extra, fall] : asks) {
        TestBoard board(". . . . . . . . . / " + std::string(kThreeReds));
        board.Swap({3, 0}, {2, 0});
        const double matched = Time::Now();
        board.player.Step();
        if (time > 0) Driver().SetExecutionDelay(time, extra);
        EXPECT_NEAR(SecondsUntil(board, "the fall", SomethingFalls, matched), fall, kFrame) << time << " + " << extra;
        if (time == 0) {
            board.Settle();
            EXPECT_EQ(CheckStoryboard(board.player.Perceived(), kSwap), "");
        }
    }
}

TEST(Loop, ColourFloorsAddASecondWaitBeforeEachLookForMatches) {
    // Nothing falls into the cleared cells, so the turn ends at the second look that finds nothing.
    std::vector<double> ends;
    for (const bool floors : {false, true}) {
        TestBoard board(kThreeReds, floors ? R"({"layers": {"19": {"8_0": {"color": "blue"}}}})" : "{}");
        if (floors) {
            const Ref<SpriteRenderer> floor = TestBoard::Cell({8, 0})->staticRender;
            EXPECT_TRUE(floor->IsEnabled());
            EXPECT_EQ(floor->object->LocalScale(), Vec3(0.8f)) << "drawn at four fifths of its cell";
        }
        board.Swap({3, 0}, {2, 0});
        ends.push_back(SecondsUntil(
            board, "the turn's end", [] { return !Board().isProcessing; }, Time::Now()));
    }
    EXPECT_NEAR(ends[0], 0.3, kFrame);
    EXPECT_NEAR(ends[1] - ends[0], 0.3 + 0.15, 0.01);
}

// The pass at the end of a turn waits for what it set going: a yogurt spreads in 0.3 s, and the look for matches that
// ends the turn comes 0.15 s after that.
TEST(Loop, TheEndOfATurnWaitsForTheYogurtItLetSpread) {
    TestBoard board(". . . . # . . . j / " + std::string(kThreeReds));
    board.Swap({3, 0}, {2, 0});
    board.player.Await("the pass", [] { return !Board().canRunFinishTurn; });
    const double pass = Time::Now();
    EXPECT_NEAR(SecondsUntil(
                    board, "the turn's end", [] { return !Board().isProcessing; }, pass),
                0.3 + 0.15, kFrame);
    EXPECT_EQ(board.Word({8, 0}), "j");
}

TEST(Ending, ALastMoveWinFiresWhatIsLeftHalfASecondApartBeforeItsDialog) {
    // The row breaker's beam and the column breaker's miss each other over the holes, and the blues keep a move.
    TestBoard board("r r . r # -b # # / . . . . # . # |b / b b . b # . . #", Level(1, 3));
    board.Swap({3, 2}, {2, 2});
    board.player.Await("the verdict", [] { return Prefs::GetString("Level57") == "Finish"; });
    const double verdict = Time::Now();
    EXPECT_TRUE(Driver()._confetti->IsActive());
    const Ref<Tile> column = TestBoard::Piece({7, 1}), row = TestBoard::Piece({5, 2});
    const double first = SecondsUntil(
        board, "the first", [&] { return column->isOnClearingProcess; }, verdict);
    EXPECT_NEAR(first, 0.5, kFrame);
    EXPECT_FALSE(row->isOnClearingProcess);
    EXPECT_NEAR(SecondsUntil(
                    board, "the second", [&] { return row->isOnClearingProcess; }, verdict),
                1, kFrame);
    EXPECT_NEAR(SecondsUntil(
                    board, "the girl", [] { return Driver().littleGirlske->object->IsActive(); }, verdict),
                2, kFrame);
    EXPECT_FALSE(Shows(&PopupGame::dialogWin));

    board.player.Await("the dialog", [] { return Shows(&PopupGame::dialogWin); });
    board.player.Wait(3);
    // The column breaker is the first in the board's order.
    const Storyboard film = Celebration({
        {"the first special left",
         Then(0.5 - 2 * kOneFrame),
         {Heard("puzzle_line"), Times(Tweened("Effects/Beam", "scale"), 2)}},
        {"the next", Then(0.5), {Heard("puzzle_line"), Times(Tweened("Effects/Beam", "scale"), 2)}},
    });
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), kGirlKeepsMoving), "");
}

TEST(Ending, WithNothingLeftToFireTheWinIsRecordedAndItsDialogComesASecondAndAHalfLater) {
    // The highest level won only grows.
    for (const int highest : {12, 60}) {
        TestBoard board("r r . r # b b . b", Level(1, 3));
        Prefs::SetInt("hlevel", highest);
        board.Swap({3, 0}, {2, 0});
        board.player.Await("the verdict", [] { return Prefs::GetString("Level57") == "Finish"; });
        const double verdict = Time::Now();
        EXPECT_NEAR(SecondsUntil(
                        board, "the dialog", [] { return Shows(&PopupGame::dialogWin); }, verdict),
                    1.5, kFrame);
        EXPECT_EQ(Prefs::GetInt("hlevel"), std::max(highest, 57));
    }
}

// A special fired at the end tells the pieces around its cell, as a cleared piece does: the sugar above the row
// breaker, which no ray of it reaches, loses a layer.
TEST(Ending, ASpecialFiredAtTheEndTellsItsNeighbours) {
    TestBoard board("S3 # # # # # / -b # r r . r", Level(1, 3));
    board.Swap({5, 0}, {4, 0});
    board.player.Await("the end", HasBoardEnded);
    EXPECT_TRUE(Shows(&PopupGame::dialogWin));
    EXPECT_EQ(board.Word({0, 1}), "S2");
}

TEST(Ending, SpareMovesGoOneAFrameFiveSecondsAfterTheVerdictIntoTheModesBonus) {
    const std::pair<const char*, std::vector<TileType>> modes[] = {
        {"order_fulfillment", {TileType::row_breaker, TileType::column_breaker}},
        {"popsicle", {TileType::bomb_rainbow}},
        {"clear_juice", {TileType::x_rainbow}},
    };
    for (const auto& [mode, bonuses] : modes) {
        SCOPED_TRACE(mode);
        TestBoard board(". . . . / . . . . / " + std::string(kThreeReds),
                        fmt::format(R"({{"mode": "{}", "limit": [{{"value": 4}}]}})", mode));
        board.Play({3, 0}, {2, 0});
        Contance::GAME_WIN = true;  // Each mode has its own way to it.
        Driver().Resume();
        board.player.Await("the verdict", [] { return Prefs::GetString("Level57") == "Finish"; });
        const double verdict = Time::Now();
        EXPECT_NEAR(SecondsUntil(
                        board, "the first bonus", [] { return GameManager::MOVE < 3; }, verdict),
                    5, kFrame);
        EXPECT_EQ(GameManager::MOVE, 2);
        board.player.Step();
        board.player.Step();
        EXPECT_EQ(GameManager::MOVE, 0);
        const auto isBonus = [&](Ref<Tile> tile) {
            return tile && std::ranges::count(bonuses, tile->tileData.tileType) > 0;
        };
        board.player.Wait(0.3f);
        EXPECT_EQ(std::ranges::count_if(Board().gridList, isBonus, TileOn), 3);

        // Five seconds after the verdict a move a frame, and 0.35 s after the last the first special left fires,
        // half a second into the pass over the board.
        board.player.Wait(2);
        const Storyboard film = {
            {"the verdict", Anytime(), {Heard("music_win")}},
            {"the first bonus", Then(5), {Texted("Moves/Text", "2")}},
            {"the next", Then(kOneFrame), {Texted("Moves/Text", "1")}},
            {"the last", Then(kOneFrame), {Texted("Moves/Text", "0")}},
            {"the first special fires", Then(0.35 + 0.5), {Tween(kPiece, "scale", 0.3f, Vec3(0))}},
            {"the next", Then(0.5), {Tween(kPiece, "scale", 0.3f, Vec3(0))}},
        };
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), Celebration()), "");
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), kGirlKeepsMoving), "");
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film, verdict - 1), "");
    }
}

TEST(Ending, AMagicPieceLeftAtTheEndJoinsItsNeighbourBelowFirstAndOneDialogComes) {
    // The rainbow at 6_1 has blue below, yellow to its left and red to its right; the blue is the one it takes.
    TestBoard board("r r . r # . @ r / . . . . # . b .", Level(1, 3));
    const Ref<Tile> rainbow = TestBoard::Piece({6, 1});
    board.Swap({3, 1}, {2, 1});
    board.player.Await("the rainbow", [&] { return rainbow->isOnClearingProcess; });
    EXPECT_EQ(TestBoard::Clearing(), "......X. / ......X.");
    board.player.Await("the end", HasBoardEnded);
    EXPECT_TRUE(Shows(&PopupGame::dialogWin));

    // A second dialog would find the best score already stored.
    board.player.Wait(10);
    EXPECT_TRUE(PopupGame::isNewBest);
}

TEST(Ending, AMagnetLeftAtTheEndIsFiredAndNotCombinedToo) {
    // The blues below the magnet and at the far end would go if it were.
    TestBoard board("r r . r # U . b / . . . . # b . . / b b . b # . . .", Level(1, 3));
    const Ref<Tile> magnet = TestBoard::Piece({5, 2});
    board.Swap({3, 2}, {2, 2});
    board.player.Await("the magnet", [&] { return magnet->isOnClearingProcess; });
    board.player.Wait(1.5f);
    EXPECT_EQ(TestBoard::Word({5, 1}), "b");
    EXPECT_EQ(TestBoard::Word({7, 2}), "b");
}

TEST(Ending, ALossIsJudgedAfterHalfASecondOffersMovesOnceAndLosesHalfASecondAfterItsMusic) {
    // The blues serve nobody, so nothing is in flight when the check decides.
    TestBoard board("b b . b # r r . r", Level(1, 99));
    board.Play({3, 0}, {2, 0});
    Player::Mark("the turn's end");
    const double turnEnd = Time::Now();
    EXPECT_NEAR(SecondsUntil(
                    board, "the offer", [] { return Shows(&PopupGame::dialogBuyMove); }, turnEnd),
                0.55, kFrame);
    Audio::TakeStarted();
    board.player.TapButton("Close");
    const double closed = Time::Now();
    const auto music = [] { return std::ranges::count(Audio::TakeStarted(), "music_lose") > 0; };
    EXPECT_NEAR(SecondsUntil(board, "the music", music, closed), 0.65 + 0.55, kFrame);
    EXPECT_NEAR(SecondsUntil(
                    board, "the dialog", [] { return Shows(&PopupGame::dialogLose); }, closed),
                0.65 + 0.55 + 0.5, kFrame);
    EXPECT_FALSE(Shows(&PopupGame::dialogBuyMove));

    const Storyboard film = {
        {"the turn's end", Anytime(), {Marked("the turn's end")}},
        {"more moves are offered", Then(0.55), {Shown("Panel/BuyMoves")}, {Heard("music_lose"), Shown("Panel/Lose")}},
        {"the offer is closed", Anytime(), {Released()}, {Shown("Panel/Lose")}},
        {"the lose music", Then(0.65 + 0.55), {Silenced("music_board"), Heard("music_lose")}, {Shown("Panel/Lose")}},
        {"the lose dialog", Then(0.5), {Shown("Panel/Lose")}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

}  // namespace
}  // namespace tolvo::match3
