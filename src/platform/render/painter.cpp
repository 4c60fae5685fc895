/*
 * Builds plain and nine-sliced rectangles out of DrawQuad, which a derived painter supplies.
 * Without a border, DrawSliced is just DrawSprite.
 */
#include "platform/render/painter.h"

namespace tolvo {

void Painter::DrawSprite(const Sprite& sprite, Rect area, Color color, Rect uv) {
    DrawQuad(sprite, {{{area.min, 0}, uv.min, color},
                      {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color},
                      {{area.max, 0}, uv.max, color},
                      {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color}});
}

void Painter::DrawSliced(const Sprite& sprite, Rect area, Color color, float unitsPerPixel) {
    if (!sprite || sprite.border == Vec4{}) return DrawSprite(sprite, area, color);
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // With borders of 10 pixels all round, an area of 10 by 100 and 1 unit per pixel, the room is
    // 0.5 and 5, so the scale is 0.5 and each corner covers 5 by 5 units.
    const float scale = std::min({unitsPerPixel, room.x, room.y});
    if (scale <= 0) return;
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvs[] = {{0, 0}, low / sprite.PixelSize(), 1.f - high / sprite.PixelSize(), {1, 1}};
    // The middle slices are stretched, so their quads alone would suggest another resolution than
    // the corners. The pin must be back at 0 before anything else is drawn.
    PinResolution(scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (slice.Size().x > 0 && slice.Size().y > 0)
                DrawSprite(sprite, slice, color, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
    PinResolution(0);
}

}  // namespace tolvo
