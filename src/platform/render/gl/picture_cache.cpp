#include "platform/render/gl/picture_cache.h"

#include "platform/render/font.h"
#include "platform/render/picture.h"

namespace tolvo::gl {
namespace {

constexpr float kSmallestRaster = 24;
constexpr float kLargestRaster = 2560;
constexpr float kMostMagnification = 1.06f;
constexpr float kMostMinification = 2.1f;  // Beyond this, filtering between four texels starts to sparkle.
constexpr float kTiledSide = 256;
constexpr int kIdleFrames = 600;

// With a rim of one pixel that repeats the edge, so that filtering never reaches a neighbour in the atlas.
Bitmap PremultipliedWithRim(const Bitmap& straight) {
    Bitmap out(straight.width + 2, straight.height + 2);
    std::uint8_t* to = out.rgba.data();
    for (int y = -1; y <= straight.height; ++y) {
        const std::uint8_t* row = straight.Pixel(0, std::clamp(y, 0, straight.height - 1));
        for (int x = -1; x <= straight.width; ++x, to += 4) {
            const std::uint8_t* from = row + 4 * std::clamp(x, 0, straight.width - 1);
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return out;
}

}  // namespace

PictureCache::Entry& PictureCache::EntryOf(const Sprite& sprite) {
    Entry& entry = entries[sprite.picture.get()];
    if (entry.picture.expired()) entry = {sprite.picture};
    return entry;
}

Region PictureCache::Find(const Sprite& sprite, float scale) {
    const Picture& picture = *sprite.picture;
    if (picture.isTarget) {
        Target& target = TargetOf(sprite);
        return {{EntryOf(sprite).target, &target.picture}, {{0, 0}, {1, 1}}};
    }
    const float side = std::max(picture.size.x, picture.size.y);
    scale = picture.svg.empty()
                ? 1
                : Clamp(std::isfinite(scale) ? scale : 1, kSmallestRaster / side, kLargestRaster / side);

    Entry& entry = EntryOf(sprite);
    Raster* best = nullptr;
    for (Raster& raster : entry.rasters) {
        const bool suits = scale <= raster.scale * kMostMagnification && raster.scale <= scale * kMostMinification;
        if (suits && (!best || raster.scale < best->scale)) best = &raster;
    }
    if (!best) {
        // In steps of half an octave, so that a growing picture is redrawn only a few times.
        const float stepped = std::exp2(std::ceil(2 * std::log2(scale / kMostMagnification)) / 2);
        Region region = Place(picture.Rasterize(stepped));
        best = &entry.rasters.emplace_back(Raster{stepped, std::move(region)});
    }
    best->lastFrame = frame;
    return best->region;
}

const GlyphRegion& PictureCache::FindGlyph(char32_t code, int pixelSize, int spread) {
    const std::uint64_t key = std::uint64_t{code} << 32 | pixelSize << 16 | spread;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const Font::GlyphImage image = Font::Rasterize(code, pixelSize, spread);
    const float em = static_cast<float>(pixelSize);
    Region region = Place(image.bitmap);
    return glyphs[key] = {std::move(region),
                          {image.corner / em, (image.corner + Vec2{image.bitmap.width, image.bitmap.height}) / em}};
}

const Texture& PictureCache::Tiled(const Sprite& sprite) {
    if (sprite.picture->isTarget) return TargetOf(sprite).picture;
    Entry& entry = EntryOf(sprite);
    if (!entry.tiled) {
        const Bitmap bitmap = sprite.picture->Rasterize(std::max(1.f, kTiledSide / sprite.PixelSize().x));
        entry.tiled = std::make_unique<Texture>(glm::ivec2{bitmap.width, bitmap.height}, Texture::Use::Tiled);
        entry.tiled->Upload(bitmap);
    }
    return *entry.tiled;
}

Target& PictureCache::TargetOf(const Sprite& sprite) {
    Entry& entry = EntryOf(sprite);
    if (!entry.target) entry.target = std::make_shared<Target>(glm::ivec2(sprite.PixelSize()));
    return *entry.target;
}

Region PictureCache::Place(const Bitmap& straight) {
    const Bitmap bitmap = PremultipliedWithRim(straight);
    const glm::ivec2 size{bitmap.width, bitmap.height};
    std::shared_ptr<Texture> texture;
    glm::ivec2 corner;
    if (size.x > atlasSide / 2 || size.y > atlasSide / 6) {
        texture = std::make_shared<Texture>(size, Texture::Use::Flat);
    } else {
        if (atlas && cursor.x + size.x > atlas->size.x) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
        if (!atlas || atlas->size.x != atlasSide || cursor.y + size.y > atlasSide) StartNewAtlas();
        texture = atlas;
        corner = cursor;
        cursor.x += size.x;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    texture->Upload(bitmap, corner);
    const Vec2 whole(texture->size);
    return {texture,
            {Vec2{corner.x + 1, corner.y + size.y - 1} / whole, Vec2{corner.x + size.x - 1, corner.y + 1} / whole}};
}

// The full one lives on while something is still drawn from it; EndFrame lets go of the rest.
void PictureCache::StartNewAtlas() {
    atlas = std::make_shared<Texture>(glm::ivec2(atlasSide), Texture::Use::Flat);
    cursor = {};
    shelfHeight = 0;
}

void PictureCache::EndFrame(bool sceneChanged) {
    std::erase_if(entries, [](const auto& entry) { return entry.second.picture.expired(); });
    if (sceneChanged || frame % kIdleFrames == 0) {
        const int oldest = sceneChanged ? frame : frame - kIdleFrames;
        std::erase_if(glyphs, [&](const auto& glyph) { return glyph.second.region.texture != atlas; });
        for (auto& entry : entries) {
            std::erase_if(entry.second.rasters, [&](const Raster& raster) {
                const bool inOldAtlas =
                    raster.region.texture != atlas && raster.region.texture->size == glm::ivec2(atlasSide);
                return inOldAtlas || (raster.region.texture != atlas && raster.lastFrame < oldest);
            });
        }
    }
    ++frame;
}

}  // namespace tolvo::gl
