// The game's typeface: line breaking, and the pictures of single letters. It is private to the platform.
// Lengths are in ems, so that one layout serves every size.
#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/text.h"

namespace tolvo::Font {

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 pen;  // On the baseline, in the box's units.
};

struct SetText {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  // After shrinking.
};

SetText Set(std::string_view text, const TextStyle& style, Rect box);

struct GlyphImage {
    Bitmap bitmap;  // White, with the letter in its alpha.
    Vec2 corner;    // From the pen to the bitmap's bottom left, in pixels.
};

// `spread` fattens the letter by that many pixels all round, which makes its outline.
GlyphImage Rasterize(char32_t code, int pixelSize, int spread);

}  // namespace tolvo::Font
