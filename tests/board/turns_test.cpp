// Hints, reshuffles, pauses and how a level ends.
#include "board/board_films.h"
#include "board/board_fixture.h"
#include "board/sound_controller.h"
#include "levels/custom_level_manager.h"
#include "levels/popup_game.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"
#include "scenes/board/board_template.h"
#include "turns/no_more_move_bottle.h"

namespace tolvo::match3 {
namespace {

using namespace films;
using playtest::HasBoardEnded;
using playtest::Player;

// Swapping 3_0 with 2_0 clears three reds; the rest keeps a move on the board.
constexpr char kThreeReds[] = "r r . r # b b . b";

// The doubled braces are fmt's escape for single ones, so Level(1, 3) gives a limit of one move
// and a goal of three reds. A brace added to the text has to be doubled too.
std::string Level(int moves, int reds) {
    return fmt::format(R"({{"limit": [{{"value": {}}}],
        "goals": [{{"object_type": "match_object", "color": "red", "value": {}}}]}})",
                       moves, reds);
}

// The star binds tighter than .*, so the popup is dereferenced first and the dialog picked from
// it; both have to exist by then.
bool Shows(Ref<Object> PopupGame::*dialog) {
    return (*Driver().popupGame.*dialog)->IsActive();
}

// The swap that ends the hint is made with other pieces: 8_0 into 7_0 lines up the blues at 5, 6
// and 7. So the hinted pair, 3_0 and 2_0, has to go home without being touched itself.
TEST(Hint, TheMoveRocksAfterTenIdleSecondsUntilASwap) {
    TestBoard board(kThreeReds);
    Player::Mark("idle");
    board.player.Wait(8);
    EXPECT_FALSE(tween::IsTweening(board.Piece({3, 0})->object));
    // The check has to fall inside a lean, since the pieces are back at zero every 0.8 s. At 10.2
    // s the hint is about 0.2 s old.
    board.player.Wait(2.2f);
    EXPECT_LT(board.Piece({3, 0})->object->LocalPosition().x, 0);
    EXPECT_GT(board.Piece({2, 0})->object->LocalPosition().x, 0);
    board.player.Wait(0.7f);
    Player::Mark("the swap");
    board.Play({8, 0}, {7, 0});
    EXPECT_EQ(board.Piece({3, 0})->object->LocalPosition(), kZero);
    board.player.Wait(1);

    // The two pieces of the move lean towards each other and back, 0.4 s each way, until a phase opens.
    const Storyboard film = {
        {"idle", Anytime(), {Marked("idle")}},
        // Ten seconds from the board's start, which on the first board of a run is the end of its intro.
        {"the hint", Within(8, 10), {Times(Tween(kPiece, "move local", 0.4f), 2)}},
        {"they lean back", Then(0.4), {Times(Leg(kPiece, "move local"), 2)}},
        {"and again", Then(0.4), {Times(Leg(kPiece, "move local"), 2)}},
        {"the swap", Anytime(), {Marked("the swap")}},
        {"the hint is gone", Within(0.2, 1.5), {Heard("puzzle_eat")}, {Leg(kPiece, "move local")}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

TEST(Hint, EachPieceLeansATenthOfTheWayTowardsTheOther) {
    TestBoard board(kThreeReds);
    board.player.Wait(10.1f);
    const Ref<Tile> tile = Board().helpTile1;
    // Home is the cell's position, not the piece's own, because the hint may already have moved
    // the piece by now.
    const Vec3 home = tile->grid->object->Position();
    const float apart = glm::distance(Board().helpTile2->grid->object->Position(), home);
    float farthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        board.player.Step();
        farthest = std::max(farthest, glm::distance(tile->object->Position(), home));
    }
    EXPECT_NEAR(farthest, apart / 10, apart / 100);
}

// Each mode's board is loaded afresh and timed from its scene load. The wait before the pieces
// grow is 0.5 s in one mode and 1/6 s in the other; the later steps are the same, so the intros
// should end 0.333 s apart.
TEST(Intro, PiecesComeInAThirdOfASecondLaterOnOrderBoardsThanOnOthers) {
    std::vector<double> ends;
    for (const char* mode : {"order_fulfillment", "popsicle"}) {
        TestBoard board(kThreeReds, fmt::format(R"({{"mode": "{}"}})", mode));
        board.player.ForgetPerceived();
        board.player.Load("GamePlay");
        board.player.Await("the intro's end",
                           [] { return GamePlayController::gamePlayController && Board().isProcessing; });
        ends.push_back(Time::SinceSceneLoad());

        // Each of the eight pieces grows in half a second and turns twice round, 0.45 s a turn, as the board
        // slides in for half a second; then it bounces to the side and back, 0.2 s each way.
        const Storyboard intro = {
            {"the board opens", Anytime(), {Loaded("GamePlay")}},
            {"the pieces grow and turn",
             Then(std::string_view(mode) == "order_fulfillment" ? 0.5 : 1.0 / 6),
             {Times(Tween(kPiece, "scale", 0.5f, Vec3(1)), 8), Times(Tween(kPiece, "spin", 0.45f), 8)}},
            {"the board slides in", Within(0, 0.02), {Tween("Match3/Board", "move", 0.5f)}},
            {"the pieces turn again", Then(0.45), {Times(Leg(kPiece, "spin"), 8)}},
            {"the board bounces", Then(0.5 - 0.45), {Tween("Match3/Board", "move", 0.2f, {0.3f, 0, 0})}},
            {"and back", Then(0.2), {Leg("Match3/Board", "move")}},
        };
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), intro), "") << mode;
    }
    EXPECT_NEAR(ends[0] - ends[1], 0.5 - 1.0 / 6, 0.02);
}

