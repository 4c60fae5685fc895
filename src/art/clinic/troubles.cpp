/*
 * Builds wounds, foreign bodies, rings, a trap, a tyre and a mite out of lathed, extruded and
 * tubular pieces. Each function returns a new Shape and keeps nothing between calls. A piece is
 * drawn in whatever plane makes its outline easy to write, and is then turned or moved into the
 * frame that the header promises. Paint that depends on vertex positions goes on before a warp, as
 * in Sore, so that the gradient is stretched along with the shape.
 */
#include "art/clinic/troubles.h"

#include "art/props/prop.h"

namespace tolvo::art {
namespace {

using namespace paint;

// Sets the girth of both the rope and the iron ring. RingSpikes places its cones by a distance of
// its own, so a change here calls for one there.
constexpr float kRingThickness = 0.075f;

// A dome of radius 1 and no height to speak of, with rings enough to follow a curved skin.
Shape Blister(float height) {
    // The rings crowd towards the rim, where the dome is steepest: at radius 0.93 it has already
    // climbed to 0.37 of its height.
    std::vector<Vec2> profile;
    for (const float radius : {1.f, 0.93f, 0.78f, 0.62f, 0.45f, 0.22f, 0.f}) {
        profile.emplace_back(radius, height * std::sqrt(1 - radius * radius));
    }
    // The profile is spun about y, so the dome has to be tipped over to rise towards -z.
    return Lathe(profile, 24).Turned(-90, 0, 0);
}

// `from` and `to` are distances from the z axis in the shape's present size, which for a Blister
// means fractions of its radius.
Shape PaintOutwards(const Shape& blister, Color middle, Color edge, float from, float to) {
    return blister.PaintBy(
        [=](const Vertex& v) { return Lerp(middle, edge, SmoothStep(from, to, Length(Vec2(v.position)))); });
}

}  // namespace

Shape Sore(float radius, int seed) {
    // The seed, in radians, only turns the outline round, so different seeds give the same shape
    // at different angles. The waves have whole frequencies, 3 and 5, so the outline closes where
    // atan2 jumps from pi to -pi. The reach stays within a tenth of `radius`, and z is left alone,
    // so a wide sore is no higher than a small one.
    const auto wavy = [=](Vec3 p) {
        const float angle = std::atan2(p.y, p.x) + static_cast<float>(seed);
        const float reach = radius * (1 + 0.06f * std::sin(3 * angle) + 0.04f * std::sin(5 * angle + 1));
        return Vec3(Vec2(p) * reach, p.z);
    };
    return PaintOutwards(Blister(0.035f), kSoreMiddle, kSoreEdge, 0.3f, 0.9f).Warped(wavy);
}

Shape Incision(float length, float width, float opening) {
    // The zigzag of a tear in a soft toy, in one flat colour.
    constexpr int kTeeth = 10;
    // Even when closed the cut keeps a half width of 0.012, so that it can still be seen.
    const float halfWidth = Lerp(0.012f, width / 2, opening);
    Shape cut;
    const auto edge = [=](int tooth, float side) {
        const bool end = tooth == 0 || tooth == kTeeth;
        // Both sides shift by the same amount, so the cut zigzags without changing width. With a
        // half width of 0.1, tooth 1 spans -0.13 to 0.07 and tooth 2 spans -0.07 to 0.13. The two
        // ends skip the shift and close almost to a point.
        const float zig = (tooth % 2 == 0 ? 0.3f : -0.3f) * halfWidth;
        return Vec3(end ? side * 0.004f : side * halfWidth + zig, length * (tooth / float{kTeeth} - 0.5f), 0);
    };
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Bends a flat panel, whose corners lie at -1 and 1, to fill the space between two
        // neighbouring teeth. The next panel starts from the same edge, so no gap opens between
        // them.
        cut += Panel(Vec2(2)).Warped([=](Vec3 p) {
            return Lerp(Lerp(edge(tooth, -1), edge(tooth, 1), (p.x + 1) / 2),
                        Lerp(edge(tooth + 1, -1), edge(tooth + 1, 1), (p.x + 1) / 2), (p.y + 1) / 2);
        });
    }
    return cut.Paint(Rgb(0xFF6F61));
}

