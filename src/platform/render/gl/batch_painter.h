// The painter that draws: it projects what it is given on the processor, which tells it how large each picture shows,
// and sends triangles to the card only when the texture, the clip or the depth test changes.
#pragma once

#include "platform/render/gl/picture_cache.h"
#include "platform/render/painter.h"
#include "platform/window/window.h"

namespace tolvo::gl {

// A rectangle of the target, in its pixels from the bottom left.
struct Viewport {
    glm::ivec2 corner;
    glm::ivec2 size;
};

class BatchPainter final : public Painter {
public:
    BatchPainter(Programs& shaders, PictureCache& cache, FrameStats& frameStats);

    void Begin(const Mat4& viewProjection, const Mat4& eyePose, Viewport area);
    // Readies it for the next renderer.
    void Reset(const Mat4& toWorld, bool depthTest);
    void Flush();

    void SetTransform(const Mat4& toWorld) override;
    void SetAdditive(bool on) override { additive = on; }
    void PushClip(Rect area) override;
    void PopClip() override;
    void DrawQuad(const Sprite& sprite, const PaintVertex (&corners)[4]) override;
    void DrawTriangles(const Sprite& sprite, std::span<const PaintVertex> triangles) override;
    void DrawText(std::string_view text, const TextStyle& style, Rect box, Color color) override;
    const Mat4& Eye() const override { return eye; }

private:
    struct Projected {
        Vec4 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    void PinResolution(float unitsPerPixel) override;
    Vec2 ToPixels(Vec3 point) const;
    float PixelsPerUnit(Vec2 near) const;
    float ScaleOf(const Sprite& sprite, std::span<const PaintVertex> polygon) const;
    bool IsOffScreen(std::span<const PaintVertex> polygon) const;
    void AddPolygon(const Sprite& sprite, std::span<const PaintVertex> polygon);
    void AddFan(const Region& region, std::span<const PaintVertex> polygon);

    Programs& programs;
    PictureCache& pictures;
    FrameStats& stats;
    Name vertexArray{Name::Kind::VertexArray};
    Name buffer{Name::Kind::Buffer};

    Mat4 worldToClip;
    Mat4 toClip;
    Mat4 eye;
    Viewport viewport;
    std::vector<Rect> clips;
    bool additive = false;
    bool testsDepth = false;
    float pinnedScale = 0;
    std::shared_ptr<Texture> texture;
    std::vector<Projected> vertices;
};

}  // namespace tolvo::gl
