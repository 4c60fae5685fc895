/*
 * Builds each structure by joining painted boxes, rods and lathed profiles into one `Shape`, with
 * no state kept between calls. The helpers at the top make recurring parts: posts and rails go
 * into `Fence`, and `FenceRing` only lays out points and hands them to `Fence`. Several builders
 * model one side or one half and complete it with `Around(4)` or `MirroredX`. The order in a chain
 * matters, since a later move or turn carries all that was built before it.
 */
#include "art/props/structures.h"

namespace tolvo::art {
namespace {

// A target, not an exact gap: fences round it so that a whole number of bays fills each run.
constexpr float kPostSpacing = 1.8f;
constexpr float kStoreyHeight = 2.4f;

// The profile starts 0.2 below the ground, so the foot stays buried where the ground dips a
// little.
Shape Post(float height, Color wood) {
    const float radius = height * 0.1f;
    return Lathe({{radius, -0.2f}, {radius, height * 0.93f}, {radius * 0.6f, height}, {0, height}}, 6)
        .Paint(wood.Shaded(0.8f), wood);
}

// The box is made lengthwise along z, turned into the run and set at its middle. For a height of
// 1.1 the two rails lie at about 0.40 and 0.78.
Shape Rails(Vec3 from, Vec3 to, float height, Color wood) {
    return Box({height * 0.06f, height * 0.15f, Distance(from, to)})
        .Paint(wood.Shaded(1.08f))
        .Turned(LookRotation(to - from))
        .At((from + to) / 2.f + kUp * height * 0.36f)
        .Repeated(2, kUp * height * 0.35f);
}

// The rung count is cut down to a whole number, so no rung passes the top: a height of 5 gives 11
// rungs, from 0.45 to 4.95.
Shape Ladder(float height) {
    constexpr float kRungGap = 0.45f;
    return Box({0.1f, height, 0.1f}).At(0.35f, height / 2, 0).MirroredX() +
           Box({0.7f, 0.07f, 0.07f}).At(0, kRungGap, 0).Repeated(static_cast<int>(height / kRungGap), kUp * kRungGap);
}

// A pitched roof or tent: a triangle across x, with its ridge along z.
Shape Gable(Vec3 size, float bevel) {
    return Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, bevel);
}

// Both panels lie in front of the wall, towards -z, at different depths so that they do not share
// a plane. The larger cream one sits behind the pane and shows as its frame; from afar it is left
// out.
Shape Window(Fidelity detail) {
    const Shape pane = Panel({0.8f, 1}).Paint(Rgb(0x6FB9EA), Rgb(0xCDF0FF)).At(0, 0, -0.06f);
    return detail == Fidelity::Far ? pane : pane + Panel({1.05f, 1.25f}).Paint(paint::kCream).At(0, 0, -0.03f);
}

}  // namespace

// The last post is set first, then each run adds a post at its start but none at its end, so
// neighbouring runs share one post at their corner. A single point gives a lone post.
Shape Fence(const std::vector<Vec3>& points, float height, Color wood) {
    if (points.empty()) return {};
    const Shape post = Post(height, wood);
    Shape fence = post.At(points.back());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 run = points[i + 1] - points[i];
        // A run of 4 units gives 4 / 1.8 = 2.2, so two bays of 2. At least one bay keeps the
        // division below valid for very short runs.
        const int bays = std::max(1, RoundToInt(Length(run) / kPostSpacing));
        fence += post.At(points[i]).Repeated(bays, run / static_cast<float>(bays)) +
                 Rails(points[i], points[i + 1], height, wood);
    }
    return fence;
}

// The angles start and end half a gap away from -90 degrees, which becomes -z once the points are
// laid down. A gap of 40 runs from -70 to 250. Small pens keep at least 6 bays so that they still
// look round.
Shape FenceRing(float radius, float gapDegrees, float height, Color wood) {
    const int bays = std::max(6, RoundToInt(Radians(360 - gapDegrees) * radius / kPostSpacing));
    std::vector<Vec3> points = Arc(radius, gapDegrees / 2 - 90, 270 - gapDegrees / 2, bays);
    // `Arc` draws in the xy plane; swapping y and z lays the ring on the ground.
    for (Vec3& point : points) std::swap(point.y, point.z);
    return Fence(points, height, wood);
}

