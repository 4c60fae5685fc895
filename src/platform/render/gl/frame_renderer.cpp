/*
 * Turns the scene into one finished picture and leaves it in `screen`. Draw picks the sun, fills
 * the pictures that cameras draw into, draws the on-screen cameras and then the overlays, and only
 * after that lets the caches end their frame. DrawView runs the passes of one camera in a fixed
 * order, since later ones build on the color and depth that earlier ones left. `sun` holds for a
 * whole Draw, while `shadows` and `lit` start afresh with each view. The passes share the card's
 * state, so a pass sets what it needs or counts on what the one before put back.
 */
#include "platform/render/gl/frame_renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/input.h"
#include "platform/render/lighting.h"
#include "platform/render/picture.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo::gl {
namespace {

constexpr int kShadowSide = 1024;
constexpr int kShadowUnit = 1;
constexpr Vec3 kDefaultSunAngles{50, 30, 0};
constexpr int kTallScreen = 1400;
constexpr double kShaderTimeWrap = 3600;

// The shaders take gamma as 2, which is close to sRGB and costs one multiplication.
Vec3 Linear(Color color) {
    return Vec3(ToVec4(color) * ToVec4(color));
}

float ShaderTime() {
    return static_cast<float>(std::fmod(Time::Now(), kShaderTimeWrap));
}

// The text becomes part of the key in Programs::Use, so skinned meshes and the others get programs
// of their own.
std::string SkinDefine(const MeshItem& item) {
    return item.renderer->IsSkinned() ? "#define SKINNED\n" : "";
}

// Calls `draw` with each run of items that `alike` lets one call draw.
template <class Alike, class DrawRun>
void ForEachRun(std::span<const MeshItem> items, Alike alike, DrawRun draw) {
    // Only neighbours join a run, and each is compared with the run's first item, so the order is
    // kept: A A B A gives runs of 2, 1 and 1. A run holds at least one item, which is what ends
    // the loop.
    while (!items.empty()) {
        std::size_t count = 1;
        while (count < items.size() && alike(items[0], items[count])) ++count;
        draw(items.first(count));
        items = items.subspan(count);
    }
}

// Reports a std::exception with the path of the object and carries on, so one failing renderer
// does not cost the rest of the picture. For a run of several meshes the first one is named.
template <class Call>
void Guarded(const Renderer& renderer, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(fmt::format("drawing \"{}\": {}", renderer.object->Path(), error.what()));
    }
}

// DrawShadowMap calls this before its clear as well, because glClear leaves the depth alone while
// the depth mask is off, and the blended pass turns it off.
void SetSolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void Scissor(Viewport area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.corner.x, area.corner.y, area.size.x, area.size.y);
}

// glClear heeds the scissor but not the viewport, hence the scissor around it. Without a color
// only the depth is cleared, and what earlier cameras drew stays.
void Clear(Viewport area, std::optional<Color> color) {
    Scissor(area);
    glDepthMask(GL_TRUE);
    // Multiplied by alpha to match the blend function set in the constructor: (1, 0.5, 0) at alpha
    // 0.5 is stored as (0.5, 0.25, 0, 0.5).
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

std::optional<Color> BackgroundOf(const Camera& camera) {
    if (camera.clear == Camera::Clear::DepthOnly) return {};
    return camera.clear == Camera::Clear::Sky ? Lighting::Current().sky.horizon.WithAlpha(1) : camera.background;
}

// The rows of the viewport in which some ray points above the horizon.
Viewport AboveHorizon(Viewport viewport, const Mat4& viewToWorld) {
    // With the up axis level or pointing down, the rows above the horizon need not be the upper
    // ones, so the whole viewport stays.
    if (viewToWorld[1].y <= 0) return viewport;
    // The ray through (x, y), each from -1 to 1, rises by x * [0].y + y * [1].y + [2].y. This is
    // the y where that is zero, at the side edge where the horizon lies lowest. A level camera
    // gives 0, so of 600 rows the lower 300 are skipped; looking far up gives less than -1, which
    // is clamped to skip none.
    const float lowest = -(viewToWorld[2].y + std::abs(viewToWorld[0].y)) / viewToWorld[1].y;
    const int below = static_cast<int>(Clamp01((lowest + 1) / 2) * static_cast<float>(viewport.size.y));
    return {viewport.corner + glm::ivec2{0, below}, viewport.size - glm::ivec2{0, below}};
}

}  // namespace

