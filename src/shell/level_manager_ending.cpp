// The level canvas once the level has ended: the reward panel with its count-up, and the failure panel.
#include "platform/services/format.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"
#include "shell/adds_manager.h"
#include "shell/analaytics.h"
#include "shell/coin_effects.h"
#include "shell/environment_ui.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {
namespace {

constexpr int kPlainReward = 100;
constexpr int kDoubleReward = 200;
constexpr int kNewWorldReward = 0;
constexpr float kPanelDelay = 1.5f;
constexpr float kBarStepDelay = 1.1f;
constexpr float kRevealDelay = 0.3f;

// Passed to `CountReward` as the label for the share still left: 0.25 gives 200 * 0.25, so the
// label ends in 50.
std::string BonusLabel(float shareLeft) {
    return "GET 2X! " + TwoDigits(RoundToInt(kDoubleReward * shareLeft));
}

bool HasVideo() {
    return AddsManager::instance->rewardedVideoAvailability;
}

}  // namespace

void LevelManager::LevelComplete() {
    // Marked at once and not with the panel, or a press during the delay would make `Update` show
    // the checklist again.
    MarkOver();
    TaskUI->Hide();
    taskCount = 0;
    After(kPanelDelay, &LevelManager::LevelCompleteDelay);
}

void LevelManager::LevelCompleteDelay() {
    if (!HasVideo()) MarkVideosUnavailable();
    // `levelNo` counts from 0, so one is added before the division: if a world had 5 levels,
    // `levelNo` 4 would end the first, as 5 % 5 is 0.
    const bool endsWorld = (levelNo + 1) % kLevelsPerWorld == 0;
    (endsWorld ? newWorldButtonLC : doubleCoinsButtonLC)->Show();
    panel_LC->Show();
    envBarLC->Show();
    StartRoutine(StepBarAndReveal());
}

Routine LevelManager::StepBarAndReveal() {
    co_await Seconds(kBarStepDelay);
    // A request that is good for one step. It is cleared before the upgrade runs, so the bar does
    // not move again until something sets it back to 1.
    if (EnvironmentUI::callOnce() == 1) {
        EnvironmentUI::SetCallOnce(0);
        envUi->EnvironmentLevelUpgrade();
    }
    co_await Seconds(kRevealDelay);
    characterUnlockManager->Show();
}

void LevelManager::MarkVideosUnavailable() {
    SkipBtnAction();
    DoubleCoinsBtnAction();
    UnlockWorldBtnAction();
}

void LevelManager::DecreaseOpacity(Ref<ui::Graphic> graphic) {
    graphic->color = disableColor;
}

void LevelManager::DisableLC() {
    panel_LC->Hide();
}

// The buttons stay on screen while the coins are counted, and must not pay again.
bool LevelManager::AcceptRewardChoice() {
    // `std::exchange` returns the old value, so the first call gives true and later ones false.
    // The flag is never reset; the next attempt has a new canvas.
    return !std::exchange(rewardChosen, true);
}

void LevelManager::WatchVideo(const std::string& placement) {
    if (tempNothanks) tempNothanks->Hide();
    AddsManager::instance->ShowRewardedAdd(placement);
}

void LevelManager::ShowRewardedAdd() {
    // The order matters: with no video this returns before the choice is used up, and the player
    // can still take the plain reward.
    if (!HasVideo() || !AcceptRewardChoice()) return;
    WatchVideo("End_Level_Winnings");
    collectAnim->ShowAnim(kDoubleReward);
    coinsAnimation->AnimateCoins();
}

void LevelManager::UnlockWorld() {
    if (!AcceptRewardChoice()) return;
    WatchVideo("New_World");
    collectAnim->ShowAnim(kNewWorldReward);
}

void LevelManager::ShowInterstitialAdd() {
    if (!AcceptRewardChoice()) return;
    collectAnim->ShowAnim(kPlainReward);
    coinsAnimation->AnimateCoins();
    AddsManager::instance->ShowInterstitialAdd();
}

void LevelManager::AddCoinsAnimation(int noOfCoinsToAdd, float duration) {
    StartRoutine(CountCoins(noOfCoinsToAdd, duration));
}

Routine LevelManager::CountCoins(int amount, float duration) {
    Routine counting = CountReward(amount, duration, BonusLabel);
    // The next scene must not open before the count has ended. `LLAfterCoint` still uses this
    // component after `RemoveCanvas`, so it relies on the removal not taking effect at once.
    co_await counting;
    RemoveCanvas();
    LLAfterCoint();
}

void LevelManager::LLAfterCoint() {
    // From the first counted reward on, `EnableSafariBtn` may show its button.
    if (Prefs::GetInt("Once") == 0) Prefs::SetInt("Once", 1);
    // A quick player gets here before the reveal has asked for the preload.
    if (!asyncOperation) asyncOperation = Scenes::Preload(LevelLeadger::instance->ReturnSceneName());
    asyncOperation.Activate();
}

Routine LevelManager::LoadScene() {
    co_await NextFrame();
    // Skipped if `LLAfterCoint` got here first, or the scene would be preloaded twice. After a win
    // `SetValues` has already advanced the level, so the name is that of the next one.
    if (!asyncOperation) asyncOperation = Scenes::Preload(LevelLeadger::instance->ReturnSceneName());
}

void LevelManager::LevelFailed() {
    // A failed level counts as over too, which keeps `Update` from bringing the checklist back.
    MarkOver();
    if (!HasVideo()) MarkVideosUnavailable();
    panel_LC->Hide();
    panel_LF->Show();
    if (Analaytics::instance) Analaytics::instance->LevelFailAnalytics();
}

void LevelManager::SkipLevel() {
    // Without a video the skip does nothing, and `NoThanksLevelFailed` remains, which plays the
    // same level again.
    if (!HasVideo()) return;
    WatchVideo("Skip_Level");
    Skip();
}

void LevelManager::NoThanksLevelFailed() {
    AddsManager::instance->ShowInterstitialAdd();
    Restart();
}

void LevelManager::Skip() {
    // Only the level moves on. The win counters and the rescued animals are booked in
    // `LevelThree::SetValues`, which a skip does not pass through.
    LevelLeadger::AdvanceLevel();
    Restart();
}

}  // namespace tolvo::shell
