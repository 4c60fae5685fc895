// The ways in which an animal offers a part of itself to a camera that looks along +z, with its face turned to that
// camera too. They are worked out from the anatomy, so they suit every species.
#pragma once

#include "art/creatures/creature.h"

namespace tolvo::scenes {

enum class Offered {
    Flank,      // Standing, with its head to the right of the screen.
    Side,       // The same, with the middle of the body and not the haunch.
    Belly,      // Sitting, with its arms out of the way.
    LegToLeft,  // Sitting, with a foreleg held out to that side of the screen.
    LegToRight,

    Sole,   // Sitting, with a foreleg held out at the camera.
    Neck,   // Standing tall.
    Mouth,  // Wide open.
};

// In world space, for the animal at its natural size.
struct Posed {
    Vec3 wound;
    art::Ball head;
    std::optional<Vec3> headPose;  // Empty where the head has to keep still.
    art::Ball limb;
    Vec3 limbAxis = kUp;
    float limbLength = 0;  // From `limb` to the sole, the lip or the top of the head.
    float cameraPitch = 10;
};

art::Motion StanceFor(Offered part);
// The animal must stand at the origin, in that stance.
Posed Offer(const art::Creature& animal, Offered part);

}  // namespace tolvo::scenes
