/*
 * Runs the board's dialogs for pause, win, loss and the offer of more moves, along with the sound
 * and music switches. `Open` puts one dialog above the screen with the dim behind it, a slide or
 * bounce moves it in or out, and `FinishMove` removes the dim. The game flags in `Contance` steer
 * the back button and the way a scene is left, and `offerOpen` lets an offer be answered once.
 * Best scores, stars and settings are kept in the stored preferences.
 */
#include "levels/popup_game.h"

#include <fmt/core.h>

#include "board/contance.h"
#include "board/game_constants.h"
#include "board/music_controller.h"
#include "board/sound_controller.h"
#include "levels/custom_level_manager.h"
#include "levels/game_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/format.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "shell/wallet.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using shell::Coins;

constexpr int kOfferPrice = 20;
constexpr int kOfferMoves = 5;
constexpr float kOffScreen = 11;
constexpr float kBounceTime = 0.55f;
constexpr float kPauseSlideTime = 0.25f;
// Longer than the bounce of 0.55 seconds, so the refused offer is gone before the game's state is
// checked again.
constexpr float kRecheckDelay = 0.65f;
constexpr float kMuteDelay = 0.2f;
constexpr float kFirstStarDelay = 1;
constexpr float kStarInterval = 0.5f;

Tween Slide(Ref<Object> dialog, float height, float seconds) {
    // An earlier move is cancelled first, as two at once would pull the dialog to different
    // heights. Only x and y are moved, so it keeps its depth.
    tween::Cancel(dialog);
    return tween::MoveTo(dialog, {0, height, 0}, seconds, tween::Axes::XY);
}

Tween Bounce(Ref<Object> dialog, float height) {
    return Slide(dialog, height, kBounceTime).Eased(Ease::OutBounce);
}

// Each level has its own record: "BestScore" on level 7 becomes "BestScore7".
std::string LevelKey(std::string_view record) {
    return fmt::format("{}{}", record, Contance::NUMBER_LEVEL);
}

int StarsEarned() {
    // Starts from all stars and drops one for each threshold above the score, so `SCORES` must
    // ascend. With 100, 200 and 300, a score of 250 earns two, and exactly 300 earns three.
    int stars = std::ssize(Contance::SCORES);
    while (stars > 0 && Contance::SCORE < Contance::SCORES[stars - 1]) --stars;
    return stars;
}

}  // namespace

void PopupGame::OnEnable() {
    coint->text = WithThousands(Coins());
}

void PopupGame::Start() {
    Reset();
    // Anything but "OFF" counts as on, so a player who has stored no setting starts with music and
    // sound.
    tgMusic->SetOn(Prefs::GetString("MUSIC") != "OFF");
    tgSound->SetOn(Prefs::GetString("SOUND") != "OFF");
    // Only now, so that showing the stored settings does not click.
    tgMusic->onChanged.Add(this, [this](bool) { Toggle_Music(); });
    tgSound->onChanged.Add(this, [this](bool) { Toggle_Sound(); });
}

void PopupGame::Update() {
    if (!Input::BackPressed() || Contance::GAME_WIN || Contance::GAME_LOSE) return;
    if (Contance::GAME_PAUSE) return Button_Continue();
    if (coinPanle && coinPanle->IsActive()) closeCoinPanel();
    if (bg_2 && bg_2->IsActive()) closeBoosterPanel();
    ButtonPause();
}

void PopupGame::Reset() {
    // The time scale and the flags are shared and would carry over into the next scene, which is
    // why `LeaveFor` calls this before it loads one.
    Time::SetScale(1);
    Contance::GAME_LOSE = Contance::GAME_PAUSE = Contance::GAME_WIN = false;
}

// A dialog that is still on its way out must not take the dim, and this one, with it.
void PopupGame::Open(Ref<Object> dialog) {
    // A new dialog that uses `panelPopup` must be added to this list, or it stays visible when
    // another one opens.
    for (const Ref<Object>& other : {dialogPause, dialogWin, dialogLose, dialogBuyMove}) {
        tween::Cancel(other);
        other->SetActive(other == dialog);
    }
    panelPopup->Show();
    dialog->SetPosition({0, kOffScreen, dialog->Position().z});
}

void PopupGame::FinishMove() {
    panelPopup->Hide();
}

void PopupGame::ButtonPause() {
    if (Contance::GAME_WIN || Contance::GAME_LOSE) return;
    SoundController::sound->Click();
    Contance::GAME_PAUSE = true;
    coint->text = WithThousands(Coins());
    Open(dialogPause);
    Slide(dialogPause, 0, kPauseSlideTime).Eased(Ease::OutBack).OnComplete(this, &PopupGame::TimeScalePause);
}

void PopupGame::Button_Continue() {
    SoundController::sound->Click();
    Time::SetScale(1);
    Contance::GAME_PAUSE = false;
    Slide(dialogPause, kOffScreen, kPauseSlideTime).OnComplete(this, &PopupGame::FinishMove);
}

void PopupGame::Win() {
    Open(dialogWin);
    CheckTitleAndScore();
    Bounce(dialogWin, 0);
    CheckStars();
}

void PopupGame::CheckTitleAndScore() {
    const std::string key = LevelKey("BestScore");
    // Compared before the new record is written, as the two would be equal afterwards. Matching
    // the old best is not a new best.
    isNewBest = Prefs::GetInt(key) < Contance::SCORE;
    if (isNewBest) Prefs::SetInt(key, Contance::SCORE);
    title->text = Contance::TITLE;
    score->text = fmt::format("Your score: {}", Contance::SCORE);
    // Read again after the write, so a new best shows at once.
    bestScore->text = fmt::format("Best your score: {}", Prefs::GetInt(key));
}

