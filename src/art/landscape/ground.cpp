/*
 * Turns the terrain into meshes and a material. MakeGround first stamps the shadows of the taller
 * plants into one picture, then packs colours, trails and ponds into shader parameters, and last
 * cuts the grid into chunks for drawing plus one whole mesh. Picture and texture coordinates are
 * measured against the same rectangle, so the two have to change together.
 */
#include "art/landscape/ground.h"

namespace tolvo::art {
namespace {

constexpr std::size_t kChunksAcross = 3;
constexpr int kShadeTexels = 512;
constexpr float kShadeReach = 36;
constexpr float kSmallestShaded = 0.55f;  // Lower plants would only smudge the picture.
constexpr Color kShadeColor{0.66f, 0.73f, 0.84f};
constexpr Color kSand = Rgb(0xF4E0AA);

// How deep in shadow each spot of the area lies.
class ShadeMap {
public:
    ShadeMap(Rect covered, bool repeats) : area(covered), wraps(repeats), depths(kShadeTexels * kShadeTexels) {}

    // Darkens a round spot with a soft edge. Where stamps overlap, the deeper one wins instead of
    // adding up, so a dense grove gets no darker than its deepest stamp.
    void Stamp(Vec2 center, float radius, float depth) {
        const Vec2 texelsPerUnit = static_cast<float>(kShadeTexels) / area.Size();
        // The 0.5 goes from texel edges to texel centres. With 512 texels over 64 units, a plant 1
        // unit from the edge lies at 1 * 8 - 0.5 = 7.5, midway between the centres of texels 7 and
        // 8.
        const Vec2 middle = (center - area.min) * texelsPerUnit - 0.5f, reach = radius * texelsPerUnit;
        const glm::ivec2 low = glm::floor(middle - reach), high = glm::ceil(middle + reach);
        // The rim stays clear, because all the ground beyond the area shows it.
        constexpr int kRim = 8, kLast = kShadeTexels - kRim;
        // A stamp that touches the rim is dropped whole, as a cut one would show a hard edge.
        // Where the ground repeats along x, only the rows are checked.
        if (low.y < kRim || high.y > kLast || (!wraps && (low.x < kRim || high.x > kLast))) return;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // Rows are stored from the largest y down. Columns wrap, so x = -3 lands in column
                // 509; adding the width first keeps the remainder from going negative.
                float& texel = depths[(kShadeTexels - 1 - y) * kShadeTexels + (x + kShadeTexels) % kShadeTexels];
                // Full depth inside 62% of the radius, fading to none at its edge. Dividing by the
                // reach on each axis keeps the spot round on the ground even when the area is not
                // square.
                texel = std::max(texel, depth * SmoothStep(1, 0.62f, Length((Vec2(x, y) - middle) / reach)));
            }
        }
    }

    Sprite Picture() const {
        std::vector<std::uint8_t> rgba(depths.size() * 4, 255);
        for (std::size_t i = 0; i < depths.size(); ++i) {
            if (depths[i] == 0) continue;
            const Color shade = Lerp(kWhite, kShadeColor, depths[i]) * 255.f;
            // The cast cuts off the fraction: depth 0.9 gives red 1 - 0.34 * 0.9 = 0.694, stored
            // as 176.
            rgba[4 * i] = static_cast<std::uint8_t>(shade.r);
            rgba[4 * i + 1] = static_cast<std::uint8_t>(shade.g);
            rgba[4 * i + 2] = static_cast<std::uint8_t>(shade.b);
        }
        return Sprite::FromPixels(kShadeTexels, kShadeTexels, std::move(rgba));
    }

private:
    Rect area;
    bool wraps;
    std::vector<float> depths;
};

