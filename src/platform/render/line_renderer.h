// Ribbons that always face the camera: a line through given points, and the trail that a moving object leaves.
// Widths are world units.
#pragma once

#include <deque>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tolvo {

class LineRenderer : public Renderer {
public:
    void Paint(Painter& painter) const override;
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    std::vector<Vec3> points;
    bool worldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    Sprite sprite;  // Stretched once along the line.
    bool additive = false;
};

// It keeps `points` itself, starting at the object.
class TrailRenderer : public LineRenderer {
public:
    void Clear();

    float seconds = 0.3f;

private:
    void OnDisable() override;
    void LateUpdate() override;

    std::deque<double> births;
};

}  // namespace tolvo
