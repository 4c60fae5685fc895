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
#include "shell/tasks.h"

namespace tolvo::ui {
class Graphic;
class Image;
class Text;
}  // namespace tolvo::ui

namespace tolvo::shell {

class CollectAnim;
class EnvironmentUI;
class UnlockItemManager;
class coinsAnimation;

class LevelManager : public Component, public Catalogues {
public:
    static inline Ref<LevelManager> instance;
    // The task set that the redesigned levels share. Every other level's set has the level's own number.
    static constexpr int kRedesignTaskSet = kLevelCount;

    static int FeedingLevel() { return Prefs::GetInt("FeedingLevel"); }
    static void SetFeedingLevel(int value) { Prefs::SetInt("FeedingLevel", value); }

    // For the mini-games.
    void OnTaskComplete();
    void EnableSafariBtn();
    // Opens the reward panel 1.5 s later. It books nothing: that is `LevelThree`'s work.
    void LevelComplete();
    void LevelFailed();
    // Both reload the level's first scene: the first behind a loading overlay, the second after a failure.
    void Begining();
    void Restart();

    // Tasks reported so far, whether or not their ticks have landed.
    int TasksDone() const { return tasksDone; }
    int TasksTotal() const;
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

    int levelNo = 0;  // The task set in use.
    std::vector<Tasks> tasks;
    std::vector<Ref<ui::Image>> taskImg;  // The checklist's slots; each one's parent is its frame.
    int taskCount = 0;
    int tickIndex = 0;  // 0 until primed, then one more than the slot that the next tick flies to.
    bool canClick = false;
    Ref<Object> tickTrans, TaskUI, Objectives, envBarMM;
    Ref<ui::Text> objectiveTxt, levelText, coinText, levelBonusTxt;
    Ref<Object> loading;
    Template loadingobj;
    Ref<Object> levelSelectionObj, notificationObj, settingsPanelObj, settingsBtnObj;
    std::vector<int> levelSequence;

    Ref<Object> panel_LC, panel_LF, envBarLC, doubleCoinsButtonLC, newWorldButtonLC, tempNothanks;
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
    Routine Tick();
    void CountTask();
    Ref<ui::Image> Slot(int index) const;
    void RemoveCanvas();
    void ReopenLevel();

    void LevelCompleteDelay();
    Routine StepBarAndReveal();
    void MarkVideosUnavailable();
    bool AcceptRewardChoice();
    void WatchVideo(const std::string& placement);
    Routine CountCoins(int amount, float duration);
    void LLAfterCoint();

    int tasksDone = 0;
    bool over = false;
    bool rewardChosen = false;
    bool paused = false;
};

}  // namespace tolvo::shell
