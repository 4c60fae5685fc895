/*
 * Builds small hard parts as rings of vertices, each stitched to the ring before it. Tubes run
 * their rings along a chain of beads with a rounded cap at either end, and eyes lay theirs out as
 * circles on a flattened ball. Each part is built in a mesh of its own on the right or in the
 * middle; Append then adds it to the result, mirrored where the left side needs it.
 */
#include "art/sculpt/solids.h"

namespace tolvo::art::sculpt {
namespace {

constexpr Vec3 kEyeShape{0.92f, 1.08f, 0.36f};
constexpr Vec2 kGaze{-0.15f,
                     0.02f};  // Irises sit a little towards the nose, or the animal would stare past the player.
constexpr float kSmallestSolid = 1.2f;  // In tolerances.

constexpr float kSlenderness = 16;  // A long thin solid is as easily seen as a ball this much shorter.

// A polygon of n sides strays from its circle by about radius * pi^2 / (2 * n^2); this solves that
// for n. A radius of 50 tolerances gives 15.7, cut to 15 sides.
int SidesFor(float radius, float tolerance) {
    return std::clamp(static_cast<int>(kPi * std::sqrt(radius / (2 * tolerance))), 3, 24);
}

SkinWeights Rigid(Bone bone) {
    return {.bones = {static_cast<std::uint8_t>(bone)}};
}

// Joins the last two rings of `sides` vertices, leaving out the triangles that a ring shrunk to a point would flatten.
void JoinRings(InkedMesh& mesh, int sides) {
    const auto ring = static_cast<std::uint32_t>(mesh.vertices.size() - sides);
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The first two corners always lie on the same ring, so comparing them is enough to spot a
        // ring that is a point. Its sides have no length, while the other triangle of each pair
        // still closes the tip.
        if (!Approximately(mesh.vertices[a].position, mesh.vertices[b].position)) {
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
        }
    };
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t here = ring + i, next = ring + (i + 1) % sides;
        add(here - sides, next - sides, next);
        add(next, here, here - sides);
    }
}

void AddTube(InkedMesh& mesh, const Shape& shape, float tolerance) {
    const std::vector<Ball>& beads = shape.beads;
    const Vec3 scale{Length(shape.toModel[0]), Length(shape.toModel[1]), Length(shape.toModel[2])};
    const float stretch = (scale.x + scale.y + scale.z) / 3;
    const float radius = std::ranges::max(beads, {}, &Ball::radius).radius * stretch;
    // Length can save a thin solid. With a radius of 1, a diagonal of 32 and a tolerance of 1.5,
    // the size counts as 32 / 16 = 2, which passes the limit of 1.8. `beads` must not be empty.
    if (std::max(radius, Length(shape.ComputeBounds().Size()) / kSlenderness) < kSmallestSolid * tolerance) return;
    const int sides = std::max(SidesFor(radius, tolerance), beads.size() > 1 ? 3 : 5);
    const int last = static_cast<int>(beads.size()) - 1;
    const std::size_t first = mesh.vertices.size();
    // A squashed ball shows the outline around its shortest axis, so that is where its rings go.
    const Vec3 shortest = scale.x < std::min(scale.y, scale.z) ? kRight : scale.y < scale.z ? kUp : kForward;
    // The tube's direction at the current bead. It is turned on from bead to bead by the rotation
    // between directions rather than built anew, which keeps neighbouring rings from twisting
    // against each other.
    Quat facing = FromToRotation(kForward, shortest);
    const auto addRing = [&](int index, float latitude) {
        Per<Bone, float> weights{};
        shape.AddWeight(last > 0 ? static_cast<float>(index) / last : 0, 1, weights);
        for (int i = 0; i < sides; ++i) {
            const float angle = kTau * i / sides;
            const Vec3 out =
                facing * Vec3(Vec2{std::cos(angle), std::sin(angle)} * std::cos(latitude), std::sin(latitude));
            // Multiplying by `toLocal` from the right applies its transpose, which keeps normals
            // perpendicular to a squashed surface.
            mesh.vertices.push_back({shape.origin + shape.toModel * (beads[index].center + out * beads[index].radius),
                                     glm::normalize(out * shape.toLocal), shape.ink, Strongest(weights)});
        }
        // Counted from `first`, so that the opening ring is not stitched to something already in
        // the mesh.
        if (mesh.vertices.size() > first + sides) JoinRings(mesh, sides);
    };
    for (int i = 0; i <= last; ++i) {
        const Ball& before = beads[std::max(i - 1, 0)];
        const Ball& after = beads[std::min(i + 1, last)];
        const float span = Distance(before.center, after.center);
        if (span > 0) facing = FromToRotation(facing * kForward, after.center - before.center) * facing;
        // Tilts the ring to where a straight side would touch both balls. Radii of 1 and 0.5 with
        // centres 1 apart give 30 degrees. The clamp holds the tilt under about 64 degrees when
        // one ball nearly swallows the other.
        const float slope = span > 0 ? std::asin(Clamp((before.radius - after.radius) / span, -0.9f, 0.9f)) : 0;
        // A quarter of a circle's sides. Three is the fewest that SidesFor gives, so a cap has at
        // least one ring.
        const int capRings = (SidesFor(beads[i].radius * stretch, tolerance) + (last > 0 ? 1 : 3)) / 4;
        // Starts at the pole, where the ring is a point, and works up to the slope; the last
        // bead's cap goes on from the slope to the other pole. A single ball gets both.
        for (int r = capRings; i == 0 && r > 0; --r) addRing(i, glm::mix(slope, -kPi / 2, 1.f * r / capRings));
        addRing(i, slope);
        for (int r = 1; i == last && r <= capRings; ++r) addRing(i, glm::mix(slope, kPi / 2, 1.f * r / capRings));
    }
}