void PopupGame::CheckStars() {
    const int earned = StarsEarned();
    const std::string key = LevelKey("NumberStar");
    // A worse replay does not lower the stars already stored.
    if (earned > Prefs::GetInt(key)) Prefs::SetInt(key, earned);

    // `earned` indexes this array, so `SCORES` may have no more than three entries.
    const std::array stars{star1, star2, star3};
    for (int i = 0; i < earned; ++i) {
        // The stars appear after 1, 1.5 and 2 seconds. Each timer copies its own star, because the
        // local array is gone by the time it fires.
        After(kFirstStarDelay + i * kStarInterval, [star = stars[i]] {
            star->Show();
            SoundController::sound->WinStarSoundPlay();
        });
    }
}

void PopupGame::Lose() {
    Open(dialogLose);
    Bounce(dialogLose, 0);
}

void PopupGame::BeforeLose() {
    Open(dialogBuyMove);
    offerOpen = true;
    _Coins();
    Bounce(dialogBuyMove, 0);
}

void PopupGame::_Coins() {
    // Exactly 20 coins are enough, as in the check of `Button_Yes_BuyMove`; the two must agree.
    const bool affordable = Coins() >= kOfferPrice;
    dialogBuyMoveBT->SetActive(affordable);
    getFreeCoinsBT->SetActive(!affordable);
    buyCoinsBT->SetActive(!affordable);
    content_dialogBuyMove->text = affordable ? fmt::format("Buy {} moves for {} coins", kOfferMoves, kOfferPrice)
                                             : "You don't have enough coins.";
    textCoins_dialogBuyMove->text = WithThousands(Coins());
}

// The coins are tested first, so a player who cannot pay does not use up the offer. Once it is
// taken, `offerOpen` is false and a second press does nothing.
void PopupGame::Button_Yes_BuyMove() {
    // The dialog bounces on its way out, and must not be answered twice meanwhile.
    if (Coins() < kOfferPrice || !std::exchange(offerOpen, false)) return;
    textCoins_dialogBuyMove->text = WithThousands(shell::Pay(kOfferPrice));
    GameManager::MOVE += kOfferMoves;
    // The loss is taken back together with the new moves, and input is opened again, so that play
    // goes on from the same board.
    Contance::GAME_LOSE = false;
    Driver().UpdateMoveDisplay();
    Driver().isReceivingInput = true;
    Driver().isShowBuyMove = true;
    Bounce(dialogBuyMove, -kOffScreen).OnComplete(this, &PopupGame::FinishMove);
}

void PopupGame::Button_Close_BuyMove() {
    if (!std::exchange(offerOpen, false)) return;
    // Hides the dialog but leaves the dim in place, unlike after a purchase, where `FinishMove`
    // removes it.
    Bounce(dialogBuyMove, -kOffScreen).OnComplete(this, &PopupGame::Hide_BuyMove);
    After(kRecheckDelay, [] { Driver().StartRoutine(Driver().CheckStateGame()); });
}

void PopupGame::Hide_BuyMove() {
    dialogBuyMove->Hide();
}

void PopupGame::MoveDown_dialogBuyMove() {
    Bounce(dialogBuyMove, -kOffScreen);
}

void PopupGame::Button_Replay() {
    LeaveFor(Scenes::Current());
}

void PopupGame::Button_Home() {
    LeaveFor(GameConstants::LEVEL_SELECT_SCENE_NAME);
}

void PopupGame::Button_Next() {
    // The last level has no successor, so the number stays and the player goes to the level
    // selection.
    if (Contance::NUMBER_LEVEL >= CustomLevelManager::kLevelCount) return Button_Home();
    ++Contance::NUMBER_LEVEL;
    LeaveFor(GameConstants::GAMEPLAY_SCENE_NAME);
}

void PopupGame::LeaveFor(std::string_view scene) {
    SoundController::sound->Click();
    // Read before `Reset`, which clears the flag.
    const bool won = Contance::GAME_WIN;
    Reset();
    // A hosted level ignores the scene name: it reloads itself unless it was won, and a win plays
    // the end effect instead.
    if (!CustomLevelManager::IsHosted()) return Scenes::Load(scene);
    if (!won) return Scenes::Reload();
    Effects().CreateEffectStarEnd({});
}

void PopupGame::Toggle_Sound() {
    // Without this, switching the sound off and on again within 0.2 seconds would let the delayed
    // mute silence it after all.
    pendingMute.Cancel();
    Prefs::SetString("SOUND", tgSound->IsOn() ? "ON" : "OFF");
    const auto sound = SoundController::sound;
    if (tgSound->IsOn()) return sound->SoundOn();
    // On the player, which outlives this board.
    pendingMute = sound->After(kMuteDelay, &SoundController::SoundOff);
}

void PopupGame::Toggle_Music() {
    SoundController::sound->Click();
    Prefs::SetString("MUSIC", tgMusic->IsOn() ? "ON" : "OFF");
    // Music switches at once in both directions, so there is no pending mute to cancel here.
    if (tgMusic->IsOn()) return MusicController::music->MusicOn();
    MusicController::music->MusicOff();
}

void PopupGame::HandleNoMoreMove() {
    Board().NoMoreMove();
}

}  // namespace tolvo::match3