// The depth comparison, blend function and dithering are set once here, and the passes below count
// on them. The framebuffer gets a depth attachment alone, as the shadow pass keeps no color.
FrameRenderer::FrameRenderer() : shadowMap(glm::ivec2(kShadowSide), Texture::Use::Shadow) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.name, 0);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Has to run before Screen or ShowInWindow, which need `screen` to exist. A change of size
// replaces the target, so a reference taken from Screen ends with it.
FrameStats FrameRenderer::Draw(glm::ivec2 size) {
    stats = {};
    if (!screen || screen->picture.size != size) screen = std::make_unique<Target>(size);
    pictures.atlasSide = size.y > kTallScreen ? 4096 : 2048;

    const Sun fallback;
    // Of several suns the last in the roster wins.
    const Sun& light = Roster<Sun>::Members().empty() ? fallback : *Roster<Sun>::Members().back();
    // The square root makes up for Linear, which squares the color later: an intensity of 4 gives
    // a factor of 2, and 2 squared is 4 again. A negative intensity counts as 0.
    sun = {light.object ? light.object->Rotation() : Euler(kDefaultSunAngles),
           light.color.Shaded(std::sqrt(std::max(light.intensity, 0.f))), light.shadowStrength};

    // These go before the on-screen cameras, so that a mesh on screen that wears such a picture
    // shows this frame's.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->target && camera->target.picture->isTarget)
            DrawCameras({camera}, pictures.TargetOf(camera->target));
    }
    DrawCameras(Camera::OnScreen(), *screen);
    DrawOverlays();

    // The exchange compares with the count of the last Draw and stores the new one for the next.
    const bool sceneChanged = std::exchange(lastScene, Scenes::LoadCount()) != Scenes::LoadCount();
    pictures.EndFrame(sceneChanged);
    meshes.EndFrame(sceneChanged);
    return stats;
}

// Multisampling is dear and does nothing for pictures, so it ends with the last camera that sees a mesh.
void FrameRenderer::DrawCameras(const std::vector<Ref<Camera>>& cameras, Target& target) {
    std::vector<View> views;
    std::size_t smoothViews = 0;
    for (const Ref<Camera>& camera : cameras) {
        // Ends as one more than the index of the last view with meshes: for views with, without,
        // with and without, it is 3, so the first three are multisampled and the fourth is flat.
        if (views.emplace_back(*camera).HasMeshes()) smoothViews = views.size();
    }
    if (views.empty()) {
        target.DrawFlat();
        Clear({{}, target.picture.size}, kBlack);
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        i < smoothViews ? target.DrawSmooth() : target.DrawFlat();
        DrawView(views[i], target, i == 0);
    }
    // Resolves the samples if the last view was multisampled, so that the picture is complete and
    // the overlays go on top of it.
    target.DrawFlat();
}

