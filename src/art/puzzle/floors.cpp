/*
 * Composes the pictures under and around the pieces, mostly as collages of a few drawings that are
 * recoloured, turned or stacked. Collages become sprites on return, and so come from the shared
 * table when asked for again. The popsicle band is the exception and writes its own SVG to fit its
 * cells.
 */
#include "art/puzzle/floors.h"

#include <fmt/format.h>
#include "levels/goal_items.h"

namespace tolvo::art::puzzle {

// One layer is biscuit and three are chocolate; `at` throws for anything outside 1 to 3.
Sprite Cracker(int layers) {
    constexpr std::array kBakes{kBiscuit, kToast, kChocolate};
    return Drawing("cell/cracker", kBakes.at(layers - 1));
}

Sprite Ice(int layers) {
    Collage ice = Collage().Add("cell/ice");
    if (layers > 1) ice.Add("cell/ice").Add("cell/frost");
    if (layers > 2) ice.Add("cell/ice").Add("cell/frost").Add("cell/frost", {.turn = 180});
    return ice;
}

// One index picks both the name and the palette, so `kColorItems` and `kFruitPalettes` must keep
// the same order.
Sprite ColorFloor(int color) {
    return Collage(Drawing("cell/floor").PixelSize(), "_" + std::string(match3::kColorItems.at(color)))
        .Add("cell/floor", {.palette = kFruitPalettes[color]});
}

Sprite SquarePopsicle() {
    const Sprite popsicle =
        Collage({100, 100}, "popsicle_1").Add("piece/popsicle", {.scale = {0.72f, 0.56f}, .turn = -45});
    return popsicle.WithPivot({0, 0});
}

Sprite TallPopsicle() {
    return Drawing("piece/popsicle").WithPivot({0, 0});
}

Sprite PopsicleBand(Vec2 cells) {
    static constexpr char kBand[] = R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g fill="none">
        <rect x="5" y="5" width="{2}" height="{3}" rx="16" stroke="#7a1a3c" stroke-width="10"/>
        <rect x="5" y="5" width="{2}" height="{3}" rx="16" stroke="#ff6fa0" stroke-width="6"/></g></svg>)";
    // The inset of 5 is half the wider stroke, so the band ends exactly at the cells' edge. For 1
    // by 2 cells, `outer` is 100 by 200 and `inner` 90 by 190.
    const Vec2 outer = cells * 100.f, inner = outer - 10.f;
    return Sprite::FromSvg(fmt::format("popsicle_band_{}x{}", cells.x, cells.y),
                           fmt::format(kBand, outer.x, outer.y, inner.x, inner.y));
}

Sprite PopsicleBadge() {
    return Collage({70, 70}).Add("piece/badge").Add("piece/popsicle", {.scale = {0.36f, 0.31f}, .turn = -30});
}

std::vector<Sprite> FramePieces() {
    std::vector<Sprite> pieces;
    for (const char* picture : {"frame/corner", "frame/inner_corner", "frame/edge"}) {
        const Vec2 size = Drawing(picture).PixelSize();
        for (int quarter = 0; quarter < 4; ++quarter) {
            // A quarter turn swaps width and height, and the canvas has to follow or an oblong
            // picture would not fit it.
            const Vec2 turnedSize = quarter % 2 ? Vec2(size.y, size.x) : size;
            pieces.push_back(Collage(turnedSize).Add(picture, {.turn = -90.f * quarter}));
        }
    }
    return pieces;
}

}  // namespace tolvo::art::puzzle
