/*
 * Moves the truck, boom and buckets and reports when a bucket reaches its target. A request is
 * only stored when made; each part's Update eases its speed towards it, so parts start and stop
 * softly. Limits are kept in two ways: a sliding part refuses requests that lead further out,
 * while the boom is turned first and then put back. Both write the static sound flags that
 * GameControl reads.
 */
#include "rescue/bucket/parts.h"

#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "rescue/bucket/game_control.h"
#include "shell/small/movers.h"

namespace tolvo::rescue {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSnapWindow = 10;  // Degrees past a limit from which the boom is put back on it.

// Blocks only the outward direction, so a part past its limit can still return: with bounds of -5
// to 5 and a position of 5.2, a request of 1 is refused and -1 passes.
bool PushesBeyond(float request, float position, Vec2 bounds) {
    return (request < 0 && position < bounds.x) || (request > 0 && position > bounds.y);
}

}  // namespace

void PartMovementScript::MovePart(Vec3 movement) {
    const Vec2 allowed = ClampPosition(movement.x, movement.y);
    speedFactorX = allowed.x;
    // The request's second axis drives world z, not height.
    speedFactorZ = allowed.y;
    GameControl::playMoveSound = allowed != Vec2();
}

Vec2 PartMovementScript::ClampPosition(float x, float y) {
    const Vec3 position = object->Position();
    const bool blocked = PushesBeyond(x, position.x, boundsX);
    for (const auto& wheel : wheels) wheel->rotate = !blocked;
    // Each axis is judged alone, so a part stopped at one edge can still slide along it.
    return {blocked ? 0 : x, PushesBeyond(y, position.z, boundsZ) ? 0 : y};
}

void PartMovementScript::Update() {
    // With a lerpSpeed of 5, a 0.02 s frame closes a tenth of the gap to the requested speed.
    movementSpeedX = Lerp(movementSpeedX, speedFactorX, Time::Delta() * lerpSpeed);
    movementSpeedZ = Lerp(movementSpeedZ, speedFactorZ, Time::Delta() * lerpSpeed);
    object->Translate(Vec3(movementSpeedX, 0, movementSpeedZ) * (Time::Delta() * speed), Space::World);
}

void PartRotationScript::Update() {
    rotationSpeed = Lerp(rotationSpeed, speedFactor, Time::Delta() * lerpSpeed);
    object->Rotate(kRight * (rotationSpeed * Time::Delta() * speed));
    ClampAngles();
    // Comes after the turn and the clamp, so the handle ends each frame level however the boom is
    // tilted.
    bucketHandleTransform->SetRotation(kNoRotation);
}

void PartRotationScript::ClampAngles() {
    const float angle = object->LocalEulerAngles().x;
    // The lower limit is moved up a full turn to compare it with angles counted from 0 to 360.
    // Limits of -30 and 40 become 330 and 40: an angle of 45 goes back to 40 and 325 to 330, while
    // 200 lies outside both windows and is left alone.
    const float minimum = boundsX.x + kFullTurn, maximum = boundsX.y;
    const bool pastMaximum = angle > maximum + kFullTurn || (angle > maximum && angle < maximum + kSnapWindow);
    const bool pastMinimum = angle > minimum - kSnapWindow && angle < minimum;
    if (pastMaximum || pastMinimum) object->SetLocalEulerAngles(kRight * (pastMaximum ? maximum : minimum));
    // Silent at a limit, even while the stick still asks for a turn.
    GameControl::playRotSound = speedFactor != 0 && !pastMaximum && !pastMinimum;
}

void TargetScript::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag == "Player") insideTarget = true;
}

void TargetScript::OnTriggerExit(Ref<Collider> other) {
    if (other->object->tag == "Player") insideTarget = false;
}

void TargetScript::Update() {
    // Being inside the trigger is not enough; the bucket must also come within boxDistance of the
    // target's centre.
    if (!insideTarget || Distance(object->Position(), bucketTransform->Position()) > boxDistance) return;
    gameControl->BucketTrigger(targetNumber);
    object->Hide();
}

}  // namespace tolvo::rescue