void FrameRenderer::DrawView(const View& view, Target& target, bool isFirst) {
    const Camera& camera = view.camera;
    // Uniforms stay in a program from one view to the next, so each view has to send its own
    // lighting again.
    lit.clear();
    shadows = sun.shadowStrength > 0 ? view.FitShadows(sun.rotation, Lighting::Current().shadowDistance, kShadowSide)
                                     : std::nullopt;
    // Goes before Rebind and glViewport, because it binds its own framebuffer and sets a viewport
    // of 1024 by 1024.
    if (shadows) DrawShadowMap();
    target.Rebind();

    const Vec2 pixels(target.picture.size);
    const Viewport viewport{glm::ivec2(glm::round(camera.viewport.min * pixels)),
                            glm::ivec2(glm::round(camera.viewport.Size() * pixels))};
    glViewport(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y);
    const bool leavesGaps = camera.clear == Camera::Clear::DepthOnly || viewport.size != target.picture.size;
    // Otherwise an older picture would show around a smaller viewport, or behind a camera that
    // clears only depth. Later cameras must not do this, or they would wipe out the earlier ones.
    if (isFirst && leavesGaps) Clear({{}, target.picture.size}, camera.target ? kClear : kBlack);
    Clear(viewport, BackgroundOf(camera));

    DrawSolids(view);
    DrawOutlines(view);
    if (camera.clear == Camera::Clear::Sky) DrawSky(view, viewport);
    // With no solids in the view there is nothing to be hidden by, so blended things skip the
    // depth test.
    DrawBlended(view, viewport, !view.solids.empty());
    ApplyFilters(camera, target, viewport);
}

void FrameRenderer::DrawShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowSide, kShadowSide);
    SetSolidState();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, further on steep surfaces, so that a lit
    // surface does not shadow itself.
    glPolygonOffset(2, 4);
    ForEachRun(shadows->casters, std::mem_fn(&MeshItem::SharesGeometryWith), [&](std::span<const MeshItem> run) {
        Program& program = programs.Use("mesh", "#define SHADOW_PASS\n" + SkinDefine(run[0]));
        program.Set("uWorldToClip", shadows->worldToClip);
        (run[0].renderer->material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
        stats.shadowTriangles += meshes.Draw(program, run);
        ++stats.drawCalls;
    });
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void FrameRenderer::DrawSolids(const View& view) {
    SetSolidState();
    ForEachRun(view.solids, LookAlike,
               [&](std::span<const MeshItem> run) { Guarded(*run[0].renderer, [&] { DrawLit(view, run); }); });
}

void FrameRenderer::SetLighting(Program& program, const View& view) {
    const Lighting& lighting = Lighting::Current();
    const Object& eye = *view.camera.object;
    program.Set("uWorldToClip", view.worldToClip);
    // The last component tells the two cases apart: 0 marks a direction towards the eye, the same
    // for all points, and 1 marks the eye's position.
    program.Set("uEye", view.camera.orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1));
    // The dot product with (point, 1) is the distance along the view direction: an eye at z = -10
    // that looks along +z gives (0, 0, 1, 10), and a point at z = 5 gets 15.
    program.Set("uDepthPlane", Vec4(eye.Forward(), -glm::dot(eye.Forward(), eye.Position())));
    program.Set("uTime", ShaderTime());
    program.Set("uToSun", sun.rotation * -kForward);
    program.Set("uSunColor", Linear(sun.color));
    program.Set("uSkyLight", Linear(lighting.ambient));
    program.Set("uGroundLight", Linear(lighting.groundBounce));
    program.Set("uRimLight", Linear(lighting.rim));
    program.Set("uFogColor", Vec3(ToVec4(lighting.fogColor)));
    // Sends the reciprocal of the fog's length, so a fog from 20 to 70 gives 0.02. The lower bound
    // avoids a division by zero when start and end meet.
    program.Set("uFog",
                Vec3{lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 1e-3f), lighting.fogDensity});
    if (!shadows) return;
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uWorldToShadow", shadows->worldToClip);
    program.Set("uShadow", Vec3{shadows->texel, 1.f / kShadowSide, sun.shadowStrength});
    shadowMap.Bind(kShadowUnit);
}

