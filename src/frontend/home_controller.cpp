/*
 * Scales the home backgrounds to the screen, sets the frame rate and login button at start-up, and
 * moves between scenes: forward to the map behind a loading screen, back to the campaign directly.
 */
#include "frontend/home_controller.h"

#include "board/music_controller.h"
#include "frontend/panels.h"
#include "frontend/purse.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "shell/loading_screen.h"

namespace tolvo::frontend {
namespace {

constexpr double kReferenceAspect = 0.5625;
constexpr float kGrowthPerAspect = 1.2f;
constexpr int kFrameRate = 75;
constexpr float kLoadingWait = 0.2f;

}  // namespace

void HomeController::Start() {
    // Without bg there is nothing to scale, and bg3 is then left alone as well.
    if (!bg) return;
    const Vec3 scale(BackgroundScale(Camera::Main()->Aspect()));
    bg->SetLocalScale(scale);
    bg3->SetLocalScale(scale);
}

// An aspect of 0.5625 gives exactly 1; a narrower 0.46 gives about -12.3 before rounding, then
// -12, and so 0.88. The rounding keeps the scale to two decimals.
float HomeController::BackgroundScale(float aspect) {
    return static_cast<float>(std::nearbyint((aspect - kReferenceAspect) * kGrowthPerAspect * 100) / 100 + 1);
}

void HomeController::HandlePlay() {
    PlayClick();
    LoadBehindScreen(*this, loading, "MapLevel");
}

// The wallet is the campaign's too, so a first visit leaves it as it is.
void LoginFB::OnCreate() {
    if (Prefs::GetInt("firstCoins") == 0) Prefs::SetInt("firstCoins", 1);
    if (IsLoggedIn() && loginfbbt) loginfbbt->Hide();
    Time::SetTargetFrameRate(kFrameRate);
}

void LoadBehindScreen(Component& caller, Ref<Object> loading, std::string scene) {
    loading->Show();
    // The routine belongs to the caller, while the shared LoadingHandler supplies its steps.
    caller.StartRoutine(shell::LoadingHandler::loading->HandleLoading(std::move(scene), kLoadingWait));
}

void LeaveForCampaign() {
    PlayClick();
    match3::MusicController::music->Stop();
    Scenes::Load("Tolvo Splash");
}

}  // namespace tolvo::frontend
