/*
 * Eases the blade between its resting and working poses and, while in use, adds the drag to
 * `movementMapping`, from which the cutter's place on the track is worked out anew. `Reset` has to
 * clear that value and `inUse` as well as start its tweens, or the next drag would put the cutter
 * back where it was.
 */
#include "rescue/ropes/rope_cutter.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "shell/level_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kTrackLength = 10;
constexpr float kAutoStep = 10;  // As pixels a frame.
constexpr float kResetTime = 0.5f;

}  // namespace

void RopeCutter::Update() {
    if (!perform) return;
    PoseBlade();
    if (inUse) FollowTrack();
}

void RopeCutter::PoseBlade() {
    if (Input::Pressed() || Input::Released()) {
        inUse = Input::Pressed();
        if (toolSound) inUse ? toolSound->Play() : toolSound->Stop();
    }
    const float factor = Time::Delta() * animSpeed;
    bladeTrans->SetLocalPosition(Lerp(bladeTrans->LocalPosition(), inUse ? usingPos : notUsingPos, factor));
    bladeTrans->SetLocalEulerAngles(Lerp(bladeTrans->LocalEulerAngles(), inUse ? usingRot : notUsingRot, factor));
}

void RopeCutter::FollowTrack() {
    if (!autoMove && Input::Fingers().empty()) return;
    // The automatic step is positive like an upward drag, so it heads for `targetPos` only with
    // `invertControls` set.
    const float step = autoMove ? kAutoStep : Input::Fingers().front().delta.y;
    if (step == 0) return;
    const float change = step * Time::Delta() * touchSenstivity;
    // A drag of -50 pixels in a 0.02 s frame at sensitivity 1 gives a change of -1, which adds 1:
    // a tenth of the track.
    movementMapping = Clamp(movementMapping + (invertControls ? change : -change), 0, kTrackLength);
    object->SetPosition(Lerp(initPos->Position(), targetPos->Position(), movementMapping / kTrackLength));
}

void RopeCutter::Reset() {
    tween::MoveTo(object, initPos->Position(), kResetTime).Eased(Ease::OutQuad);
    tween::MoveLocalTo(bladeTrans, notUsingPos, kResetTime).Eased(Ease::OutQuad);
    tween::RotateLocalTo(bladeTrans, notUsingRot, kResetTime).Eased(Ease::OutQuad);
    movementMapping = 0;
    inUse = false;
}

void RopeCutter::OnTaskComplete() {
    TickTask();
}

void RopeCutter::Restart() {
    shell::LevelManager::instance->Begining();
}

void RopeCutter::GetusingValues() {
    usingPos = bladeTrans->LocalPosition();
    usingRot = bladeTrans->LocalEulerAngles();
}

void RopeCutter::GetnotusingValues() {
    notUsingPos = bladeTrans->LocalPosition();
    notUsingRot = bladeTrans->LocalEulerAngles();
}

}  // namespace tolvo::rescue
