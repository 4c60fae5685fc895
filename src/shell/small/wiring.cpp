/*
 * Ties single triggers, such as a delay, a touch or a key, to one small action each.
 */
#include "shell/small/wiring.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/services/outside.h"

namespace tolvo::shell {

void DelayTriggerEvents::Trigger(float delay) {
    After(delay, [this] { _events(); });
}

void AnimalCounter::OnEnable() {
    // Earlier entries stay: with three children, a second enabling leaves six entries.
    for (const Ref<Object>& animal : AllAnimals->Children()) AnimalsInGameplay.push_back(animal);
}

void TagScript::AssignTag() {
    for (const Ref<Object>& part : object->Descendants()) part->tag = tagField;
}

void PowerUp::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag != "Player") return;
    // The effect is created before the pick-up goes, while its position and rotation can still be
    // read.
    Instantiate(pickupEffect, object->Position(), object->Rotation());
    object->Destroy();
}

void Quit::Update() {
    if (Input::BackPressed()) Device::Quit();
}

}  // namespace tolvo::shell
