/*
 * Turns a finger's drag into an aiming point in the world: DragUI moves the element, and Crosshair
 * casts a ray through its own place every frame.
 */
#include "capture/helicopter/crosshair.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/element.h"

namespace tolvo::HeliShooting {
namespace {

constexpr float kEdgeMargin = 2.5f;

}  // namespace

void Crosshair::Update() {
    // Local positions count from the centre, screen points from a corner: on a canvas of 1080 by
    // 1920, (0, 0) becomes (540, 960).
    const Vec2 onScreen = Vec2(object->LocalPosition()) + canvas->Size() / 2.f;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(onScreen));
    if (hit) hitPosition = hit->point;
}

void DragUI::OnPointerDown(const PointerEvent& event) {
    if (!GameManager::IsIn(GameState::Aim_Idle)) return;
    mouseDown = true;
    startPos = object->Position();
    startMousePos = event.position;
}

void DragUI::Update() {
    if (!mouseDown || !GameManager::IsIn(GameState::Aim_Idle)) return;
    object->SetPosition(startPos + Vec3(Input::Position() - startMousePos, 0));
    // A parent 1000 wide and an element 100 wide allow 447.5 either way. The parent must be larger
    // by at least 5, or the bounds cross.
    const Vec2 reach = (ParentRT->Size() - MyRect->Size()) / 2.f - kEdgeMargin;
    object->SetLocalPosition({glm::clamp(Vec2(object->LocalPosition()), -reach, reach), 0});
}

}  // namespace tolvo::HeliShooting