Sprite PlantShadows(const std::vector<Plant>& plants, Rect area, bool wraps, Vec3 sunAngles) {
    const Vec3 light = Euler(sunAngles) * kForward;
    // How far a shadow drifts sideways for each unit of height. The light has to point downwards,
    // because a level sun would divide by zero.
    const Vec2 slant = Vec2(light.x, light.z) / -light.y;
    ShadeMap map(area, wraps);
    for (const Plant& plant : plants) {
        const Vec3 size = plant.kind->bounds.Size() * plant.scale;
        if (size.y < kSmallestShaded) continue;
        const Vec2 foot{plant.position.x, plant.position.z};
        const float radius = 0.29f * (size.x + size.z);
        map.Stamp(foot, radius * 0.9f, 0.6f);
        // Together with the paler spot at the foot, two more along the slant make one drawn-out
        // shadow. For a tree 3 high and a slant of 0.84 the last is centred 3 * 0.84 * 0.42 = 1.06
        // from the foot.
        map.Stamp(foot + slant * size.y * 0.2f, radius, 0.9f);
        map.Stamp(foot + slant * size.y * 0.42f, radius * 0.95f, 0.9f);
    }
    return map.Picture();
}

// Both end lines are included, so neighbouring chunks repeat the vertices of their common edge.
// Normals come from the terrain rather than from the triangles, which keeps the lighting
// continuous across that edge.
Mesh Chunk(const Terrain& terrain, glm::uvec2 first, glm::uvec2 last, Rect shaded) {
    Mesh mesh;
    const std::uint32_t width = last.x - first.x + 1;
    for (std::uint32_t row = first.y; row <= last.y; ++row) {
        for (std::uint32_t column = first.x; column <= last.x; ++column) {
            const Vec3 position = terrain.GridPoint(column, row);
            const Vec2 point{position.x, position.z};
            const auto corner = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(
                {position, terrain.NormalAt(point), glm::clamp((point - shaded.min) / shaded.Size(), 0.f, 1.f)});
            if (row == last.y || column == last.x) continue;
            // In a chunk 4 vertices wide, corner 5 has 6 beside it, 9 in the next row and 10
            // opposite. Both triangles wind the same way.
            const std::uint32_t opposite = corner + width + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, opposite, corner + 1, corner, corner + width, opposite});
        }
    }
    return mesh;
}

// Laid out as assets/shaders/surfaces/ground.glsl reads them.
std::vector<Vec4> Paints(const Terrain& terrain, Environment environment) {
    const Site& site = terrain.site;
    const Palette& colors = PaletteOf(environment);
    // Trails have to come before ponds: the parameters carry the number of trails and then the
    // number of both, which is how the two are told apart.
    std::vector<Patch> painted = site.trails;
    painted.insert(painted.end(), site.ponds.begin(), site.ponds.end());
    // The fourth component of each colour carries a separate number. The grain has to stay in the
    // first entry, since Landscape rescales it there. A repeating terrain has no glade and passes
    // -1 as its radius.
    std::vector parameters{
        Parameter(colors.ground, 1 / site.scale),
        Parameter(colors.patches, FloraOf(environment).bareGlade),
        Parameter(colors.glade, terrain.period > 0 ? -1 : GladeRadius(site)),
        Parameter(colors.trail, static_cast<float>(site.trails.size())),
        Parameter(environment == Environment::Snow ? colors.trail : kSand, static_cast<float>(painted.size())),
        Vec4(kBeachWidth)};
    AppendPatches(parameters, painted);
    return parameters;
}

}  // namespace

Ground MakeGround(const Terrain& terrain, Environment environment, const std::vector<Plant>& plants) {
    const Rect shaded = terrain.Surroundings(kShadeReach * terrain.site.scale);
    Ground ground;
    ground.material = {.texture = PlantShadows(plants, shaded, terrain.period > 0, DaylightOf(environment).sunAngles),
                       .gloss = 0,
                       .surface = "ground",
                       .parameters = Paints(terrain, environment)};
    const glm::uvec2 cells(terrain.columns.size() - 1, terrain.rows.size() - 1);
    const glm::uvec2 chunks(terrain.period > 0 ? 1 : kChunksAcross, kChunksAcross);
    for (std::uint32_t i = 0; i < chunks.x * chunks.y; ++i) {
        const glm::uvec2 chunk(i % chunks.x, i / chunks.x);
        // Multiplying before dividing spreads the remainder and leaves no gaps: 10 cells in 3
        // chunks are cut at 0, 3, 6 and 10.
        ground.chunks.push_back(Share(Chunk(terrain, cells * chunk / chunks, cells * (chunk + 1u) / chunks, shaded)));
    }
    ground.whole = Share(Chunk(terrain, {}, cells, shaded));
    return ground;
}

}  // namespace tolvo::art
