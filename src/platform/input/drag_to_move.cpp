/*
 * Moves the object with the average travel of the moving fingers, by way of its position on
 * screen.
 */
#include "platform/input/drag_to_move.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tolvo {

void DragToMove::Update() {
    Vec2 travel;
    float count = 0;
    for (const Finger& finger : Input::Fingers()) {
        // Resting fingers are left out so that they do not dilute the average.
        if (finger.startedOverUi || finger.delta == Vec2{}) continue;
        travel += finger.delta;
        ++count;
    }
    const Ref<Camera> view = camera ? camera : Camera::Main();
    if (count == 0 || !view) return;

    const Vec3 now = view->WorldToScreen(object->Position());
    const Vec2 next =
        glm::clamp(Vec2(now) + travel / count * sensitivity, Vec2(screenMargin), kScreenSize - screenMargin);
    // Keeping the depth `now.z` makes the object slide parallel to the screen.
    object->SetPosition(view->ScreenToWorld({next, now.z}));
}

}  // namespace tolvo
