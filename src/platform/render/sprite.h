// A picture and how it sits on an object. `Sprite("icons/coin")` is assets/pictures/icons/coin.svg, or .png; making
// one throws if there is neither, so never make one at namespace scope. An SVG is rasterised at the size it is shown.
// Sprites are cheap to copy, and equal when they show the same picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace tolvo {

struct Picture;

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name);
    // A picture composed in code. The name stands for the text: asking for it again gives the first picture.
    static Sprite FromSvg(std::string_view name, std::string svg);
    // Straight-alpha RGBA rows from the top.
    static Sprite FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // A picture for `Camera::target` to draw into.
    static Sprite RenderTarget(int width, int height);
    // Plain white, and a white disc that fades out to its rim; each one unit across.
    static Sprite Solid();
    static Sprite SoftDot();

    Sprite WithPivot(Vec2 fraction) const;
    // The rim that keeps its size when the picture is stretched as nine slices: left, bottom, right, top, in pixels.
    Sprite WithBorder(Vec4 pixels) const;

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite& other) const { return picture == other.picture; }
    // Empty for a sprite that is no asset.
    const std::string& Name() const;
    Vec2 PixelSize() const;
    // In world units, around the pivot.
    Rect Area() const;

    std::shared_ptr<Picture> picture;
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border;
    float pixelsPerUnit = 100;
};

}  // namespace tolvo
