/*
 * Models plants, stones and a cloud by joining simple solids, at the origin and without any shared
 * state. Most functions pick their side counts through Sides and their colours through Shade and
 * Sunlit, and several replace whole parts with simpler ones at the Far level. Where a seed is
 * taken, it drives the lumps or a local Dice, so the same arguments give the same shape. Paint
 * colours whatever has been joined so far, so parts that need a colour of their own are added
 * after it.
 */
#include "art/props/nature.h"

#include "art/shapes/noise.h"

namespace tolvo::art {
namespace {

constexpr Color kSnow = Rgb(0xFAFDFF);

// The array follows the order of Fidelity, which serves as the index. Some callers pass 0 for
// `far` because they have already handled that level in another way.
int Sides(Fidelity detail, int far, int near, int hero) {
    return std::array{far, near, hero}[static_cast<int>(detail)];
}

// Leaves are cool and deep below and warm on top, which reads as sunlight from any side.
Color Shade(Color leaves) {
    return leaves * Color{0.86f, 0.9f, 0.94f};
}

Color Sunlit(Color leaves) {
    return Lerp(leaves, Rgb(0xFFF9B8), 0.2f).Shaded(1.08f);
}

// Flared at the foot, and sunk a little so that it also stands on a slope.
Shape Trunk(float radius, float height, Fidelity detail) {
    const Shape trunk = detail == Fidelity::Far
                            ? Lathe({{radius * 1.3f, -0.4f}, {radius * 0.75f, height}}, 4)
                            : Lathe({{radius * 1.9f, -0.3f}, {radius * 1.05f, 0.45f}, {radius * 0.75f, height}},
                                    Sides(detail, 4, 6, 10));
    // The first colour is the lower one. The trunk darkens upwards, as if in the shade of its
    // crown.
    return trunk.Paint(paint::kBark.Shaded(1.1f), paint::kBark.Shaded(0.8f));
}

// A pointed leaf from the origin along +z that arches up by `rise` and droops to `tipHeight`.
Shape Leaf(float length, float width, float rise, float tipHeight, int segments) {
    Mesh mesh;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // Zero at both ends and widest at about 0.42 of the length, where t to the power of 0.8 is
        // one half.
        const float half = width / 2 * std::sin(kPi * std::pow(t, 0.8f));
        const float y = 4 * rise * t * (1 - t) + tipHeight * t;
        for (const float x : {-half, half}) mesh.vertices.push_back({{x, y, length * t}});
    }
    // Vertices come in pairs across the leaf, and the pairs at the base and at the tip each fall
    // on one point. The triangles that would have no area there are skipped, so 2 segments give 2
    // triangles for each face.
    for (std::uint32_t i = 0; i < 2u * segments; i += 2) {
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {i, i + 2, i + 1});
        if (i + 2 < 2u * segments) mesh.indices.insert(mesh.indices.end(), {i + 1, i + 2, i + 3});
    }
    // Both faces keep the upward normal, so that the underside glows as a thin leaf does.
    const std::vector<std::uint32_t> front = mesh.indices;
    // Reading the whole list backwards reverses the winding of each triangle. The copy is needed
    // because a vector cannot insert a range of its own elements into itself.
    mesh.indices.insert(mesh.indices.end(), front.rbegin(), front.rend());
    return Shape(std::move(mesh));
}

Shape BambooStalk(Color color, float height, Fidelity detail) {
    constexpr float kRadius = 0.15f, kJoint = 1.25f;
    if (detail == Fidelity::Far)
        return Lathe({{kRadius * 1.3f, -0.3f}, {kRadius, height}}, 3).Paint(Shade(color), Sunlit(color));
    Shape stalk;
    // Whole joints only, from 0.2 below the ground. A height of 3.55 gives joints starting at
    // -0.2, 1.05 and 2.3, and the last ends at 3.55 exactly. The margin of half a joint keeps
    // rounding from adding one more.
    for (float y = -0.2f; y < height - kJoint / 2; y += kJoint) {
        stalk += Lathe({{kRadius * 0.9f, y}, {kRadius * 1.15f, y + kJoint}}, Sides(detail, 3, 4, 8))
                     .Paint(color.Shaded(0.8f), Sunlit(color));
    }
    return stalk;
}

