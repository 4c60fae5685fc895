/*
 * Reads the sticks every frame and applies them in two ways. The truck moves through its physics
 * body, while the forks are moved directly, and both are then held within fixed ranges. The second
 * component is independent of the truck: it tracks whether the screen is pressed, leans its object
 * while it is, and springs it back afterwards.
 */
#include "rescue/forklift/forklifter_controller.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "rescue/forklift/forklifter_game_controller.h"

namespace tolvo::rescue {
namespace {

constexpr float kFlashTime = 0.3f;
constexpr float kReturnTime = 0.5f;

}  // namespace

void Forklifter_Controller::OnEnable() {
    instance = this;
    PlaySyrenLights();
}

void Forklifter_Controller::Start() {
    rb = object->Get<Body>();
}

void Forklifter_Controller::Update() {
    const auto game = Forklifter_GameController::instance;
    Drive(game->moveHandle_Joystick->Direction().x);
    Lift(game->liftHandle_Joystick->Direction().y);
}

void Forklifter_Controller::Drive(float request) {
    // Replaces the whole velocity, so letting go of the stick stops the truck at once. A request
    // of 0.5 at speed 4 gives 2 units a second.
    rb->velocity = kForward * (request * speed);
    const Vec3 position = object->Position();
    const float z = Clamp(position.z, kTrack.x, kTrack.y);
    // Written only when the clamp changed something, say 12.3 to 12; otherwise the physics body
    // alone moves the truck.
    if (z != position.z) object->SetPosition({position.x, position.y, z});
}

void Forklifter_Controller::Lift(float request) {
    // Needs the frame time, unlike the velocity in `Drive`, because this moves the object itself.
    // The clamp then pulls an overshoot such as 9.6 back to 9.5.
    FrontLifter->Translate(kUp * (request * lifterspeed * Time::Delta()));
    const Vec3 position = FrontLifter->LocalPosition();
    FrontLifter->SetLocalPosition({position.x, Clamp(position.y, kForkRange.x, kForkRange.y), position.z});
}

Routine Forklifter_Controller::FlashLights() {
    // Never ends by itself. The lamps swap every 0.3 seconds, so a full cycle takes 0.6.
    for (bool red = true;; red = !red) {
        co_await Seconds(kFlashTime);
        CarSyrenRed->SetActive(red);
        CarSyrenBlue->SetActive(!red);
    }
}

void Forklifter_Joystick2::Update() {
    // A press latches the state until the release, so it also holds in the frames between them.
    isPress = Input::Pressed() || (isPress && !Input::Released());
    if (isPress) {
        Tilt();
    } else if (once_Temp) {
        // `once_Temp` still holds the last frame's state, so the return starts once, in the frame
        // of the release.
        tween::RotateLocalTo(object, kZero, kReturnTime).Eased(Ease::Spring);
    }
    once_Temp = isPress;
}

void Forklifter_Joystick2::Tilt() {
    const Vec2 push = (isBrisk ? joystick2 : joystick)->Direction();
    const float horizontalAngle = push.x * clampAngle.x, verticleAngle = push.y * clampAngle.z;
    if (isBrisk && (horizontalAngle > 0 || verticleAngle > 0)) onboarding->Hide();
    const Quat tilted = Euler(horizontalAngle, 0, verticleAngle);
    // Covers a share of the remaining angle each frame, about 0.83 at the default speed and 60
    // frames a second, so the lean follows the stick almost at once.
    object->SetLocalRotation(Slerp(object->LocalRotation(), tilted, Time::Delta() * rotateSpeed));
}

}  // namespace tolvo::rescue
