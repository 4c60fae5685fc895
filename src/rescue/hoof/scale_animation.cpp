/*
 * The scale runs back and forth between the initial size and changeFactor above it. At a speed of
 * 0.1, one way takes ten seconds.
 */
#include "rescue/hoof/scale_animation.h"

#include "platform/time/time.h"

namespace tolvo::rescue {

void ScaleAnimation::OnCreate() {
    initialScale = object->LocalScale().x;
}

void ScaleAnimation::Update() {
    scaleFactor = Clamp01(scaleFactor + speed * Time::Delta() * dir);
    // The clamp yields exactly 0 or 1 at the ends, so equality is enough.
    if (scaleFactor == 1) dir = -1;
    if (scaleFactor == 0) dir = 1;
    object->SetLocalScale(Vec3(initialScale + scaleFactor * changeFactor));
}

void ScaleAnimation::StopAnimation() {
    object->SetLocalScale(Vec3(initialScale));
    SetEnabled(false);
}

}  // namespace tolvo::rescue
