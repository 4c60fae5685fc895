/*
 * Replaces the opening with a plain wait and adds the zebra's own reaction to the shared bullet
 * flight.
 */
#include "capture/bullet/sniper_controller_zebra.h"

#include "platform/input/drag_camera.h"
#include "platform/services/log.h"

namespace tolvo::capture {
namespace {

constexpr DragCamera::Limits kRaisedSwing{-25, 25};

}  // namespace

Routine SniperControllerZebra::Intro(float duration) {
    co_await Seconds(duration);
}

void SniperControllerZebra::OnPress() {
    if (!isElevation) SniperController::OnPress();
}

void SniperControllerZebra::PlaceScope() {
    if (isElevation) {
        ZoomedCamera->Get<DragCamera>()->xLimits = kRaisedSwing;
    } else {
        SniperController::PlaceScope();
    }
}

void SniperControllerZebra::OnHit(const RayHit& hit) {
    Log("zebra");
    SniperController::OnHit(hit);
    // Not the `BulletController` event of the same name, which the base call has just raised. A
    // listener to both is therefore frozen before it is told to slow down.
    stopForwardMovement();
    stunnedParticles->Show();
    lookAtFlag = true;
}

}  // namespace tolvo::capture