// Snow on a tier of a pine. Every other point of its hem slides down, so that it hangs in tongues.
Shape SnowCap(float radius, float height, int sides) {
    Mesh cap = Lathe({{radius * 0.7f, height * 0.36f}, {0, height + 0.12f}}, sides).Paint(kSnow).Geometry();
    // Takes the first `sides` vertices of the lathe to be its hem. The moved points go from 0.7 to
    // 0.95 of the radius and from 0.36 to 0.15 of the height. The tongues close up evenly when
    // `sides` is even, as it is for Near and Hero.
    for (int i = 0; i < sides; i += 2) cap.vertices[i].position *= Vec3(1.36f, 0.42f, 1.36f);
    return Shape(std::move(cap));
}

// The layers lie 0.004 apart, since surfaces in the same plane would flicker.
Shape CutEnd(float radius, int sides) {
    return Disc(radius * 0.86f, sides).Paint(paint::kCutWood).At(0, 0.004f, 0) +
           Lathe({{radius * 0.56f, 0.008f}, {radius * 0.48f, 0.008f}}, sides).Paint(paint::kWood) +
           Disc(radius * 0.16f, 6).Paint(paint::kWood).At(0, 0.008f, 0);
}

// The colour depends on the direction around the y axis and not on the position, so the streaks
// run along the wood. It has to be applied while the axis is still y.
Color BarkGrain(const Vertex& vertex) {
    return paint::kBark.Shaded(1.05f + 0.14f * Noise(Vec2(vertex.normal.x, vertex.normal.z) * 3.f));
}

}  // namespace

Shape Foliage(Color leaves, float radius, int seed, Fidelity detail) {
    return Ellipsoid({radius, radius * 0.88f, radius}, Sides(detail, 8, 12, 18))
        .Lumpy(radius * 0.05f, radius * 0.8f, seed)
        .Paint(Shade(leaves), Sunlit(leaves));
}

Shape RoundTree(Color leaves, int seed, Fidelity detail) {
    if (detail == Fidelity::Far) return Trunk(0.3f, 2.6f, detail) + Foliage(leaves, 1.95f, seed, detail).At(0, 3.6f, 0);
    Dice dice(seed);
    Shape crown = Foliage(leaves, 1.6f, seed, detail).At(0, 4, 0);
    // One ball in each third of a turn, moved on by up to 40 degrees. Each dice call uses up a
    // value, so adding or reordering calls changes the trees that existing seeds give.
    for (int i = 0; i < 3; ++i) {
        crown += Sphere(dice.Range(0.95f, 1.2f), Sides(detail, 0, 10, 16))
                     .At(1.1f, dice.Range(2.8f, 3.4f), 0)
                     .Turned(0, 120 * i + dice.Range(0, 40), 0);
    }
    // Paints the joined crown anew, over the colours that Foliage gave its ball.
    return Trunk(0.28f, 2.8f, detail) + crown.Paint(Shade(leaves), Sunlit(leaves));
}

Shape Poplar(Color leaves, Fidelity detail) {
    // Spans 1.2 to 6 in height once it is placed, so the top of the trunk at 1.8 is hidden inside.
    const Shape crown = Ellipsoid({1.35f, 2.4f, 1.35f}, Sides(detail, 7, 11, 16)).Tapered(0.6f, 0.6f);
    return Trunk(0.2f, 1.8f, detail) + crown.Paint(Shade(leaves), Sunlit(leaves)).At(0, 3.6f, 0);
}

