// The vet's instruments, for a close-up that shows 200 pixels to the unit. Each lies in the xy plane to be seen from
// -z, with the end that does the work at the origin and the rest reaching along +x, unless it says otherwise.
#pragma once

#include "art/shapes/shape.h"
#include "platform/animation/clip.h"
#include "platform/scene/node.h"

namespace tolvo::art {

// A tool of two like halves on a hinge.
struct Jaws {
    // A track for a clip: the degrees by which each half stands open.
    Clip& Animate(Clip& clip, const std::vector<Key<float>>& opening) const;

    Node root;
    Node upper;
    Node lower;
    float sense = 1;
};

Jaws BoltCutters(Place place);
Jaws Pliers(Place place);
Jaws Tweezers(Place place);

// The liquid is one unit of scale long when full, and the plunger is pushed home by `kSyringeStroke`.
inline constexpr float kSyringeStroke = 0.46f;
struct Syringe {
    Node root;
    Node liquid;
    Node plunger;
};
Syringe MakeSyringe(Place place);

Shape Scalpel();
Shape SutureNeedle();
Shape SuctionNozzle();
// White where a texture should colour it.
Shape DentalDrill();
Shape HoofPick();
// Its origin is the end of the handle, and its head lies `kMalletReach` along -x.
inline constexpr float kMalletReach = 1.05f;
inline constexpr float kMalletFace = 0.3f;  // From the middle of the head down to where it strikes.
Shape Mallet();
// Upright, with its nozzle at the origin pointing along -x.
Shape SprayCan();
// Its axis is z.
Shape BandageRoll(float width);
// Upright, one unit long, and the paper that backs it, hanging down from the origin.
Shape Plaster();
Shape PlasterBacking(float length);
// Open at the top, and one unit from its middle to its rim.
Shape Horseshoe();
// Standing on y = 0.
Shape KidneyDish();
Shape FirstAidKit();
// A round cushioned seat for the patient.
Shape Pouffe(float radius, float height);

}  // namespace tolvo::art