// Serves runs of solids and single blended meshes alike. The caller sets depth and blending; this
// sets the program, its uniforms and the culling. The first item's material speaks for the whole
// run.
void FrameRenderer::DrawLit(const View& view, std::span<const MeshItem> items) {
    const MeshRenderer& renderer = *items[0].renderer;
    const Material& material = renderer.material;
    const Lighting& lighting = Lighting::Current();

    // What a material does not use is compiled out: on a software rasteriser every instruction shows.
    std::string defines = SkinDefine(items[0]);
    const auto define = [&](bool wanted, std::string_view name) {
        if (wanted) defines += fmt::format("#define {}\n", name);
    };
    define(material.lit, "LIT");
    define(material.lit && material.gloss > 0, "GLOSSY");
    define(material.lit && shadows && renderer.receiveShadows, "SHADOWED");
    define(material.doubleSided, "DOUBLE_SIDED");
    define(material.blended || material.color.a < 1, "BLENDED");
    define(static_cast<bool>(material.texture), "TEXTURED");
    define(!material.surface.empty(), "SURFACE");
    define(material.fogged && lighting.fog, fmt::format("FOG {}", static_cast<int>(lighting.fogMode)));

    Program& program =
        programs.Use("mesh", defines, material.surface.empty() ? "" : "shaders/surfaces/" + material.surface + ".glsl");
    // Lighting goes to a program once per view, at its first use; later runs with the same program
    // send only the material's values.
    if (std::ranges::count(lit, &program) == 0) {
        SetLighting(program, view);
        lit.push_back(&program);
    }
    program.Set("uEmission", Linear(material.emission));
    program.Set("uGloss", material.gloss);
    program.Set("uParameters", std::span(material.parameters)
                                   .first(std::min<std::size_t>(material.parameters.size(), Material::kMaxParameters)));
    program.Set("uTiling", Vec4(material.tiling, material.offset));
    if (material.texture) {
        pictures.Tiled(material.texture).Bind();
        // Tells the shader whether the picture was drawn by the card, which stores its rows from
        // the bottom up.
        program.Set("uRowOrder", material.texture.picture->isTarget ? 1.f : -1.f);
    }
    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    stats.triangles += meshes.Draw(program, items);
    ++stats.drawCalls;
}

// The inside of a slightly fatter copy shows only around the edges.
void FrameRenderer::DrawOutlines(const View& view) {
    // Needs the depth of the solids, which hides the middle of the copy. A double-sided solid may
    // have left culling off, so it is turned on first.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (const Outline* outline : Roster<Outline>::Members()) {
        for (const MeshItem& item : view.solids) {
            if (!item.renderer->object->IsWithin(outline->object)) continue;
            Program& program = programs.Use("mesh", "#define OUTLINE_PASS\n" + SkinDefine(item));
            program.Set("uWorldToClip", view.worldToClip);
            // Half the size is the number of pixels in one unit of clip space, which runs from -1
            // to 1: 400 for a width of 800.
            program.Set("uOutline", Vec4(view.camera.PixelRect().Size() / 2.f, outline->width, 0));
            program.Set("uEmission", Vec3(ToVec4(outline->color)));
            stats.triangles += meshes.Draw(program, {&item, 1});
            ++stats.drawCalls;
        }
    }
    // The other passes enable culling without naming a face and count on back faces being dropped.
    glCullFace(GL_BACK);
}

