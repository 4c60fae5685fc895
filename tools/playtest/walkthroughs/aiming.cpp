/*
 * Aims by a feedback loop: frame by frame the finger moves by a part of the gap between the mark,
 * as projected on the screen, and the sight, until that gap has stayed small for several frames in
 * a row. The scope and the crosshair share the loop and differ in their sight and tolerance. The
 * finger must be down before the loop starts, and only ShootAt lifts it again.
 */
#include "playtest/walkthroughs/aiming.h"

#include "art/creatures/creature.h"
#include "capture/helicopter/crosshair.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace tolvo::playtest {
namespace {

constexpr float kReaction = 0.3f;
constexpr float kCorrection = 0.25f;  // Of the error, each frame.
constexpr float kFastestSlide = 9;    // Pixels a frame.
// A running animal bobs, and is far larger in a scope than from the air.
constexpr float kScopeTolerance = 25;
constexpr float kCrosshairTolerance = 12;
constexpr int kSteadyFrames = 8;

void Track(Player& player, const std::function<Vec2()>& sight, const std::function<Vec3()>& mark, float tolerance) {
    player.Wait(kReaction);
    // A single frame outside the tolerance starts the count again, so a mark that merely sweeps
    // through the sight does not pass for settled.
    for (int steady = 0; steady < kSteadyFrames;) {
        const Vec2 error = Vec2(Camera::OnScreen().front()->WorldToScreen(mark())) - sight();
        steady = Length(error) < tolerance ? steady + 1 : 0;
        // An error of 20 pixels moves the finger by 5; from 36 pixels on, the step stays at 9.
        player.Move(player.FingerPosition() + Normalized(error) * std::min(Length(error) * kCorrection, kFastestSlide));
    }
}

}  // namespace

Vec3 MiddleOf(std::string_view tag) {
    const Ref<Object> part = FindWithTag(tag);
    const bool ofAnimal = static_cast<bool>(part->GetInParents<Animator>());
    const Ref<Object> trunk =
        ofAnimal ? art::Creature::Of(part).BoneNode(art::Bone::Body)->FindChild("Collider") : part;
    return trunk->Get<Collider>()->WorldBounds().Center();
}

void RaiseScope(Player& player) {
    player.Press(kThumbRest);
    player.Await(
        "the scope", [] { return static_cast<bool>(FindObject("ScopeOverlay")); }, 1);
}

void AimScope(Player& player, const std::function<Vec3()>& mark) {
    Track(
        player, [] { return kScreenSize / 2.f; }, mark, kScopeTolerance);
}

void ShootAt(Player& player, std::string_view tag) {
    RaiseScope(player);
    AimScope(player, [tag] { return MiddleOf(tag); });
    player.Moment("action");
    player.Release();
}

void AimCrosshair(Player& player, const std::function<Vec3()>& mark) {
    player.Press(kThumbRest);
    Track(
        player, [] { return Vec2(HeliShooting::Crosshair::Instance->object->Position()); }, mark, kCrosshairTolerance);
}

}  // namespace tolvo::playtest
