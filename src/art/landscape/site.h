// The plan of a landscape: where it lies, and which ground is kept flat and open for the action.
// Everything but `center` is measured from the centre, as (x, z).
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace tolvo::art {

// The ground within `radius` of a line.
struct Patch {
    Vec2 from;
    Vec2 to;
    float radius = 0;

    // Negative inside.
    float DistanceTo(Vec2 point) const;
};

inline Patch Circle(Vec2 center, float radius) {
    return {center, center, radius};
}
inline Patch Corridor(Vec2 from, Vec2 to, float halfWidth) {
    return {from, to, halfWidth};
}

// To the nearest of them.
float DistanceTo(const std::vector<Patch>& patches, Vec2 point);
Rect AreaOf(const std::vector<Patch>& patches);
// Two shader parameters for each: its start and its run, then its radius.
void AppendPatches(std::vector<Vec4>& parameters, const std::vector<Patch>& patches);

struct Site {
    static constexpr int kMaxPainted = 13;  // Trails and ponds together.

    Vec3 center;            // The middle of the main clearing; its y is the height of all flat ground.
    float radius = 7;       // Of the main clearing.
    Vec2 approach{0, -22};  // A lane to here stays open as well: put it behind the farthest camera.
    std::vector<Patch> clearings;
    std::vector<Patch> trails;  // Clearings of bare earth, or asphalt in the city.
    std::vector<Patch> ponds;   // Also rivers and, when large, the sea. The patch's rim is the waterline.
    float pondDepth = 1.6f;
    float scale = 1;          // Of trees and grass. At 1 a tree is 5 to 6 units tall and grass 0.3.
    int seed = 0;             // Another seed, another lie of the land.
    bool groundCover = true;  // Grass, flowers and pebbles inside the clearings.
};

// How far below the flat ground a pond's surface lies.
inline constexpr float kWaterDrop = 0.2f;

}  // namespace tolvo::art
