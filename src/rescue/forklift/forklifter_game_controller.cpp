/*
 * Builds the yard from a stored level number, opens play after a short delay, and moves the number
 * on at a win or a skip. `gameStarted` is the gate: `LevelComplete` counts only while it is set,
 * and a win, a skip or a failure clears it.
 */
#include "rescue/forklift/forklifter_game_controller.h"

#include <limits>

#include "platform/input/input.h"
#include "platform/render/lighting.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"

namespace tolvo::rescue {
namespace {

constexpr const char* kLevelKey = "forklifter_levelno";
constexpr float kShadowDistance = 50;
constexpr float kOpeningTime = 2;

}  // namespace

int Forklifter_GameController::levelNo() const {
    // In test mode the stored number is not read, though `SetLevelNo` still writes it.
    return isTest ? testLevel : Prefs::GetInt(kLevelKey);
}

void Forklifter_GameController::SetLevelNo(int level) {
    Prefs::SetInt(kLevelKey, level);
}

void Forklifter_GameController::Start() {
    EnableLevel();
    EnableEnviroment();
    Lighting::Current().shadowDistance = kShadowDistance;
    After(kOpeningTime, [this] {
        onBoarding->Show();
        gameStarted = true;
    });
}

void Forklifter_GameController::Update() {
    if (gameStarted && Input::Pressed()) onBoarding->Hide();
}

void Forklifter_GameController::KeepOne(Ref<Object> container) const {
    // The number wraps round the children: level 7 with three of them picks child 1. The two `max`
    // calls keep the index from going negative and the divisor from being zero.
    const Ref<Object> chosen = container->Child(std::max(levelNo(), 0) % std::max(container->ChildCount(), 1));
    // The chosen child has to leave the container first, or it would be destroyed with it.
    chosen->SetParent({});
    chosen->Show();
    container->Destroy();
}

void Forklifter_GameController::LevelComplete() {
    // Ignores a goal reached during the opening delay, after a failure, or a second time after the
    // win.
    if (!gameStarted) return;
    confetti->Show();
    OnSkipLevel();
}

void Forklifter_GameController::OnSkipLevel() {
    // A counter at the top of its range, which only a spoilt save holds, starts the round of yards again.
    const int level = levelNo();
    SetLevelNo(level < std::numeric_limits<int>::max() ? level + 1 : 0);
    gameStarted = false;
}

void Forklifter_GameController::Restart() {
    Scenes::Load("Tolvo Splash");
}

}  // namespace tolvo::rescue
