/*
 * Casts a ray from the camera's centre each frame and publishes the result in static fields.
 */
#include "capture/cloth/crosshair.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"

namespace tolvo::capture {

void Crosshair::Update() {
    const Ref<Camera> cam = object->Get<Camera>();
    const std::optional<RayHit> hit = Physics::Raycast(cam->ScreenPointToRay(cam->PixelRect().Center()));
    if (!hit) return;
    const Ref<Object> seen = hit->collider->object;
    HitTarget = seen->tag == "target";
    // A collider without the tag clears `HitTarget` but leaves `targetPos` at the last target.
    if (!HitTarget) return;
    targetPos = seen->Position();
    Log("{}", seen->name);
}

}  // namespace tolvo::capture
