/*
 * Turns swipe events into flags that Update acts on until the pointer is released, with all
 * movement going through Approach.
 */
#include "capture/device/swipe_logger.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "shell/level_manager.h"

namespace tolvo::capture {

void SwipeLogger::OnEnable() {
    Input::Events().swipe.Add(this, &SwipeLogger::OnSwipe);
}

void SwipeLogger::OnDisable() {
    Input::Events().swipe.Remove(this);
}

void SwipeLogger::OnSwipe(const Swipe& swipe) {
    if (swipe.direction == SwipeDirection::Left) LeftSwipe();
    if (swipe.direction == SwipeDirection::Right) RightSwipe();
}

void SwipeLogger::Update() {
    if (Input::Held()) Approach(kUp);
    if (Input::Released()) {
        // The flags are read before they are cleared. A right swipe moves nothing itself but
        // counts here too.
        once = once || moveToTight || moveToRight;
        moveToTight = moveToRight = false;
    } else if (moveToTight) {
        Approach(Vec3(xAxis, yAxis, zAxis));
    }
}

void SwipeLogger::Approach(Vec3 axes) {
    const Vec3 here = object->LocalPosition();
    // With a speed of 2 and a frame of 0.02 seconds, 4% of the gap closes; the clamp stops a long
    // frame from overshooting.
    object->SetLocalPosition(here + (targetPos - here) * axes * Clamp01(Time::Delta() * speed));
}

void SwipeLogger::Restart() {
    shell::LevelManager::instance->Begining();
}

}  // namespace tolvo::capture
