/*
 * Measures distances and extents of patches, each a line segment thickened by a radius, and packs
 * them for shaders.
 */
#include "art/landscape/site.h"

namespace tolvo::art {

float Patch::DistanceTo(Vec2 point) const {
    const Vec2 line = to - from;
    // A round patch has no length and would divide by zero. For a line from (0, 0) to (10, 0) with
    // radius 2, the point (4, 5) gives 0.4 and a distance of 5 - 2 = 3; inside, the distance is
    // negative.
    const float along = from == to ? 0 : Clamp01(glm::dot(point - from, line) / glm::dot(line, line));
    return Distance(point, from + line * along) - radius;
}

float DistanceTo(const std::vector<Patch>& patches, Vec2 point) {
    // An empty list therefore counts as endlessly far away.
    float nearest = std::numeric_limits<float>::max();
    for (const Patch& patch : patches) nearest = std::min(nearest, patch.DistanceTo(point));
    return nearest;
}

Rect AreaOf(const std::vector<Patch>& patches) {
    // Throws on an empty list, which has no area.
    Rect area{patches.at(0).from, patches.at(0).from};
    for (const Patch& patch : patches) {
        area.min = glm::min(area.min, glm::min(patch.from, patch.to) - patch.radius);
        area.max = glm::max(area.max, glm::max(patch.from, patch.to) + patch.radius);
    }
    return area;
}

void AppendPatches(std::vector<Vec4>& parameters, const std::vector<Patch>& patches) {
    // Checked first, so a failed call appends nothing.
    if (patches.size() > Site::kMaxPainted) throw std::length_error("too many trails, ponds or shores");
    for (const Patch& patch : patches) {
        parameters.emplace_back(patch.from, patch.to - patch.from);
        parameters.emplace_back(patch.radius);
    }
}

}  // namespace tolvo::art
