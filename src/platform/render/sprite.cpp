/*
 * Finds, builds and rasterises the pictures that sprites share. Named ones, from files or from SVG
 * text composed in code, are looked up in one table and loaded on first request, while pixel
 * pictures and render targets belong to the sprites that hold them. An SVG stays text until
 * Rasterize is called with a scale; only its size is read up front. Missing or malformed assets
 * throw when the sprite is made, but an SVG that fails to rasterise later is only reported.
 */
#include "platform/render/sprite.h"

#include <SDL_image.h>

#include <cstdlib>

#include "platform/render/picture.h"
#include "platform/render/surface.h"
#include "platform/services/log.h"
#include "platform/storage/assets.h"

namespace tolvo {
namespace {

constexpr int kDotSize = 64;

// Named pictures are kept for good: they are a few kilobytes of text each.
std::map<std::string, std::shared_ptr<Picture>, std::less<>>& Named() {
    static std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures;
    return pictures;
}

// Read from the root tag, so that a scene can be laid out without rasterising anything.
float RootAttribute(const std::string& svg, std::string_view attribute) {
    const std::size_t tag = svg.find("<svg");
    // The leading space keeps "width" from matching inside "stroke-width", and the extra 1 below
    // skips the opening quote. For width="64px" the number ends at the p and gives 64. An
    // attribute that is absent, or found only after the root tag, gives 0.
    const std::string key = fmt::format(" {}=", attribute);
    const std::size_t at = svg.find(key, tag);
    return at < svg.find('>', tag) ? std::strtof(svg.c_str() + at + key.size() + 1, nullptr) : 0;
}

std::shared_ptr<Picture> SvgPicture(std::string_view name, std::string svg) {
    const Vec2 size{RootAttribute(svg, "width"), RootAttribute(svg, "height")};
    // Put as a negation so that a size that is not a number fails too.
    if (!(size.x > 0 && size.y > 0)) Fail("malformed picture \"{}\": its <svg> needs a width and a height", name);
    return std::make_shared<Picture>(Picture{.name = std::string(name), .size = size, .svg = std::move(svg)});
}

std::shared_ptr<Picture> PixelPicture(std::string_view name, Bitmap pixels) {
    const Vec2 size{pixels.width, pixels.height};
    return std::make_shared<Picture>(Picture{.name = std::string(name), .size = size, .pixels = std::move(pixels)});
}

std::shared_ptr<Picture> LoadPicture(std::string_view name) {
    const std::string svg = fmt::format("pictures/{}.svg", name);
    // Where both files exist, the SVG wins.
    if (Assets::Find(svg)) return SvgPicture(name, Assets::Read(svg));
    const auto png = Assets::Find(fmt::format("pictures/{}.png", name));
    if (!png) Fail("missing picture \"{}\"", name);
    Bitmap pixels = TakeSurface(IMG_Load(png->c_str()));
    if (pixels.rgba.empty()) Fail("malformed picture \"{}\": {}", name, SDL_GetError());
    return PixelPicture(name, std::move(pixels));
}

template <class Alpha>
Sprite WhiteUnitSprite(int size, Alpha alphaAtRadius) {
    Bitmap bitmap(size, size);
    std::ranges::fill(bitmap.rgba, 255);
    for (int i = 0; i < size * size; ++i) {
        // Measured from the pixel's centre, with 1 at the middle of each edge. Corner pixels lie
        // further out, at about 1.39 for 64 pixels, so the alpha function must cope with more than
        // 1.
        const float radius = Length((Vec2{i % size, i / size} + 0.5f) / static_cast<float>(size) * 2.f - 1.f);
        bitmap.Pixel(i % size, i / size)[3] = static_cast<std::uint8_t>(255 * alphaAtRadius(radius));
    }
    Sprite sprite = Sprite::FromPixels(size, size, std::move(bitmap.rgba));
    // As many pixels to a unit as the picture is wide makes it one unit across.
    sprite.pixelsPerUnit = static_cast<float>(size);
    return sprite;
}

}  // namespace

Bitmap Picture::Rasterize(float scale) const {
    // Pictures without SVG text ignore the scale.
    if (svg.empty()) return pixels;
    // The stream reads the text in place, and the loader leaves closing it to us. The width is
    // kept to at least 1, because 0 means unset to the loader.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // Only the width is given: the loader keeps the proportions.
    Bitmap bitmap = TakeSurface(IMG_LoadSizedSVG_RW(stream, std::max(1, RoundToInt(size.x * scale)), 0));
    SDL_RWclose(stream);
    if (!bitmap.rgba.empty()) return bitmap;
    ReportFailure(fmt::format("the malformed picture \"{}\": {}", name, SDL_GetError()));
    // A single pixel stands in, so that a bad picture does not stop the drawing.
    return {1, 1};
}

Sprite::Sprite(std::string_view name) {
    auto found = Named().find(name);
    // The picture is loaded before the table is touched, so a failure leaves no entry behind and
    // the next request tries again.
    if (found == Named().end()) found = Named().emplace(name, LoadPicture(name)).first;
    picture = found->second;
}

Sprite Sprite::FromSvg(std::string_view name, std::string svg) {
    // The table is shared with the asset files, so a name already loaded from one keeps that
    // picture and the new text is ignored.
    if (!Named().contains(name)) Named().emplace(name, SvgPicture(name, std::move(svg)));
    return Sprite(name);
}

Sprite Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    Bitmap bitmap(width, height);
    if (rgba.empty() || rgba.size() != bitmap.rgba.size())
        Fail("{} bytes are no picture of {} x {}", rgba.size(), width, height);
    bitmap.rgba = std::move(rgba);
    Sprite sprite;
    // Not entered in the table: each call makes a picture of its own, unequal to others even with
    // the same bytes, and it goes when its last sprite does.
    sprite.picture = PixelPicture("", std::move(bitmap));
    return sprite;
}

Sprite Sprite::RenderTarget(int width, int height) {
    Sprite sprite;
    sprite.picture = std::make_shared<Picture>(Picture{.size = {width, height}, .isTarget = true});
    return sprite;
}

Sprite Sprite::Solid() {
    // Kept in a static, so that all callers share one picture and their sprites compare equal.
    static const Sprite solid = WhiteUnitSprite(2, [](float) { return 1.f; });
    return solid;
}

Sprite Sprite::SoftDot() {
    static const Sprite dot = WhiteUnitSprite(kDotSize, [](float radius) { return SmoothStep(1, 0.2f, radius); });
    return dot;
}

Sprite Sprite::WithPivot(Vec2 fraction) const {
    // The copy shares the picture, so it still equals the original whatever its pivot.
    Sprite copy = *this;
    copy.pivot = fraction;
    return copy;
}

Sprite Sprite::WithBorder(Vec4 pixels) const {
    Sprite copy = *this;
    copy.border = pixels;
    return copy;
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return picture ? picture->name : kNone;
}

Vec2 Sprite::PixelSize() const {
    return picture ? picture->size : Vec2{};
}

Rect Sprite::Area() const {
    // A picture of 200 by 100 pixels at 100 a unit, with pivot (0.5, 0), spans (-1, 0) to (1, 1).
    const Vec2 size = PixelSize() / pixelsPerUnit;
    return {-pivot * size, (1.f - pivot) * size};
}

}  // namespace tolvo
