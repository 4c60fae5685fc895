/*
 * Models the clinic's tools and furniture by placing, painting and adding up simple solids. Tools
 * with moving parts are built as nodes, so that an animation can turn or shift the parts; the rest
 * are returned as a single shape for the caller to place. Long tools lie along x, and details
 * meant to be seen, such as crosses and scale marks, sit on the side of negative z. Parts that
 * meet are made to overlap or to differ slightly in size, so that no two faces share a plane and
 * flicker.
 */
#include "art/clinic/instruments.h"

#include "art/props/prop.h"

namespace tolvo::art {
namespace {

using namespace paint;

constexpr Color kChrome = Rgb(0xE9EFF6);
constexpr Color kMint = Rgb(0x4FE0B0);

// A round piece from `from` to `to` along x.
Shape Sleeve(float from, float to, float radius, float bevel = 0.012f) {
    // Centred on the middle of the span: 0.5 to 1.0 gives a length of 0.5 at x = 0.75. `to` must
    // be the greater.
    return Cylinder(radius, to - from, bevel).AlongX().At((from + to) / 2, 0, 0);
}

Shape Taper(float from, float to, float fromRadius, float toRadius) {
    return Cone(fromRadius, toRadius, to - from).AlongX().At((from + to) / 2, 0, 0);
}

Shape Plate(const std::vector<Vec2>& outline, float depth, float rounding = 0.03f) {
    // The bevel is 0.3 of the depth up to a limit: a depth of 0.05 gets 0.015, but 0.09 gets 0.018
    // instead of 0.027.
    return Extrude(RoundCorners(outline, rounding), depth, std::min(depth * 0.3f, 0.018f));
}

Shape Bolt(float radius, float length) {
    // Runs along z, through the flat of a tool. It must be longer than the plate is deep for its
    // ends to show on both faces.
    return Cylinder(radius, length, radius * 0.3f, 10).AlongZ();
}

Shape Grip(Vec3 from, Vec3 to, float radius) {
    const Quat along = FromToRotation(kUp, to - from);
    // The length takes in the round ends, so adding two radii puts their centres on `from` and
    // `to`. The two points must differ, or there is no direction to turn to.
    return Capsule(radius, Distance(from, to) + 2 * radius, 12).Turned(along).At((from + to) / 2.f);
}

// `half` is modelled around its hinge, with the jaw above the x axis.
Jaws Hinged(Place place, std::string name, const Shape& half, float hingeX, float sense) {
    const Node root = Create(place, std::move(name));
    const MeshPtr upper = half;
    // Half a turn about x flips y and z but keeps x, so one model serves for both halves. A part
    // set a little to one side in z ends up on the other side in the lower half.
    const MeshPtr lower = half.Turned(180, 0, 0);
    // The halves are modelled around the hinge and their nodes stand on it, so turning a node
    // swings its half about the hinge.
    return {root, Prop(root, "Upper", upper, Glossy()).At({hingeX, 0, 0}),
            Prop(root, "Lower", lower, Glossy()).At({hingeX, 0, 0}), sense};
}

}  // namespace

Clip& Jaws::Animate(Clip& clip, const std::vector<Key<float>>& opening) const {
    // The halves turn by equal and opposite angles about z. With a sense of 1, a key of 20 turns
    // the upper by -20 and the lower by 20, and the jaws, which point to negative x, stand 40
    // degrees further apart. A sense of -1 would swap the directions.
    for (const auto& [half, turn] : {std::pair{upper, -sense}, std::pair{lower, sense}}) {
        std::vector<Key<Vec3>> keys;
        // Time and easing are copied unchanged, which keeps the two halves in step.
        for (const Key<float>& key : opening) keys.push_back({key.time, {0, 0, key.value * turn}, key.ease});
        clip.Rotation(half, keys);
    }
    return clip;
}

// The upper jaw's handle runs below the axis, since the halves cross at the hinge; so the handles
// part as the jaws open. With the hinge at 0.26 the blades' tips come to x = -0.15.
Jaws BoltCutters(Place place) {
    const Shape jaw =
        Plate({{-0.4f, 0.02f}, {-0.3f, 0.15f}, {-0.04f, 0.19f}, {0.14f, 0.08f}, {0.12f, 0.0f}, {-0.1f, 0.03f}}, 0.09f,
              0.04f)
            .Paint(kIron, kIron.Shaded(1.35f));
    // Deeper than the jaw by 0.01, so the bright edge stands out by 0.005 on both faces.
    const Shape edge = Extrude({{-0.41f, 0.002f}, {-0.37f, 0.06f}, {-0.08f, 0.07f}, {-0.05f, 0.002f}}, 0.1f, 0.012f);
    const Shape link = Plate({{0.0f, 0.07f}, {0.36f, -0.03f}, {0.36f, -0.15f}, {0.0f, -0.08f}}, 0.08f, 0.05f);
    const Vec3 neck{0.3f, -0.085f, 0};
    const Vec3 wrist{0.72f, -0.12f, 0};
    const Vec3 end{1.12f, -0.17f, 0};
    const Shape handle = Rod(neck, wrist, 0.046f, 12).Paint(kRed) + Grip(wrist, end, 0.068f).Paint(kRubber) +
                         Sleeve(-0.025f, 0.025f, 0.088f).Paint(kYellow).Turned(0, 0, -7).At(wrist - Vec3(0.03f, 0, 0));
    const Shape bolts = Bolt(0.06f, 0.17f).Paint(kYellow) + Bolt(0.032f, 0.12f).Paint(kChrome).At(-0.13f, 0.12f, 0) +
                        Bolt(0.03f, 0.15f).Paint(kChrome).At(0.27f, -0.075f, 0);
    // The link is shifted by -0.02 in z, and by the half turn to 0.02 in the lower half, so the
    // two links do not coincide where they cross.
    return Hinged(place, "BoltCutters", jaw + edge.Paint(kChrome) + link.Paint(kRed).At(0, 0, -0.02f) + handle + bolts,
                  0.26f, 1);
}

Jaws Pliers(Place place) {
    const Shape jaw = Plate(
        {{-0.42f, 0.012f}, {-0.4f, 0.06f}, {-0.1f, 0.15f}, {0.1f, 0.08f}, {0.06f, -0.02f}, {-0.12f, 0.012f}}, 0.1f);
    const Shape neck = Rod({0, 0, 0}, {0.26f, -0.11f, 0}, 0.045f);
    // The ball at the last point of the curve has the tube's radius and rounds off its end.
    const Shape grip =
        Tube(Spline({{0.22f, -0.1f, 0}, {0.45f, -0.16f, 0}, {0.7f, -0.15f, 0}, {0.86f, -0.11f, 0}}), 0.062f, 10) +
        Sphere(0.062f, 10).At(0.86f, -0.11f, 0);
    const Shape hub = Bolt(0.115f, 0.12f).Paint(kSteel) + Bolt(0.045f, 0.15f).Paint(kIron);
    return Hinged(place, "Pliers", (jaw + neck).Paint(kSteel) + grip.Paint(kOrange) + hub, 0.34f, 1);
}

// Hinged at the far end, unlike the other two: the arms reach 1.12 from the hinge without crossing
// it, which puts their tips at x = -0.04. The cap covers the place where they join.
Jaws Tweezers(Place place) {
    const Shape arm = Plate({{-1.12f, 0.0f},
                             {-1.1f, 0.03f},
                             {-0.72f, 0.13f},
                             {-0.35f, 0.11f},
                             {0.0f, 0.05f},
                             {0.0f, 0.0f},
                             {-0.36f, 0.04f},
                             {-0.72f, 0.06f}},
                            0.08f, 0.012f);
    const Shape pad = Box({0.36f, 0.095f, 0.11f}, 0.04f, 2).Turned(0, 0, -3).At(-0.54f, 0.092f, 0);
    // The ribs drop by 0.004 for each 0.08 along x, which follows the pad's tilt of 3 degrees, and
    // the middle one sits at the pad's centre.
    const Shape ribs = Box({0.022f, 0.075f, 0.125f}, 0.008f).Repeated(3, {0.08f, -0.004f, 0}).At(-0.62f, 0.096f, 0);
    const Shape cap = Box({0.22f, 0.14f, 0.11f}, 0.05f, 2);
    return Hinged(place, "Tweezers", arm.Paint(kSteel.Shaded(0.72f)) + (pad + cap).Paint(kBlue) + ribs.Paint(kGlass),
                  1.08f, 1);
}

Syringe MakeSyringe(Place place) {
    constexpr float kBarrelStart = 0.36f;
    constexpr float kBarrelEnd = 0.96f;
    // At -0.122 the marks lie just outside the barrel, whose radius is 0.12.
    const Shape marks = Box({0.014f, 0.075f, 0.012f}).Repeated(5, {0.095f, 0, 0}).At(0.46f, 0.02f, -0.122f);
    const Shape body = Taper(-0.02f, 0.26f, 0.006f, 0.016f).Paint(kChrome) +
                       Taper(0.22f, kBarrelStart, 0.035f, 0.075f).Paint(kOrange) +
                       Sleeve(kBarrelStart - 0.02f, kBarrelStart + 0.03f, 0.128f).Paint(kCream) +
                       Box({0.055f, 0.46f, 0.27f}, 0.026f, 2).Paint(kCream).At(kBarrelEnd, 0, 0) + marks.Paint(kIron);
    const Node root = Prop(place, "Syringe", body, Glossy());
    // A part of its own because it is translucent, while the body is not.
    Prop(root, "Barrel", Sleeve(kBarrelStart, kBarrelEnd, 0.12f), {.color = kGlass.WithAlpha(0.4f), .gloss = 1});
    // Where the full liquid ends, so the plunger's rubber starts out touching it.
    const float stopper = kBarrelStart + 0.03f + kSyringeStroke;
    const Shape plunger = Sleeve(0, 0.06f, 0.105f).Paint(kRubber) + Sleeve(0.06f, 0.62f, 0.042f).Paint(kCream) +
                          Sleeve(0.6f, 0.67f, 0.15f, 0.03f).Paint(kBlue);
    // The liquid's mesh begins at its own origin, so scaling it along x shrinks it towards the
    // needle. The plunger's node stands at the root and its offset is in the mesh, so moving the
    // node by -kSyringeStroke along x brings the rubber to where the liquid begins. Both must be
    // driven together to stay in touch.
    return {root,
            Prop(root, "Liquid", Sleeve(0, kSyringeStroke, 0.1f).Paint(kMint), {.emission = kMint.Shaded(0.35f)})
                .At({kBarrelStart + 0.03f, 0, 0}),
            Prop(root, "Plunger", plunger.At(stopper, 0, 0), Glossy())};
}

// The blade's point is the origin. The handle starts at x = 0.4 and the blade runs on to 0.42, so
// no gap shows between them.
Shape Scalpel() {
    const Shape blade = Extrude(
        {{0, 0}, {0.1f, -0.075f}, {0.24f, -0.105f}, {0.4f, -0.085f}, {0.42f, 0.03f}, {0.2f, 0.03f}}, 0.026f, 0.01f);
    const Shape handle = Box({0.8f, 0.14f, 0.08f}, 0.038f, 2).At(0.8f, -0.02f, 0);
    // Larger than the handle by 0.01 in height and depth, so the ribs stand out by 0.005 all
    // round.
    const Shape ribs = Box({0.024f, 0.15f, 0.09f}, 0.01f).Repeated(4, {0.06f, 0, 0}).At(0.52f, -0.02f, 0);
    return blade.Paint(kChrome, kIron.Shaded(1.4f)) + handle.Paint(kTeal) + ribs.Paint(kCream);
}

Shape SutureNeedle() {
    // The arc starts at 180 degrees, which the shift by its radius brings to the origin. The thick
    // end with the eye is there, and the tube thins out towards the point at 40 degrees.
    const Shape curve = TaperedTube(Arc(0.26f, 180, 40), 0.026f, 0.004f).At(0.26f, 0, 0);
    return (curve + Torus(0.035f, 0.013f, 12, 6).AlongZ().At(0, -0.03f, 0)).Paint(kYellow);
}

Shape SuctionNozzle() {
    // The profile runs from the bottom of the cup, out over the rim and back along the outside. Of
    // the listed points only the bottom, at height 0.2, falls within the band that is painted as
    // rubber.
    const Shape mouth =
        Lathe({{0, 0.2f}, {0.13f, 0.02f}, {0.15f, 0}, {0.18f, 0.01f}, {0.18f, 0.05f}, {0.085f, 0.27f}}, 18)
            .PaintBy([](const Vertex& v) { return v.position.y > 0.19f && v.position.y < 0.21f ? kRubber : kYellow; });
    const Shape grip = Sleeve(0.5f, 1.0f, 0.125f, 0.05f).Paint(kBlue) + Sleeve(0.56f, 0.6f, 0.133f).Paint(kCream) +
                       Sphere(0.05f, 10).Paint(kRed).At(0.76f, 0, -0.11f);
    const std::vector<Vec3> run =
        Spline({{0.98f, 0, 0}, {1.4f, -0.04f, 0}, {2, -0.3f, 0}, {3.4f, -0.7f, 0}, {6, -0.8f, 0}}, 6);
    Shape hose = Tube(run, 0.075f).Paint(kCream);
    // Starts at 1 because the hose's first point is hidden in the grip, and stops well before the
    // far end. The last round reads `run[16]`, so the curve must have at least 17 points.
    for (std::size_t i = 1; i < 16; ++i) {
        // A ring's axis is turned from up to the hose's direction at that point, so the hose
        // passes through it squarely.
        hose += Torus(0.074f, 0.02f, 10, 4).Paint(kSteel).Turned(FromToRotation(kUp, run[i + 1] - run[i])).At(run[i]);
    }
    return mouth.AlongX() + Sleeve(0.25f, 0.55f, 0.08f).Paint(kChrome) + grip + hose;
}

// The burr is centred on the origin and points along positive z. Its shank ends at z = -0.2,
// inside the head, which reaches from -0.175 to -0.345; the handle leads off sideways and back.
Shape DentalDrill() {
    const Shape burr = Sphere(0.05f, 8) + Rod({0, 0, 0}, {0, 0, -0.2f}, 0.02f);
    const Shape head = Cylinder(0.085f, 0.17f, 0.035f).AlongZ().At(0, 0, -0.26f);
    const Shape neck = TaperedTube(Spline({{0, 0, -0.26f}, {0.25f, 0, -0.27f}, {0.5f, 0, -0.34f}}), 0.045f, 0.075f, 10);
    const Shape handle = Grip({0.52f, 0, -0.34f}, {1.1f, 0, -0.5f}, 0.095f);
    const Shape hose =
        Tube(Spline({{1.1f, 0, -0.5f}, {1.6f, -0.1f, -0.62f}, {2.6f, -0.6f, -0.7f}, {5, -1, -0.7f}}), 0.04f);
    return burr.Paint(kSteel) + (head + neck).Paint(kChrome) + handle + hose.Paint(kIron);
}

Shape HoofPick() {
    // The tip is at the origin, and the tube thickens from 0.012 to 0.045 until it disappears in
    // the yellow sleeve, which also hides the round end of the grip.
    const Shape hook = TaperedTube(
        Spline({{0, 0, 0}, {0.04f, 0.13f, 0}, {0.17f, 0.17f, 0}, {0.3f, 0.07f, 0}, {0.5f, 0.04f, 0}}), 0.012f, 0.045f);
    const Shape handle = Grip({0.58f, 0.04f, 0}, {1.05f, 0.04f, 0}, 0.09f).Paint(kRed) +
                         Sleeve(0.46f, 0.56f, 0.08f).Paint(kYellow).At(0, 0.04f, 0);
    return hook.Paint(kChrome) + handle;
}

// The origin is in the grip, so turning the shape swings the head around the hand at a distance of
// kMalletReach.
Shape Mallet() {
    // The steel caps are 0.13 long and centred 0.065 inside the faces, so they end exactly at plus
    // and minus kMalletFace in y. The red core stops 0.05 short of that and stays hidden within
    // them.
    const Shape head = Cylinder(0.19f, 2 * kMalletFace - 0.1f, 0.03f, 18).Paint(kRed) +
                       Cylinder(0.21f, 0.13f, 0.04f, 18)
                           .Paint(kSteel)
                           .Repeated(2, {0, 2 * kMalletFace - 0.13f, 0})
                           .At(0, 0.065f - kMalletFace, 0);
    // The handle runs 0.23 past the head's centre, and so shows by 0.02 beyond the caps' radius of
    // 0.21.
    return head.At(-kMalletReach, 0, 0) + Sleeve(-kMalletReach - 0.23f, 0, 0.052f, 0.02f).Paint(kWood) +
           Sleeve(-0.36f, 0.08f, 0.072f, 0.03f).Paint(kRubber);
}

Shape SprayCan() {
    // The cream band is wider than the can by 0.005, which keeps it in front of the teal.
    const Shape can = Cylinder(0.21f, 0.72f, 0.04f, 20).Paint(kTeal) + Cylinder(0.215f, 0.36f, 0, 20).Paint(kCream) +
                      Dome(0.19f).Scaled(1, 0.7f, 1).Paint(kChrome).At(0, 0.35f, 0) +
                      Torus(0.195f, 0.024f).Paint(kChrome).Repeated(2, {0, 0.7f, 0}).At(0, -0.35f, 0);
    const Shape arm = Box({0.22f, 0.075f, 0.06f}, 0.015f);
    const Shape cross = (arm + arm.Turned(0, 0, 90)).Paint(kLeaf).At(0, 0, -0.2f);
    const Shape cap = Cylinder(0.07f, 0.13f, 0.02f).Paint(kRed).At(0.1f, 0, 0) + Sleeve(0, 0.06f, 0.028f).Paint(kCream);
    // Lowers the can so that the nozzle's mouth is at the origin, facing negative x.
    return (can + cross).At(0.1f, -0.54f, 0) + cap;
}

Shape BandageRoll(float width) {
    // The core is longer by 0.015 and so shows by 0.0075 at both ends instead of lying flush with
    // the bandage.
    return (Cylinder(0.15f, width, 0.03f).Paint(kCream) + Cylinder(0.06f, width + 0.015f).Paint(kWood)).AlongZ();
}

Shape Plaster() {
    constexpr Color kFabric = Rgb(0xFFC48C);
    // The points at 0 and 0.25 along the long sides do not change the outline; they give the mesh
    // vertices between its ends.
    const Shape strip = Extrude(RoundCorners({{-0.17f, -0.5f},
                                              {0.17f, -0.5f},
                                              {0.17f, -0.25f},
                                              {0.17f, 0},
                                              {0.17f, 0.25f},
                                              {0.17f, 0.5f},
                                              {-0.17f, 0.5f},
                                              {-0.17f, 0.25f},
                                              {-0.17f, 0},
                                              {-0.17f, -0.25f}},
                                             0.12f),
                                0.02f);
    const Shape pad = Box({0.26f, 0.3f, 0.045f}, 0.02f).Paint(kCream);
    // Two balls, one the mirror image of the other, make the lobes and a cone with its tip down
    // makes the point; the whole is then flattened to 0.3 of its depth.
    const Shape heart =
        (Sphere(0.045f, 8).At(0.034f, 0.025f, 0).MirroredX() + Cone(0, 0.07f, 0.095f, 8).At(0, -0.04f, 0))
            .Scaled(1, 1, 0.3f)
            .Paint(kRed)
            .At(0, 0, -0.026f);
    // Three across and two up make the holes of one end, and the half turn about the forward axis
    // copies them to the other. At z = -0.012 they lie 0.002 in front of the strip's face.
    const Shape holes = Disc(0.015f, 6)
                            .Turned(-90, 0, 0)
                            .Paint(kDarkWood)
                            .Repeated(3, {0.075f, 0, 0})
                            .Repeated(2, {0, 0.09f, 0})
                            .At(-0.075f, 0.27f, -0.012f)
                            .Around(2, kForward);
    return strip.Paint(kFabric) + pad + heart + holes;
}

Shape PlasterBacking(float length) {
    const float rise = length * 0.3f;
    const Shape chevron = Extrude({{0, -rise}, {0.08f, 0}, {0.08f, rise}, {0, 0}, {-0.08f, rise}, {-0.08f, 0}}, 0.014f);
    // Hangs down from the origin: with a length of 1 the sheet reaches from y = 0.02 to -1.02. The
    // chevron is deeper than the sheet, so it shows on both sides.
    return (Box({0.25f, length * 1.04f, 0.008f}).Paint(kGlass) + chevron).At(0, -length / 2, 0);
}

Shape Horseshoe() {
    // From 125 to 415 degrees is 290 degrees of arc, which leaves an opening of 70 degrees centred
    // on the top.
    constexpr float kFrom = 125;
    constexpr float kTo = 415;
    std::vector<Vec2> outline;
    for (const Vec3& point : Arc(1, kFrom, kTo, 20)) outline.emplace_back(point);
    // Runs backwards, so that the outer and inner arcs join into one closed outline; in the same
    // direction they would make it cross itself.
    for (const Vec3& point : Arc(0.62f, kTo - 4, kFrom + 4, 20)) outline.emplace_back(point);
    Shape shoe = Extrude(outline, 0.16f, 0.05f).Paint(Rgb(0x7F93AD), Rgb(0xC3D3E6));
    // A radius of 0.81 is midway between 0.62 and 1. The nails are 0.22 long in a shoe 0.16 deep
    // and so stand out by 0.03 on both faces.
    for (const Vec3& nail : Arc(0.81f, kFrom + 20, kTo - 20, 6)) shoe += Bolt(0.07f, 0.22f).Paint(kYellow).At(nail);
    return shoe;
}

Shape FirstAidKit() {
    const Shape arm = Box({0.3f, 0.1f, 0.03f}, 0.012f);
    const Shape bag = Box({0.8f, 0.56f, 0.34f}, 0.08f, 2).Paint(kTeal) +
                      Box({0.82f, 0.04f, 0.36f}, 0.015f).Paint(kCream).At(0, 0.16f, 0);
    const Shape handle = Tube(Arc(0.15f, 0, 180, 6), 0.03f, 6).Paint(kRubber).At(0, 0.26f, 0);
    // The cross is centred on the bag's face at z = -0.17, so half its depth stands out. Grounding
    // comes last, once the parts have been placed around the bag's centre.
    return (bag + handle + (arm + arm.Turned(0, 0, 90)).At(0, -0.05f, -0.17f)).Grounded();
}

// `height` is that of the top of the cushion and must exceed the cushion's 0.24: at 0.6 the drum
// is 0.36 high and the cushion fills the rest.
Shape Pouffe(float radius, float height) {
    constexpr int kSides = 32;
    constexpr float kCushion = 0.24f;
    const Shape drum = Cylinder(radius - 0.06f, height - kCushion, 0, kSides)
                           .Paint(kTeal.Shaded(0.85f), kTeal.Shaded(1.1f))
                           .Grounded();
    // The profile has no underside. Its lower edge is narrower than the drum by 0.02, so the
    // drum's top closes it from below.
    const Shape cushion = Lathe({{radius - 0.08f, -kCushion},
                                 {radius, -0.19f},
                                 {radius + 0.025f, -0.12f},
                                 {radius, -0.05f},
                                 {radius - 0.09f, 0},
                                 {0, 0}},
                                kSides);
    const Shape bar = Box({0.26f, 0.085f, 0.03f}, 0.01f);
    // The drum's radius is `radius - 0.06`, so the crosses sit on its surface, half sunk, midway
    // up but for 0.02.
    const Shape crosses = (bar + bar.Turned(0, 0, 90)).At(0, (height - kCushion) / 2 + 0.02f, 0.06f - radius).Around(8);
    return drum + crosses + cushion.Paint(Rgb(0xF5C96B)).At(0, height, 0) +
           Torus(radius - 0.05f, 0.04f, kSides, 5).Paint(kCream).Grounded();
}

Shape KidneyDish() {
    const Shape bowl = Lathe(
        {{0, 0}, {0.4f, 0}, {0.5f, 0.2f}, {0.55f, 0.22f}, {0.54f, 0.26f}, {0.47f, 0.24f}, {0.37f, 0.05f}, {0, 0.05f}},
        24);
    // Only the points of the rim lie above 0.21, so the blue stays there. The warp must follow the
    // scaling, since it works from the stretched x: at the ends, x = 0.74, it shifts the bowl
    // forward by 0.12 and at the middle not at all, which bends the oval into a kidney.
    return bowl.PaintBy([](const Vertex& v) { return v.position.y > 0.21f ? kBlue : kChrome; })
        .Scaled(1.35f, 1, 0.85f)
        .Warped([](Vec3 p) { return p + kForward * (0.22f * p.x * p.x); });
}

}  // namespace tolvo::art
