// The resting postures of one species. They are found by lowering each limb until it meets the ground, which is
// why a giraffe and a turtle can share their motions and neither floats nor sinks.
#pragma once

#include "art/creatures/posture.h"

namespace tolvo::art {

struct Stances {
    explicit Stances(const Skeleton& skeleton);

    Posture sitting;
    Posture asleep;
    Posture onSide;
    Posture onBack;
};

}  // namespace tolvo::art