Shape WatchTower(float deckHeight) {
    // A point on a corner leg, with `share` running from 0 at the foot to 1 at the deck and `side`
    // choosing left or right. The legs lean inwards from 1.9 to 1.25, start 0.3 below the ground
    // and end 0.2 under the deck's top, just inside its 0.22 thick floor.
    const auto leg = [&](float share, float side) {
        const float spread = Lerp(1.9f, 1.25f, share);
        return Vec3(spread * side, (deckHeight + 0.1f) * share - 0.3f, spread);
    };
    Shape frame = Beam(leg(0, 1), leg(1, 1), 0.3f, 0.06f).Paint(paint::kDarkWood);
    // One crossed pair of braces for about every 3 units: a deck at 5 gets two. Each brace runs
    // from 15 to 92 percent of its level, so neighbouring pairs do not touch.
    const int levels = std::max(1, RoundToInt(deckHeight / 3));
    for (int i = 0; i < levels; ++i) {
        const float low = (i + 0.15f) / levels, high = (i + 0.92f) / levels;
        frame += Beam(leg(low, -1), leg(high, 1), 0.15f).MirroredX().Paint(paint::kWood);
    }
    const Shape lashing = Torus(0.05f, 0.014f, 8, 4).AlongX().Repeated(3, {0.028f, 0, 0}).Paint(paint::kCream);
    const Shape railing =
        Rod({-1.4f, 0.85f, 1.4f}, {1.4f, 0.85f, 1.4f}, 0.05f).Paint(paint::kRed) +
        Box({0.09f, 0.82f, 0.06f}).Paint(paint::kWood).At(-1.05f, 0.41f, 1.4f).Repeated(8, {0.3f, 0, 0}) +
        lashing.At(0.42f, 0.85f, 1.4f).MirroredX();
    // Built with the top of the floor at y = 0, and lifted to `deckHeight` as a whole below. The
    // roof spans 2.6 to 3.9, so it rests on the 2.6 high posts.
    const Shape cabin = Box({3, 0.22f, 3}, 0.06f).Paint(paint::kWood).At(0, -0.11f, 0) + railing.Around(4) +
                        Box({0.16f, 2.6f, 0.16f}).Paint(paint::kDarkWood).At(1.4f, 1.3f, 1.4f).Around(4) +
                        Box({4, 1.3f, 4}, 0.12f).Tapered(0.06f, 0.06f).Paint(paint::kRed).At(0, 3.25f, 0);
    // The ladder leans in by 0.8 over its height. For a deck at 5 that is about 9 degrees, which
    // brings its top to z = -1.56, just short of the deck's edge at -1.5.
    return frame.Around(4) + cabin.At(0, deckHeight, 0) +
           Ladder(deckHeight)
               .Paint(paint::kCutWood)
               .Turned(Degrees(std::atan2(0.8f, deckHeight)), 0, 0)
               .At(0, 0, -2.35f);
}

Shape Crate(float size) {
    const Shape side = Box({0.16f, 1, 0.16f}, 0.03f).At(0.42f, 0, 0.42f) +
                       Box({0.7f, 0.15f, 0.15f}).At(0, -0.42f, 0.42f).Repeated(2, kUp * 0.84f) +
                       Beam({-0.36f, -0.36f, 0.42f}, {0.36f, 0.36f, 0.42f}, 0.13f);
    // Modelled around its centre, then raised by half a unit and only then scaled, so the base
    // stays on the ground at every size.
    return (Box(Vec3(0.88f)).Paint(paint::kDarkWood) + side.Paint(paint::kWood).Around(4)).At(0, 0.5f, 0).Scaled(size);
}

Shape Barrel(Color color) {
    return Cylinder(0.42f, 1.1f, 0.05f).Paint(color).At(0, 0.55f, 0) +
           Torus(0.42f, 0.035f, 14, 4).Paint(color.Shaded(0.75f)).At(0, 0.35f, 0).Repeated(2, kUp * 0.4f) +
           Cylinder(0.07f, 0.05f, 0, 8).Paint(paint::kSteel).At(0.2f, 1.11f, 0);
}

