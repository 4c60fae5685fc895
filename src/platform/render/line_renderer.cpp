/*
 * Builds ribbons that face the camera. Paint turns the points into a path of distinct world
 * positions and draws one quad per stretch, widened at right angles to both the path and the
 * camera's axis. TrailRenderer feeds it: LateUpdate puts the object's position in front and drops
 * points older than `seconds`, keeping `points` and `births` the same length.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/painter.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

constexpr float kShortestSegment = 1e-3f;

}  // namespace

void LineRenderer::Paint(Painter& painter) const {
    std::vector<Vec3> path;
    std::vector<float> distances;
    for (const Vec3& point : points) {
        const Vec3 world = worldSpace ? point : object->ToWorld(point);
        const float step = path.empty() ? 0 : Distance(path.back(), world);
        // Measured from the last point kept. A stretch without length would have no direction to
        // normalise.
        if (!path.empty() && step < kShortestSegment) continue;
        distances.push_back(path.empty() ? 0 : distances.back() + step);
        path.push_back(world);
    }
    if (path.size() < 2) return;

    painter.SetTransform(Mat4(1));
    painter.SetAdditive(additive);
    PaintVertex lastLeft;
    PaintVertex lastRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float t = distances[i] / distances.back();
        // Runs from the previous point to the next, so adjoining quads share an edge; the ends use
        // their one neighbour.
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const Vec3 side = Normalized(glm::cross(Vec3(painter.Eye()[2]), along)) * Lerp(startWidth, endWidth, t) / 2.f;
        const Color color = Lerp(startColor, endColor, t);
        const PaintVertex left{path[i] + side, {t, 1}, color};
        const PaintVertex right{path[i] - side, {t, 0}, color};
        if (i > 0) painter.DrawQuad(sprite, {lastRight, right, left, lastLeft});
        lastLeft = left;
        lastRight = right;
    }
}

void TrailRenderer::Clear() {
    points.clear();
    births.clear();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    if (Time::Delta() == 0) return;
    points.insert(points.begin(), object->Position());
    // This newest birth has age zero, so the loop below stops before the deque is empty.
    births.push_front(Time::Now());
    while (Time::Now() - births.back() > std::max(seconds, 0.f)) births.pop_back();
    points.resize(births.size(), points.back());
}

}  // namespace tolvo
