/*
 * Plays short levels up to the moment a dialog appears and checks the offer of extra moves, the
 * loss, the win and the pause dialog. A test builds a TestBoard from a drawn board and a JSON
 * level, sets stored values through Prefs, makes moves and waits in game time, then reads flags,
 * prefs and dialog objects. Several tests also compare a Storyboard, a list of scenes with the
 * signs they need and the signs they forbid, with what the player perceived. Prefs and static game
 * state are shared with the game, so the order of setting, moving and waiting matters.
 */
#include "board/music_controller.h"
#include "board/sound_controller.h"
#include "levels/custom_level_manager.h"
#include "levels/popup_game.h"
#include "levels/six_moves.h"
#include "platform/audio/audio.h"
#include "playtest/storyboard.h"

namespace tolvo::match3 {
namespace {

using namespace playtest;

Sign Exactly(Sign sign, const std::string& text) {
    return sign.Where([=](const Entry& entry) { return entry.detail == text; }, "exactly");
}
// A dialog sliding to `to` in 0.55 s.
Sign Slides(const std::string& dialog, Vec3 to) {
    return Tweened(dialog, "move")
        .Where(
            [=](const Entry& entry) {
                // The tween's entry carries its target in `vector` and its duration in `value`;
                // both are floats, hence the tolerance of a thousandth.
                return Distance(entry.vector, to) < 1e-3f && std::abs(entry.value - 0.55f) < 1e-3f;
            },
            fmt::format("to y {} in 0.55 s", to.y));
}
const Vec3 kBelow{0, -11, 0};

constexpr char kOneMove[] = R"({"limit": [{"value": 1}]})";
// A score of 110 reaches 50 and 110 but misses 111 by one point, so this win earns exactly two
// stars.
constexpr char kWonAtOnce[] = R"({"limit": [{"value": 1}], "scores": [50, 110, 111],
                                  "goals": [{"object_type": "match_object", "color": "red", "value": 3}]})";

void AwaitText(TestBoard& board, const std::string& text) {
    board.player.Await(text, [&] { return board.player.SeesText(text); });
    // Outlasts the 0.55 s slide, so the dialog is at rest before the test goes on.
    board.player.Wait(0.6f);
}

class CountingHost : public BoardHost {
public:
    void Match3GameComplete() override { ++wins; }
    int wins = 0;
};

