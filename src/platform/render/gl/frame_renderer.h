// Draws one picture of the world: each camera's shadow map, solids, outlines, sky, blended things and filters, and
// then the overlays. It reads the scene and never changes it.
#pragma once

#include "platform/render/gl/batch_painter.h"
#include "platform/render/gl/view.h"

namespace tolvo::gl {

class FrameRenderer {
public:
    FrameRenderer();

    FrameStats Draw(glm::ivec2 size);
    // What was last drawn.
    Target& Screen() { return *screen; }
    // Copies what was last drawn into the window, with its lower left corner at `corner`.
    void ShowInWindow(glm::ivec2 corner);

private:
    struct SunLight {
        Quat rotation;
        Color color;
        float shadowStrength = 0;
    };

    void DrawCameras(const std::vector<Ref<Camera>>& cameras, Target& target);
    void DrawView(const View& view, Target& target, bool isFirst);
    void DrawShadowMap();
    void DrawSolids(const View& view);
    void DrawOutlines(const View& view);
    void DrawSky(const View& view, Viewport viewport);
    void DrawBlended(const View& view, Viewport viewport, bool hasDepth);
    void DrawLit(const View& view, std::span<const MeshItem> items);
    void SetLighting(Program& program, const View& view);
    void ApplyFilters(const Camera& camera, Target& target, Viewport viewport);
    void DrawOverlays();
    void CoverViewport();

    FrameStats stats;
    Programs programs;
    PictureCache pictures{[this] { painter.Flush(); }};
    MeshDrawer meshes;
    BatchPainter painter{programs, pictures, stats};
    Name noVertices{Name::Kind::VertexArray};
    Texture shadowMap;
    Name shadowFramebuffer{Name::Kind::Framebuffer};
    std::unique_ptr<Target> screen;
    std::unique_ptr<Texture> filterSource;

    SunLight sun;
    std::optional<ShadowFit> shadows;
    std::vector<const Program*> lit;  // Those that have this view's lighting already.
    int lastScene = 0;
};

}  // namespace tolvo::gl