Shape Thorn() {
    constexpr Color kBramble = Rgb(0x5E3A22);
    const auto ripening = [](const Vertex& v) {
        // Darkest at the skin, z = 0, and reddest 0.45 out from it.
        return Lerp(Rgb(0x3A1A24), Rgb(0x9C3A3A), InverseLerp(0, -0.45f, v.position.z));
    };
    const Shape spine = TaperedTube(Spline({{0, -0.03f, 0.28f}, {0, 0.015f, -0.1f}, {0, 0, -0.5f}}), 0.006f, 0.08f, 10)
                            .PaintBy(ripening);
    const Shape twig = Tube(Spline({{0, -0.34f, -0.1f}, {0, -0.15f, -0.01f}, {0, 0.1f, 0}, {0, 0.34f, -0.13f}}), 0.048f)
                           .Paint(kBramble);
    const Shape prickle = Cone(0.036f, 0, 0.17f, 6).Paint(Rgb(0x9C3A3A)).At(0, 0.1f, 0);
    const Shape prickles =
        prickle.Turned(65, 0, 0).At(0, 0.22f, -0.05f) + prickle.Turned(115, 0, 0).At(0, -0.22f, -0.04f);
    const Shape leaf = Ellipsoid({0.02f, 0.14f, 0.08f}, 8).Paint(kYellow, kLeaf).Turned(-40, 0, 0).At(0, 0.43f, -0.21f);
    // The twig and all that grows on it are modelled about the origin, then moved to the outer end
    // of the spine.
    return spine + (twig + prickles + leaf).At(0, 0, -0.5f);
}

Shape Splinter() {
    const Shape sliver = Extrude({{0.3f, 0},
                                  {-0.2f, 0.08f},
                                  {-0.66f, 0.1f},
                                  {-0.52f, 0.03f},
                                  {-0.72f, -0.01f},
                                  {-0.55f, -0.04f},
                                  {-0.62f, -0.1f},
                                  {-0.15f, -0.07f}},
                                 0.09f, 0.015f);
    // Drawn with its point along +x, then turned so that the point faces +z, into the skin. The
    // dark streak is a box deeper than the sliver, so that it shows on both faces.
    return (sliver.Paint(kDarkWood, kYellow) + Box({0.5f, 0.014f, 0.1f}).Paint(kDarkWood).At(-0.25f, 0.005f, 0))
        .Turned(0, -90, 0);
}

Shape Stick() {
    const Shape shaft = Tube(Spline({{0, 0, 0.05f}, {0, 0.015f, -0.25f}, {0, 0, -0.62f}}), 0.07f, 10) +
                        TaperedTube({{0, 0, -0.16f}, {0, 0.14f, -0.28f}, {0, 0.22f, -0.3f}}, 0.04f, 0.025f);
    // The cone is as wide as the shaft and begins where that ends, at z = 0.05. The thin disc caps
    // the sawn end.
    const Shape ends =
        Cone(0.07f, 0, 0.26f, 10).AlongZ().At(0, 0, 0.18f) + Cylinder(0.055f, 0.02f).AlongZ().At(0, 0, -0.62f);
    const Shape leaf = Ellipsoid({0.02f, 0.13f, 0.075f}, 8).Paint(kLeaf).At(0, 0.32f, -0.31f);
    return shaft.Paint(kBark) + ends.Paint(kCutWood) + leaf;
}

Shape GlassShard() {
    const Shape pane =
        Extrude({{0.3f, 0}, {-0.3f, 0.2f}, {-0.48f, 0.1f}, {-0.62f, -0.02f}, {-0.4f, -0.17f}}, 0.06f, 0.022f);
    // Slightly deeper than the pane, so that the glints show through both of its faces.
    const Shape glint = Box({0.3f, 0.022f, 0.066f}).Turned(0, 0, -14).At(-0.2f, 0.07f, 0) +
                        Box({0.14f, 0.016f, 0.066f}).At(-0.3f, 0.01f, 0);
    return (pane.Paint(Rgb(0x23B5D8), Rgb(0x9CF3F0)).Faceted() + glint).Turned(0, -90, 0);
}

