/*
 * Starts loading the level's scene early in a visit, activates it on leaving, and keeps the
 * enclosure stages in the preferences.
 */
#include "parks/visit.h"

#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/small/ambience.h"
#include "shell/sound_manager.h"

namespace tolvo::parks {
namespace {

constexpr float kPreloadDelay = 1.5f;
constexpr float kLoadedProgress = 0.9f;

std::string LevelScene() {
    return shell::LevelLeadger::instance->ReturnSceneName();
}

std::string IslandKey(int island) {
    return "islandLevel" + std::to_string(island);
}

}  // namespace

Routine LevelPreload::Begin() {
    co_await Seconds(kPreloadDelay);
    load = Scenes::Preload(LevelScene());
}

bool LevelPreload::IsReady() const {
    return load && load.Progress() >= kLoadedProgress;
}

void LevelPreload::Enter() const {
    // Leaving within the first 1.5 seconds finds `load` still empty, and the scene is then loaded
    // directly.
    if (load) return load.Activate();
    Scenes::Load(LevelScene());
}

bool DestroyLevelCanvas() {
    if (!shell::LevelManager::instance) return false;
    shell::LevelManager::instance->object->Parent()->Destroy();
    return true;
}

int IslandLevel(int island) {
    // Clamped on reading only: a stored 5 comes back as 3 and stays 5 in the preferences.
    return std::clamp(Prefs::GetInt(IslandKey(island)), 0, kIslandStages);
}

void SetIslandLevel(int island, int stages) {
    Prefs::SetInt(IslandKey(island), stages);
}

void PlayClip(Sound clip) {
    if (shell::SoundManager::instance) shell::SoundManager::instance->PlayOneShot(clip);
}

void LetCall(Ref<Object> animal) {
    const auto call = animal->GetInChildren<shell::PlaySoundDelay>();
    // Switched off first, so that enabling counts as a change even when it was already on.
    call->SetEnabled(false);
    call->SetEnabled(true);
}

}  // namespace tolvo::parks
