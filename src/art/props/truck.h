// The rescue service's flatbed truck, and the wheel that all vehicles share.
// The truck stands on its origin and drives towards +z; it is 2.3 units wide and its cab 2.6 tall.
#pragma once

#include "art/props/prop.h"

namespace tolvo::art {

// Centred on the origin, with its axle along x.
Shape Wheel(float radius, float width, Color hub = paint::kCream);

struct TruckPlan {
    Color color = paint::kOrange;
    float bedLength = 3.2f;  // The bed runs back from z = 0, and the cab 2.4 forward.
    bool sideboards = true;
};

struct TruckParts {
    Node root;
    Node bed;                  // The middle of the loading surface: put cargo or a boom under it.
    std::vector<Node> wheels;  // Front left, front right, then the rear pairs. They roll about their x.
};

TruckParts Truck(Place place, const TruckPlan& plan = {});

}  // namespace tolvo::art