Shape Pine(Color needles, bool snowy, Fidelity detail) {
    const int sides = Sides(detail, 6, 10, 14);
    // The simplest trunk will do at each level of detail, because the boughs begin at a height of
    // 1 and leave little of it to see.
    Shape tree = Trunk(0.24f, 1.4f, Fidelity::Far);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers shrink from 1.75 to 0.85 in radius and overlap: the first reaches 3.5 while
        // the second begins at 2.35. The last one ends at 5.8.
        const float radius = 1.75f - 0.45f * tier, height = 2.5f - 0.2f * tier;
        Shape boughs;
        // From afar, snow is just a bright colour towards the top of a plain cone. Closer up it is
        // a shape of its own, 6 percent wider than the boughs so that it lies outside them.
        if (detail == Fidelity::Far) {
            boughs =
                Lathe({{radius, 0}, {0, height}}, sides).Paint(Shade(needles), snowy ? kSnow * 1.2f : Sunlit(needles));
        } else {
            boughs = Lathe({{0, 0.1f}, {radius * 0.9f, -0.08f}, {radius, 0.12f}, {0, height}}, sides)
                         .Paint(Shade(needles), Sunlit(needles));
            if (snowy) boughs += SnowCap(radius * 1.06f, height, sides);
        }
        // The turn of 20 degrees per tier keeps the edges of the tiers from lining up.
        tree += boughs.Turned(0, 20.f * tier, 0).At(0, 1 + 1.35f * tier, 0);
    }
    return tree;
}

Shape Acacia(Color leaves, Fidelity detail) {
    const int sides = Sides(detail, 3, 5, 9);
    const Shape wood = TaperedTube({{0, -0.3f, 0}, {0.15f, 1.9f, 0}, {-0.7f, 4.3f, 0}}, 0.32f, 0.13f, sides) +
                       TaperedTube({{0.12f, 1.7f, 0}, {1.5f, 3.5f, 0.3f}}, 0.18f, 0.1f, sides);
    // One pad is stretched into both layers of leaves, each set around the end of a branch. Its
    // seed is fixed, so acacias of the same colour and detail are identical.
    const Shape pad = Foliage(leaves, 1, 1, detail);
    return wood.Paint(paint::kBark) + pad.Scaled(2.4f, 0.75f, 2.1f).At(-0.7f, 4.6f, 0) +
           pad.Scaled(1.5f, 0.55f, 1.4f).At(1.6f, 3.7f, 0.3f);
}

Shape Palm(Color leaves, Fidelity detail) {
    constexpr Vec3 kTop{0.8f, 4.8f, 0};
    const std::vector<Vec3> spine = Spline({{0, -0.3f, 0}, {0.2f, 2.4f, 0}, kTop}, Sides(detail, 1, 3, 4));
    Shape tree;
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        // Each piece of the trunk widens from 0.85 to 1.12 of its radius, so its upper rim stands
        // out over the foot of the next and makes a ring. The pieces are built upright and then
        // turned to follow the spine.
        const float radius = Lerp(0.27f, 0.17f, static_cast<float>(i) / spine.size());
        tree +=
            Lathe({{radius * 0.85f, 0}, {radius * 1.12f, Distance(spine[i], spine[i + 1])}}, Sides(detail, 4, 6, 10))
                .Paint(paint::kDarkWood, paint::kWood)
                .Turned(FromToRotation(kUp, spine[i + 1] - spine[i]))
                .At(spine[i]);
    }
    const int segments = Sides(detail, 2, 4, 7);
    // Six long leaves droop to 1 below the top, and five shorter ones rise to 0.45 above it.
    Shape crown = Leaf(2.5f, 1, 0.65f, -1, segments).Around(6) + Leaf(1.9f, 0.8f, 0.6f, 0.45f, segments).Around(5);
    crown = crown.Paint(Shade(leaves), Sunlit(leaves));
    // Added after the crown is painted, or the nuts would turn green.
    if (detail != Fidelity::Far)
        crown += Sphere(0.2f, Sides(detail, 0, 5, 8)).Paint(paint::kBark).At(0.25f, -0.15f, 0).Around(3);
    return tree + crown.At(kTop);
}

