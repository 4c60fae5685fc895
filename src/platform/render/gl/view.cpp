/*
 * Sorts what one camera sees into lists for drawing and fits a shadow box to them on request. The
 * constructor passes each mesh to Add, which collects casters before it tests the view, because
 * something out of view can still throw a shadow into it. FitShadows then narrows the casters to
 * those whose shadow may show and returns a box that moves in whole texels. The camera is held by
 * reference and must outlive the view.
 */
#include "platform/render/gl/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/roster.h"

namespace tolvo::gl {
namespace {

// The map is spent on the animals: it reaches this many times as far as the nearest one, and never less than this far.
constexpr float kReachBeyondSubject = 2.5f;
constexpr float kLeastReach = 14;
constexpr float kSizeStepsPerOctave = 3;
constexpr float kShadowLength = 1.5f;  // In caster heights; only for deciding whose shadow may fall in view.

bool IsBlended(const Material& material) {
    return material.blended || material.color.a < 1;
}

// Near to far saves shading hidden pixels; each mesh's other poses then join its nearest one.
void SortForInstancing(std::vector<MeshItem>& items) {
    // With mesh A at depth 2, B at 5 and A at 9, A ranks first and the order becomes A 2, A 9, B
    // 5. The second sort must be stable to keep the depth order within a mesh.
    std::ranges::stable_sort(items, {}, &MeshItem::depth);
    std::unordered_map<const Mesh*, std::size_t> rank;
    for (const MeshItem& item : items) rank.try_emplace(item.mesh.get(), rank.size());
    std::ranges::stable_sort(items, {}, [&](const MeshItem& item) { return rank[item.mesh.get()]; });
}

// Compares x and y only: in the sun's space z runs along the light, where distance does not part a
// caster from its shadow.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

bool LookAlike(const MeshItem& a, const MeshItem& b) {
    if (!a.SharesGeometryWith(b) || a.renderer->receiveShadows != b.renderer->receiveShadows) return false;
    // Colour travels with each instance, so it is evened out before the rest is compared.
    Material recolored = b.renderer->material;
    recolored.color = a.renderer->material.color;
    return recolored == a.renderer->material;
}

View::View(const Camera& viewer) : camera(viewer), worldToClip(viewer.ProjectionMatrix() * viewer.ViewMatrix()) {
    const Mat4 rows = glm::transpose(worldToClip);
    // Clip space keeps x, y and z between -w and w, so each axis yields two planes: w + axis >= 0
    // and w - axis >= 0.
    for (int i = 0; i < 6; ++i) planes[i] = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);

    for (const Renderer* renderer : Roster<Renderer>::Members()) {
        if (renderer->IsOverlay() || !renderer->IsSeenBy(camera)) continue;
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            Add(*meshRenderer);
        } else {
            blended.push_back({renderer, {}, renderer->SortingLayerRank(), DepthOf(renderer->object->Position())});
        }
    }
    SortForInstancing(solids);
    // Within a layer and sorting order, far comes before near, as blending needs what lies behind
    // to be there already.
    std::ranges::stable_sort(blended, {}, [](const BlendedItem& item) {
        return std::tuple(item.layer, item.renderer->sortingOrder, -item.depth);
    });
}

void View::Add(const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.mesh->indices.empty() || renderer.material.color.a <= 0) return;
    MeshItem item{&renderer, renderer.mesh, renderer.WorldBounds()};
    item.depth = DepthOf(item.bounds.Center());
    // The height of the view at the item's depth: at 10 units and 60 degrees, 2 * 10 * tan(30°) =
    // 11.5.
    const float viewHeight =
        2 * (camera.orthographic ? camera.orthographicSize : item.depth * std::tan(Radians(camera.fieldOfView) / 2));
    if (renderer.distantMesh && Length(item.bounds.Size()) < renderer.distantBelow * viewHeight)
        item.mesh = renderer.distantMesh;

    if (renderer.castShadows && !IsBlended(renderer.material)) casters.push_back(item);
    if (!Sees(item.bounds)) return;
    if (IsBlended(renderer.material)) {
        blended.push_back({&renderer, item, renderer.SortingLayerRank(), item.depth});
    } else {
        solids.push_back(item);
    }
}

