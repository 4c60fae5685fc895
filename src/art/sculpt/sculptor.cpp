#include "art/sculpt/sculptor.h"

#include <meshoptimizer.h>

#include "art/sculpt/solids.h"
#include "art/sculpt/surface.h"

namespace tolvo::art {
namespace {

// Lengths are fractions of the figure's girth: the side of a cube as large as its bounds.
constexpr float kCellSize = 1 / 85.f;
constexpr float kJointSoftness = 0.017f;
constexpr float kCreaseReach = 0.07f;
constexpr float kJointRelief = 0.03f;

struct Budget {
    Detail detail;
    int triangles;
    float tolerance;
};
constexpr Budget kBudgets[] = {
    {Detail::CloseUp, 10000, 0.0007f}, {Detail::Normal, 4000, 0.002f}, {Detail::Crowd, 1200, 0.009f}};
constexpr float kJawShare = 0.06f;
constexpr float kLeastSkinShare = 0.62f;

// The stripes of a bone cross it at right angles, and carry on from those of its parent.
class StripeRuler {
public:
    explicit StripeRuler(const Anatomy& anatomy) : joints(anatomy.joints) {
        using enum Bone;
        for (const Bone bone : AllOf<Bone>()) {
            const Bone parent = ParentOf(bone);
            const bool leadsOn = bone + 1 != Count && ParentOf(bone + 1) == bone;
            axes[bone] = leadsOn ? Normalized(joints[bone + 1] - joints[bone]) : axes[parent];
            if (bone == Body) axes[bone] = Normalized(anatomy.chest.center - anatomy.hips.center);
            if (bone == Head) axes[bone] = Normalized(Vec3{0, -0.2f, 1});
            if (bone == Tail1 || bone == Tail2 || ((bone == HindLegRight || bone == HindLegLeft) && leadsOn) ||
                bone == HindShinRight || bone == HindShinLeft) {
                axes[bone] = -axes[bone];
            }
            starts[bone] = bone == Body ? 0 : Along(parent, joints[bone]);
        }
    }

    float Along(Bone bone, Vec3 point) const { return starts[bone] + glm::dot(point - joints[bone], axes[bone]); }

private:
    const Per<Bone, Vec3>& joints;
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
        girth = std::cbrt(size.x * size.y * size.z);
    }

    Model Run() {
        Piece skin = Begin(figure.skin, kCellSize * girth, 1);
        std::optional<Piece> jaw;
        if (!figure.jaw.shapes.empty()) jaw.emplace(Begin(figure.jaw, kCellSize * girth / 2, kJawShare));
        Model model{figure.anatomy, species.coat};
        for (const Budget& budget : kBudgets) {
            InkedMesh& mesh = model.meshes[budget.detail] = MeshSolids(figure, budget.tolerance * girth);
            if (jaw) AddSimplified(mesh, *jaw, budget.triangles * kJawShare);
            const float left = budget.triangles - mesh.indices.size() / 3.f;
            AddSimplified(mesh, skin, std::max(left, budget.triangles * kLeastSkinShare));
        }
        for (const InkedVertex& vertex : model.meshes[Detail::CloseUp].vertices) {
            model.anatomy.bounds.Include(vertex.position);
        }
        model.Resize(species.height);
        return model;
    }

private:
    // A first, gentle simplification spares most vertices the costly questions.
    Piece Begin(const Field& field, float cellSize, float share) const {
        Piece piece{field, MeshField(field, cellSize)};
        Simplify(piece.surface, 2 * kBudgets[0].triangles * share);
        piece.vertices.resize(piece.surface.positions.size());
        std::vector<bool> done(piece.vertices.size());
        for (const std::uint32_t index : piece.surface.indices) {
            if (done[index]) continue;
            done[index] = true;
            piece.vertices[index] = Describe(field, piece.surface.positions[index], piece.surface.inks[index]);
            // The simplifier knows nothing of bones. Shown a ridge at each joint, it leaves triangles there to bend.
            const InkedVertex& vertex = piece.vertices[index];
            piece.surface.positions[index] += vertex.normal * (1 - vertex.skin.weights[0]) * kJointRelief * girth;
        }
        return piece;
    }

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
        vertex.openness = Clamp01(0.15f + field.Distance(position + vertex.normal * reach) / reach);
        const Pattern& pattern = species.coat.pattern;
        if (pattern.kind == PatternKind::Plain || ink != pattern.over) return vertex;
        for (const Bone bone : AllOf<Bone>()) {
            vertex.stripe += weights[bone] * ruler.Along(bone, position) / pattern.spacing;
            vertex.cover += weights[bone] * CoverOn(bone, vertex.normal) * pattern.cover;
        }
        return vertex;
    }

    float CoverOn(Bone bone, Vec3 normal) const {
        const Pattern& pattern = species.coat.pattern;
        if (bone == Bone::Head || bone == Bone::Jaw || ParentOf(bone) == Bone::Head) return pattern.onHead;
        if (bone >= Bone::FrontLegRight) return pattern.onLegs;
        // Stripes and spots thin out towards the belly.
        const bool fades = pattern.kind == PatternKind::Stripes || pattern.kind == PatternKind::Spots;
        return bone == Bone::Torso && fades ? SmoothStep(-0.9f, 0.4f, normal.y) : 1;
    }

    const Species& species;
    Figure figure;
    StripeRuler ruler;
    float girth = 1;
};

}  // namespace

Model Sculpt(const Species& species) {
    return Sculptor(species).Run();
}

}  // namespace tolvo::art