Shape BambooClump(Color stalks, int seed, Fidelity detail) {
    Dice dice(seed);
    const Color green = stalks * Color{0.42f, 0.74f, 0.8f};
    const Shape shoots = Leaf(0.8f, 0.4f, 0.1f, 0.8f, 2).Paint(green).Around(3).Turned(0, 60, 0);
    const Shape sprig = Leaf(1.3f, 0.46f, 0.15f, -0.55f, 2).Paint(green).Around(3);
    Shape clump;
    for (int i = 0; i < 3; ++i) {
        // A whole number of joints less the 0.2 that is below ground, so that BambooStalk ends
        // exactly where the leaves are attached.
        const float height = 1.25f * (3 + dice.Below(3)) - 0.2f;
        Shape stalk = BambooStalk(stalks, height, detail) + sprig.At(0, height, 0);
        if (detail != Fidelity::Far) stalk += shoots.At(0, height, 0);
        if (detail != Fidelity::Far) stalk += sprig.Turned(0, 60, 12).At(0, height - 1.25f, 0);
        if (i == 0) stalk += sprig.Turned(10, 30, 0).At(0, height - 2.4f, 0);
        // The order is essential: tip the stalk towards +x, move it out along +x, then turn it
        // into its third of the clump. That way each stalk leans away from the middle.
        clump += stalk.Turned(0, 0, -dice.Range(1, 9))
                     .At(dice.Range(0.3f, 0.7f), 0, 0)
                     .Turned(0, 120.f * i + dice.Range(0, 50), 0);
    }
    return clump;
}

Shape Cactus(Fidelity detail) {
    constexpr Color kSkin = Rgb(0x4DB36A);
    const int sides = Sides(detail, 5, 8, 12);
    // The arm is a bent tube with a rounded cap, tilted by 10 degrees to follow the tube's end.
    // The second arm is the same shape turned half round and set 0.5 lower.
    const Shape arm =
        Tube(Spline({{0, 0, 0}, {0.7f, 0.12f, 0}, {0.88f, 0.9f, 0}}, Sides(detail, 1, 2, 4)), 0.25f, sides) +
        Lathe({{0.25f, 0}, {0.18f, 0.17f}, {0, 0.25f}}, sides).Turned(0, 0, -10).At(0.88f, 0.89f, 0);
    const Shape body =
        Capsule(0.42f, 3.8f, sides).At(0, 1.4f, 0) + arm.At(0, 1.5f, 0) + arm.Turned(0, 180, 0).At(0, 1, 0);
    const Shape cactus = body.Paint(Shade(kSkin), Sunlit(kSkin));
    // Joined after the body is painted, so that the flower keeps its pink.
    return detail == Fidelity::Far ? cactus : cactus + Sphere(0.16f, 6).Paint(paint::kPink).At(0.1f, 3.33f, 0);
}

Shape Bush(Color leaves, int seed, Fidelity detail) {
    if (detail == Fidelity::Far)
        return Dome(1, 6).Scaled(1.05f, 1.1f, 0.8f).At(0, -0.1f, 0).Paint(Shade(leaves), Sunlit(leaves));
    Dice dice(seed);
    Shape bush = Sphere(0.65f, Sides(detail, 0, 10, 14)).At(0, 0.38f, 0);
    for (const float side : {-0.62f, 0.62f}) {
        bush += Sphere(dice.Range(0.4f, 0.52f), Sides(detail, 0, 8, 12)).At(side, 0.22f, dice.Range(-0.25f, 0.25f));
    }
    return bush.Paint(Shade(leaves), Sunlit(leaves));
}

Shape Fern(Color leaves) {
    return (Leaf(1.1f, 0.42f, 0.4f, 0.15f, 3).Around(5) + Leaf(0.65f, 0.34f, 0.25f, 0.85f, 3).Around(3))
        .Paint(Shade(leaves), Sunlit(leaves));
}

Shape Rock(Color stone, int seed, Fidelity detail) {
    // The ellipsoid reaches 0.65 below its middle and is raised by just 0.28, so over a third of a
    // unit is buried and the rock seems to grow out of the ground.
    return Ellipsoid({0.85f, 0.65f, 0.7f}, Sides(detail, 5, 7, 9))
        .Lumpy(0.24f, 0.5f, seed)
        .Faceted()
        .Paint(stone.Shaded(0.78f), stone.Shaded(1.08f))
        .At(0, 0.28f, 0);
}