// Rows are written from the top, so kThreeReds is row 0 and the row before it is row 1. That puts
// the green at 5_1, the cross at 6_1 and the row breaker at 7_1.
TEST(Loop, FloorsRepaintPlainPiecesAndLineBreakersOnceATouchButNoCross) {
    // Blue floors lie under a plain green, a red cross and a red row breaker, away from the match.
    TestBoard board(
        ". . . . # g xr -r . / " + std::string(kThreeReds),
        R"({"layers": {"19": {"5_1": {"color": "blue"}, "6_1": {"color": "blue"}, "7_1": {"color": "blue"}}}})");
    const auto colors = [] {
        std::vector<TileColor> seen;
        for (const int column : {5, 6, 7}) seen.push_back(TestBoard::Piece({column, 1})->tileData.tileColor);
        return seen;
    };
    using enum TileColor;
    EXPECT_THAT(colors(), testing::ElementsAre(blue, red, blue)) << "as the board first settles";
    // Green is not the floors' colour, so a repaint would show as blue. Resume and Settle run the
    // board with no touch, and the green has to survive them; the swap after that brings the blue
    // back.
    for (const int column : {5, 7}) TestBoard::Piece({column, 1})->tileData.tileColor = green;
    Driver().Resume();
    board.Settle();
    EXPECT_THAT(colors(), testing::ElementsAre(green, red, green)) << "with no touch since";
    board.Play({3, 0}, {2, 0});
    board.Settle();
    EXPECT_THAT(colors(), testing::ElementsAre(blue, red, blue));
}