// A circle on the eyeball, in eye radii as seen from the front.
struct Circle {
    Vec2 center;
    float radius;
};

class EyeBuilder {
public:
    EyeBuilder(InkedMesh& mesh, const Figure& figure, float tolerance)
        : mesh(mesh), figure(figure), tolerance(tolerance), radius(figure.anatomy.eyeRadius) {}

    // The glints fall the same way in both eyes, so the left eye cannot simply mirror the right.
    void AddEyeball(float side) {
        // Eyes are held to a finer tolerance than other solids. With ten sides or fewer the pupil
        // fills the whole iris and the small spark is dropped.
        const int sides = std::max(SidesFor(radius, tolerance / 2.5f), 8);
        const bool fine = sides > 10;
        const Circle pupil{kGaze, 0.56f}, iris{kGaze, 0.78f}, white{{0, -0.035f}, 0.95f};
        if (fine) {
            AddBand(Ink::Black, sides, {{kGaze, 0}, pupil});
            AddBand(Ink::Iris, sides, {pupil, iris});
        } else {
            AddBand(Ink::Black, sides, {{kGaze, 0}, iris});
        }
        AddBand(Ink::White, sides, {iris, white});
        AddBand(Ink::Black, sides, {white, {{0.01f, 0.03f}, 1.03f}});
        // Closes the eyeball behind its rim with a cone that ends in a point.
        AddBand(Ink::Black, sides, {{{0.01f, 0.03f}, 1.03f}, {{}, 0}}, -1.2f);
        // Append mirrors the left eye, which flips x once more. The glint is 0.24 to the same side
        // of the iris in both eyes: the second flip undoes `side`.
        const Vec2 glint = kGaze + Vec2{0.24f * side, 0.3f}, spark = kGaze - Vec2{0.24f * side, 0.28f};
        AddBand(Ink::Glint, sides * 2 / 3, {{glint, 0}, {glint, 0.24f}}, 0.03f);
        if (fine) AddBand(Ink::Glint, sides / 2, {{spark, 0}, {spark, 0.1f}}, 0.03f);
    }

