/*
 * Keeps the saved level counter and turns it, or the map's level number, into one of the level
 * files. OnCreate marks a hosted board with `kUnmappedLevel`, and LevelFile takes that number as
 * the sign to read the saved counter instead. A win goes through IncreamentLevel, which moves the
 * counter on and then tells the host.
 */
#include "levels/custom_level_manager.h"

#include "board/contance.h"
#include "board/music_controller.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"

namespace tolvo::match3 {
namespace {

constexpr char kLevelKey[] = "CurrentLevel";
constexpr char kTutorialKey[] = "swapTutorial";
constexpr float kTutorialDelay = 3;

}  // namespace

bool CustomLevelManager::IsHosted() {
    return static_cast<bool>(FindFirst<BoardHost>());
}

int CustomLevelManager::CurrentLevel() {
    return Prefs::GetInt(kLevelKey, 1);
}

void CustomLevelManager::SetCurrentLevel(int level) {
    Prefs::SetInt(kLevelKey, level);
}

int CustomLevelManager::SwapTutorial() {
    return Prefs::GetInt(kTutorialKey);
}

int CustomLevelManager::LevelFile() {
    const int number = Contance::NUMBER_LEVEL;
    return WrappedOntoFiles(number == kUnmappedLevel ? CurrentLevel() : number);
}

int CustomLevelManager::WrappedOntoFiles(int number) {
    // The number comes from a stored key, so it may be anything: wrap it in a width that cannot overflow.
    const long long wrapped = (static_cast<long long>(number) - 1) % kLevelCount;
    // The remainder is negative for numbers below 1, so it is shifted up: 0 gives -1, then 11, and
    // so file 12. 13 gives 0 and file 1.
    return static_cast<int>(wrapped < 0 ? wrapped + kLevelCount : wrapped) + 1;
}

void CustomLevelManager::OnCreate() {
    if (!instance) instance = this;
    hosted = IsHosted();
    if (hosted) Contance::NUMBER_LEVEL = kUnmappedLevel;
}

void CustomLevelManager::Start() {
    if (SwapTutorial() != 0) return;
    Prefs::SetInt(kTutorialKey, 1);
    After(kTutorialDelay, &CustomLevelManager::ShowSwapTutorial);
}

void CustomLevelManager::OnDestroy() {
    if (hosted && MusicController::music) MusicController::music->Stop();
}

void CustomLevelManager::IncreamentLevel() {
    const int current = CurrentLevel();
    // After the last file, or from a value outside the range, the counter starts again at 1.
    SetCurrentLevel(current >= 1 && current < kLevelCount ? current + 1 : 1);
    // The counter is already saved, so an exception from the host does not undo the progress.
    try {
        if (const auto host = FindFirst<BoardHost>()) host->Match3GameComplete();
    } catch (const std::exception& error) {
        LogError("The board's host could not take the win: {}", error.what());
    }
}

void CustomLevelManager::SetCurrent() {
    SetCurrentLevel(customLevel);
}

void CustomLevelManager::ShowSwapTutorial() {
    tutorialPanel->Show();
}

}  // namespace tolvo::match3
