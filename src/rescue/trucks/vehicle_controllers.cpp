/*
 * Fills in what the shared driving loop leaves open: what each truck hauls, what happens at rest
 * and how it ends. The whale's truck opens its input after two seconds, the hippo's at once.
 */
#include "rescue/trucks/vehicle_controllers.h"

#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "shell/level_leadger.h"

namespace tolvo::rescue {
namespace {

constexpr float kOpeningTime = 2;
constexpr float kSoilGrowth = 1.f / 6;

}  // namespace

void Whale_VehicleController::Start() {
    mudParticle->Stop();
    After(kOpeningTime, [this] { StartGame(); });
}

void Whale_VehicleController::Haul() {
    Advance(whaleOuter, whaleTarget);
    // The divisor is a float, so the integer speed keeps its fraction: 30 rolls 2 degrees a frame,
    // and 20 rolls 1.33.
    whale->Rotate(-kForward * (speed / kSpeedPerRollDegree));
    // Loses one unit of scale a second, so going from 2.4 to 2 takes 0.4 seconds; `Rest` regains
    // it at the same rate.
    Widen(-Time::Delta());
    GenerateMud();
}

void Whale_VehicleController::Rest() {
    mudParticle->Stop();
    Widen(Time::Delta());
}

void Whale_VehicleController::Widen(float amount) {
    const Vec3 scale = whaleOuter->LocalScale();
    whaleOuter->SetLocalScale({Clamp(scale.x + amount, kWidthRange.x, kWidthRange.y), scale.y, scale.z});
}

void Whale_VehicleController::GenerateMud() {
    const Vec3 scale = soil->LocalScale();
    // From flat, the heap needs 1.8 seconds of hauling to reach 0.3, and then stays there.
    soil->SetLocalScale({scale.x, Clamp(scale.y + Time::Delta() * kSoilGrowth, 0, kHighestSoil), scale.z});
    mudParticle->Play();
}

void Whale_VehicleController::WinActions() {
    mudParticle->Stop();
    StartRoutine(LC(lCObj));
}

void Hippo_VehicleController::StartGame() {
    TowTruck::StartGame();
    if (shell::LevelLeadger::SFXState()) EngineAudio()->PlayOneShot(clip_EngineStart);
}

}  // namespace tolvo::rescue
