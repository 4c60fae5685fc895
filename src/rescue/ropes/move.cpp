/*
 * Turns the finger's travel into a step over x and z in each frame that `perform` is set, then
 * clamps the object to its bounds.
 */
#include "rescue/ropes/move.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "shell/level_manager.h"

namespace tolvo::rescue {

void Move::Update() {
    if (!perform) return;
    deltaPositon = Input::Held() ? Input::Delta() : Vec2{};
    if (Input::Held()) AimAtGround();
    MoveObject();
}

void Move::AimAtGround() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::Position());
    // The distance to the plane at the object's own height: from y 10 down to 0 with a direction.y
    // of -0.5 it is 20.
    const float distance = (object->Position().y - ray.origin.y) / ray.direction.y;
    // A level ray divides by zero, and a negative distance lies behind the camera.
    if (!std::isfinite(distance) || distance < 0) return;
    targetPos = ray.At(distance);
    isMoving = true;
}

void Move::MoveObject() {
    object->Translate(Vec3{deltaPositon.x, 0, deltaPositon.y} * Clamp01(Time::Delta() * speed), Space::World);
    KeepInBounds();
}

void Move::MoveObject2() {
    object->SetPosition(MoveTowards(object->Position(), targetPos, speed * Time::Delta()));
    KeepInBounds();
}

void Move::KeepInBounds() {
    const Vec3 position = object->LocalPosition();
    object->SetLocalPosition({Clamp(position.x, x1, x2), position.y, Clamp(position.z, z1, z2)});
}

void Move::Restart() {
    shell::LevelManager::instance->Begining();
}

}  // namespace tolvo::rescue
