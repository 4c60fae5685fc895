// The lie of the land: heights on a grid that is fine around the clearings and coarser towards the horizon.
// Points are (x, z) from the site's centre, and the clearings are at height 0.
#pragma once

#include "art/landscape/site.h"

namespace tolvo::art {

// The width of the sand around a pond.
inline constexpr float kBeachWidth = 1.3f;

// The lighter, trodden middle of the main clearing.
inline float GladeRadius(const Site& site) {
    return std::min(site.radius * 0.6f, 8 * site.scale);
}

class Terrain {
public:
    // With a `period` the land is that long in x, and its two ends match.
    explicit Terrain(Site plan, float period = 0);

    // Exactly the height of the drawn triangles.
    float HeightAt(Vec2 point) const;
    Vec3 NormalAt(Vec2 point) const;
    // The distance to the nearest open ground or water; negative within it.
    float Clearance(Vec2 point) const { return DistanceTo(open, point); }
    // The clearings' bounds, widened to the first grid lines that are `margin` further out.
    Rect Surroundings(float margin) const;
    Vec3 GridPoint(std::size_t column, std::size_t row) const;

    const Site site;
    const float period;
    std::vector<float> columns;  // The x of each grid line,
    std::vector<float> rows;     // and the z.

private:
    float Elevation(Vec2 point) const;
    float Swell(Vec2 point, float wavelength) const;

    std::vector<Patch> open;
    Rect focus;
    float flatMargin = 0;
    std::vector<float> heights;
};

}  // namespace tolvo::art
