// The rule shared by the services of the start-up scene: the first of a kind serves the whole run.
// Coming back to that scene makes a second one, which must give way.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::shell {

// Stores `candidate` and keeps its object across scenes, unless another already serves.
template <class T>
bool BecomeService(Ref<T>& instance, T* candidate) {
    if (instance && instance.Get() != candidate) return false;
    instance = candidate;
    candidate->object->KeepAcrossScenes();
    return true;
}

}  // namespace tolvo::shell
