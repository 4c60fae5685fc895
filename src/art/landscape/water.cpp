/*
 * Lays flat sheets of water whose outline is left to the "water" surface: the mesh is a plain
 * rectangle, and the shore patches travel along as material parameters. Both public functions go
 * through Sheet and differ in the rectangle, the height and the side of the patches on which the
 * water lies.
 */
#include "art/landscape/water.h"

#include "art/landscape/ground.h"
#include "art/props/prop.h"

namespace tolvo::art {
namespace {

// Whether the water lies within the patches or around them.
constexpr float kWithin = -1;
constexpr float kAround = 1;

Node Sheet(Place place, Environment environment, Rect area, const std::vector<Patch>& shores, float side) {
    Material material{.gloss = 0.3f, .blended = true, .surface = "water"};
    // The order matters: colour first, then the patch count and the side, then the patches
    // themselves, two parameters each.
    material.parameters = {Parameter(PaletteOf(environment).water), Vec4(shores.size(), side, 0, 0)};
    AppendPatches(material.parameters, shores);
    const Vec2 middle = area.Center();
    const Node water =
        Prop(place, "Water", Panel(area.Size()).Turned(90, 0, 0).At(middle.x, 0, middle.y), std::move(material));
    const Ref<MeshRenderer> renderer = water->Get<MeshRenderer>();
    renderer->castShadows = false;
    renderer->sortingLayer = "Background";  // Splashes and spray go over it, wherever the sheet's middle is.
    return water;
}

}  // namespace

void FillPonds(Place place, Environment environment, const std::vector<Patch>& ponds) {
    // One sheet spans the bounds of all the ponds. It is lowered by `kWaterDrop`, the depth at
    // which the terrain's banks cross the ponds' rims.
    if (!ponds.empty()) Sheet(place, environment, AreaOf(ponds), ponds, kWithin).At({0, -kWaterDrop, 0});
}

Node Water(Place place, Environment environment, Vec2 size, const std::vector<Patch>& shores) {
    return Sheet(place, environment, Rect::Around({}, size), shores, kAround);
}

}  // namespace tolvo::art
