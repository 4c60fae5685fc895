/*
 * Builds huts, bowls, fences, party decorations, toys and snacks out of primitive solids, with no
 * state kept between calls. Outlines are extruded, round bodies are turned on a lathe, and each
 * part is mostly painted before it is joined to the next, so that the colours stay apart.
 * PartyColor supplies the cycling colours for the pennants, balloons and beach ball, and Striped
 * paints both the ball and the parasol.
 */
#include "art/props/park.h"

#include "art/shapes/noise.h"

namespace tolvo::art {
namespace {

using namespace paint;

constexpr std::array kPartyColors{kRed, kYellow, kTeal, kPink, kBlue, kOrange};
constexpr float kPicketSpacing = 0.3f;

std::vector<Vec2> HeartOutline(float size) {
    std::vector<Vec2> outline{{0, -1},    {0.85f, -0.1f}, {1, 0.35f},     {0.8f, 0.75f}, {0.35f, 0.8f},
                              {0, 0.45f}, {-0.35f, 0.8f}, {-0.8f, 0.75f}, {-1, 0.35f},   {-0.85f, -0.1f}};
    for (Vec2& point : outline) point *= size;
    return outline;
}

// The half circle is centred at `height - halfWidth`, so `height` is the very top and should not
// be less than `halfWidth`. The arc runs from right to left and so continues the base line in one
// direction around the outline.
Shape Archway(float halfWidth, float height, float depth) {
    std::vector<Vec2> outline{{-halfWidth, 0}, {halfWidth, 0}};
    for (const Vec3& point : Arc(halfWidth, 0, 180, 7)) outline.emplace_back(point.x, point.y + height - halfWidth);
    return Extrude(outline, depth);
}

// Gores of two colours around the y axis.
Shape Striped(const Shape& round, int gores, const std::function<Color(int)>& colorOf) {
    // Faceting comes first so that neighbouring triangles do not share vertices, and a colour
    // cannot bleed from one gore into the next.
    Mesh mesh = round.Faceted().Geometry();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 middle{};
        for (std::size_t k = i; k < i + 3; ++k) middle += mesh.vertices[mesh.indices[k]].position;
        // The sum of the corners is enough, since just its angle is used. With 6 gores an angle of
        // 0 gives gore 3. An angle of exactly half a turn gives `gores` itself, which the callers
        // here colour like gore 0.
        const int gore = static_cast<int>((std::atan2(middle.z, middle.x) / kTau + 0.5f) * gores);
        for (std::size_t k = i; k < i + 3; ++k) mesh.vertices[mesh.indices[k]].color = colorOf(gore);
    }
    return Shape(std::move(mesh));
}

Shape Stalk() {
    return Ellipsoid({0.42f, 0.08f, 0.22f}, 5).Paint(kLeaf).Turned(0, 0, 25).At(0.32f, 1.02f, 0) +
           Rod({0, 0.7f, 0}, {-0.08f, 1.2f, 0}, 0.07f, 4).Paint(kBark);
}

}  // namespace

Color PartyColor(int index) {
    // The cast keeps a negative index inside the table: -1 becomes 4294967295, and its remainder
    // by 6 is 3, which is pink.
    return kPartyColors[static_cast<unsigned>(index) % kPartyColors.size()];
}

Shape Hut(Color roof) {
    const Shape walls = Extrude({{-1, 0}, {1, 0}, {1, 1.75f}, {0, 2.6f}, {-1, 1.75f}}, 1.5f, 0.05f);
    // The walls' gable rises 0.85 over a width of 1, about 40 degrees, and the roof is tilted to
    // match. The other half is its mirror image.
    const Shape slope = Box({1.72f, 0.2f, 1.95f}, 0.08f).Paint(roof.Shaded(0.9f), roof).Turned(0, 0, -40);
    // The front faces -z. The doorway stands 0.02 further out than the larger arch behind it,
    // which shows as a frame in the colour of the roof.
    return walls.Paint(Rgb(0xFFE9C2), kCream) + slope.At(0.6f, 2.17f, 0).MirroredX() +
           Archway(0.66f, 1.56f, 0.06f).Paint(roof).At(0, 0, -0.76f) +
           Archway(0.53f, 1.43f, 0.06f).Paint(Rgb(0xB9804E), Rgb(0x6E4630)).At(0, 0, -0.78f) +
           Extrude(HeartOutline(0.2f), 0.06f).Paint(Rgb(0xFF5C85)).At(0, 1.94f, -0.77f);
}

