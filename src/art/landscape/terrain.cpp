/*
 * Lays out grid lines around the site's centre, stores one ground height for each crossing, and
 * answers height and normal queries from that store. The constructor does all the building: it
 * gathers the open ground, derives the fine area from it, extends the lines outwards and fills the
 * heights. Elevation reads `open` and `flatMargin`, so both must be final before the first height
 * is computed. HeightAt interpolates the stored grid and does not call Elevation, so it follows
 * the triangles and not the smooth noise.
 */
#include "art/landscape/terrain.h"

#include "art/shapes/noise.h"

namespace tolvo::art {
namespace {

constexpr float kCell = 3;
constexpr float kShoreCell = 1.6f;
constexpr float kMaxFineCells = 30;
constexpr float kCellGrowth = 1.24f;
constexpr float kHillReach = 130;
constexpr float kWorldReach = 330;
constexpr float kLaneHalfWidth = 4.5f;
constexpr float kPondFocus = 20;  // Shores this far beyond the clearings still get the fine grid.
constexpr float kBeachSlope = 0.15f;

// Knolls begin beside the clearings, and hills further out.
struct Relief {
    float from, to, height, wavelength;
};
constexpr Relief kReliefs[] = {{0, 16, 1.1f, 30}, {16, 95, 5.5f, 105}};

// At most 30 cells, so a wide span gets wider ones: with cells of 3, a span of 44 gives 15 cells
// of 2.93, but a span of 200 gives 30 of 6.67.
std::vector<float> EvenLines(float low, float high, float cell) {
    const int count = static_cast<int>(Clamp(std::ceil((high - low) / cell), 1, kMaxFineCells));
    std::vector<float> lines;
    for (int i = 0; i <= count; ++i) lines.push_back(Lerp(low, high, static_cast<float>(i) / count));
    return lines;
}

// The first added gap equals an inner cell and each next one is 1.24 times wider. Once the lines
// are 130 out, a single cell bridges the rest to 330.
void ExtendToHorizon(std::vector<float>& lines) {
    const float low = lines.front(), high = lines.back();
    for (float step = lines[1] - low, reach = 0; reach < kWorldReach; step *= kCellGrowth) {
        reach = reach < kHillReach ? reach + step : kWorldReach;
        lines.insert(lines.begin(), low - reach);
        lines.push_back(high + reach);
    }
}

std::size_t CellOf(const std::vector<float>& lines, float value) {
    return static_cast<std::size_t>(std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin() - 1);
}

}  // namespace

Terrain::Terrain(Site plan, float repeatEvery) : site(std::move(plan)), period(repeatEvery), open(site.clearings) {
    open.push_back(Circle({}, site.radius));
    open.push_back(Corridor({}, site.approach, std::min(site.radius, kLaneHalfWidth * site.scale)));
    open.insert(open.end(), site.trails.begin(), site.trails.end());
    focus = AreaOf(open);
    // Ponds join `open` after its bounds are taken. Water can thus widen the fine area by 20 on
    // each side at most, and never shrinks it, however large the sea is.
    if (!site.ponds.empty()) {
        const Rect water = AreaOf(site.ponds);
        focus = {glm::clamp(water.min, focus.min - kPondFocus, focus.min),
                 glm::clamp(water.max, focus.max, focus.max + kPondFocus)};
        open.insert(open.end(), site.ponds.begin(), site.ponds.end());
    }
    if (period > 0) focus = {{-period / 2, focus.min.y}, {period / 2, focus.max.y}};

    const float cell = site.ponds.empty() ? kCell : kShoreCell;
    columns = EvenLines(focus.min.x, focus.max.x, period > 0 ? 2 * cell : cell);
    rows = EvenLines(focus.min.y, focus.max.y, cell);
    // Any cell that touches a clearing must be flat at all four corners.
    flatMargin = Length(Vec2(period > 0 ? 0 : columns[1] - columns[0], rows[1] - rows[0]));
    // A repeating land ends at half a period on either side, so its columns are not extended.
    // `flatMargin` has to be measured before this, while the first two lines still bound a fine
    // cell.
    if (period == 0) ExtendToHorizon(columns);
    ExtendToHorizon(rows);
    for (const float z : rows) {
        for (const float x : columns) heights.push_back(Elevation({x, z}));
    }
}

// Noise in 0..1 that repeats with the land.
float Terrain::Swell(Vec2 point, float wavelength) const {
    const auto sample = [&](float shift) {
        return 0.5f + 0.5f * Noise((point + Vec2(shift, 0)) / wavelength + Vec2(3.7f, 9.1f) * (site.seed + 1.f));
    };
    // At the left end the weight is 0 and the sample is taken at -period / 2. At the right end it
    // is 1 and the shift brings the sample back to that same point, so the ends agree.
    return period > 0 ? Lerp(sample(0), sample(-period), point.x / period + 0.5f) : sample(0);
}

float Terrain::Elevation(Vec2 point) const {
    const float shore = DistanceTo(site.ponds, point);
    // The bank rises 0.15 per unit from -0.2 at the rim, so it meets the flat ground 1.33 units
    // out. Further in than 1 unit the bed also sinks, until `pondDepth` caps it.
    if (const float beach = shore * kBeachSlope - kWaterDrop; beach < 0) {
        return std::max(-site.pondDepth, beach - site.pondDepth * SmoothStep(1, 4, -shore));
    }
    const float distance = (Clearance(point) - flatMargin) / site.scale;
    float height = 0;
    for (const Relief& relief : kReliefs) {
        // The reliefs are ordered by `from`, so the first one out of reach ends the loop. Within
        // the flat margin the height is exactly 0.
        if (distance <= relief.from) break;
        height += 2 * relief.height * SmoothStep(relief.from, relief.to, distance) *
                  Swell(point, relief.wavelength * site.scale);
    }
    return height * site.scale;
}

Vec3 Terrain::GridPoint(std::size_t column, std::size_t row) const {
    return {columns[column], heights[row * columns.size() + column], rows[row]};
}

float Terrain::HeightAt(Vec2 point) const {
    if (period > 0) point.x = Repeat(point.x + period / 2, period) - period / 2;
    const std::size_t column = CellOf(columns, point.x), row = CellOf(rows, point.y);
    const float u = InverseLerp(columns[column], columns[column + 1], point.x);
    const float v = InverseLerp(rows[row], rows[row + 1], point.y);
    // Each cell is split along the diagonal from its first corner to its last.
    const float first = GridPoint(column, row).y, last = GridPoint(column + 1, row + 1).y;
    // The larger of u and v tells which triangle the point is in. With corners 0, 1 and 3 in the
    // order first, side, last, u = 0.5 and v = 0.25 give 0.5 + 0.5 = 1.
    const float side = (u > v ? GridPoint(column + 1, row) : GridPoint(column, row + 1)).y;
    return first + (side - first) * std::max(u, v) + (last - side) * std::min(u, v);
}

Vec3 Terrain::NormalAt(Vec2 point) const {
    const auto fall = [&](Vec2 step) { return HeightAt(point - step) - HeightAt(point + step); };
    // The two samples lie 2 units apart, hence the 2 for y.
    return Normalized(Vec3(fall({1, 0}), 2, fall({0, 1})));
}

Rect Terrain::Surroundings(float margin) const {
    const Vec2 low = focus.min - margin, high = focus.max + margin;
    return {{columns[CellOf(columns, low.x)], rows[CellOf(rows, low.y)]},
            {columns[CellOf(columns, high.x) + 1], rows[CellOf(rows, high.y) + 1]}};
}

}  // namespace tolvo::art
