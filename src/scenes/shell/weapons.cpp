/*
 * Builds three pieces of gear out of simple solids joined with +. Each builder adds its own parts
 * to the shared stock and hands the sum to Prop, so a change to Stock shows on all three. Lengths
 * run along z, with the butt near -0.5 and the front near +0.5. Pipes that meet end to end overlap
 * a little, so that no gap shows at the joint.
 */
#include "scenes/shell/weapons.h"

#include "art/props/prop.h"

namespace tolvo::scenes {
namespace {

using namespace art;

// Butt, grip and trigger guard, behind the origin.
Shape Stock(Color color) {
    const std::vector<Vec2> outline = {{-0.48f, 0.03f},  {-0.2f, 0.03f},   {0.2f, 0.03f},
                                       {0.2f, -0.04f},   {-0.13f, -0.05f}, {-0.17f, -0.18f},
                                       {-0.25f, -0.17f}, {-0.24f, -0.07f}, {-0.48f, -0.16f}};
    // The outline has its length on x, and the quarter turn about y lays it along z: the butt edge
    // at x = -0.48 lands at z = -0.48, inside the rubber pad.
    return Extrude(RoundCorners(outline, 0.02f), 0.07f, 0.015f).Turned(0, -90, 0).Paint(color) +
           Box({0.08f, 0.21f, 0.035f}, 0.014f).Paint(paint::kRubber).At(0, -0.063f, -0.485f) +
           Torus(0.042f, 0.008f).AlongX().Paint(paint::kIron).At(0, -0.07f, -0.09f);
}

// Takes the two ends on z, `from` below `to`: 0.1 and 0.46 give a cylinder 0.36 long, centred on
// 0.28.
Shape Pipe(float radius, float from, float to, float height, Color color) {
    return Cylinder(radius, to - from, radius / 4).AlongZ().Paint(color).At(0, height, (from + to) / 2);
}

}  // namespace

Node RangerRifle(Place place) {
    const Shape scope =
        Pipe(0.03f, -0.2f, 0.06f, 0.14f, paint::kIron) + Pipe(0.048f, 0.04f, 0.13f, 0.14f, paint::kTeal) +
        Pipe(0.04f, -0.23f, -0.17f, 0.14f, paint::kTeal) + Pipe(0.029f, -0.234f, -0.22f, 0.14f, paint::kGlass) +
        Pipe(0.038f, 0.12f, 0.135f, 0.14f, paint::kGlass) +
        Box({0.03f, 0.07f, 0.03f}).Paint(paint::kIron).At(0, 0.09f, -0.12f).Repeated(2, {0, 0, 0.12f});
    const Shape barrel = Pipe(0.042f, -0.2f, 0.12f, 0.04f, paint::kYellow) +
                         Pipe(0.024f, 0.1f, 0.46f, 0.045f, paint::kSteel) +
                         Pipe(0.037f, 0.41f, 0.5f, 0.045f, paint::kOrange);
    return Prop(place, "RangerRifle", Stock(paint::kDarkWood) + barrel + scope, Glossy());
}

Node NetLauncher(Place place) {
    // Four splayed barrels hold the weights, and the net is strung between them like a web.
    constexpr float kHeight = 0.06f;
    constexpr Vec3 kBreech{0.02f, 0.02f, 0.16f};
    constexpr Vec3 kMuzzle{0.15f, 0.15f, 0.44f};
    const auto onBarrel = [&](float share) { return Lerp(kBreech, kMuzzle, share); };
    // Midway between two neighbouring barrels, where x is 0. The factor 0.86 lets the net sag
    // towards the axis: level with the muzzle it would run at 0.129, not 0.15.
    const auto between = [&](float share) { return onBarrel(share) * Vec3(0, 0.86f, 1); };
    Shape web = Rod(between(0.1f), between(0.95f), 0.005f, 4);
    // Mirroring carries the thread on to the barrel across x = 0. The rod above already lies on x
    // = 0 and needs no mirror.
    for (const float share : {0.35f, 0.55f, 0.75f, 0.95f}) {
        web += Rod(onBarrel(share), between(share), 0.005f, 4).MirroredX();
    }
    const Shape quarter = web.Paint(paint::kCream) + Rod(kBreech, kMuzzle, 0.012f).Paint(paint::kIron) +
                          Sphere(0.032f, 10).Paint(paint::kOrange).At(kMuzzle);
    const Shape body = Pipe(0.05f, -0.22f, 0.14f, kHeight, paint::kTeal) +
                       Pipe(0.062f, 0.11f, 0.19f, kHeight, paint::kYellow) +
                       Pipe(0.056f, -0.14f, -0.1f, kHeight, paint::kYellow) +
                       Capsule(0.032f, 0.2f, 10).AlongZ().Paint(paint::kRed).At(0, kHeight + 0.072f, -0.04f);
    // The copies turn about the z axis through the origin, so they are made before the lift to the
    // body's height; lifted first, they would circle the wrong axis.
    return Prop(place, "NetLauncher", Stock(paint::kDarkWood) + body + quarter.Around(4, kForward).At(0, kHeight, 0),
                Glossy());
}

Node DartBow(Place place) {
    constexpr Vec3 kTip{0.36f, 0.04f, 0.16f};
    const Shape limbs =
        (TaperedTube(Spline({{0, 0.02f, 0.34f}, {0.2f, 0.03f, 0.3f}, kTip}), 0.034f, 0.018f).Paint(paint::kRed) +
         Sphere(0.032f, 8).Paint(paint::kYellow).At(kTip) + Rod(kTip, {0, 0.05f, -0.1f}, 0.006f).Paint(paint::kCream))
            .MirroredX();
    const Shape dart = Pipe(0.026f, 0.05f, 0.36f, 0.065f, paint::kGlass) +
                       Pipe(0.007f, 0.35f, 0.5f, 0.065f, paint::kSteel) +
                       Cone(0.055f, 0.015f, 0.15f).AlongZ().Paint(paint::kPink).At(0, 0.07f, -0.02f);
    const Shape rail = Box({0.075f, 0.07f, 0.24f}, 0.02f).Paint(paint::kYellow).At(0, 0, 0.27f);
    // The roll is about z, so the bow tilts but still points along +z.
    return Prop(place, "DartBow", (Stock(paint::kWood) + rail + limbs + dart).Turned(0, 0, -50), Glossy());
}

}  // namespace tolvo::scenes