// With a shader of our own, which the driver keeps from one run to the next: a software driver would compile one for
// its blit at every start, and take longer over that than over the whole first picture.
void FrameRenderer::ShowInWindow(glm::ivec2 corner) {
    screen->DrawFlat();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, screen->picture.size.x, screen->picture.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    screen->picture.Bind();
    programs.Use("cover", "", "shaders/filters/copy.glsl");
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The vertex array has no buffers, so the vertex shader works out the three corners without input.
// Depth writes are off, which keeps the solids' depth for the blended things that follow the sky.
// The depth test and the scissor are left to the caller.
void FrameRenderer::CoverViewport() {
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.triangles;
    ++stats.drawCalls;
}

// Below the horizon the sky is of one colour, which the clear has laid already.
void FrameRenderer::DrawSky(const View& view, Viewport viewport) {
    const Camera& camera = view.camera;
    const float slope = std::tan(Radians(camera.fieldOfView) / 2);
    // Turns (x, y, 1) on the screen into the world direction of its ray; a field of view of 90
    // degrees gives a slope of 1. The position is left out, as the sky has none.
    const Mat4 viewToWorld = Compose(kZero, camera.object->Rotation(), {slope * camera.Aspect(), slope, 1});
    Program& program = programs.Use("cover", "#define SKY\n");
    program.Set("uViewToWorld", viewToWorld);
    program.Set("uZenith", Vec3(ToVec4(Lighting::Current().sky.zenith)));
    program.Set("uHorizon", Vec3(ToVec4(Lighting::Current().sky.horizon)));
    glEnable(GL_DEPTH_TEST);
    Scissor(AboveHorizon(viewport, viewToWorld));
    CoverViewport();
    glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::DrawBlended(const View& view, Viewport viewport, bool hasDepth) {
    painter.Begin(view.worldToClip, Compose(view.camera.object->Position(), view.camera.object->Rotation()), viewport);
    for (const BlendedItem& item : view.blended) {
        const bool depthTest = hasDepth && !item.renderer->throughSolids;
        Guarded(*item.renderer, [&] {
            if (!item.geometry.mesh) {
                painter.Reset(item.renderer->object->WorldMatrix(), depthTest);
                return item.renderer->Paint(painter);
            }
            // What the painter still holds comes earlier in the order, so it has to be drawn
            // before this mesh and before the state changes.
            painter.Flush();
            (depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            DrawLit(view, {&item.geometry, 1});
        });
    }
    // The filters copy the target next, so nothing may wait in the painter.
    painter.Flush();
}

// Filters run in the order of the components, each on the result of the one before. A shader
// cannot read the picture it draws to, so each works from a copy.
void FrameRenderer::ApplyFilters(const Camera& camera, Target& target, Viewport viewport) {
    for (const Ref<Component>& component : camera.object->Components()) {
        const Ref<ImageFilter> filter = component.As<ImageFilter>();
        if (!filter || !filter->IsLive() || filter->shader.empty()) continue;
        const bool wasSmooth = target.IsSmooth();
        // glCopyTexSubImage2D cannot read a multisampled framebuffer, so the samples are resolved
        // first. They are kept, and drawing goes back to them after the copy.
        target.DrawFlat();
        if (!filterSource || filterSource->size != viewport.size)
            filterSource = std::make_unique<Texture>(viewport.size, Texture::Use::Flat);
        filterSource->Bind();
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport.corner.x, viewport.corner.y, viewport.size.x,
                            viewport.size.y);
        if (wasSmooth) target.DrawSmooth();
        filter->Guarded([&] {
            Program& program = programs.Use("cover", "", "shaders/filters/" + filter->shader + ".glsl");
            program.Set("uTime", ShaderTime());
            program.Set("uParameters", filter->parameters);
            glDisable(GL_DEPTH_TEST);
            CoverViewport();
        });
    }
}

void FrameRenderer::DrawOverlays() {
    std::vector<const Renderer*> overlays;
    std::ranges::copy_if(Roster<Renderer>::Members(), std::back_inserter(overlays), &Renderer::IsOverlay);
    // Stable, so overlays of equal order keep their order in the roster.
    std::ranges::stable_sort(overlays, {}, &Renderer::sortingOrder);

    // Depth is flattened, so that an element turned about x or y is never clipped.
    Mat4 screenToClip = glm::ortho(0.f, kScreenSize.x, 0.f, kScreenSize.y);
    screenToClip[2].z = 0;
    // The last camera may have left a smaller viewport.
    glViewport(0, 0, screen->picture.size.x, screen->picture.size.y);
    painter.Begin(screenToClip, Mat4(1), {{}, screen->picture.size});
    for (const Renderer* overlay : overlays) {
        painter.Reset(overlay->object->WorldMatrix(), false);
        Guarded(*overlay, [&] { overlay->Paint(painter); });
    }
    painter.Flush();
}

}  // namespace tolvo::gl
