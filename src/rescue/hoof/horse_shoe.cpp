/*
 * ShoeEaseIn holds the drag handler disabled until the shoe has slid to its target, then enables
 * it and retires. The finger moves the shoe until it enters ShoePlacement's trigger, whose call
 * reaches StartPlacing through the manager's placeShoe event. From then on Update ignores the
 * finger and glides the shoe home.
 */
#include "rescue/hoof/horse_shoe.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "rescue/hoof/horse_cleaning_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kSlideDelay = 1.5f;
constexpr float kSlideArrival = 0.005f;
constexpr float kGlideArrival = 0.01f;

}  // namespace

void HorseShoeHandler::OnEnable() {
    HorseCleaningManager::instance->placeShoe.Add(this, &HorseShoeHandler::StartPlacing);
}

void HorseShoeHandler::OnDisable() {
    // Removing the handler here keeps a later enable from adding it twice. The check covers a
    // manager that is already gone.
    if (HorseCleaningManager::instance) HorseCleaningManager::instance->placeShoe.Remove(this);
}

void HorseShoeHandler::Update() {
    if (animate) return Glide();
    if (Input::Pressed()) {
        // Keeping the gap between finger and shoe stops the shoe from jumping to the fingertip.
        offset = Vec2(myCamera->WorldToScreen(object->Position())) - Input::Position();
        drag = true;
        if (scaleAnimation->IsEnabled()) scaleAnimation->StopAnimation();
    }
    if (Input::Released()) drag = false;
    if (drag) FollowFinger();
}

void HorseShoeHandler::FollowFinger() {
    const Vec2 aim = Input::Position() + offset;
    const Vec2 high = normalizedScreenBounds * kScreenSize;
    // On a screen 1000 wide, a bound of 0.9 allows 100 to 900. At 0.5 or below nothing lies
    // between the two, and the shoe stays put.
    const Vec2 low = kScreenSize - high;
    if (aim.x <= low.x || aim.x >= high.x || aim.y <= low.y || aim.y >= high.y) return;
    // The shoe's own screen depth is reused, so dragging keeps its distance from the camera.
    const Vec3 goal = myCamera->ScreenToWorld(Vec3(aim, myCamera->WorldToScreen(object->Position()).z));
    object->SetPosition(Lerp(object->Position(), goal, Time::Delta() * movementSpeed));
}

void HorseShoeHandler::Glide() {
    const Vec3 place = shoePlacementTransform->Position();
    object->SetPosition(Lerp(object->Position(), place, Time::Delta() * shoeAnimationSpeed));
    // A step covers a share of what remains, so the shoe closes in ever more slowly and is snapped
    // into place once near.
    if (Distance(object->Position(), place) > kGlideArrival) return;
    object->SetPosition(place);
    object->Get<Animator>()->SetEnabled(true);
    HorseCleaningManager::instance->CleaningComplete();
    // Disabling itself makes this the last frame, so CleaningComplete is not called again.
    SetEnabled(false);
}

void ShoeEaseIn::Start() {
    handler = object->Get<HorseShoeHandler>();
    handler->SetEnabled(false);
    After(kSlideDelay, &ShoeEaseIn::StartMoving);
}

void ShoeEaseIn::Update() {
    if (!move) return;
    object->SetPosition(MoveTowards(object->Position(), target->Position(), speed * Time::Delta()));
    if (Distance(object->Position(), target->Position()) > kSlideArrival) return;
    object->SetPosition(target->Position());
    handler->SetEnabled(true);
    SetEnabled(false);
}

void ShoePlacement::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag == shoeTag) HorseCleaningManager::instance->PlaceShoe();
}

}  // namespace tolvo::rescue
