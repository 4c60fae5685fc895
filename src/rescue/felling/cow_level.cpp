/*
 * Waits in a coroutine, then shows the hint, the saw and the level's interface together and
 * enables the safari button.
 */
#include "rescue/felling/cow_level.h"

#include "shell/level_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kIntroTime = 5;

}  // namespace

Routine CowLevel::Intro() {
    co_await Seconds(kIntroTime);
    onBoardingObj->Show();
    chainSaw->Show();
    levelUi->Show();
    shell::LevelManager::instance->EnableSafariBtn();
}

}  // namespace tolvo::rescue
