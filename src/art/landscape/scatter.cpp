/*
 * Decides where plants stand. Scatter goes through the belts, and for each one the Planter lays a
 * jittered grid over the terrain, drops unsuitable spots and plants a weighted choice of kind on
 * the rest. A single dice, seeded by the site, drives all of it, so the same site and flora give
 * the same planting. An added or reordered roll changes everything that comes after it.
 */
#include "art/landscape/flora.h"
#include "art/shapes/noise.h"

namespace tolvo::art {
namespace {

// Lower than any real clearance, so that cover also grows inside the clearing, where clearance is
// negative.
constexpr float kEverywhere = -1e9f;
constexpr float kBareMiddle = 1.3f;  // Where the patient lies.
constexpr float kCloseUpRadius = 7;
constexpr float kBuildingPlot = 6;
constexpr float kGroveSize = 24;
constexpr float kMaxSpots = 1100;  // For one belt; a large site is planted more thinly instead.

// Plants stand in belts around the open ground, about `spacing` apart. Lengths are at scale 1.
struct Belt {
    // Names the list of the Flora that this belt plants from.
    std::vector<PlantKind> Flora::*kinds;
    float from, to;
    float spacing;
    float fullness;  // The share of spots that is planted; noise gathers them into groves.
    float size;
};

constexpr Belt kCloseCover{&Flora::cover, kEverywhere, kCloseUpRadius, 1.1f, 0.7f, 0.8f};
constexpr Belt kBelts[] = {
    {&Flora::cover, kEverywhere, 7, 1.9f, 0.75f, 1.1f},
    {&Flora::shrubs, 1, 11, 3.3f, 0.58f, 1},
    {&Flora::trees, 4.5f, 28, 6.2f, 0.55f, 1},
    {&Flora::farTrees, 30, 95, 10.5f, 0.5f, 1.3f},
};

class Planter {
public:
    Planter(const Flora& kinds, const Terrain& land) : flora(kinds), terrain(land), site(land.site), dice(site.seed) {}

    void Sow(const Belt& belt, Rect area) {
        const Vec2 size = area.Size();
        // Openness leaves ground cover alone, as its belts start below zero. The square root
        // limits the number of spots: over 200 by 200 units it is about 6.03, which overrides a
        // spacing of 3.3.
        const float spacing = std::max(belt.spacing * site.scale * (belt.from > 0 ? flora.openness : 1),
                                       std::sqrt(size.x * size.y / kMaxSpots));
        const glm::ivec2 spots = glm::max(glm::ivec2(size / spacing), 1);
        for (int row = 0; row < spots.y; ++row) {
            for (int column = 0; column < spots.x; ++column) {
                // The jitter leaves neighbouring spots at least 0.3 of a cell apart. The braces
                // also fix the order of the two rolls, which the arguments of a plain call would
                // not.
                const Vec2 spot{column + dice.Range(0.15f, 0.85f), row + dice.Range(0.15f, 0.85f)};
                const Vec2 point = area.min + spot / Vec2(spots) * size;
                if (Suits(belt, point)) Add(belt, point);
            }
        }
    }

    std::vector<Plant> plants;

private:
    bool Suits(const Belt& belt, Vec2 point) {
        const float clearance = terrain.Clearance(point) / site.scale;
        // Without ground cover the lower limit is raised to 0, which keeps the clearing bare.
        if (clearance < (site.groundCover ? belt.from : std::max(belt.from, 0.f)) || clearance > belt.to) return false;
        if (Length(point) < (flora.bareGlade ? GladeRadius(site) : kBareMiddle * site.scale)) return false;
        if (DistanceTo(site.trails, point) < 0 || DistanceTo(site.ponds, point) < kBeachWidth) return false;
        const float grove = Noise(point / (kGroveSize * site.scale) + Vec2(5.3f * site.seed));
        // Rolled last, so spots refused above use up no roll. Noise of 0.5 raises a fullness of
        // 0.55 to a chance of 0.75.
        return dice.Range(0, 1) < belt.fullness + 0.4f * grove;
    }

    // With shares of 3, 2 and 1, a roll of 4.2 leaves 1.2 after the first kind and drops below
    // zero at the second, which is chosen.
    const PlantKind& Pick(const std::vector<PlantKind>& kinds) {
        float total = 0;
        for (const PlantKind& kind : kinds) total += kind.share;
        float left = dice.Range(0, total);
        for (const PlantKind& kind : kinds) {
            if ((left -= kind.share) < 0) return kind;
        }
        // Catches a roll equal to the total, or rounding that leaves a little over. The list must
        // not be empty.
        return kinds.back();
    }

    // Uproots what a building would stand on. False if another building is in the way.
    bool ClearPlot(Vec2 point, float scale) {
        const auto inTheWay = [&](const Plant& other) {
            const Vec2 gap = glm::abs(Vec2(other.position.x, other.position.z) - point);
            // Plots are square. At scale 1, two buildings need 6 units between their middles along
            // x or z, and any other plant within 3 is uprooted.
            return std::max(gap.x, gap.y) < kBuildingPlot * (scale + (other.kind->squared ? other.scale : 0)) / 2;
        };
        const auto blocks = [&](const Plant& other) { return other.kind->squared && inTheWay(other); };
        // Checked before anything is erased, so a refused building leaves the plants around it
        // standing.
        if (std::ranges::any_of(plants, blocks)) return false;
        std::erase_if(plants, inTheWay);
        return true;
    }

    void Add(const Belt& belt, Vec2 point) {
        const PlantKind& kind = Pick(flora.*belt.kinds);
        const float yaw = kind.squared ? 90.f * dice.Below(4) : dice.Range(0, 360);
        const float scale = site.scale * belt.size * kind.size * dice.Range(0.78f, 1.18f);
        if (kind.squared && !ClearPlot(point, scale)) return;
        const Color tint{dice.Range(0.9f, 1), dice.Range(0.95f, 1), dice.Range(0.93f, 1)};
        // The plant keeps a pointer into the flora's list, so the Flora has to outlive it.
        plants.push_back({&kind, {point.x, terrain.HeightAt(point), point.y}, yaw, scale, tint});
    }

    const Flora& flora;
    const Terrain& terrain;
    const Site& site;
    Dice dice;
};

}  // namespace

std::vector<Plant> Scatter(const Flora& flora, const Terrain& terrain) {
    const float scale = terrain.site.scale;
    Planter planter(flora, terrain);
    if (terrain.period == 0) planter.Sow(kCloseCover, Rect::Around({}, Vec2(2 * kCloseUpRadius * scale)));
    for (const Belt& belt : kBelts) planter.Sow(belt, terrain.Surroundings(belt.to * scale));
    // A member is not moved out by a plain return, so without the move the whole list would be
    // copied.
    return std::move(planter.plants);
}

}  // namespace tolvo::art
