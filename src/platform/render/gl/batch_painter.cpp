/*
 * Collects textured polygons and draws them in batches, split only where the texture, the clip or
 * the depth test changes. Sprites and text both end in `AddFan`, which projects vertices at once,
 * so the transform and the additive flag may change within a batch. The clip and depth test are
 * read only in `Flush`, so pending vertices must be drawn before either changes. Each view starts
 * with `Begin`, which does not flush, and needs a final `Flush`.
 */
#include "platform/render/gl/batch_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/font.h"

namespace tolvo::gl {
namespace {

constexpr float kSmallestLetter = 10;
constexpr float kLargestLetter = 180;
constexpr float kLetterSizesPerOctave = 4;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

void Point(unsigned location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalized, so colour bytes reach the shader as 0 to 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

BatchPainter::BatchPainter(Programs& shaders, PictureCache& cache, FrameStats& frameStats)
    : programs(shaders), pictures(cache), stats(frameStats) {
    glBindVertexArray(vertexArray);
    // The buffer must be bound before the calls to `Point`, since each attribute remembers the
    // buffer bound at the time.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Point(0, 4, GL_FLOAT, sizeof(Projected), offsetof(Projected, position));
    Point(1, 2, GL_FLOAT, sizeof(Projected), offsetof(Projected, uv));
    Point(2, 4, GL_UNSIGNED_BYTE, sizeof(Projected), offsetof(Projected, color));
}

void BatchPainter::Begin(const Mat4& viewProjection, const Mat4& eyePose, Viewport area) {
    worldToClip = viewProjection;
    eye = eyePose;
    viewport = area;
    // The whole viewport is the bottom clip. `PopClip` never removes it, so `clips.back()` is
    // valid from here on.
    clips = {{Vec2(area.corner), Vec2(area.corner + area.size)}};
}

void BatchPainter::Reset(const Mat4& toWorld, bool depthTest) {
    // Draws what is pending under the old state. If neither the depth test nor the clip differs,
    // the batch carries on across the reset.
    if (depthTest != testsDepth || clips.size() > 1) Flush();
    clips.resize(1);
    testsDepth = depthTest;
    additive = false;
    SetTransform(toWorld);
}

void BatchPainter::Flush() {
    if (vertices.empty()) return;
    const glm::ivec2 corner(glm::round(clips.back().min));
    // Clips that do not overlap leave a maximum below the minimum, and `glScissor` rejects
    // negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clips.back().max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    (testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Polygons are hidden by the depth already there but write none, so among themselves the later
    // one lies on top.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    programs.Use("paint");
    texture->Bind();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Projected)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // Left on, the scissor would also crop later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
    vertices.clear();
    texture.reset();
}

void BatchPainter::SetTransform(const Mat4& toWorld) {
    toClip = worldToClip * toWorld;
}

void BatchPainter::PushClip(Rect area) {
    Flush();
    const Vec2 a = ToPixels({area.min, 0});
    const Vec2 b = ToPixels({area.max, 0});
    // A transform may flip an axis, so the corners are sorted before they are cut to the clip
    // below: 50 to 150 within 0 to 100 leaves 50 to 100. Two corners describe the area only while
    // the transform keeps it upright.
    clips.push_back({glm::max(glm::min(a, b), clips.back().min), glm::min(glm::max(a, b), clips.back().max)});
}

void BatchPainter::PopClip() {
    Flush();
    if (clips.size() > 1) clips.pop_back();
}

void BatchPainter::PinResolution(float unitsPerPixel) {
    // Fixed with the transform of this moment, at its origin: 0.01 units per pixel at 200 pixels
    // per unit pins a scale of 2. Zero or less goes back to a scale for each polygon.
    pinnedScale = unitsPerPixel > 0 ? unitsPerPixel * PixelsPerUnit({}) : 0;
}

Vec2 BatchPainter::ToPixels(Vec3 point) const {
    const Vec4 clip = toClip * Vec4(point, 1);
    // The floor on w avoids dividing by zero at the eye, and keeps points behind it from flipping
    // over.
    return Vec2(viewport.corner) + (Vec2(clip) / std::max(clip.w, 1e-2f) + 1.f) / 2.f * Vec2(viewport.size);
}

float BatchPainter::PixelsPerUnit(Vec2 near) const {
    const Vec2 origin = ToPixels({near, 0});
    // The longer of the two axes decides, so text squashed one way is still sharp the other way.
    return std::max(Distance(origin, ToPixels({near.x + 1, near.y, 0})),
                    Distance(origin, ToPixels({near.x, near.y + 1, 0})));
}

// From the first two edges. A picture stretched far along one of them is not worth all those pixels along the other.
float BatchPainter::ScaleOf(const Sprite& sprite, std::span<const PaintVertex> polygon) const {
    if (pinnedScale > 0) return pinnedScale;
    const auto along = [&](const PaintVertex& a, const PaintVertex& b) {
        // Screen pixels per picture pixel along an edge. The floor of half a pixel covers edges
        // whose ends share a uv.
        return Distance(ToPixels(a.position), ToPixels(b.position)) /
               std::max(Length((a.uv - b.uv) * sprite.PixelSize()), 0.5f);
    };
    const float first = along(polygon[0], polygon[1]);
    const float second = along(polygon[1], polygon[2]);
    // With 8 along one edge and 1 along the other, this gives 2.
    return std::min(std::max(first, second), 2 * std::min(first, second));
}

bool BatchPainter::IsOffScreen(std::span<const PaintVertex> polygon) const {
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    bool behind = true;
    for (const PaintVertex& vertex : polygon) {
        const Vec2 point = ToPixels(vertex.position);
        low = glm::min(low, point);
        high = glm::max(high, point);
        behind &= (toClip * Vec4(vertex.position, 1)).w <= 0;
    }
    // Compares bounding boxes, so a slanted polygon may pass without being visible. One that
    // merely touches the clip's edge counts as outside.
    return behind || glm::any(glm::greaterThanEqual(low, clips.back().max)) ||
           glm::any(glm::lessThanEqual(high, clips.back().min));
}

void BatchPainter::AddPolygon(const Sprite& sprite, std::span<const PaintVertex> polygon) {
    const bool invisible = std::ranges::all_of(polygon, [](const PaintVertex& vertex) { return vertex.color.a <= 0; });
    if (invisible || IsOffScreen(polygon)) return;
    // Without a sprite, the plain solid picture is drawn in the vertex colours.
    AddFan(sprite ? pictures.Find(sprite, ScaleOf(sprite, polygon)) : pictures.Find(Sprite::Solid(), 1), polygon);
}

void BatchPainter::AddFan(const Region& region, std::span<const PaintVertex> polygon) {
    if (region.texture != texture) {
        // Must come before the texture is replaced, as the pending vertices belong to the old one.
        Flush();
        texture = region.texture;
    }
    // Colours are premultiplied, so adding light is blending with an alpha of 0.
    const auto project = [&](const PaintVertex& vertex) {
        const Color color = vertex.color.Shaded(Clamp01(vertex.color.a));
        return Projected{toClip * Vec4(vertex.position, 1),
                         region.uv.min + vertex.uv * region.uv.Size(),
                         {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(additive ? 0 : color.a)}};
    };
    // Corners 0, 1, 2, 3 become the triangles 0, 1, 2 and 0, 2, 3, which is right only for convex
    // polygons.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        vertices.insert(vertices.end(), {project(polygon[0]), project(polygon[i - 1]), project(polygon[i])});
}

void BatchPainter::DrawQuad(const Sprite& sprite, const PaintVertex (&corners)[4]) {
    AddPolygon(sprite, corners);
}

void BatchPainter::DrawTriangles(const Sprite& sprite, std::span<const PaintVertex> triangles) {
    // Each triangle is culled and scaled by itself, and one or two leftover vertices are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) AddPolygon(sprite, triangles.subspan(i, 3));
}

void BatchPainter::DrawText(std::string_view text, const TextStyle& style, Rect box, Color color) {
    if (text.empty() || color.a <= 0) return;
    const Font::SetText set = Font::Set(text, style, box);
    const float shown = set.size * PixelsPerUnit(box.Center());
    // Skips text less than a pixel high, and a size that is NaN.
    if (!(shown >= 1)) return;
    // Rounds up to a quarter octave, so that text growing smoothly reuses a few cached sizes: 50
    // pixels gives log2 5.64, then 5.75, so letters of 54.
    const float octaves = std::ceil(std::log2(Clamp(shown, kSmallestLetter, kLargestLetter)) * kLetterSizesPerOctave) /
                          kLetterSizesPerOctave;
    const int pixelSize = RoundToInt(std::exp2(octaves));

    const auto layer = [&](int spread, float drop, Color tint) {
        for (const Font::PlacedGlyph& placed : set.glyphs) {
            const GlyphRegion& glyph = pictures.FindGlyph(placed.code, pixelSize, spread);
            // Glyph boxes are in ems, like `drop`, so the size brings both into the box's units.
            const Vec2 low = placed.pen + (glyph.box.min - Vec2{0, drop}) * set.size;
            const Vec2 high = low + glyph.box.Size() * set.size;
            const PaintVertex quad[] = {{{low, 0}, {0, 0}, tint},
                                        {{high.x, low.y, 0}, {1, 0}, tint},
                                        {{high, 0}, {1, 1}, tint},
                                        {{low.x, high.y, 0}, {0, 1}, tint}};
            if (!IsOffScreen(quad)) AddFan(glyph.region, quad);
        }
    };
    // At least one pixel and at most 0.3 em: an outline of 0.05 at 54 pixels is 2.7, so 3.
    const int spread =
        style.outline > 0 ? std::max(1, RoundToInt(std::min(style.outline, 0.3f) * static_cast<float>(pixelSize))) : 0;
    // An outline's letters overlap, so in a fade it must thin out faster than the face to look the same.
    const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
    // From back to front, each layer for the whole text before the next, so that no outline covers
    // a neighbouring letter's face.
    if (style.drop > 0) layer(spread, style.drop, outline);
    if (spread > 0) layer(spread, 0, outline);
    layer(0, 0, color);
}

}  // namespace tolvo::gl
