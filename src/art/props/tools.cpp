/*
 * Models the hand tools from extruded outlines, tubes along splines and simple solids. `Chainsaw`
 * and `ChainsawTeeth` share the measures below, so the teeth fit the bar only while both derive
 * from `kChainsawBar`. The teeth and the drill bit are built in the same coordinates as their
 * tools, so they can be moved separately without an offset. No call keeps state; an animated chain
 * comes from asking for teeth at successive values of `advance`.
 */
#include "art/props/tools.h"

#include "art/props/prop.h"

namespace tolvo::art {
namespace {

using namespace paint;

// The path of the chain's teeth, slightly inside the bar's outer size: a radius of 0.085 round the
// nose, whose centre is at x = 0.415, and straight runs of 0.915 that reach back to x = -0.5.
constexpr float kNoseRadius = kChainsawBar.y / 2 - 0.025f;
constexpr float kStraight = kChainsawBar.x - kNoseRadius;
constexpr float kNoseX = kChainsawBar.x / 2 - kNoseRadius;

// The outline goes down the rear edge and then round the nose from bottom to top. The rear edge at
// -0.6 lies inside the engine, whose front is near -0.5, so the square end is hidden.
Shape Bar(float radius, float thickness) {
    std::vector<Vec2> outline{{-0.6f, radius}, {-0.6f, -radius}};
    for (const Vec3& point : Arc(radius, -90, 90, 8)) outline.emplace_back(point.x + kNoseX, point.y);
    return Extrude(outline, thickness);
}

}  // namespace

Shape Chainsaw(Color housing) {
    // Each layer is thicker than the one before, from 0.026 to 0.05, so that it shows on both
    // faces. The dark plate is the thinnest but the widest, and so is seen only as a rim.
    const Shape bar = Bar(kNoseRadius + 0.008f, 0.026f).Paint(kRubber) +
                      Bar(kNoseRadius - 0.016f, 0.04f).Paint(kSteel) +
                      Box({0.42f, 0.04f, 0.046f}).Paint(housing).At(-0.1f, 0, 0) +
                      Cylinder(0.022f, 0.05f, 0, 8).Paint(kIron).AlongZ().At(kNoseX, 0, 0);
    const Shape starter =
        Cylinder(0.12f, 0.36f, 0.02f).Paint(kRubber) + Cylinder(0.06f, 0.385f, 0.01f, 10).Paint(kSteel);
    const Shape engine = Box({0.54f, 0.34f, 0.32f}, 0.08f, 2).Paint(housing).At(0, 0.03f, 0) +
                         Box({0.36f, 0.14f, 0.25f}, 0.05f, 2).Paint(kCream).At(-0.03f, 0.21f, 0) +
                         Box({0.56f, 0.07f, 0.28f}, 0.02f).Paint(kRubber).At(-0.02f, -0.15f, 0) +
                         starter.AlongZ().At(-0.04f, 0.02f, 0);
    const Shape rearHandle =
        Tube(Spline(
                 {{-0.2f, 0.17f, 0}, {-0.44f, 0.12f, 0}, {-0.55f, -0.07f, 0}, {-0.46f, -0.14f, 0}, {-0.2f, -0.14f, 0}},
                 3),
             0.042f)
            .Paint(housing);
    const Shape hoop = Tube(Spline({{0.08f, -0.12f, -0.19f},
                                    {0.13f, 0.28f, -0.21f},
                                    {0.15f, 0.41f, 0},
                                    {0.13f, 0.28f, 0.21f},
                                    {0.08f, -0.12f, 0.19f}},
                                   3),
                            0.032f)
                           .Paint(kRubber);
    const Shape guard = Box({0.04f, 0.24f, 0.22f}, 0.018f).Paint(kRubber).Turned(0, 0, -18).At(0.28f, 0.26f, 0);
    // The engine and its handles are drawn around the engine's own middle, and moved behind the
    // bar together.
    return bar + (engine + rearHandle + hoop + guard).At(-0.76f, 0, 0);
}

// Spreads 24 teeth evenly over a loop of 2 * 0.915 + 0.267 = 2.097, about 0.087 apart. Raising
// `advance` from 0 to 1 brings each tooth to the place of the next, so the motion can repeat from
// 0. The last tooth leaves the lower run as the first starts the upper one, both at x = -0.5 where
// the engine begins.
Shape ChainsawTeeth(float advance) {
    constexpr int kCount = 24;
    constexpr float kAroundNose = kPi * kNoseRadius;
    const Shape tooth = Extrude({{-0.034f, 0}, {0.03f, 0}, {0.024f, 0.045f}}, 0.03f).Paint(kIron);
    Shape teeth;
    for (int i = 0; i < kCount; ++i) {
        // Measured from where the chain's top run meets the nose.
        const float along = (i + advance) / kCount * (2 * kStraight + kAroundNose) - kStraight;
        // Zero all the way round the nose, and negative on both straight runs. An `along` of -0.5
        // gives -0.5 on top; 0.467 is 0.2 past the end of the nose and gives -0.2 underneath.
        const float x = std::min(along, 0.f) - std::max(along - kAroundNose, 0.f);
        // The tooth is raised by the radius before it is turned, so the turn swings it round the
        // nose's centre. Halfway round it has turned by -90 degrees and points forward.
        teeth += tooth.At(0, kNoseRadius, 0).Turned(0, 0, -180 * Clamp01(along / kAroundNose)).At(kNoseX + x, 0, 0);
    }
    return teeth;
}

Shape PowerDrill(Color housing) {
    // The chuck begins at y = 0.34 and the bit ends at 0.36, so the bit sits a little way inside
    // it.
    const Shape chuck = Cone(0.04f, 0.075f, 0.1f).Paint(kSteel).At(0, 0.39f, 0) +
                        Cylinder(0.088f, 0.11f, 0.02f).Paint(kRubber).At(0, 0.48f, 0);
    const Shape motor = Cylinder(0.125f, 0.44f, 0.06f).Paint(housing).At(0, 0.74f, 0) +
                        Cylinder(0.105f, 0.08f, 0.03f).Paint(kRubber).At(0, 0.97f, 0) +
                        Box({0.11f, 0.02f, 0.255f}).Paint(kRubber).At(0, 0.78f, 0).Repeated(3, {0, 0.045f, 0});
    const Shape grip = Box({0.4f, 0.15f, 0.14f}, 0.05f, 2).Paint(kRubber).At(0.2f, 0, 0) +
                       Box({0.09f, 0.08f, 0.06f}, 0.02f).Paint(kRed).At(0.15f, -0.1f, 0) +
                       Box({0.13f, 0.31f, 0.2f}, 0.035f).Paint(housing).At(0.42f, -0.04f, 0);
    // The grip is drawn level from the origin, then tilted by 10 degrees and moved up to the
    // motor.
    return chuck + motor + grip.Turned(0, 0, 10).At(0.04f, 0.79f, 0);
}

Shape DrillBit() {
    return Cone(0, 0.034f, 0.05f, 8).Paint(kIron).At(0, 0.025f, 0) +
           Rod({0, 0.05f, 0}, {0, 0.36f, 0}, 0.02f).Paint(kIron) +
           Tube(Helix(0.02f, 0.26f, 4, 8), 0.016f, 5).Paint(kSteel).At(0, 0.05f, 0);
}

Shape FellingAxe() {
    const std::vector<Vec3> spine = Spline({{-0.02f, -0.06f, 0}, {0.02f, 0.25f, 0}, {-0.015f, 0.6f, 0}, {0, 1.13f, 0}});
    // The rubber reuses the first five points of the spine, so it follows the haft's bend. The
    // spline has to yield at least that many.
    const Shape haft =
        Tube(spine, 0.042f).Paint(kWood) + Tube({spine.begin(), spine.begin() + 5}, 0.052f).Paint(kRubber);
    // Thins the head towards its edge: full thickness at x = 0, 56 percent at 0.19 and 12 percent
    // at 0.38.
    const auto wedge = [](Vec3 p) { return Vec3(p.x, p.y, p.z * Lerp(1, 0.12f, p.x / 0.38f)); };
    const Shape head = Extrude({{-0.13f, -0.08f},
                                {0.08f, -0.08f},
                                {0.26f, -0.16f},
                                {0.285f, 0},
                                {0.26f, 0.13f},
                                {0.08f, 0.085f},
                                {-0.13f, 0.085f}},
                               0.13f, 0.012f)
                           .Paint(kRed) +
                       Extrude({{0.25f, -0.155f},
                                {0.33f, -0.21f},
                                {0.375f, -0.1f},
                                {0.385f, 0},
                                {0.375f, 0.08f},
                                {0.34f, 0.17f},
                                {0.25f, 0.125f},
                                {0.275f, 0}},
                               0.135f)
                           .Paint(kSteel);
    // Only the head is warped, before the haft is joined to it, so the haft keeps its round
    // section.
    return haft + head.Warped(wedge).At(0, 1, 0);
}

}  // namespace tolvo::art