Shape Cushion(float radius, Color color) {
    const Shape rim = Lathe({{radius, 0}, {radius * 0.99f, 0.1f}, {radius * 0.91f, 0.16f}, {radius * 0.8f, 0.04f}}, 18);
    // The disc is slightly wider than the inner edge of the rim, 0.84 against 0.8 of the radius,
    // so no gap shows between them.
    return rim.Paint(color) + Disc(radius * 0.84f, 18).Paint(Lerp(color, kCream, 0.72f)).At(0, 0.04f, 0);
}

Shape Bowl(Color color) {
    // The outside and the inside are separate shapes, so that each has its own colours. They share
    // the ring at radius 0.88 and height 0.5, which closes the seam.
    return Lathe({{1, 0}, {0.98f, 0.1f}, {0.88f, 0.5f}}, 20).Paint(color.Shaded(0.85f), color) +
           Lathe({{0.88f, 0.5f}, {0.9f, 0.56f}, {0.82f, 0.6f}, {0.75f, 0.52f}, {0.62f, 0.14f}, {0, 0.1f}}, 20)
               .Paint(Lerp(color, kCream, 0.6f), kCream);
}

Shape FilledBowl(Color color, Color filling) {
    return Lathe({{1, 0}, {0.86f, 0.56f}, {0.72f, 0.44f}}, 10).Paint(color) +
           Disc(0.76f, 10).Paint(filling).At(0, 0.46f, 0);
}

Shape PicketFence(Vec3 from, Vec3 to) {
    // The spacing is adjusted so that a picket stands at both ends: a fence of 2 units gets 7 gaps
    // and 8 pickets, 0.286 apart. At least one gap is needed, as the step is divided by it.
    const int gaps = std::max(1, RoundToInt(Distance(from, to) / kPicketSpacing));
    const Shape picket = Lathe({{0.085f, 0}, {0.085f, 0.62f}, {0, 0.76f}}, 4).Paint(Rgb(0xF1E6D2), kWhite);
    return picket.At(from).Repeated(gaps + 1, (to - from) / static_cast<float>(gaps)) +
           Beam(from + kUp * 0.42f, to + kUp * 0.42f, 0.07f).Paint(kCream);
}

Shape FlowerBed(Color petals, int seed) {
    Dice dice(seed);
    const Vec3 size{0.55f, 0.38f, 0.42f};
    const Shape bloom = Disc(0.1f, 6).Paint(petals) + Disc(0.04f, 4).Paint(Rgb(0xFFE98A)).At(0, 0.01f, 0);
    Shape bed = Dome(1, 8).Scaled(size).Paint(kLeaf.Shaded(0.75f), kLeaf.Shaded(1.1f));
    constexpr int kBlooms = 6;
    for (int i = 0; i < kBlooms; ++i) {
        // The first bloom sits on top, and the other five surround it in steps of 72 degrees, each
        // moved on by up to 25.
        const Quat lean = Euler(i == 0 ? 0 : dice.Range(38, 62), 360.f * i / (kBlooms - 1) + dice.Range(0, 25), 0);
        // The leaning up vector is a point on the unit sphere. Multiplying it by `size` brings it
        // onto the stretched dome, and 1.04 lifts the bloom just clear of the leaves.
        bed += bloom.Turned(lean).At(lean * kUp * size * 1.04f);
    }
    return bed;
}

Shape Bunting(Vec3 from, Vec3 to, int pennants) {
    // `width` is half of a pennant, so each fills 84 percent of its share of the line. Eight
    // pennants over 4 units have 0.5 each and are 0.42 wide.
    const float sag = Distance(from, to) * 0.1f, width = Distance(from, to) / pennants * 0.42f;
    // A parabola that is 0 at both ends and hangs by exactly `sag` in the middle.
    const auto along = [&](float t) { return Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)); };
    const Shape pennant = Extrude({{-width, 0}, {0, -2.1f * width}, {width, 0}}, 0.01f);
    Shape line = Tube({from, along(0.25f), along(0.5f), along(0.75f), to}, 0.018f, 3).Paint(kCream);
    for (int i = 0; i < pennants; ++i) {
        const float t = (i + 0.5f) / pennants;
        // The direction to a point slightly further along stands in for the slope of the line, so
        // each pennant hangs square to it.
        const Quat lie = FromToRotation(kRight, along(t + 0.01f) - along(t));
        line += pennant.Paint(PartyColor(i)).Turned(lie).At(along(t));
    }
    return line;
}

Shape BuntingOnPoles(Vec3 from, Vec3 to, float height) {
    const Shape pole =
        Rod(kZero, kUp * height, 0.05f, 5).Paint(kCream) + Sphere(0.11f, 6).Paint(kYellow).At(kUp * height);
    return pole.At(from) + pole.At(to) + Bunting(from + kUp * height, to + kUp * height, 8);
}

