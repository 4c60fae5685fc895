// The source behind a sprite: SVG text, pixels, or nothing yet for a render target. It is private to the platform.
#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace tolvo {

struct Picture {
    // Straight alpha. An SVG is drawn at `scale` times its own size; pixels come as they are.
    Bitmap Rasterize(float scale) const;

    std::string name;
    Vec2 size;
    std::string svg;
    Bitmap pixels;
    bool isTarget = false;
};

}  // namespace tolvo