bool View::HasMeshes() const {
    return !solids.empty() ||
           std::ranges::any_of(blended, [](const BlendedItem& item) { return item.geometry.mesh != nullptr; });
}

bool View::Sees(const Bounds& bounds) const {
    // Tests the box corner farthest along each plane's normal. A box in view always passes, but
    // one just outside a corner of the view may pass too. Only the sign counts, so the planes need
    // no normalising.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), bounds.Center()) + glm::dot(glm::abs(Vec3(plane)), bounds.Size() / 2.f) +
                   plane.w >=
               0;
    });
}

float View::DepthOf(Vec3 point) const {
    // Measured along the view direction, so it is negative behind the camera. A NaN would break
    // the sorts, hence the 0.
    const float depth = glm::dot(point - camera.object->Position(), camera.object->Forward());
    return std::isfinite(depth) ? depth : 0;
}

float View::ShadowReach(float shadowDistance) const {
    float reach = std::min(shadowDistance, camera.farPlane);
    if (camera.orthographic) return camera.farPlane;
    // Only skinned casters shorten the reach. One of size 2 at depth 10 asks for 10 * 2.5 + 2 =
    // 27, one at depth 3 gets the minimum of 14, and the smallest wins.
    for (const MeshItem& item : solids) {
        if (!item.renderer->IsSkinned() || !item.renderer->castShadows) continue;
        reach = std::min(reach, std::max(kLeastReach, item.depth * kReachBeyondSubject + Length(item.bounds.Size())));
    }
    return reach;
}

std::optional<ShadowFit> View::FitShadows(Quat sunRotation, float shadowDistance, int mapSide) const {
    if (solids.empty()) return {};
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(sunRotation));
    const float reach = ShadowReach(shadowDistance);
    Bounds seen;
    const Rect screen = camera.PixelRect();
    // The bits of `corner` choose right, top and far, which gives the eight corners of the view up
    // to the reach.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? screen.max.x : screen.min.x, corner & 2 ? screen.max.y : screen.min.y,
                         corner & 4 ? reach : camera.nearPlane};
        seen.Include(TransformPoint(toSun, camera.ScreenToWorld(point)));
    }

    ShadowFit fit;
    Bounds cast;
    for (MeshItem item : casters) {
        const Bounds inSun = item.bounds.Transformed(toSun);
        Bounds swept = item.bounds;
        // A caster 2 high and 1 wide is swept 2 * 1.5 + 1 = 4 units along the light.
        const Vec3 fall = sunRotation * kForward * (item.bounds.Size().y * kShadowLength + item.bounds.Size().x);
        swept.Include(item.bounds.min + fall);
        swept.Include(item.bounds.max + fall);
        // Skips a caster that lies beside the view as the sun sees it, starts beyond the reach, or
        // whose swept box misses the view.
        if (!Overlap(inSun, seen) || item.depth - Length(item.bounds.Size()) / 2 > reach || !Sees(swept)) continue;
        if (item.renderer->shadowMesh) item.mesh = item.renderer->shadowMesh;
        cast.Include(inSun.min);
        cast.Include(inSun.max);
        fit.casters.push_back(item);
    }
    if (fit.casters.empty()) return {};
    SortForInstancing(fit.casters);

    // The size goes in steps and the centre in whole texels, or the edges of shadows would crawl as things move.
    const Rect wanted{glm::max(Vec2(cast.min), Vec2(seen.min)), glm::min(Vec2(cast.max), Vec2(seen.max))};
    // A width of 10 grows to 11.5, and the next step up is 2^(11/3) = 12.7. On a map of 1024 a
    // texel is then 0.0124 units.
    const float widest = std::max({wanted.Size().x, wanted.Size().y, 2.f}) * 1.15f;
    const float side = std::exp2(std::ceil(std::log2(widest) * kSizeStepsPerOctave) / kSizeStepsPerOctave);
    fit.texel = side / static_cast<float>(mapSide);
    const Rect box = Rect::Around(glm::round(wanted.Center() / fit.texel) * fit.texel, Vec2(side));
    // Depth spans the chosen casters, with one unit to spare at both ends.
    fit.worldToClip =
        glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, cast.min.z - 1, cast.max.z + 1) * toSun;
    return fit;
}

}  // namespace tolvo::gl
