/*
 * Turns a species into a model with a mesh for each level of detail. The skin and the separate jaw
 * are meshed from their fields once, described vertex by vertex, and then simplified further in
 * place from one level to the next. Solids are meshed afresh for each level and go in first, so
 * that the skin can take the triangles they and the jaw leave over. Everything is worked out at
 * the figure's own scale, and resizing comes last.
 */
#include "art/sculpt/sculptor.h"

#include <meshoptimizer.h>

#include "art/sculpt/solids.h"
#include "art/sculpt/surface.h"

namespace tolvo::art::sculpt {
namespace {

// Lengths are fractions of the figure's girth: the side of a cube as large as its bounds.
constexpr float kCellSize = 1 / 85.f;
constexpr float kJointSoftness = 0.017f;
constexpr float kCreaseReach = 0.07f;
constexpr float kJointRelief = 0.02f;
constexpr float kHeadEmphasis = 1.5f;
constexpr float kStripeSoftness = 0.036f;

struct Budget {
    Detail detail;
    int triangles;
    float tolerance;
    float solidShare;
};
// Finest first: Run simplifies the same surfaces from one entry to the next and cannot bring
// triangles back. Begin also takes its starting count from the first entry.
constexpr Budget kBudgets[] = {{Detail::CloseUp, 12000, 0.00035f, 0.42f},
                               {Detail::Normal, 4000, 0.0025f, 0.33f},
                               {Detail::Crowd, 1400, 0.007f, 0.33f}};
constexpr float kJawShare = 0.06f;

constexpr float kFeatheredSolidShare = 0.55f;
constexpr int kCoarseningTries = 8;

// Measures along the body from the tail and the paws towards the nose. Each bone carries on from its parent, so that
// stripes flow from one onto the next.
class StripeRuler {
public:
    // Parents must come before their children in Bone, as each bone reads its parent's axis and
    // start. Where the next bone is a child, the axis points from the child's joint back to this
    // one, so the measure falls towards a paw; the last bone of a chain borrows its parent's axis.
    // The neck is flipped so that its measure rises towards the head.
    explicit StripeRuler(const Anatomy& anatomy) : anatomy(anatomy) {
        using enum Bone;
        for (const Bone bone : AllOf<Bone>()) {
            const Bone parent = ParentOf(bone);
            const bool leadsOn = bone + 1 != Count && ParentOf(bone + 1) == bone;
            axes[bone] = leadsOn ? Normalized(anatomy.joints[bone] - anatomy.joints[bone + 1]) : axes[parent];
            if (bone == Body) axes[bone] = Normalized(anatomy.chest.center - anatomy.hips.center);
            if (bone == Neck) axes[bone] = -axes[bone];
            if (bone == Head) axes[bone] = kForward;
            // What the parent measures at this joint, so that both bones agree there and no stripe
            // breaks.
            starts[bone] = bone <= Torso ? 0 : Along(parent, anatomy.joints[bone]);
        }
    }

    float Along(Bone bone, Vec3 point) const {
        const Ball& chest = anatomy.chest;
        float fan = 0;
        // Ahead of the chest's centre, an angle around a pivot 1.2 radii above it replaces the z
        // distance. At the centre's height and 1.2 radii forward the angle is 45 degrees, which
        // adds about 0.79 radii. Pinning z afterwards keeps that stretch from counting twice, and
        // the fan is 0 where it begins, so the two measures meet.
        if (bone <= Bone::Torso && anatomy.OnAllFours() && point.z > chest.center.z) {
            // Straight stripes would ring the chest like a target, so they fan out from the withers.
            fan = chest.radius * std::atan2(point.z - chest.center.z, chest.center.y + 1.2f * chest.radius - point.y);
            point.z = chest.center.z;
        }
        return starts[bone] + glm::dot(point - anatomy.joints[bone], axes[bone]) + fan;
    }

private:
    const Anatomy& anatomy;
    Per<Bone, Vec3> axes;
    Per<Bone, float> starts{};
};

// A field's mesh, which only ever gets coarser.
struct Piece {
    const Field& field;
    Surface surface;
    std::vector<InkedVertex> vertices;  // Filled in for those that the finest level keeps.
};

class Sculptor {
public:
    explicit Sculptor(const Species& species) : species(species), figure(BuildFigure(species)), ruler(figure.anatomy) {
        const Vec3 size = figure.skin.ComputeBounds().Size();
        // The cube root of the box's volume: a box of 2 by 1 by 4 has a girth of 2.
        girth = std::cbrt(size.x * size.y * size.z);
    }