Shape HayBale() {
    return (Box({1.3f, 0.7f, 0.8f}, 0.14f, 2).Paint(Rgb(0xE5B040), Rgb(0xFFDF78)) +
            Box({0.07f, 0.73f, 0.83f}, 0.03f).Paint(paint::kDarkWood).At(0.32f, 0, 0).MirroredX())
        .At(0, 0.35f, 0);
}

Shape Tent(Color canvas) {
    // The dark triangle is centred on the front face and stands out by 0.03, which makes it read
    // as an opening.
    return Gable({3, 2, 3}, 0.08f).Paint(canvas.Shaded(0.85f), canvas) +
           Gable({1.2f, 1.5f, 0.06f}, 0).Paint(canvas.Shaded(0.35f)).At(0, 0.02f, -1.5f) +
           Rod({0, 1.92f, -1.75f}, {0, 1.92f, 1.75f}, 0.06f, 5).Paint(paint::kCream);
}

Shape Snowman() {
    return Sphere(0.6f, 12).At(0, 0.45f, 0) + Sphere(0.42f, 12).At(0, 1.28f, 0) +
           Torus(0.3f, 0.09f, 10, 4).Paint(paint::kRed).At(0, 0.98f, 0) +
           Cone(0.07f, 0, 0.35f, 6).Paint(paint::kOrange).Turned(-90, 0, 0).At(0, 1.28f, -0.55f) +
           Sphere(0.05f, 5).Paint(paint::kRubber).At(0.14f, 1.42f, -0.36f).MirroredX() +
           Lathe({{0.4f, 0}, {0.25f, 0.05f}, {0.27f, 0.4f}, {0, 0.4f}}, 10).Paint(paint::kRubber).At(0, 1.6f, 0) +
           Rod({0.45f, 0.75f, 0}, {1.05f, 1.15f, 0}, 0.03f, 4).Paint(paint::kBark).MirroredX();
}

Shape Bench() {
    const Shape frame = Box({0.1f, 0.45f, 0.5f}).At(0.75f, 0.22f, 0) + Box({0.1f, 0.6f, 0.08f}).At(0.75f, 0.7f, 0.3f);
    return frame.Paint(paint::kIron).MirroredX() +
           (Box({1.9f, 0.1f, 0.6f}, 0.04f).At(0, 0.5f, 0) + Box({1.9f, 0.36f, 0.09f}, 0.04f).At(0, 0.88f, 0.24f))
               .Paint(paint::kWood);
}

Shape StreetLamp() {
    return Lathe({{0.2f, 0}, {0.16f, 0.4f}, {0.07f, 0.55f}, {0.05f, 2.9f}, {0.18f, 3}}, 6).Paint(paint::kIron) +
           Sphere(0.3f, 8).Paint(Rgb(0xFFF3B8)).At(0, 3.22f, 0);
}

Shape House(Color walls, Color roof, int storeys, Fidelity detail) {
    // Two storeys give 5.2. The walls below are one unit taller than this and reach from -1 to
    // 5.2, so a house on uneven ground shows no gap.
    const float height = kStoreyHeight * storeys + 0.4f, bevel = detail == Fidelity::Far ? 0 : 0.14f;
    // One pair on the front wall, stacked once for each storey; `Around(4)` then puts the same
    // windows on all four walls.
    const Shape windows = Window(detail).At(1.4f, 1.6f, -2.5f).MirroredX().Repeated(storeys, kUp * kStoreyHeight);
    const Shape top = storeys <= 2 ? Gable({6, 2.2f, 5.7f}, bevel).Paint(roof).Turned(0, 90, 0) +
                                         Box({0.6f, 1.4f, 0.6f}).Paint(paint::kCream).At(1.4f, 1.7f, 0.8f)
                                   : Box({5.5f, 0.5f, 5.5f}, bevel).Paint(roof) +
                                         Box({2, 1, 2}).Paint(paint::kSteel).At(0.7f, 0.7f, 0.5f);
    return Box({5, height + 1, 5}, bevel).Paint(walls.Shaded(0.9f), walls).At(0, height / 2 - 0.5f, 0) +
           windows.Around(4) + Box({1, 1.9f, 0.16f}).Paint(roof).At(0, 0.95f, -2.5f) + top.At(0, height, 0);
}

}  // namespace tolvo::art