// Calls the reshuffle directly, though the board still has a move, and steps frame by frame to
// catch three times: when each piece first leaves its place, when the bottle stops animating, and
// when gameInterceptorCount is back at zero.
TEST(Reshuffle, ThePiecesLeaveTogetherAndTheBoardGoesOnAFifthOfASecondAfterTheBottle) {
    TestBoard board(kThreeReds);
    struct Piece {
        Ref<Tile> tile;
        Vec3 home;
        // Seconds from the call to the first frame away from home. A piece that stays put keeps -1
        // and so fails the check on the first departure.
        double left = -1;
    };
    std::vector<Piece> pieces;
    for (const Ref<Grid>& cell : Board().gridList) {
        if (cell->tile) pieces.push_back({cell->tile, cell->tile->object->Position()});
    }
    const double asked = Time::Now();
    Audio::TakeStarted();
    Player::Mark("no move");
    Board().NoMoreMove();
    double gone = -1;
    while (Driver().gameInterceptorCount > 0 && Time::Now() < asked + 10) {
        board.player.Step();
        for (Piece& piece : pieces) {
            if (piece.left < 0 && piece.tile->object->Position() != piece.home) piece.left = Time::Now() - asked;
        }
        if (gone < 0 && !Board().noMoreMoveBottle->animating) gone = Time::Now();
    }
    EXPECT_NEAR(Time::Now() - gone, 0.19, 0.02);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("puzzle_blend"));
    // With eight pieces setting off 0.005 s apart, the last leaves 7 * 0.005 = 0.035 s after the
    // first.
    const auto [first, last] = std::ranges::minmax(pieces | std::views::transform(&Piece::left));
    EXPECT_NEAR(first, 0.7, 0.04);
    EXPECT_NEAR(last - first, 0.005 * (pieces.size() - 1), 0.02);

    // The bottle slides in and opens, takes the eight pieces, closes, shakes, opens and pours them back, closes and
    // slides away; the cap tilts as it opens and back as it closes.
    const Vec3 open{1.5f, 0.5f, 0}, tilted{0, 0, -60};
    // The cap closes as the last piece lands in the bottle.
    double firstIn = 1e9, lastIn = 0;
    // Finds when the first flight in starts and the last one ends. Flights both ways are logged as
    // path, so their length tells them apart: those back to the board last a full second and are
    // skipped.
    for (const Entry& entry : board.player.Perceived()) {
        if (entry.subject.find(kPiece) == entry.subject.npos || entry.detail != "path" || entry.value >= 1) continue;
        firstIn = std::min(firstIn, entry.time);
        lastIn = std::max(lastIn, entry.time + entry.value);
    }
    const Storyboard film = {
        {"no move", Anytime(), {Marked("no move")}},
        {"the bottle comes", Within(0, 0.02), {Tween("Blender/Base", "move", 0.5f)}},
        {"its cap opens", Then(0.5), {Tween("Base/Lid", "path", 0.2f, open)}},
        {"and tilts", Then(0.1), {Tween("Base/Lid", "rotate local", 0.1f, tilted)}},
        {"the pieces fly in, 0.005 s apart", Within(0.1, 0.1 + 0.005 * 8), {Times(Tweened(kPiece, "path"), 8)}},
        {"the cap closes", Then(lastIn - firstIn), {Tween("Base/Lid", "path", 0.2f)}},
        {"and turns back", Then(0.1), {Tween("Base/Lid", "rotate local", 0.1f, Vec3(0))}},
        {"the bottle shakes",
         Then(0.1),
         {Heard("puzzle_blend"), Tween("Blender/Base", "rotate local", 0.2f, {0, 0, -30})}},
        {"it rattles", Then(0.2), {Tween("Blender/Base", "rotate local", 0.1f, {0, 0, 30})}},
        {"back", Then(0.1), {Leg("Blender/Base", "rotate local")}},
        {"and again", Then(0.1), {Leg("Blender/Base", "rotate local")}},
        {"it settles", Then(0.1), {Tween("Blender/Base", "rotate local", 0.2f, Vec3(0))}},
        {"its cap opens again", Then(0.5), {Tween("Base/Lid", "path", 0.2f, open)}},
        {"and tilts", Then(0.1), {Tween("Base/Lid", "rotate local", 0.1f, tilted)}},
        {"the pieces fly back",
         Then(0.1),
         {Times(Tween(kPiece, "path", 1), 8), Tween("Blender/Base", "move by", 0.1f)}},
        {"the bottle bounces back", Then(0.1), {Leg("Blender/Base", "move by")}},
        {"the cap closes again", Then(0.9), {Tween("Base/Lid", "path", 0.2f)}},
        {"and turns back", Then(0.1), {Tween("Base/Lid", "rotate local", 0.1f, Vec3(0))}},
        {"the bottle leaves", Then(0.1), {Tween("Blender/Base", "move", 0.5f)}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

// Both rounds ask for the end-of-turn pass. With a phase already open canRunFinishTurn stays
// false; with none it becomes true.
TEST(Loop, ATurnAskedForInsideAnOpenPhaseGetsNoEndOfTurnPass) {
    TestBoard board(kThreeReds);
    for (const bool open : {true, false}) {
        Board().isProcessing = open;
        Board().canRunFinishTurn = false;
        Board().StartProcessingPhase(true);
        EXPECT_EQ(Board().canRunFinishTurn, !open);
    }
    Driver().cascadeFlag = true;
    board.Settle();
}

TEST(Loop, APlainHoneyPieceClearsWithoutServingAnyone) {
    TestBoard board("h . r r . r", R"({"goals": [{"object_type": "honey", "value": 5}]})");
    board.Hammer({0, 0});
    board.Settle();
    EXPECT_EQ(TestBoard::Piece({0, 0}), nullptr);
    EXPECT_EQ(board.Wanted(), 5);
}

TEST(Loop, APieceThatLandsBeforePlayBeginsOpensAPhaseButAsksForNoDrop) {
    TestBoard board(kThreeReds);
    for (const auto state : {GameManager::GameState::STARTUP, GameManager::GameState::PLAYING}) {
        GameManager::gameState = state;
        // Both flags are cleared for each state, or the phase opened in the first round would pass
        // for one opened in the second.
        Driver().dropFlag = Board().isProcessing = false;
        Driver().OnTileFinishedMoving();
        EXPECT_TRUE(Board().isProcessing);
        EXPECT_EQ(Driver().dropFlag, state == GameManager::GameState::PLAYING);
    }
}

// A piece that finishes clearing while only the diagonal slide is due still asks for a fall; otherwise the slide
// and a look that finds nothing would end the turn with its cell empty and the piece above it hanging.
TEST(Loop, APieceThatClearsWhileOnlyTheSlideIsDueIsStillFilledIn) {
    TestBoard board(". . . . . . . . . / " + std::string(kThreeReds));
    Board().StartProcessingPhase(false);
    Driver().dropDiagonalFlag = true;
    // Holds the slide back 0.3 s, so that the damaged piece can finish clearing while the slide is
    // still pending. The piece at 0_1 then has to drop into 0_0 and leave its own cell empty.
    Driver().SetExecutionDelay(0.3f);
    TestBoard::Cell({0, 0})->Damage(false);
    board.Settle();
    EXPECT_EQ(board.Word({0, 1}), "_");
    EXPECT_NE(board.Word({0, 0}), "_");
}

TEST(Reshuffle, MakesAMoveAndLeavesSpecialsAndBlockersWhereTheyAre) {
    // Shuffling does for the first; the second has no three of a colour, and needs new ones.
    for (const char* picture : {"-b # # # / S1 . . . / . . . . / . . . .", "-b # # # / S1 # # # / g o p y"}) {
        TestBoard board(picture);
        // The bottle's steps in the film above add up to about 3.8 s even without the flights in,
        // and the intro comes on top, so a board that is ready sooner than this has not been
        // through them.
        EXPECT_GT(Time::SinceSceneLoad(), 4) << "there was no reshuffle";
        EXPECT_THAT(board.Picture(), testing::StartsWith("-b # # # / S"));
        EXPECT_EQ(playtest::FindBoardFault(), "");
        EXPECT_FALSE(playtest::RankSwaps().empty());
        EXPECT_FALSE(Board().noMoreMoveBottle->animating);
        for (const Ref<Grid>& cell : Board().gridList) {
            EXPECT_TRUE(!cell->tile || cell->tile->object->LocalPosition() == kZero);
        }
    }
}

// Two cells in a row cannot hold a match of three, whatever is put in them, so shuffling and new
// pieces are no help to either board.
TEST(Reshuffle, ABoardBeyondHelpLosesTheLevelWithoutAnOffer) {
    for (const char* picture : {"r b", "S1 S1"}) {
        TestBoard board(picture);
        board.player.Await("the end", HasBoardEnded, 5);
        EXPECT_TRUE(Shows(&PopupGame::dialogLose));
        EXPECT_FALSE(Driver().isShowBuyMove);
    }
}

TEST(Reshuffle, ABoardThatNeverSettlesIsGivenUp) {
    TestBoard board("g / g / g", R"({"colors": null, "layers": null})");
    board.player.Await("the end", HasBoardEnded, 5);
    EXPECT_TRUE(Shows(&PopupGame::dialogLose));
    // Exchanging the list for an empty one checks the error that is expected here and clears it in
    // one step.
    EXPECT_THAT(std::exchange(board.errors, {}), testing::ElementsAre("The board never settles"));
}

// The one move, 3_0 into 2_0, lines up the three reds wanted and leaves no moves. The verdict has
// to count them although they are still on their way, so no offer of more moves may appear.
TEST(Ending, ALastMoveWinsEvenIfItsFruitIsStillFlyingAtTheCheck) {
    // The last cell is a hole, and the specials that are left are fired first.
    TestBoard board("U g # -b # @ # # # / r r . r # p y # #", Level(1, 3));
    board.Swap({3, 0}, {2, 0});
    board.player.Await("the end", HasBoardEnded);
    EXPECT_TRUE(Shows(&PopupGame::dialogWin));
    EXPECT_FALSE(Driver().isShowBuyMove);
    // A leading minus in the brackets is taken literally, so this looks for a -, a U or an @: the
    // specials of the picture have to be gone.
    EXPECT_THAT(board.Picture(), testing::Not(testing::ContainsRegex("[-U@]")));
    EXPECT_EQ(Prefs::GetString("Level57"), "Finish");
    EXPECT_EQ(Prefs::GetInt("hlevel"), 57);

    // A second dialog would find the best score already stored.
    board.player.Wait(15);
    EXPECT_TRUE(PopupGame::isNewBest);
    EXPECT_EQ(Driver().gameInterceptorCount, 0);
}

// The first swap clears blues and brings no red; the second spends the last move and clears all
// three. A check left over from the first turn could find no moves left and reds still wanted, and
// must not call that a loss.
TEST(Ending, AnEarlierCheckDoesNotJudgeALaterSwap) {
    TestBoard board(kThreeReds, Level(2, 3));
    board.Play({8, 0}, {7, 0});
    board.Swap({3, 0}, {2, 0});
    board.player.Await("a verdict", [] { return Contance::GAME_WIN || Contance::GAME_LOSE; });
    EXPECT_FALSE(Contance::GAME_LOSE);
}

TEST(Ending, SpareMovesAreSpentOnSpecialsAndTheNextBoardTakesInput) {
    TestBoard board("r r . r # b b . b / S9 S9 S9 S9 # . . . .", Level(4, 3));
    board.Swap({3, 1}, {2, 1});
    board.player.Await("the end", HasBoardEnded);
    EXPECT_TRUE(Shows(&PopupGame::dialogWin));
    EXPECT_EQ(GameManager::MOVE, 0);
    // One move of the four is played, so three are spare, and the score must reach 110 + 345 =
    // 455.
    EXPECT_GE(Contance::SCORE, 110 + 3 * 115);

    // The score and the move counter are static and outlive the scene, so a second board in the
    // same run shows whether anything left from the ending keeps it from coming to rest.
    board.player.Load("GamePlay");
    board.player.Await("the next board", [] { return Driver().IsIdle(); });
}

// One move cannot clear 99 reds, so a verdict is due once the swap is spent. First the flag alone
// must stop a drag; then a pause through the dialog must hold the verdict back until Continue.
TEST(Ending, APausedBoardTakesNoTouchesAndIsJudgedOnResume) {
    TestBoard board(kThreeReds, Level(1, 99));
    Contance::GAME_PAUSE = true;  // Without the dialog, which would shield the cells as well.
    board.Drag({3, 0}, {2, 0});
    EXPECT_EQ(board.Picture(), kThreeReds);
    Contance::GAME_PAUSE = false;
    board.player.Step();

    board.Swap({3, 0}, {2, 0});
    board.player.Back();
    board.player.Wait(5);
    EXPECT_FALSE(Contance::GAME_LOSE);
    board.player.TapButton("Continue");
    board.player.Wait(1);
    EXPECT_TRUE(Shows(&PopupGame::dialogBuyMove));
}

// The match fills the goal of one red and hurts the boss, which dies with 1 health and lives on
// with 99. The clock is then put at 4, past the script's spawn time of 3. For the living boss the
// sugar lands on 5_0 as S2; for the dead one the blue piece there stays.
TEST(Boss, ADropThatIsOverdueStillComesButNotFromADeadBoss) {
    for (const int health : {99, 1}) {
        TestBoard board("r r . r # b b . b", fmt::format(R"({{"mode": "boss_battle", "bossMaxHealth": {},
            "goals": [{{"object_type": "match_object", "color": "red", "value": 1}}], "layers": {{"16": {{"5_0": 0}}}},
            "bossScripts": [{{"object_type": "sugar", "data": 2, "quantity": 1, "spawn_time": 3}}]}})",
                                                         health));
        board.Play({3, 0}, {2, 0});
        board.player.Wait(1);
        GameManager::SPAW_TIME = 4;
        Driver().Resume();
        board.player.Wait(1.5f);
        EXPECT_EQ(board.Word({5, 0}), health > 1 ? "S2" : "b");
    }
}