    Model Run() {
        Piece skin = Begin(figure.skin, kCellSize * girth, 1);
        std::optional<Piece> jaw;
        if (!figure.jaw.shapes.empty()) jaw.emplace(Begin(figure.jaw, kCellSize * girth / 2, kJawShare));
        Model model{figure.anatomy, species.coat};
        // Order decides who gets the triangles. At 1400, with 400 in solids and 84 in the jaw, the
        // skin is left 916.
        for (const Budget& budget : kBudgets) {
            InkedMesh& mesh = model.meshes[budget.detail] = SolidsWithin(budget);
            if (jaw) AddSimplified(mesh, *jaw, budget.triangles * kJawShare);
            AddSimplified(mesh, skin, budget.triangles - mesh.indices.size() / 3.f);
        }
        // Resize takes its floor and scale from the bounds, so they must include the finished
        // vertices first.
        for (const InkedVertex& vertex : model.meshes[Detail::CloseUp].vertices) {
            model.anatomy.bounds.Include(vertex.position);
        }
        model.Resize(species.height);
        return model;
    }

private:
    InkedMesh SolidsWithin(const Budget& budget) const {
        const float allowed =
            budget.triangles * (species.plan == BodyPlan::Bird ? kFeatheredSolidShare : budget.solidShare);
        InkedMesh mesh;
        // The tolerance grows from 1 to 3.8 times its budgeted value until the solids fit. The
        // last try is kept even if it is still too large.
        for (int i = 0; i < kCoarseningTries; ++i) {
            mesh = MeshSolids(figure, budget.detail, budget.tolerance * girth * (1 + 0.4f * i));
            const std::size_t triangles = mesh.indices.size() / 3;
            if (static_cast<float>(triangles) <= allowed) break;
        }
        return mesh;
    }

    // A first, gentle simplification spares most vertices the costly questions.
    Piece Begin(const Field& field, float cellSize, float share) const {
        Piece piece{field, MeshField(field, cellSize)};
        // For the skin this leaves about 18000 triangles, half as many again as the finest level
        // wants.
        Simplify(piece.surface, 1.5f * kBudgets[0].triangles * share);
        piece.vertices.resize(piece.surface.positions.size());
        std::vector<bool> done(piece.vertices.size());
        // Walks the indices rather than the vertices, so what the simplification dropped is never
        // described. Later passes pick from these same indices, so they cannot reach a blank
        // vertex.
        for (const std::uint32_t index : piece.surface.indices) {
            if (done[index]) continue;
            done[index] = true;
            piece.vertices[index] = Describe(field, piece.surface.positions[index], piece.surface.inks[index]);
            // From here on the surface holds the distorted positions for the simplifier, while
            // `vertices` keeps the true ones for the mesh.
            piece.surface.positions[index] = Exaggerated(piece.vertices[index]);
        }
        return piece;
    }

    // The simplifier knows only shape. Shown a ridge at each joint and an outsize head, it leaves triangles for limbs
    // to bend with, and more of them where the player looks.
    Vec3 Exaggerated(const InkedVertex& vertex) const {
        // A vertex moved by one bone gets no ridge; one shared evenly by two is lifted by 0.01
        // girths. Within the head's radius, distances from its centre grow 2.5 times; beyond it,
        // points are pushed out by a constant 1.5 radii. So half a radius becomes 1.25, one
        // becomes 2.5 and three become 4.5, with no step between.
        const Ball& head = figure.anatomy.head;
        const Vec3 fromHead = vertex.position - head.center;
        return vertex.position + vertex.normal * (1 - vertex.skin.weights[0]) * kJointRelief * girth +
               fromHead * kHeadEmphasis * head.radius / std::max(Length(fromHead), head.radius);
    }

