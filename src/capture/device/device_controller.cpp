/*
 * Lets the pointer move the device until it touches an object with the right tag, then glides it
 * to the infected part's origin and waits for a swipe. The flags keep the stages in order:
 * movefree ends at that touch, removethepart is set when the glide is over, and runonce lets the
 * pull start a single time.
 */
#include "capture/device/device_controller.h"

#include "capture/dart/game_controller.h"
#include "capture/device/swipe_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace tolvo::capture {
namespace {

constexpr float kGlideTime = 1;
constexpr float kDrawnOutZ = 0.69f;

}  // namespace

void DeviceController::Start() {
    cam = GameController::instance->bulletCam->Get<Camera>();
}

Vec3 DeviceController::Under(Vec2 pointer) const {
    return cam->ScreenToWorld({pointer, screenPoint.z});
}

void DeviceController::OnPointerDown(const PointerEvent& event) {
    if (!movefree) return;
    // The depth has to be stored before Under is called, which unprojects the pointer at that
    // depth. The offset then keeps the grabbed point under the finger.
    screenPoint = cam->WorldToScreen(object->Position());
    offset = object->Position() - Under(event.position);
}

void DeviceController::OnPointerHold(const PointerEvent& event) {
    if (movefree) object->SetPosition(Under(event.position) + offset);
}

void DeviceController::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag != infectedMaterialTag || !std::exchange(movefree, false)) return;
    object->Get<Body>()->Destroy();
    const Ref<Object> part = GameController::instance->infectedpart;
    // The part moves up beside the device and then becomes its parent, so drawing the part out
    // carries the device along.
    part->SetParent(object->Parent());
    object->SetParent(part);
    StartRoutine(StickToInfectedArea(kGlideTime, kZero, object));
}

Routine DeviceController::StickToInfectedArea(float duration, Vec3 endposition, Ref<Object> localtrans) {
    tween::MoveLocalTo(localtrans, endposition, duration);
    co_await Seconds(duration);
    removethepart = true;
}

void DeviceController::Update() {
    if (!removethepart) return;
    SwipeManager::instance->SwipeDetection();
    if (!SwipeManager::instance->swiped || std::exchange(runonce, true)) return;
    const Ref<Object> part = GameController::instance->infectedpart;
    StartRoutine(StickToInfectedArea(kGlideTime, {Vec2(part->LocalPosition()), kDrawnOutZ}, part));
}

}  // namespace tolvo::capture