Shape Log(float length, float radius, Fidelity detail) {
    const int sides = Sides(detail, 5, 8, 14);
    const Shape end = CutEnd(radius, sides).At(0, length / 2, 0);
    const Shape knot = Cone(radius * 0.36f, radius * 0.26f, radius, 6).Paint(paint::kBark, paint::kWood);
    // The log is built upright, with the grain painted and both ends in place, and is laid along x
    // last. The knot is added afterwards and is therefore placed in the final axes.
    return (Cylinder(radius, length, radius * 0.1f, sides).PaintBy(BarkGrain) + end + end.Scaled(1, -1, 1)).AlongX() +
           knot.Turned(0, 0, -25).At(length * 0.18f, radius, 0);
}

Shape Stump(float radius, float height, Fidelity detail) {
    const int sides = Sides(detail, 5, 8, 14);
    return Lathe({{radius * 1.5f, -0.1f}, {radius * 1.08f, height * 0.35f}, {radius, height}, {0, height}}, sides)
               .PaintBy(BarkGrain) +
           CutEnd(radius, sides).At(0, height, 0);
}

Shape GrassBlade(float radius, float height) {
    Mesh mesh = Lathe({{radius, 0}, {0, height}}, 3).Geometry();
    for (Vertex& vertex : mesh.vertices) vertex.normal = kUp;
    return Shape(std::move(mesh));
}

Shape GrassTuft(Color grass) {
    // One upright blade, and three shorter ones that lean outwards by 28 degrees.
    const Shape tuft =
        GrassBlade(0.045f, 0.32f) + GrassBlade(0.04f, 0.25f).Turned(0, 0, -28).At(0.03f, -0.01f, 0).Around(3);
    return tuft.Paint(grass.Shaded(0.82f), Sunlit(grass));
}

Shape Flower(Color petals) {
    // Each petal is tilted before it is moved out, so its outer edge is raised and the flower
    // forms a shallow cup.
    const Shape head = Disc(0.042f, 5).Paint(petals).Turned(0, 0, 12).At(0.055f, 0, 0).Around(5) +
                       Lathe({{0.032f, 0}, {0, 0.03f}}, 5).Paint(Rgb(0xFFB21E));
    return GrassBlade(0.016f, 0.24f).Paint(paint::kLeaf.Shaded(0.8f)) + head.Turned(-25, 0, 0).At(0, 0.23f, 0);
}

Shape Mushroom(Color cap) {
    // Turning the spot after it has been raised swings it about the middle of the dome, so it
    // slides down the cap and stays flush with it. The spots are flattened together with the cap
    // later.
    const Shape spot = Disc(0.026f, 5).At(0, 0.142f, 0).Turned(0, 0, 42).Around(4);
    return Lathe({{0.06f, 0}, {0.04f, 0.16f}}, 5).Paint(paint::kCream) +
           (Dome(0.145f, 8).Paint(cap) + spot).Scaled(1, 0.8f, 1).At(0, 0.14f, 0);
}

Shape Cloud(Color color, int seed) {
    Dice dice(seed);
    Shape cloud;
    for (const float x : {-1.05f, -0.4f, 0.35f, 1.f}) {
        // Larger towards the middle: about 0.64 at x = -0.4 and 0.40 at x = -1.05, before the
        // dice.
        const float radius = (0.78f - 0.36f * std::abs(x)) * dice.Range(0.85f, 1.2f);
        cloud += Sphere(radius, radius > 0.5f ? 12 : 10).At(x, radius * 0.35f, dice.Range(-0.2f, 0.2f));
    }
    // Squeezes what lies below 0 to 35 percent. A ball of radius 0.65 reaches down to -0.42, which
    // becomes about -0.15, the height at which the shading below starts. The colours must
    // therefore come after the warp.
    const auto flatBottom = [](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * 0.35f : p.y, p.z); };
    return cloud.Warped(flatBottom).PaintBy([&](const Vertex& vertex) {
        return Lerp(color * Color{0.84f, 0.9f, 0.98f}, color, SmoothStep(-0.15f, 0.4f, vertex.position.y));
    });
}

}  // namespace tolvo::art
