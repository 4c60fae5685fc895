// Who touches whom from one step to the next, and the enter, stay and exit callbacks that follow from it.
// Callbacks come in the order the contacts began within the step, then by the age of the colliders.
#pragma once

#include <vector>

#include "platform/physics/shape.h"

namespace tolvo::physics {

struct Contact {
    // `a` is the older shape.
    static Contact Between(const Shape& a, const Shape& b);

    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider> first;
    Ref<Collider> second;
    // What each collider moved with when they were paired.
    Ref<Body> firstBody;
    Ref<Body> secondBody;
    bool isTrigger = false;
    float time = 0;  // When in the step it began, from 0 to 1.
    // For collisions, as the first collider sees them.
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

class Contacts {
public:
    // Adds the trigger contacts of `shapes` to the collisions, and reports the difference from the step before.
    void Advance(const std::vector<Shape*>& shapes, std::vector<Contact> collisions);

private:
    void FindTriggers(const std::vector<Shape*>& shapes, std::vector<Contact>& found) const;

    std::vector<Contact> standing;  // By serials.
};

}  // namespace tolvo::physics
