/*
 * Books a won level and hands over to the reward panel. `Start` marks the level over and starts
 * `Celebrate`, which after a delay calls `SetValues` to move the saved counters on. Whatever asks
 * for the level just won, such as the weapon test, has to run before that call.
 */
#include "shell/level_three.h"

#include "platform/render/lighting.h"
#include "platform/services/log.h"
#include "shell/analaytics.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/pelmora_game_constants.h"
#include "shell/sound_manager.h"
#include "shell/unlock_item_manager.h"

namespace tolvo::shell {
namespace {

constexpr int kWeaponLevels[] = {2, 6, 19};
constexpr int kHighestCircularLevel = 44444;
constexpr float kCloseShadows = 25;
constexpr float kFarShadows = 130;
constexpr float kBookingDelay = 1.5f;
constexpr float kFanfareDelay = 1;

}  // namespace

void LevelThree::Start() {
    Lighting::Current().shadowDistance = kCloseShadows;
    if (Analaytics::instance) Analaytics::instance->LevelCompleteAnalytics();
    if (SoundManager::instance) SoundManager::instance->WakeUp();
    LevelManager::instance->MarkOver();
    if (std::ranges::count(kWeaponLevels, LevelLeadger::Level()) > 0) {
        LogError("EnableItem");
        LevelManager::instance->unlockItemManager->EnableItem();
    }
    StartRoutine(Celebrate());
}

void LevelThree::OnDisable() {
    // Goes back to a fixed distance, not to the one that `Start` found.
    Lighting::Current().shadowDistance = kFarShadows;
}

Routine LevelThree::Celebrate() {
    co_await Seconds(kBookingDelay);
    if (confetti) {
        confetti->Show();
        SoundManager::instance->Confetee();
    }
    SetValues();
    co_await Seconds(kFanfareDelay);
    SoundManager::instance->LevelUp();
    if (LevelClear) LevelClear->Show();
}

void LevelThree::SetValues() {
    // This only schedules the panel, so the booking below is done by the time it opens.
    LevelManager::instance->LevelComplete();
    const int circular = LevelLeadger::CircularLevel();
    LevelLeadger::SetCircularLevel(circular < kHighestCircularLevel ? circular + 1 : 0);
    // Uses the saved level, so a second call would skip a level and book another animal.
    LevelLeadger::AdvanceLevel();
    Prefs::AddInt("InfiniteLevel", 1);
    // In the same frame as the level, so that quitting before the reveal cannot lose the animal.
    Pelmora::GameConstants::BookRescue();
}

void LevelThree::LoadOne() {
    PlayClick();
}

}  // namespace tolvo::shell
