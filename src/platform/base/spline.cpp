/*
 * Flattens the path into points once, with the running length at each, then answers queries by
 * searching those lengths. `samples` and `distances` are equally long and both stay empty for a
 * path without points.
 */
#include "platform/base/spline.h"

#include <glm/gtx/spline.hpp>

namespace tolvo {
namespace {

constexpr int kSamplesPerSpan = 16;
constexpr float kDirectionProbe = 0.05f;

}  // namespace

Spline::Spline(const std::vector<Vec3>& points, bool smooth, bool closed) {
    if (points.empty()) return;
    const int count = static_cast<int>(points.size());
    // Neighbours beyond the ends wrap round on a closed path and repeat the end point on an open
    // one.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int spans = closed ? count : count - 1;
    const int steps = smooth ? kSamplesPerSpan : 1;
    for (int span = 0; span < spans; ++span) {
        // Each span adds its start and inner samples, and the last point follows the loop. Three
        // points on an open smooth path make 2 * 16 + 1 = 33 samples.
        samples.push_back(point(span));
        for (int step = 1; step < steps; ++step) {
            samples.push_back(glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                                              static_cast<float>(step) / steps));
        }
    }
    samples.push_back(point(spans));
    distances.push_back(0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        distances.push_back(distances.back() + Distance(samples[i - 1], samples[i]));
}

Vec3 Spline::PointAt(float distance) const {
    if (samples.empty()) return kZero;
    // Finds the first sample strictly beyond `distance`, so repeated points never leave a
    // zero-length piece to interpolate.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == 0) return samples.front();
    if (next == samples.size()) return samples.back();
    return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
}

Vec3 Spline::DirectionAt(float distance) const {
    // Without this clamp, both probes of a far-off distance would land on the same end point and
    // give no direction.
    const float within = Clamp(distance, 0, Length());
    return Normalized(PointAt(within + kDirectionProbe) - PointAt(within - kDirectionProbe));
}

}  // namespace tolvo
