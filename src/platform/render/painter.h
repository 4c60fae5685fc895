// Draws flat, unlit, blended things in the order given: sprites, lines, particles, text and the interface.
// Pictures and letters share an atlas, so a run of them is one draw call. An empty sprite paints plain colour.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace tolvo {

struct PaintVertex {
    Vec3 position;
    Vec2 uv;  // 0..1 over the sprite, from its bottom left.
    Color color;
};

class Painter {
public:
    // From the coordinates given below to the world; on a screen canvas, to virtual pixels.
    virtual void SetTransform(const Mat4& toWorld) = 0;
    virtual void SetAdditive(bool additive) = 0;
    // Clips to the screen rectangle around `area`, within the clips already pushed.
    virtual void PushClip(Rect area) = 0;
    virtual void PopClip() = 0;

    // Four corners in order around it.
    virtual void DrawQuad(const Sprite& sprite, const PaintVertex (&corners)[4]) = 0;
    // Three vertices for each triangle.
    virtual void DrawTriangles(const Sprite& sprite, std::span<const PaintVertex> vertices) = 0;
    virtual void DrawText(std::string_view text, const TextStyle& style, Rect box, Color color) = 0;
    // The pose of the camera that is looking.
    virtual const Mat4& Eye() const = 0;

    void DrawSprite(const Sprite& sprite, Rect area, Color color = kWhite, Rect uv = {{0, 0}, {1, 1}});
    // Nine slices, in which a pixel of the sprite's border covers `unitsPerPixel`, or less if the area is too small.
    void DrawSliced(const Sprite& sprite, Rect area, Color color = kWhite, float unitsPerPixel = 1);

protected:
    ~Painter() = default;
    // Until it is 0 again, pictures are rasterised for this scale however their quads stretch them.
    virtual void PinResolution(float /*unitsPerPixel*/) {}
};

}  // namespace tolvo