Shape BeachBall(float radius) {
    // The even gores 0, 2 and 4 become red, teal and blue, with white between them. The number of
    // gores has to be even, or two of the same kind would meet.
    const auto gore = [](int i) { return i % 2 ? kWhite : PartyColor(i); };
    return Striped(Sphere(radius, 12), 6, gore).Turned(-50, 0, 25).At(0, radius, 0);
}

Shape Balloons(int seed) {
    Shape bunch;
    for (int i = 0; i < 3; ++i) {
        const Vec3 top{0.36f * (i - 1), i == 1 ? 2.5f : 2.05f, i == 1 ? 0.1f : 0};
        // Steps of 2 through six colours keep the three balloons different for any seed. The
        // strings all start at the origin and end hidden inside the balloons.
        bunch += Ellipsoid({0.29f, 0.35f, 0.29f}, 9).Paint(PartyColor(seed + 2 * i)).At(top) +
                 Rod(kZero, top, 0.012f, 3).Paint(kCream);
    }
    return bunch;
}

Shape Parasol(Color color) {
    const Shape shade = Lathe({{1, 0}, {0.62f, 0.3f}, {0, 0.48f}}, 10);
    // The canopy is an open surface and is also seen from below, hence both sides. It peaks at
    // 2.23, so the tip of the pole shows above it.
    return Rod(kZero, {0, 2.3f, 0}, 0.04f, 5).Paint(kCream) +
           Striped(shade, 10, [=](int i) { return i % 2 ? kWhite : color; }).TwoSided().At(0, 1.75f, 0);
}

Shape Sailboat(Color sail) {
    // The deck lies just below the hull's rim and is squeezed by the same factors, so that it
    // fits. `sail` colours the smaller sail; the larger one is white.
    return Lathe({{0.5f, -0.1f}, {1, 0.35f}, {0.86f, 0.35f}}, 10).Scaled(0.9f, 1, 0.42f).Paint(kRed, kCream) +
           Disc(0.86f, 10).Scaled(0.9f, 1, 0.42f).Paint(kWood).At(0, 0.33f, 0) +
           Rod(kZero, {0, 1.9f, 0}, 0.035f, 4).Paint(kDarkWood) +
           Extrude({{0.06f, 0.55f}, {0.85f, 0.55f}, {0.06f, 1.85f}}, 0.03f).Paint(kWhite) +
           Extrude({{-0.06f, 0.55f}, {-0.6f, 0.55f}, {-0.06f, 1.55f}}, 0.03f).Paint(sail);
}

Shape SnackShape(Snack snack) {
    switch (snack) {
        case Snack::Apple: return Ellipsoid({1, 0.9f, 1}, 10).Paint(kRed, Rgb(0xFF7A5C)) + Stalk();
        case Snack::Orange: return Sphere(0.95f, 10).Paint(kOrange, Rgb(0xFFC04A)) + Stalk();
        case Snack::Grapes: {
            const Shape berry = Sphere(0.48f, 7).Paint(Rgb(0x7A4AD0), Rgb(0xB48CFF));
            return berry.At(0.46f, 0.3f, 0).Around(3) + berry.At(0, -0.42f, 0) + Stalk().At(0, -0.2f, 0);
        }
        case Snack::Carrot:
            // The leaves are raised before they are tilted, so that all three spread from a common
            // foot, which is then set into the top of the carrot.
            return Lathe({{0, -1.3f}, {0.42f, -0.3f}, {0.58f, 0.6f}, {0, 0.85f}}, 8).Paint(kOrange) +
                   Ellipsoid({0.16f, 0.45f, 0.16f}, 5)
                       .Paint(kLeaf)
                       .At(0, 0.4f, 0)
                       .Turned(0, 0, 25)
                       .Around(3)
                       .At(0, 0.7f, 0);
        case Snack::Fish:
            // The tail is at +x, so the fish looks towards -x. One eye is placed and then mirrored
            // to the other side.
            return (Ellipsoid({1, 0.65f, 0.4f}, 9) + Extrude({{0.7f, 0}, {1.5f, -0.55f}, {1.5f, 0.55f}}, 0.14f))
                       .Paint(kGlass, kBlue) +
                   Sphere(0.12f, 5).Paint(kRubber).At(-0.55f, 0.15f, 0.27f).MirroredZ();
        case Snack::Drumstick:
            return Ellipsoid({0.75f, 0.95f, 0.75f}, 9).Paint(Rgb(0xB8552C), Rgb(0xEE8C48)).At(0, 0.3f, 0) +
                   (Rod(kZero, {0, -1.15f, 0}, 0.17f, 5) + Sphere(0.23f, 5).At(0.16f, -1.2f, 0).MirroredX())
                       .Paint(kCream);
    }
    return {};
}

}  // namespace tolvo::art
