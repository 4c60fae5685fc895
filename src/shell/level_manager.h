// The hub of the level canvas, and all that a mini-game needs of the campaign. It shows the objective, the wallet and
// the checklist while a level is played, and the reward or failure panel when it ends. There is one for each attempt
// at a level, and it outlasts the level's changes of scene.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "shell/static_scene_flow.h"
#include "shell/task_canvas.h"

namespace tolvo::ui {
class Graphic;
}  // namespace tolvo::ui

namespace tolvo::shell {

class CollectAnim;
class EnvironmentUI;
class UnlockItemManager;
class coinsAnimation;

class LevelManager : public TaskCanvas, public Catalogues {
public:
    static inline Ref<LevelManager> instance;
    // The task set that the redesigned levels share. Every other level's set has the level's own number.
    static constexpr int kRedesignTaskSet = kLevelCount;

    static int FeedingLevel() { return Prefs::GetInt("FeedingLevel"); }
    static void SetFeedingLevel(int value) { Prefs::SetInt("FeedingLevel", value); }

    // For the mini-games, besides `OnTaskComplete`.
    void EnableSafariBtn();
    // Opens the reward panel 1.5 s later. It books nothing: that is `LevelThree`'s work.
    void LevelComplete();
    void LevelFailed();
    // Both reload the level's first scene: the first behind a loading overlay, the second after a failure.
    void Begining();
    void Restart();

    // From the moment the level is known to be won or lost.
    bool IsOver() const { return over; }
    void MarkOver() { over = true; }

    // For the canvas's own parts and buttons.
    void StartGame();
    void LoadLevelSelection();
    void OnSettingsPanel();
    void OffSettingsPanel();
    void LoadSceneAfterWait();
    void ShowRewardedAdd();
    void UnlockWorld();
    void ShowInterstitialAdd();
    void SkipLevel();
    void NoThanksLevelFailed();
    void Skip();
    void DisableObject(Ref<Object> noThanks) { tempNothanks = noThanks; }
    void DecreaseOpacity(Ref<ui::Graphic> graphic);
    void DisableLC();
    void AddCoinsAnimation(int noOfCoinsToAdd, float duration);
    // Preloads the next level and holds it until the reward has been counted.
    Routine LoadScene();

    bool canClick = false;
    Ref<Object> Objectives, envBarMM;
    Ref<ui::Text> objectiveTxt;
    Template loadingobj;
    Ref<Object> levelSelectionObj, notificationObj, settingsPanelObj, settingsBtnObj;
    std::vector<int> levelSequence;

    Ref<Object> envBarLC, doubleCoinsButtonLC, newWorldButtonLC, tempNothanks;
    Ref<EnvironmentUI> envUi;
    // Run when a panel opens and there is no video to offer.
    Event<> SkipBtnAction, DoubleCoinsBtnAction, UnlockWorldBtnAction;
    Color disableColor;
    Ref<CollectAnim> collectAnim;
    Ref<shell::coinsAnimation> coinsAnimation;
    Ref<Object> characterUnlockManager;
    Ref<UnlockItemManager> unlockItemManager;
    SceneLoad asyncOperation;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine ShowObjectiveLate();
    void RemoveCanvas();
    void ReopenLevel();

    void LevelCompleteDelay();
    Routine StepBarAndReveal();
    void MarkVideosUnavailable();
    bool AcceptRewardChoice();
    void WatchVideo(const std::string& placement);
    Routine CountCoins(int amount, float duration);
    void LLAfterCoint();

    bool over = false;
    bool rewardChosen = false;
    bool paused = false;
};

}  // namespace tolvo::shell
