/*
 * Models the machines by joining simple solids, each painted and moved into place. Every function
 * returns one finished part around its own origin, and the sizes that parts must agree on come
 * from shared constants or from parameters. Lattice supplies the trusses of the crane, and Line is
 * also the thin rod inside the telescopic arm. Much of the placing is arithmetic on half sizes,
 * because a solid is centred until it is moved.
 */
#include "art/vehicles/machines.h"

#include "art/props/truck.h"

namespace tolvo::art {
namespace {

using namespace paint;

constexpr Color kLamp = Rgb(0xFFF3B0);

// A square truss that rises from the origin.
Shape Lattice(float length, float width, float bar) {
    // Rounding gives bays that are nearly square: a length of 10 and a width of 0.95 make 11 bays
    // of 0.91. At least one is kept, so a short truss does not divide by zero.
    const int bays = std::max(1, RoundToInt(length / width));
    const float bay = length / bays, half = width / 2;
    // One face has a single corner post, so four turned copies give four posts and no doubles.
    Shape face = Box({bar, length, bar}).At(half, length / 2, half);
    for (int i = 0; i < bays; ++i) {
        // The side flips at each bay, so a brace begins where the one below ended and they form a
        // zigzag.
        const float side = i % 2 == 0 ? half : -half;
        face += Rod({-side, i * bay, half}, {side, (i + 1) * bay, half}, bar * 0.42f, 4);
    }
    return face.Around(4);
}

Shape CraneCab() {
    return Box({1, 1.1f, 1.25f}, 0.16f, 2).Paint(kRed) +
           Box({1.04f, 0.5f, 0.85f}, 0.08f).Paint(Rgb(0x5FB0E0), kGlass).At(0, 0.16f, 0.24f);
}

}  // namespace

Shape Turret(float height, Color color) {
    // The origin is the boom's pivot, so the foot is placed downwards from it: the disc's
    // underside is at -height. The column begins 0.1 above that and ends 0.3 above the pivot,
    // which buries the axle in it.
    return Cylinder(0.62f, 0.2f, 0.06f).Paint(kIron).At(0, 0.1f - height, 0) +
           Box({0.8f, height + 0.2f, 0.9f}, 0.12f).Tapered(0.9f, 0.6f).Paint(color).At(0, 0.2f - height / 2, 0) +
           Cylinder(0.17f, 0.86f, 0.04f, 10).Paint(kSteel).AlongX();
}

Shape Boom(float length, Color color) {
    // The thick outer sleeve covers 58% of the length. The thinner beam runs the whole way and
    // shows beyond it: a boom of 5 has a sleeve of 2.9.
    const float sleeve = length * 0.58f;
    return Box({0.46f, 0.46f, sleeve}, 0.09f).Paint(kCream).At(0, 0, sleeve / 2) +
           Box({0.52f, 0.52f, 0.2f}, 0.05f).Paint(color).At(0, 0, sleeve - 0.8f).Repeated(3, kForward * 0.38f) +
           Box({0.32f, 0.32f, length}, 0.06f).Paint(kCream).At(0, 0, length / 2) +
           Rod({0, -0.33f, 0.3f}, {0, -0.33f, sleeve * 0.5f}, 0.11f).Paint(kIron) +
           Rod({0, -0.33f, 0.3f}, {0, -0.27f, sleeve * 0.9f}, 0.06f).Paint(kSteel) +
           Sphere(0.29f, 12).Paint(color).At(0, 0, length);
}

Shape TelescopicArm() {
    // The thick half and the thin full-length rod together look like a ram pushed halfway out.
    return Box({0.26f, 0.26f, 0.5f}).Paint(kCream).At(0, 0, 0.25f) + Line(0.09f, kSteel);
}

Shape Line(float radius, Color color) {
    // Must stay exactly one unit long and start at the origin, or stretching it between two points
    // would miss the far one.
    return Rod(kZero, kForward, radius).Paint(color);
}

Shape Bucket(Color color) {
    const Shape rim = Box({1.4f, 0.13f, 0.15f}, 0.05f).At(0, 0.74f, 0.53f).MirroredZ() +
                      Box({0.15f, 0.13f, 1.2f}, 0.05f).At(0.63f, 0.74f, 0).MirroredX();
    // The bucket is solid: a dark slab lying 0.01 above its top passes for the hollow inside. The
    // two bars of the cross differ in depth, 1.07 and 1.09, so their front faces do not flicker
    // against each other.
    return Box({1.15f, 0.72f, 0.95f}, 0.1f, 2).Tapered(1.14f, 1.16f).Paint(color.Shaded(0.9f), color).At(0, 0.36f, 0) +
           Box({1.15f, 0.02f, 0.95f}).Paint(color.Shaded(0.45f)).At(0, 0.72f, 0) + rim.Paint(kCream) +
           (Box({0.4f, 0.13f, 1.07f}) + Box({0.13f, 0.4f, 1.09f})).Paint(kCream).At(0, 0.38f, 0);
}

Shape CraneMast(float height, Color color) {
    // The iron ring on which the jib turns is centred 0.1 below the full height and ends 0.05
    // above it.
    return Lattice(height, 0.95f, 0.15f).Paint(color) + Box({2, 0.5f, 2}, 0.1f).Paint(kStone).At(0, 0.2f, 0) +
           Cylinder(0.75f, 0.3f, 0.06f).Paint(kIron).At(0, height - 0.1f, 0);
}

Shape CraneJib(float reach, Color color) {
    // How far the counterweight's arm reaches behind the mast.
    constexpr float kTail = 2.8f;
    constexpr Vec3 kPeak{0, 2.1f, 0};
    // The truss runs 0.9 past the reach, so the red block at `reach` sits under it and not at its
    // very end.
    const float tip = reach + 0.9f;
    // Both stays end at 0.65, the top of the truss: its centre is at 0.35 and half its width is
    // 0.3.
    const Shape stays =
        Rod(kPeak, {0, 0.65f, reach * 0.8f}, 0.035f, 4) + Rod(kPeak, {0, 0.65f, 0.3f - kTail}, 0.035f, 4);
    // The truss is built upright, laid along z and then pushed back by the tail. For a reach of 10
    // it is 13.7 long and runs from -2.8 to 10.9. The order matters, since the shift is meant for
    // the truss once it lies flat.
    return Lattice(tip + kTail, 0.6f, 0.12f).Paint(color).AlongZ().At(0, 0.35f, -kTail) +
           Lattice(kPeak.y, 0.7f, 0.13f).Tapered(0.25f, 0.25f).Paint(color) + stays.Paint(kIron) +
           Sphere(0.16f, 8).Paint(kRed).At(kPeak) + Box({0.76f, 0.76f, 0.2f}, 0.06f).Paint(kRed).At(0, 0.35f, tip) +
           Box({1, 1.1f, 0.36f}, 0.07f).Paint(kStone).At(0, 0.05f, -kTail).Repeated(3, kForward * 0.4f) +
           CraneCab().At(0, -0.5f, 1.05f) + Box({0.75f, 0.26f, 0.85f}, 0.08f).Paint(kRed).At(0, -0.08f, reach);
}

Shape CraneHook() {
    // The arc's centre is 0.12 up, its radius 0.18 and the tube's 0.06, so the inside of the bend
    // is at 0, where a load hangs.
    return Tube(Arc(0.18f, 90, -215, 10), 0.06f, 6).Paint(kSteel).At(0, 0.12f, 0) +
           Cylinder(0.27f, 0.24f, 0.07f).Paint(kRed).AlongZ().At(0, 0.56f, 0) +
           Cylinder(0.11f, 0.3f, 0.03f, 8).Paint(kYellow).AlongZ().At(0, 0.56f, 0);
}

Shape Winch() {
    // Six rings from -0.45 to 0.45 are stacked upright and then tipped along x as coils of rope.
    // The final lift equals the radius of the end discs, which sets them down on y = 0.
    return (Torus(0.3f, 0.09f, 12, 5).Paint(kRope).At(0, -0.45f, 0).Repeated(6, kUp * 0.18f).AlongX() +
            Cylinder(0.52f, 0.14f, 0.04f).Paint(kYellow).AlongX().At(0.6f, 0, 0).MirroredX())
        .At(0, 0.52f, 0);
}

Shape ForkliftBody(Color color) {
    const Shape body =
        Box({1.4f, 0.75f, 2.3f}, 0.18f, 2).At(0, 0.7f, -0.9f) + Box({1.46f, 1.05f, 0.8f}, 0.3f, 3).At(0, 0.95f, -1.85f);
    // The posts end at the shared roof height, so the roof and its supports move together when
    // that constant changes.
    const Shape cage = Beam({0.6f, 1, 0.05f}, {0.6f, kForkliftRoof, -0.15f}, 0.1f, 0.03f) +
                       Beam({0.6f, 1.3f, -1.7f}, {0.6f, kForkliftRoof, -1.55f}, 0.1f, 0.03f);
    // The three crossbars are at 0.6, 2.02 and 3.44, within the uprights, which run from 0.1 to
    // 3.5.
    const Shape mast = Box({0.16f, 3.4f, 0.2f}, 0.04f).At(0.5f, 1.8f, 0.42f).MirroredX() +
                       Box({1.1f, 0.14f, 0.16f}, 0.04f).At(0, 0.6f, 0.42f).Repeated(3, kUp * 1.42f);
    const Shape controls = Torus(0.2f, 0.04f, 12, 5).Turned(-50, 0, 0).At(0, 1.55f, -0.35f) +
                           Rod({0, 1, 0}, {0, 1.55f, -0.35f}, 0.05f, 5) +
                           Box({0.75f, 0.7f, 0.16f}, 0.07f).At(0, 1.45f, -1.35f);
    return body.Paint(color) + (cage.MirroredX() + controls).Paint(kRubber) + mast.Paint(kIron) +
           Rod({0, 0.6f, 0.42f}, {0, 3.4f, 0.42f}, 0.06f).Paint(kSteel) +
           Box({1.4f, 0.13f, 1.7f}, 0.06f).Paint(color).At(0, kForkliftRoof, -0.85f) +
           Sphere(0.12f, 8).Paint(kLamp).At(0.68f, 2.2f, 0.02f).MirroredX();
}

Shape Forks() {
    // Raising the tine by half its thickness puts its underside on y = 0.
    const Shape tine = Box({0.22f, kTines.y, kTines.z}, 0.03f).At(0, kTines.y / 2, kTines.z / 2) +
                       Box({0.22f, 0.9f, 0.1f}, 0.03f).At(0, 0.45f, 0);
    // Subtracting half a tine's width makes `kTines.x` the distance between the outer edges: the
    // centres are at 0.44 on either side.
    return tine.Paint(kRed).At(kTines.x / 2 - 0.11f, 0, 0).MirroredX() +
           Box({1.3f, 0.13f, 0.1f}, 0.03f).Paint(kSteel).At(0, 0.3f, -0.05f).Repeated(2, kUp * 0.5f);
}

Shape Car(Color color) {
    constexpr float kWheelRadius = 0.42f;
    const float nose = kCarBody.x / 2, top = kCarBody.y;
    // The floor is the origin, so the wheel's centre is just 0.07 above it, and the wheel reaches
    // down 0.35, exactly to the road.
    const Shape wheels = Wheel(kWheelRadius, 0.3f).Turned(0, 90, 0).At(kCarAxle, kWheelRadius - kCarClearance, 0.72f);
    // The glass is thicker than its frame, 0.1 against 0.08, so it shows on both faces.
    const Shape screen = Box({0.08f, 0.5f, 1.3f}, 0.03f).Paint(kCream) + Box({0.1f, 0.36f, 1.14f}).Paint(kGlass);
    return Box(kCarBody, 0.26f, 3).Paint(color).At(0, top / 2, 0) + wheels.MirroredX().MirroredZ() +
           Box({1.35f, 0.06f, 1.15f}, 0.03f).Paint(kDarkWood).At(-0.25f, top, 0) +
           Box({0.22f, 0.45f, 1.1f}, 0.1f).Paint(kCream).At(-0.9f, top + 0.12f, 0) +
           screen.Turned(0, 0, 22).At(0.6f, top + 0.18f, 0) +
           Sphere(0.16f, 10).Paint(kLamp).At(nose - 0.1f, 0.4f, 0.48f).MirroredZ() +
           Box({0.2f, 0.17f, 1.5f}, 0.08f).Paint(kSteel).At(nose - 0.04f, 0.1f, 0).MirroredX();
}

Shape TrafficCone() {
    // The cream band follows the cone's slope but lies about 0.008 outside it, so that it is not
    // hidden in the orange.
    return Box({0.5f, 0.07f, 0.5f}).Paint(kOrange).At(0, 0.04f, 0) +
           Cone(0.2f, 0.04f, 0.66f, 10).Paint(kOrange).At(0, 0.38f, 0) +
           Cone(0.145f, 0.11f, 0.15f, 10).Paint(kCream).At(0, 0.38f, 0);
}

Shape FinishFlag() {
    constexpr float kSquare = 0.24f, kPole = 2.4f;
    Shape flag = Rod(kZero, kUp * kPole, 0.05f, 6).Paint(kCream) + Sphere(0.1f, 6).Paint(kYellow).At(0, kPole, 0);
    // Twelve squares fill four columns of three rows, from the top down. Square 7 is in column 2,
    // row 1; the sum is odd, so it is white. The first column starts just inside the pole's
    // surface, which leaves no gap.
    for (int i = 0; i < 12; ++i) {
        const int column = i / 3, row = i % 3;
        flag += Box({kSquare, kSquare, 0.03f})
                    .Paint((column + row) % 2 == 0 ? kRubber : kWhite)
                    .At((column + 0.7f) * kSquare, kPole - (row + 1) * kSquare, 0);
    }
    return flag;
}

Shape GuideArrow(Color color) {
    // The outline starts at the tip, which is the origin, so the arrow can be placed right on what
    // it points at.
    return Extrude({{0, 0}, {0.5f, 0.55f}, {0.2f, 0.55f}, {0.2f, 1}, {-0.2f, 1}, {-0.2f, 0.55f}, {-0.5f, 0.55f}}, 0.2f,
                   0.05f)
        .Paint(color);
}

}  // namespace tolvo::art