TEST(Sound, ManyClearsSoundOnceAndAMuteOutlastsARelaunch) {
    {
        TestBoard board(kThreeReds);
        board.Swap({3, 0}, {2, 0});
        EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "puzzle_eat"), 1);
    }
    Player player;
    // Stored before the board starts, so the mute has to be read back from the preferences; the
    // click is then asked for directly.
    Prefs::SetString("SOUND", "OFF");
    playtest::StartBoard(player, 1, 1);
    player.Wait(1);
    SoundController::sound->Click();
    EXPECT_THAT(Audio::TakeStarted(), testing::Not(testing::Contains("puzzle_click")));
}

// The shapes are width over height: 9:16 is 0.5625 and keeps full size, the wider 3:4 shrinks to
// 0.77, and the narrower 1:2 grows to 1.08.
TEST(Layout, ScalesWithTheScreensShape) {
    EXPECT_FLOAT_EQ(GamePlayController::LayoutScale(0.5625f), 1);
    EXPECT_FLOAT_EQ(GamePlayController::LayoutScale(0.75f), 0.77f);
    EXPECT_FLOAT_EQ(GamePlayController::LayoutScale(0.5f), 1.08f);
}

TEST(WholeGames, TheSolverWinsEveryLevelOftenEnough) {
    Player player;
    EXPECT_TRUE(playtest::PlayBoards(player, {.games = 10}, 1));
}

TEST(WholeGames, RandomPlayBreaksNothing) {
    Player player;
    EXPECT_TRUE(playtest::PlayBoards(player, {.games = 2, .random = true}, 1));
}

TEST(WholeGames, AHostedBoardHandsOverItsWinAndGoes) {
    // Counts the calls, so that a win handed over twice would show as 2.
    struct Host : BoardHost {
        void Match3GameComplete() override { ++wins; }
        int wins = 0;
    };
    Player player;
    Scenes::Register("Hosted", [](Scene& scene) {
        scenes::PuzzleAudio(scene);
        Create(scene, "Host").Add<Host>();
        scenes::BoardTemplate(scene);
    });
    player.StartIn("Hosted");
    playtest::SolveBoard(player);
    EXPECT_FALSE(playtest::IsBoardLive());
    // Ten more seconds with the board gone give a second call time to come before the count is
    // read.
    player.Wait(10);
    EXPECT_EQ(FindFirst<Host>()->wins, 1);
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

}  // namespace
}  // namespace tolvo::match3
