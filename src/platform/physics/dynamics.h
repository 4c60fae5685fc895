// The rigid-body simulation. Each step it mirrors the live bodies, solid colliders and hinges in Bullet, advances
// them and moves the objects. While no body is dynamic it does nothing at all.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/contacts.h"

namespace tolvo::physics {

class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    // Returns the solid contacts.
    std::vector<Contact> Step();

private:
    class Simulation;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace tolvo::physics
