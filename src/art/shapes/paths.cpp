/*
 * Generates point lists: 3D paths that can be swept into tubes, and closed 2D outlines that do not
 * repeat their first point. Each function stands alone, except that Helix bends an Arc.
 */
#include <glm/gtx/spline.hpp>

#include "art/shapes/shape.h"

namespace tolvo::art {

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
    if (points.size() < 3) return points;
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points as their own missing neighbours, so the curve starts and
    // stops exactly on them. Four points at 5 steps give 3 * 5 + 1 = 16.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
        }
    }
    curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        path.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
    }
    return path;
}

std::vector<Vec3> Helix(float radius, float height, float turns, int stepsPerTurn) {
    const int steps = std::max(1, RoundToInt(turns * stepsPerTurn));
    std::vector<Vec3> path = Arc(radius, 0, 360 * turns, steps);
    // The arc lies in the x-y plane; its y becomes z, and y becomes the climb. Arc must get the
    // same `steps`, since it returns steps + 1 points.
    for (int i = 0; i <= steps; ++i) path[i] = {path[i].x, height * i / steps, path[i].y};
    return path;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top and runs clockwise, with even corners on the outer radius. Five points
        // make ten corners, 36 degrees apart.
        const float angle = kPi * i / points;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int steps) {
    std::vector<Vec2> rounded;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // At 0.48 of an edge, the cuts from its two ends cannot meet, however large the
            // radius.
            return corner + Normalized(other - corner) * std::min(radius, Distance(corner, other) * 0.48f);
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]), to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bezier curve with the old corner as its control point, so it leaves and
            // joins the edges without a kink.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

}  // namespace tolvo::art