    // Overwrites the indices in place and leaves the vertices where they are, so indices stay
    // valid for the piece's other lists. The error limit of 1 is loose enough to let the triangle
    // count govern. The surface must have at least one vertex.
    static void Simplify(Surface& surface, float triangles) {
        std::vector<std::uint32_t>& indices = surface.indices;
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &surface.positions[0].x,
                                        surface.positions.size(), sizeof(Vec3), 3 * static_cast<std::size_t>(triangles),
                                        1, 0, nullptr));
    }

    static void AddSimplified(InkedMesh& mesh, Piece& piece, float triangles) {
        Simplify(piece.surface, triangles);
        std::vector<std::uint32_t> indices(piece.surface.indices.size());
        meshopt_optimizeVertexCache(indices.data(), piece.surface.indices.data(), indices.size(),
                                    piece.vertices.size());
        // Maps a vertex of the piece to its place in the mesh, so that it is copied once and only
        // if used. With 100 vertices already there, the first new one gets place 100.
        std::unordered_map<std::uint32_t, std::uint32_t> places;
        for (const std::uint32_t index : indices) {
            const auto [place, isNew] = places.try_emplace(index, mesh.vertices.size());
            if (isNew) mesh.vertices.push_back(piece.vertices[index]);
            mesh.indices.push_back(place->second);
        }
    }

    InkedVertex Describe(const Field& field, Vec3 position, Ink ink) const {
        const Per<Bone, float> weights = field.WeightsAt(position, kJointSoftness * girth);
        InkedVertex vertex{position, field.Normal(position, kCellSize * girth), ink, Strongest(weights)};
        if (vertex.normal == kZero) vertex.normal = kUp;
        const float reach = kCreaseReach * girth;
        // Looks one reach out along the normal. Over open skin the field there is about one reach,
        // which clamps to 1; if another surface is only 0.4 reaches away, the result is 0.55.
        vertex.openness = Clamp01(0.15f + field.Distance(position + vertex.normal * reach) / reach);
        const Pattern& pattern = species.coat.pattern;
        if (pattern.kind == PatternKind::Plain || ink != pattern.over) return vertex;
        const Per<Bone, float> flow = field.WeightsAt(position, kStripeSoftness * girth);
        for (const Bone bone : AllOf<Bone>()) {
            // The flow shares add up to 1, so this averages the bones' measures over a wider band
            // than the skinning uses. A measure of 0.25 at a spacing of 0.1 is stripe 2.5.
            vertex.stripe += flow[bone] * ruler.Along(bone, position) / pattern.spacing;
            vertex.cover += weights[bone] * CoverOn(bone, vertex.normal) * pattern.cover;
        }
        return vertex;
    }

    // The order of the tests matters: the head's own parts are caught before the comparison with
    // the legs, which takes in FrontLegRight and whatever follows it in Bone.
    float CoverOn(Bone bone, Vec3 normal) const {
        const Pattern& pattern = species.coat.pattern;
        if (bone == Bone::Head || bone == Bone::Jaw || ParentOf(bone) == Bone::Head) return pattern.onHead;
        if (bone >= Bone::FrontLegRight) return pattern.onLegs;
        // Stripes and spots thin out towards the belly.
        const bool fades = pattern.kind == PatternKind::Stripes || pattern.kind == PatternKind::Spots;
        // Skin facing straight down gets none, skin facing sideways about 0.77 of the pattern, and
        // the full share starts at 0.4.
        if (bone == Bone::Torso && fades) return pattern.onBody * SmoothStep(-0.9f, 0.4f, normal.y);
        return bone < Bone::Head ? pattern.onBody : 1;
    }

    const Species& species;
    // Must stay declared before the ruler, which keeps a reference to this figure's anatomy.
    Figure figure;
    StripeRuler ruler;
    float girth = 1;
};

}  // namespace

Model Sculpt(const Species& species) {
    return Sculptor(species).Run();
}

}  // namespace tolvo::art::sculpt
