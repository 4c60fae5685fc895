/*
 * Pastes pictures into one SVG text and makes a sprite of it. `Add` merely records a piece; the
 * work waits until the collage is converted to a `Sprite`, which looks up its recipe in a table
 * that all collages share and calls `Markup` if the recipe is new. `Markup` takes the pieces in
 * the order they were added, so later ones cover earlier ones.
 */
#include "art/puzzle/collage.h"

#include <fmt/core.h>

#include <map>

#include "platform/storage/assets.h"

namespace tolvo::art::puzzle {
namespace {

// The search goes on behind the inserted text, because a replacement may contain `from` itself, as
// the new ids in `Contents` do. `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The shades are exchanged one after another, so a palette must not contain a later shade of
// `kRed`, or that would be exchanged again. Pictures must write them in lowercase.
void Recolour(std::string& markup, const Palette& palette) {
    for (const auto shade : {&Palette::light, &Palette::middle, &Palette::dark, &Palette::outline}) {
        ReplaceAll(markup, fmt::format("#{:06x}", kRed.*shade), fmt::format("#{:06x}", palette.*shade));
    }
}

// What a picture has inside its root element, with gradient names that no other piece of the collage has.
std::string Contents(const std::string& picture, int serial) {
    const std::string file = Assets::Read("pictures/puzzle/" + picture + ".svg");
    // The first '>' is taken for the end of the root tag, so no other may come before it.
    const auto begin = file.find('>') + 1;
    std::string contents = file.substr(begin, file.rfind("</svg>") - begin);
    ReplaceAll(contents, " id=\"", fmt::format(" id=\"p{}", serial));
    ReplaceAll(contents, "url(#", fmt::format("url(#p{}", serial));
    return contents;
}

// SVG has y down, and so turns the other way.
std::string Transform(const Pasting& pasting, Vec2 middle, Vec2 pictureMiddle) {
    // Works from right to left: the picture's middle goes to the origin, is scaled and turned
    // there, then moved into place. On 100 by 100 pixels, `at` {-3, -8} gives `translate(47 58)`.
    return fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})", middle.x + pasting.at.x,
                       middle.y - pasting.at.y, -pasting.turn, pasting.scale.x, pasting.scale.y, -pictureMiddle.x,
                       -pictureMiddle.y);
}

}  // namespace

Collage::Collage(Vec2 pixels, std::string name) : size(pixels), spriteName(std::move(name)) {}

Collage& Collage::Add(std::string picture, Pasting pasting) {
    pieces.push_back({std::move(picture), pasting});
    return *this;
}

Collage::operator Sprite() const {
    static std::map<std::string, Sprite> made;
    std::string recipe = fmt::format("{} {} {}", spriteName, size.x, size.y);
    for (const auto& [picture, pasting] : pieces) {
        // The middle shade stands for the whole palette, so no two palettes may share one.
        recipe += fmt::format(";{} {:x} {}", picture, pasting.palette.middle, Transform(pasting, {}, {}));
    }
    // A new recipe gets an empty sprite here, which is what the next line tests.
    Sprite& sprite = made[recipe];
    if (!sprite) sprite = Sprite::FromSvg(spriteName.empty() ? recipe : spriteName, Markup());
    return sprite;
}

std::string Collage::Markup() const {
    std::string markup = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", size.x, size.y);
    for (int serial = 0; const auto& [picture, pasting] : pieces) {
        std::string contents = Contents(picture, serial++);
        Recolour(contents, pasting.palette);
        const std::string transform = Transform(pasting, size / 2.f, Drawing(picture).PixelSize() / 2.f);
        markup += fmt::format(R"(<g transform="{}">{}</g>)", transform, contents);
    }
    return markup + "</svg>";
}

Sprite Drawing(std::string_view picture) {
    return Sprite(fmt::format("puzzle/{}", picture));
}

Sprite Drawing(std::string_view picture, Palette palette) {
    return Collage(Drawing(picture).PixelSize()).Add(std::string(picture), {.palette = palette});
}

Ref<SpriteRenderer> Cutout(Place place, std::string name, Sprite sprite, std::string sortingLayer, int order,
                           Vec3 position) {
    const Node node = Create(place, std::move(name)).At(position).OnLayer(kPuzzleLayer);
    return node.Add<SpriteRenderer>(std::move(sprite), std::move(sortingLayer), order);
}

}  // namespace tolvo::art::puzzle