Shape FishHook() {
    const Shape wire = Tube(Spline({{0, 0, -0.52f},
                                    {0, 0, -0.24f},
                                    {0, 0.01f, -0.07f},
                                    {0, 0.12f, 0.02f},
                                    {0, 0.24f, -0.07f},
                                    {0, 0.25f, -0.19f}}),
                            0.04f);
    // Carries on from the end of the wire and points back out along -z, as the bend is the part
    // that lies in the skin.
    const Shape barb = Cone(0.065f, 0, 0.18f, 8).Turned(-90, 0, 0).At(0, 0.25f, -0.27f);
    const Shape eye = Torus(0.07f, 0.026f, 14, 6).AlongX().At(0, 0, -0.58f);
    const Shape lure = Ellipsoid({0.03f, 0.16f, 0.07f}, 10).Paint(kRed, kYellow).At(0, -0.22f, -0.58f);
    return (wire + barb + eye).Paint(kIron) + lure;
}

Shape RopeRingHalf(float radius) {
    constexpr int kStrands = 3;
    constexpr int kSteps = 32;
    // A whole number of twists brings each strand back to its starting phase at 180 degrees, so a
    // second half turned by 180 continues the same colours. A radius of 0.5 gives 3 twists. The
    // steps do not grow with the radius, so a much larger ring would get coarser strands.
    const float twists = std::round(radius * 6);
    Shape rope;
    for (int strand = 0; strand < kStrands; ++strand) {
        std::vector<Vec3> path;
        for (int step = 0; step <= kSteps; ++step) {
            const float along = static_cast<float>(step) / kSteps;
            const float twist = kTau * (along * twists + static_cast<float>(strand) / kStrands);
            const float reach = radius + kRingThickness * 0.6f * std::cos(twist);
            path.emplace_back(reach * std::cos(along * kPi), reach * std::sin(along * kPi),
                              kRingThickness * 0.6f * std::sin(twist));
        }
        rope += Tube(path, kRingThickness * 0.68f, 7)
                    .Paint(strand == 0   ? Rgb(0x1F66CC)
                           : strand == 1 ? Rgb(0x86CBFF)
                                         : Rgb(0x3C95F2));
    }
    return rope;
}

Shape IronRingHalf(float radius) {
    // Stretched along z, the round tube becomes a flat band.
    return Tube(Arc(radius, 0, 180, 14), kRingThickness * 0.8f, 10).Scaled(1, 1, 1.9f).Paint(kSteel.Shaded(0.8f));
}

Shape RingSpikes(float radius) {
    Shape spikes;
    // The arc has radius 1, so its points serve as directions: they turn each spike outwards and
    // also place it.
    for (const Vec3& out : Arc(1, 22, 158, 3)) {
        spikes +=
            Cone(0.06f, 0, 0.2f, 8).Paint(kSteel, kWhite).Turned(FromToRotation(kUp, out)).At(out * (radius + 0.13f));
    }
    return spikes;
}

Shape TrapJaw(float radius, float side) {
    Shape jaw = Tube(Arc(radius, 0, 180, 16), 0.045f).Scaled(1, 1, 1.5f).Paint(kIron.Shaded(1.2f));
    for (const Vec3& out : Arc(1, 28, 152, 6)) {
        // The tooth is drawn pointing up and tipped to point along +z. The turn towards `out` is
        // about z, so it keeps that direction.
        const Shape tooth =
            Extrude({{-0.085f, 0}, {0.085f, 0}, {0, 0.2f}}, 0.04f, 0.012f).Paint(kSteel, kWhite).Turned(90, 0, 0);
        jaw += tooth.Turned(FromToRotation(kUp, out)).At(out * radius + kForward * 0.04f);
    }
    // A jaw on the -z side has teeth that face +z. Half a turn about y keeps the arch and reverses
    // the teeth, so that two jaws of opposite `side` bite towards each other.
    return jaw.Turned(0, side > 0 ? 180 : 0, 0);
}