    void AddLashAndBrow() {
        const Ink around = figure.skin.InkAt(figure.anatomy.joints[Bone::EyeRight]);
        const bool masked = around == Ink::Dark || around == Ink::Pattern;
        AddStroke(Bone::LashRight, masked ? Ink::White : Ink::Black, 0.95f, -0.42f, 0.15f);
        AddStroke(Bone::BrowRight, Ink::Dark, 0.55f, 0.14f, 0.12f);
    }

private:
    // Circles after the first are raised by `lift` if it is negative, all of them if it is positive.
    void AddBand(Ink ink, int sides, std::initializer_list<Circle> circles, float lift = 0) {
        for (const Circle& circle : circles) {
            const bool isFirst = &circle == circles.begin();
            for (int i = 0; i < sides; ++i) {
                const float angle = kTau * i / sides;
                // The sine is negative because these rings grow outwards from the front, opposite
                // to a tube's order, and JoinRings would otherwise face them inwards.
                const Vec2 flat = circle.center + Vec2{std::cos(angle), -std::sin(angle)} * circle.radius;
                const float bulge = 1.2f - 0.85f * glm::dot(flat, flat);
                // The surface falls from 1.2 at the centre to 0.35 one radius out. A lift of 0.03
                // floats a glint just clear of it, while -1.2 sends later circles to -4.8.
                const float height = lift < 0 && !isFirst ? 4 * lift : bulge + std::max(lift, 0.f);
                const Vec3 offset = figure.eyeFacing * (Vec3(flat, height) * kEyeShape) * radius;
                mesh.vertices.push_back({figure.anatomy.joints[Bone::EyeRight] + offset,
                                         figure.eyeFacing * glm::normalize(Vec3(flat * 0.5f, 1)), ink,
                                         Rigid(Bone::EyeRight)});
            }
            if (!isFirst) JoinRings(mesh, sides);
        }
    }

    // An arc lying on the skin around a joint, measured in eye radii.
    void AddStroke(Bone bone, Ink ink, float halfWidth, float arch, float thickness) {
        const Vec3 center = figure.anatomy.joints[bone];
        const Quat facing = LookRotation(figure.skin.Normal(center, radius / 2));
        const int steps = SidesFor(radius, tolerance) / 4 + 1;
        std::vector<Ball> beads;
        for (int i = -steps; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            // The sign of `arch` bends the stroke. At 0.14 the middle sits at 0.098 and the ends
            // at -0.042; at -0.42 the middle hangs at -0.294 and the ends rise to 0.126.
            const Vec3 point = center + facing * Vec3{t * halfWidth, arch * (0.7f - t * t), 0} * radius;
            beads.push_back({figure.skin.NearestSkin(point), radius * thickness * (1 - 0.4f * t * t)});
        }
        Shape stroke = Shape::Through(beads);
        stroke.bone = bone;
        stroke.ink = ink;
        // Capping the tolerance at half the lash's thickness makes it two tolerances thick, above
        // AddTube's limit, so a coarse level cannot lose its shut eyes. The brow may go.
        AddTube(mesh, stroke, bone == Bone::LashRight ? std::min(tolerance, radius * thickness / 2) : tolerance);
    }

    InkedMesh& mesh;
    const Figure& figure;
    float tolerance;
    float radius;
};

// Takes the part by value, so mirroring it leaves the caller's mesh as it was for a second use.
void Append(InkedMesh& mesh, InkedMesh part, bool mirrored) {
    if (mirrored) {
        for (InkedVertex& vertex : part.vertices) {
            vertex.position = Mirrored(vertex.position);
            vertex.normal = Mirrored(vertex.normal);
            for (std::uint8_t& bone : vertex.skin.bones) bone = static_cast<std::uint8_t>(Mirrored(Bone{bone}));
        }
        // Mirroring turns triangles inside out; reading their corners backwards turns them out
        // again.
        std::ranges::reverse(part.indices);
    }
    // Indices go in before the vertices, while the mesh's vertex count is still the offset they
    // need.
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(index + mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
}

}  // namespace

InkedMesh MeshSolids(const Figure& figure, Detail detail, float tolerance) {
    InkedMesh mesh;
    for (const Shape& shape : figure.solids.shapes) {
        if (shape.closeUpOnly && detail != Detail::CloseUp) continue;
        InkedMesh part;
        AddTube(part, shape, tolerance);
        Append(mesh, part, false);
        // A shape centred on the middle plane already covers both sides, and a mirrored copy would
        // lie on top of it.
        if (std::abs(shape.ComputeBounds().Center().x) > 1e-3f) Append(mesh, part, true);
    }
    for (const float side : {1.f, -1.f}) {
        InkedMesh eye;
        EyeBuilder builder(eye, figure, tolerance);
        builder.AddEyeball(side);
        builder.AddLashAndBrow();
        Append(mesh, eye, side < 0);
    }
    return mesh;
}

}  // namespace tolvo::art::sculpt
