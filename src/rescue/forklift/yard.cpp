/*
 * Collisions and triggers tagged "Player" or "Car" decide the level here. Contact with the
 * forklift sets isloaded on the car, and the goal reads that flag before it reports completion.
 * Losing the car in a "Car" zone or landing it on its "topCollider" reports failure instead.
 */
#include "rescue/forklift/yard.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "rescue/common/feedback.h"
#include "rescue/forklift/forklifter_controller.h"
#include "rescue/forklift/forklifter_game_controller.h"

namespace tolvo::rescue {
namespace {

constexpr float kClearHeight = 1;

bool IsForklift(const Collision& collision) {
    return collision.object->tag == "Player";
}

}  // namespace

void Lifter_Car::Start() {
    // Clear is measured from where the car starts: at a height of 0.5, the hint shows above 1.5.
    y = object->Position().y + kClearHeight;
}

void Lifter_Car::Update() {
    Forklifter_GameController::instance->moveBack_Msg->SetActive(object->Position().y > y);
}

void Lifter_Car::OnCollisionEnter(const Collision& collision) {
    if (!IsForklift(collision)) return;
    Vibrate(HapticTypes::LightImpact);
    isloaded = true;
}

void Lifter_Car::OnCollisionStay(const Collision& collision) {
    // An exit clears the flag even if another "Player" object still touches the car, so the next
    // stay sets it again.
    if (IsForklift(collision)) isloaded = true;
}

void Lifter_Car::OnCollisionExit(const Collision& collision) {
    if (IsForklift(collision)) isloaded = false;
}

void PannelActivator::Start() {
    lifter_Car = object->Parent()->GetInChildren<Lifter_Car>();
}

void PannelActivator::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag != tagOfCollider) return;
    const auto game = Forklifter_GameController::instance;
    // Arriving at the goal without the car on the forks does nothing, and the trigger can be
    // entered again.
    if (tagOfCollider == "Player" && lifter_Car && lifter_Car->isloaded) game->LevelComplete();
    if (tagOfCollider == "Car") game->LevelFail();
}

void Forklift_Ground::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag != "Car" || collision.collider->object->name != "topCollider") return;
    Log("finish");
    Forklifter_GameController::instance->LevelFail();
}

void triggerscript::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> car = other->object;
    if (car->tag != "Car") return;
    // The body goes first, so that physics no longer moves the car and it follows its new parent.
    if (const auto body = car->Get<Body>()) body->Destroy();
    car->SetParent(Forklifter_Controller::instance->FrontLifter);
}

}  // namespace tolvo::rescue
