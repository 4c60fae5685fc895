/*
 * Hands the walking model to the care centre's farewell the first time it touches the jungle;
 * later touches do nothing.
 */
#include "parks/animal_index.h"

#include "parks/care_center_manager.h"
#include "platform/physics/collider.h"

namespace tolvo::parks {

void AnimalIndex::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag != "jungle" || std::exchange(reachedJungle, true)) return;
    StartRoutine(CareCenterManager::instance->showJungleDialogue(object));
}

}  // namespace tolvo::parks
