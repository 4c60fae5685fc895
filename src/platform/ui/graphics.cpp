/*
 * Turns an image or a text into painter calls for the rectangle it is given. An image is first
 * fitted to its picture's shape if asked, then cut to its fill share, so the share counts from the
 * fitted rectangle.
 */
#include "platform/ui/graphics.h"

#include "platform/render/painter.h"

namespace tolvo::ui {
namespace {

Rect Fitted(Rect area, Vec2 shape) {
    // For an area of 200 by 100 and a square of 50, room is 4 and 2; the smaller wins and gives
    // 100 by 100.
    const Vec2 room = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(room.x, room.y));
}

// A fan of eighths, whose rims each lie along one side of the rectangle.
void PaintSector(Painter& painter, const Sprite& sprite, Rect area, Color tint, float share) {
    constexpr int kWedges = 8;
    const auto vertex = [&](Vec2 uv) { return PaintVertex{{area.min + area.Size() * uv, 0}, uv, tint}; };
    const auto rim = [&](float turn) {
        const Vec2 way{std::sin(turn * kTau), std::cos(turn * kTau)};
        // Dividing by the longer component puts the point on the rectangle's edge: an eighth of a
        // turn lands in the top right corner.
        return vertex(kCenter + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    std::vector<PaintVertex> fan;
    // A share of 0.3 makes 2.4 wedges, so three are drawn and the last stops at 0.3.
    for (float wedge = 0; wedge < share * kWedges; ++wedge) {
        fan.insert(fan.end(), {vertex(kCenter), rim(wedge / kWedges), rim(std::min((wedge + 1) / kWedges, share))});
    }
    painter.DrawTriangles(sprite, fan);
}

}  // namespace

void Image::Paint(Painter& painter, Rect area, Color tint) const {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const float share = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (share == 0) return;
    if (shown && preserveAspect) area = Fitted(area, shown.PixelSize());
    if (fill == Fill::Radial) return PaintSector(painter, shown, area, tint, share);

    const Vec2 part = fill == Fill::Vertical ? Vec2(1, share) : Vec2(share, 1);
    const Rect filled{area.min, area.min + area.Size() * part};
    // A sliced picture is shortened rather than cut, so a bar keeps its round end.
    if (shown.border != Vec4()) return painter.DrawSliced(shown, filled, tint, borderScale);
    painter.DrawSprite(shown, filled, tint, {{}, part});
}

void Text::Paint(Painter& painter, Rect area, Color tint) const {
    if (!text.empty()) painter.DrawText(text, style, area, tint);
}

}  // namespace tolvo::ui