Shape TrapBase(float radius) {
    const Shape hinges =
        (Cylinder(0.13f, 0.14f, 0.03f).Paint(kRed) + Cylinder(0.055f, 0.19f, 0.02f).Paint(kYellow)).AlongX();
    const Shape link = Torus(0.06f, 0.022f, 10, 5).Scaled(1, 1, 1.4f);
    // Alternate links are turned by 90 degrees and lie 0.12 apart, so a pair repeats every 0.24.
    const Shape chain = (link + link.Turned(0, 0, 90).At(0, 0, 0.12f)).Repeated(3, {0, 0, 0.24f}).Paint(kSteel);
    return hinges.At(radius, 0, 0).MirroredX() + Box({2 * radius, 0.08f, 0.16f}, 0.025f).Paint(kIron) +
           chain.At(0, 0, 0.14f);
}

Shape Tyre(float radius) {
    constexpr float kWall = 0.22f;
    constexpr float kHalfWidth = 0.15f;
    const float outer = radius + kWall;
    // The last point repeats the first, which closes the profile so that the wall of the hole is
    // made too.
    const Shape casing = Lathe({{radius, -kHalfWidth * 0.7f},
                                {radius + 0.05f, -kHalfWidth},
                                {outer - 0.05f, -kHalfWidth},
                                {outer, -kHalfWidth * 0.6f},
                                {outer, kHalfWidth * 0.6f},
                                {outer - 0.05f, kHalfWidth},
                                {radius + 0.05f, kHalfWidth},
                                {radius, kHalfWidth * 0.7f},
                                {radius, -kHalfWidth * 0.7f}},
                               24);
    const Shape lug = Box({0.1f, 0.13f, 0.07f}, 0.015f).Turned(0, 0, 20).At(0, 0.07f, outer - 0.005f);
    // The second lug lands on the other shoulder, turned by 9 degrees, about half of the 20
    // between neighbours, so that the two rows are staggered.
    const Shape tread = (lug + lug.Turned(0, 0, 180).Turned(0, 9, 0)).Around(18);
    const Shape stripe =
        Torus(radius + kWall * 0.45f, 0.035f, 24, 4).Repeated(2, {0, 2 * kHalfWidth, 0}).At(0, -kHalfWidth, 0);
    return (casing.Paint(kRubber) + tread.Paint(kIron.Shaded(0.85f)) + stripe.Paint(kYellow)).AlongZ();
}

Shape MiteBody() {
    constexpr Color kShell = Rgb(0x8A3FD1);
    const Shape back =
        Ellipsoid({0.095f, 0.11f, 0.07f}, 12).Paint(kShell.Shaded(0.8f), kShell.Shaded(1.2f)).At(0, -0.02f, -0.04f);
    const Shape spots = Sphere(0.024f, 6).Paint(kYellow).At(0.038f, -0.045f, -0.086f).MirroredX();
    const Shape head = Sphere(0.058f, 8).Paint(Rgb(0x4B2378)).At(0, 0.085f, -0.04f);
    // The pupil sits a little inwards and stands just proud of the eyeball towards the viewer. Eye
    // and pupil are mirrored together.
    const Shape eye =
        Sphere(0.034f, 8).At(0.032f, 0.1f, -0.085f) + Sphere(0.017f, 6).Paint(kRubber).At(0.028f, 0.1f, -0.11f);
    return back + spots + head + eye.MirroredX();
}

Shape MiteLegs() {
    Shape legs;
    // The legs turn about the same origin as the body, so the two shapes fit when placed alike.
    // Three leans, mirrored, make six legs.
    for (const float lean : {-40.f, -5.f, 30.f}) {
        legs += Tube({{0.05f, 0, -0.03f}, {0.125f, 0.012f, -0.06f}, {0.165f, -0.02f, 0}}, 0.013f, 4).Turned(0, 0, lean);
    }
    return legs.Paint(Rgb(0x3A1B5C)).MirroredX();
}

}  // namespace tolvo::art
