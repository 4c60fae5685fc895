// A path through points, addressed by distance so that a follower moves at an even speed.
// It is a Catmull-Rom curve, or straight lines when not smooth.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace tolvo {

class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points, bool smooth = true, bool closed = false);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    // Distances are clamped to the path.
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};

}  // namespace tolvo
