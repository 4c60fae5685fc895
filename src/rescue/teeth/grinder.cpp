/*
 * While the finger is held, does one frame of work on the object last hit and then moves the tool
 * after the finger. `FollowFinger` casts the ray and leaves what it hit in `touched`, so `Work`
 * acts on the hit of an earlier frame. The cleaning manager's `grindingDoneFlag` decides whether
 * that work is grinding or filling.
 */
#include "rescue/teeth/grinder.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/time/time.h"
#include "rescue/teeth/cleaning_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kFullDropRate = 140;
constexpr float kDropFadeRate = 3;
constexpr float kPieceLifetime = 2;

bool IsOnScreen(Vec2 point) {
    return point.x > 0 && point.x < kScreenWidth && point.y > 0 && point.y < kScreenHeight;
}

}  // namespace

void Grinder::Start() {
    initialRotation = object->Rotation();
    vacuumParticles->SetEnabled(false);
}

void Grinder::Update() {
    if (Input::Released()) {
        drag = false;
        vacuumParticles->SetEnabled(false);
        PlaySound(&SoundManager::StopSound);
        drops->settings.rate = 0;
    }
    if (Input::Pressed()) {
        // Keeps the tool's gap to the finger, so that a press does not make it jump.
        offset = Vec2(camera1->WorldToScreen(object->Position())) - Input::Position();
        drag = true;
        vacuumParticles->SetEnabled(true);
    }
    if (Input::Held() && hitFlag) Work();
    if (drag && camera1) FollowFinger();
}

void Grinder::Work() {
    CleaningManager& manager = *CleaningManager::instance;
    PlaySound(&SoundManager::Spray);
    if (manager.grindingDoneFlag) {
        drops->settings.rate = 0;
        if (touched && touched->name == "Filling Parent") manager.Filling();
    } else if (touched && touched->tag == "Pieces") {
        manager.Grinding();
        KnockOff(touched);
    } else {
        OffTrack();
    }
}

void Grinder::KnockOff(Ref<Object> piece) {
    piece->Get<Body>()->isKinematic = false;
    // `touched` can still hold this piece on the next frame; without the tag change it would be
    // counted again.
    piece->tag = "Untagged";
    piece->SetParent({});
    piece->Destroy(kPieceLifetime);
    tempEValue = 0;
}

void Grinder::OffTrack() {
    // At 3 a second the drops die down in a third of a second; halfway, at 0.5, the rate is 70.
    if (tempEValue < 1) tempEValue += kDropFadeRate * Time::Delta();
    drops->settings.rate = Lerp(kFullDropRate, 0, tempEValue);
    PlaySound(&SoundManager::Spray);
}

void Grinder::FollowFinger() {
    const Vec2 aim = Input::Position() + offset;
    if (const auto hit = Physics::Raycast(camera1->ScreenPointToRay(aim), Physics::kFar, layers)) {
        targetArea->SetEnabled(true);
        // Set by the first hit and not cleared, so work goes on after the ray leaves the tooth.
        hitFlag = true;
        touched = hit->collider->object;
        SetBrushCoordinates(hit->point, LookRotation(-hit->normal));
    } else if (IsOnScreen(aim)) {
        // With nothing under it, the tool slides across the screen at the depth it has; with the
        // aim off the screen too, it stays put.
        const float depth = camera1->WorldToScreen(object->Position()).z;
        SetBrushCoordinates(camera1->ScreenToWorld(Vec3(aim, depth)), initialRotation);
    }
}

void Grinder::SetBrushCoordinates(Vec3 pos, Quat rot) {
    for (const Ref<Object>& follower : {targetArea->object, drops->object, object}) {
        follower->SetPosition(Lerp(follower->Position(), pos, movementSpeed * Time::Delta()));
    }
    object->SetRotation(Slerp(object->Rotation(), rot, rotationSpeed * Time::Delta()));
}

}  // namespace tolvo::rescue