TEST(Offer, TwentyCoinsBuyFiveMovesOnce) {
    TestBoard board(kSixMoves, kOneMove);
    Prefs::SetInt("coins", 20);
    PlayMove(board, 0);
    AwaitText(board, "Buy 5 moves for 20 coins");
    // While the offer is open the back key must not pause the game; the film below also forbids
    // the pause panel.
    board.player.Back();
    EXPECT_FALSE(Contance::GAME_PAUSE);
    board.player.TapButton("BuyMoves");
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    EXPECT_EQ(GameManager::MOVE, 5);

    board.player.Wait(0.6f);
    // The purse is filled again so that a missing second offer can't be put down to a lack of
    // coins.
    Prefs::SetInt("coins", 20);
    for (int move = 1; move <= 5; ++move) PlayMove(board, move);
    AwaitText(board, "So close!");
    EXPECT_FALSE(board.player.FindButton("BuyMoves"));

    // The offer slides in with the price and the purse, leaves downwards when bought and takes the dim layer with
    // it; the next time the moves run out the loss comes without it.
    const Storyboard film = {
        {"the offer",
         Anytime(),
         {Shown("Dialogs/Panel"), Shown("Panel/BuyMoves"), Slides("Panel/BuyMoves", kZero),
          Exactly(Texted("BuyMoves/Text", ""), "Buy 5 moves for 20 coins"),
          Exactly(Texted("BuyMoves/Counter", ""), "20")}},
        {"the back key", Anytime(), {}, {Shown("Panel/Pause")}},
        {"bought", Anytime(), {Released(), Slides("Panel/BuyMoves", kBelow)}},
        {"gone", playtest::At(0.55), {Hidden("Dialogs/Panel")}},
        {"lost again", Anytime(), {Shown("Panel/Lose"), Slides("Panel/Lose", kZero)}, {Shown("Panel/BuyMoves")}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

TEST(Offer, NineteenCoinsBuyNothingAndClosingItLoses) {
    TestBoard board(kSixMoves, kOneMove);
    // One coin short of the price: the offer still opens, but with a message in place of the price
    // and without its button.
    Prefs::SetInt("coins", 19);
    PlayMove(board, 0);
    AwaitText(board, "You don't have enough coins.");
    EXPECT_FALSE(board.player.FindButton("BuyMoves"));
    board.player.TapButton("Close");
    // The board is judged again 0.65 s later, which shows the loss after its own 1.05 s.
    board.player.Wait(1.65f);
    // The loss is due 0.65 + 1.05 = 1.70 s after closing. It must be absent at 1.65 s and has 0.1
    // s more to appear, which pins it between 1.65 and 1.75 s. The film below splits the same time
    // into 0.55 + 1.15 s.
    EXPECT_FALSE(Driver().popupGame->dialogLose->IsActive());
    board.player.Await(
        "the loss", [] { return Driver().popupGame->dialogLose->IsActive(); }, 0.1f);
    board.player.Wait(0.1f);
    const Storyboard film = {
        {"the offer",
         Anytime(),
         {Shown("Dialogs/Panel"), Shown("Panel/BuyMoves"), Hidden("BuyMoves/BuyMoves"), Slides("Panel/BuyMoves", kZero),
          Exactly(Texted("BuyMoves/Text", ""), "You don't have enough coins."),
          Exactly(Texted("BuyMoves/Counter", ""), "19")}},
        {"closed", Anytime(), {Released(), Slides("Panel/BuyMoves", kBelow)}},
        {"gone", playtest::At(0.55), {Hidden("Panel/BuyMoves")}, {Shown("Panel/Lose")}},
        {"the loss", playtest::At(1.15), {Shown("Panel/Lose"), Slides("Panel/Lose", kZero)}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
    // Drops what was perceived so far, so that the replay's film can be matched only by what
    // follows the tap.
    board.player.ForgetPerceived();
    board.player.TapButton("Replay");
    board.player.Await("a fresh board", [] { return Driver().IsIdle(); });
    EXPECT_EQ(GameManager::MOVE, 1);
    EXPECT_EQ(
        CheckStoryboard(board.player.Perceived(), {{"replay", Anytime(), {Heard("puzzle_click"), Loaded("GamePlay")}}}),
        "");
}

TEST(WinDialog, KeepsTheBestScoreAndTheMostStars) {
    // The first case has no record, so 110 points and two stars are both stored. The second ties
    // the best score, which does not count as a new best, and its three stars must survive a win
    // with two.
    for (const auto& [best, stars] : {std::pair{0, 0}, {110, 3}}) {
        TestBoard board("r r . r / b b . b", kWonAtOnce);
        Prefs::SetInt("BestScore57", best);
        Prefs::SetInt("NumberStar57", stars);
        // Rows count from the bottom, so this moves the fourth red of the upper row into the gap
        // and completes three in a row.
        board.Swap({3, 1}, {2, 1});
        AwaitText(board, "Your score: 110");
        // Stars come 1, 1.5 and 2 s into the dialog. With the 0.6 s already waited, a third star
        // would be showing by now if it had been earned.
        board.player.Wait(2);
        EXPECT_EQ(PopupGame::isNewBest, best == 0);
        EXPECT_EQ(Prefs::GetInt("BestScore57"), 110);
        EXPECT_EQ(Prefs::GetInt("NumberStar57"), std::max(stars, 2));
        EXPECT_TRUE(Driver().popupGame->star2->IsActive());
        EXPECT_FALSE(Driver().popupGame->star3->IsActive());
        EXPECT_EQ(CustomLevelManager::CurrentLevel(), 1) << "only a hosted board moves the counter on";
    }
}

TEST(WinDialog, ShowsItsStarsOneSecondInAndHalfASecondApart) {
    // The swap scores 110, and reaching the last threshold exactly is enough for the third star.
    TestBoard board("r r . r / b b . b", R"({"limit": [{"value": 1}], "scores": [50, 100, 110],
                                          "goals": [{"object_type": "match_object", "color": "red", "value": 3}]})");
    board.Swap({3, 1}, {2, 1});
    board.player.Await("the dialog", [] { return Driver().popupGame->dialogWin->IsActive(); });
    // Taking the started sounds also clears them, so the count below leaves out whatever played
    // before the dialog.
    Audio::TakeStarted();
    const PopupGame& dialog = *Driver().popupGame;
    const auto shown = [&] {
        return std::array{dialog.star1->IsActive(), dialog.star2->IsActive(), dialog.star3->IsActive()};
    };
    // The waits add up to 0.95, 1.05, 1.45, 1.55, 1.95 and 2.05 s, so each star is checked 0.05 s
    // before and after it is due.
    for (const auto& [wait, stars] : {std::pair{0.95f, std::array{false, false, false}},
                                      {0.1f, std::array{true, false, false}},
                                      {0.4f, std::array{true, false, false}},
                                      {0.1f, std::array{true, true, false}},
                                      {0.4f, std::array{true, true, false}},
                                      {0.1f, std::array{true, true, true}}}) {
        board.player.Wait(wait);
        EXPECT_EQ(shown(), stars);
    }
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "puzzle_win_star"), 3);

    // The bar lights the marker of the band the score ends in, with its sound; the dialog slides in with the title
    // and scores, and its stars follow a second in and half a second apart, each with its sound.
    const Sign star = Shown("Panel/Win/Icon"), ding = Heard("puzzle_win_star");
    const Storyboard film = {
        {"the score", Anytime(), {Shown("Score/Icon"), Heard("puzzle_score_star")}},
        {"the dialog",
         Anytime(),
         {Shown("Dialogs/Panel"), Shown("Panel/Win"), Slides("Panel/Win", kZero),
          Exactly(Texted("Panel/Win/Text", ""), "Test"), Exactly(Texted("Panel/Win/Text", ""), "Your score: 110"),
          Exactly(Texted("Panel/Win/Text", ""), "Best your score: 110")},
         {star}},
        {"the first star", playtest::At(1), {star, ding}},
        {"the second", playtest::At(0.5), {star, ding}},
        {"the third", playtest::At(0.5), {star, ding}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

TEST(WinDialog, ComesDespiteEndlessMovesAndSpecialsThatNeverWearOut) {
    // Two billion moves are still left at the win, and two objects hold two billion in their data.
    // Working through either one by one would far exceed the 40 s allowed below.
    TestBoard board("r r . r # -b # @ # / . . . . # # # # #", R"({
        "limit": [{"value": 2000000000}], "goals": [{"object_type": "match_object", "color": "red", "value": 3}],
        "objects": {"5_1": {"data": 2000000000}, "7_1": {"data": 2000000000}, "4_0": {"type": "bomb_breaker", "modifierType": "color"}}})");
    board.Swap({3, 1}, {2, 1});
    board.player.Await(
        "the dialog", [&] { return board.player.SeesText("You win!"); }, 40);
}

TEST(WinDialog, LeavingItHandsAHostedWinOverOnceAndTheCounterWraps) {
    TestBoard board("r r . r / b b . b", kWonAtOnce);
    const auto host = Create({}, "Host").Add<CountingHost>();
    // Twelve is the last value before the counter wraps: the hosted win takes it to 1, not 13.
    CustomLevelManager::SetCurrentLevel(12);
    board.Swap({3, 1}, {2, 1});
    board.player.TapButton("Next");
    // A long wait, so that a second call to the host would also be counted.
    board.player.Wait(8);
    EXPECT_EQ(host->wins, 1);
    EXPECT_EQ(CustomLevelManager::CurrentLevel(), 1);
    EXPECT_FALSE(GamePlayController::gamePlayController);
}

TEST(PauseDialog, ReopensWhileClosingAndItsMutesOutlastThePlayers) {
    TestBoard board(kSixMoves);
    // Open, close, and open again with no wait in between, so the third press lands while the
    // dialog is still sliding out.
    for (int press = 0; press < 3; ++press) board.player.Back();
    board.player.TapButton("Sound");
    board.player.Wait(0.15f);
    EXPECT_FALSE(SoundController::sound->audioSource->mute) << "the toggle's click is heard first";
    board.player.Wait(0.1f);
    EXPECT_TRUE(SoundController::sound->audioSource->mute) << "and a fifth of a second after it, all goes quiet";
    board.player.TapButton("Music");
    board.player.Wait(0.3f);
    EXPECT_TRUE(SoundController::sound->audioSource->mute);

    // With the old players destroyed, the mutes checked after the load can't have survived in them
    // and must be applied afresh to the new ones.
    SoundController::sound->object->DestroyNow();
    MusicController::music->object->DestroyNow();
    board.player.Load("GamePlay");
    board.player.Wait(1);
    // The scene was loaded with the pause dialog open, so the flag must have been cleared on the
    // way.
    EXPECT_FALSE(Contance::GAME_PAUSE);
    EXPECT_TRUE(SoundController::sound->audioSource->mute);
    EXPECT_TRUE(MusicController::music->audioSource->mute);
    EXPECT_FALSE(Driver().popupGame->tgMusic->IsOn());
}

}  // namespace
}  // namespace tolvo::match3
