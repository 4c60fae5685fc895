// The level canvas while the level is played. Its two endings are in level_manager_ending.cpp.
#include "shell/level_manager.h"

#include "parks/safari_manager.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/services/format.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"
#include "shell/adds_manager.h"
#include "shell/analaytics.h"
#include "shell/level_leadger.h"
#include "shell/pelmora_game_constants.h"
#include "shell/scene_loader.h"
#include "shell/sound_manager.h"
#include "shell/wallet.h"

namespace tolvo::shell {
namespace {

// Counted from 0 as `Level` returns them, so 4 is the fifth level. On these the objective and the
// bar appear late.
constexpr int kWatchTowerLevels[] = {4, 9, 14, 24, 29, 34, 44, 49, 64};
constexpr int kRedesignedLevels[] = {24, 39, 59};
constexpr float kWatchTowerIntro = 2.7f;
constexpr float kObjectiveTime = 2;

bool IsCurrentLevelIn(std::span<const int> levels) {
    return std::ranges::count(levels, LevelLeadger::Level()) > 0;
}

// Picks the index into `tasks`. The shared set sits at `kLevelCount`, one past the last level's
// own, so `tasks` needs an entry there once the variant is 1.
int CurrentTaskSet() {
    if (LevelLeadger::LevelRedesignVariant() != 1) {
        LogError("{}", LevelLeadger::Level());
    } else if (IsCurrentLevelIn(kRedesignedLevels)) {
        LogError("this is called");
        return LevelManager::kRedesignTaskSet;
    }
    return LevelLeadger::Level();
}

}  // namespace

void LevelManager::OnCreate() {
    // The newest canvas takes the place without a check, as each attempt at a level brings its
    // own.
    instance = this;
    objectiveTxt->text = ChooseCatalogue().CurrentRow().objective;
    if (IsCurrentLevelIn(kWatchTowerLevels)) {
        StartRoutine(ShowObjectiveLate());
    } else {
        envBarMM->Show();
    }
}

// Covers the wait of `kWatchTowerIntro`. `OnCreate` leaves `envBarMM` alone on this path, so it
// has to be shown here.
Routine LevelManager::ShowObjectiveLate() {
    Objectives->Hide();
    co_await Seconds(kWatchTowerIntro);
    envBarMM->Show();
    Objectives->Show();
}

void LevelManager::Start() {
    // Until then a press leaves the objective up, because `Update` tests `canClick` before it
    // swaps the objective for the checklist.
    After(kObjectiveTime, [this] { canClick = true; });
}

void LevelManager::StartGame() {
    // Set first, as the lookup in `tasks` below depends on it.
    levelNo = CurrentTaskSet();
    // Widened to 64 bits before the addition, so that a count of 2147483647 prints as 2147483648
    // and does not overflow.
    levelText->text = fmt::format("Level {}", std::int64_t{LevelLeadger::InfiniteLevel()} + 1);
    coinText->text = WithThousands(Coins());
    levelBonusTxt->text = "GET 2X!";
    if (loading) loading->Hide();
    OnTaskComplete();
    if (tasks.at(levelNo).activeAllTasks) LogError("-------------------------{}", TasksTotal());
}

void LevelManager::Update() {
    // What follows runs in every frame of a press, not just the first, so each step must bear
    // repeating.
    if (!Input::Held()) return;
    if (levelSelectionObj) {
        if (Pointer::Selected() != levelSelectionObj) levelSelectionObj->Hide();
        if (canClick) {
            envBarMM->Hide();
            Objectives->Hide();
            // Once the level has ended its checklist is gone for good.
            if (!over) TaskUI->Show();
        }
    }
    if (!Pointer::Selected()) {
        settingsBtnObj->Hide();
        AddsManager::instance->PruvCrossPromoState(false);
    }
}

// A canvas that goes while its settings panel holds the game still, as when the playtest tool opens another scene,
// gives back the time it took: the next scene would otherwise stand still. Any other hold on the clock is not its own.
void LevelManager::OnDestroy() {
    if (paused) Time::SetScale(1);
}

void LevelManager::EnableSafariBtn() {
    // `LLAfterCoint` sets "Once" after the first counted reward; until then the button is not
    // shown from here.
    if (Prefs::GetInt("Once") == 1) levelSelectionObj->Show();
    // More rescued than healed means an animal is waiting: 2 healed of 3 rescued shows the mark.
    // The variant is tested last so that it overrides this.
    if (Pelmora::GameConstants::AnimalHeartGame() < Pelmora::GameConstants::AnimalsUnlocked()) notificationObj->Show();
    if (LevelLeadger::CancleMatch3Variant() == 1) notificationObj->Hide();
}

void LevelManager::LoadLevelSelection() {
    if (Analaytics::instance) Analaytics::instance->LevelSafariButton();
    PlayClick();
    levelSelectionObj->Hide();
    Scenes::Load("SafariPark");
}

void LevelManager::Begining() {
    PlayClick();
    Instantiate(loadingobj);
    ReopenLevel();
}

void LevelManager::Restart() {
    parks::SafariManager::NewAnimal = true;
    PlayClick();
    ReopenLevel();
}

void LevelManager::ReopenLevel() {
    // The canvas outlasts a change of scene, so it has to be removed by hand before the level
    // opens again. The scene name is read only now, which is why `Skip` can advance the level
    // first and then call `Restart`.
    RemoveCanvas();
    Scenes::Load(LevelLeadger::instance->ReturnSceneName());
}

void LevelManager::RemoveCanvas() {
    // The result is used unchecked, so the canvas must sit under an object with a `DontReload`.
    object->GetInParents<DontReload>()->Remove();
}

void LevelManager::OnSettingsPanel() {
    AddsManager::instance->PruvCrossPromoState(false);
    PlayClick();
    settingsPanelObj->Show();
    Time::SetScale(0);
    // Has to change together with the time scale, since `OnDestroy` goes by this flag alone.
    paused = true;
}

void LevelManager::OffSettingsPanel() {
    PlayClick();
    Time::SetScale(1);
    paused = false;
    AddsManager::instance->PruvCrossPromoState(true);
    settingsPanelObj->Hide();
}

void LevelManager::LoadSceneAfterWait() {
    // The modulo repeats a short list: level 7 with 5 entries loads entry 2. An empty list would
    // mean a division by zero, hence the test.
    if (!levelSequence.empty()) Scenes::Load(levelSequence[LevelLeadger::Level() % levelSequence.size()]);
}

}  // namespace tolvo::shell
