/*
 * Turns pictures and letters into texture regions and decides how long they are kept. Find and
 * FindGlyph return a cached region, or rasterise one and hand it to Place, which packs it on a
 * shelf of the atlas or gives it a texture of its own. A full atlas is emptied as a whole, so a
 * call that places something can invalidate glyph references returned earlier. EndFrame drops dead
 * pictures and idle large textures, then advances the frame count on which ages rest.
 */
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
constexpr float kIdleShareOfAtlas = 0.4f;  // How many pixels the large textures that are not in use may hold.
constexpr float kShelfSlack = 1.3f;

// With a rim of one pixel that repeats the edge, so that filtering never reaches a neighbour in the atlas.
Bitmap PremultipliedWithRim(const Bitmap& straight) {
    Bitmap out(straight.width + 2, straight.height + 2);
    std::uint8_t* to = out.rgba.data();
    for (int y = -1; y <= straight.height; ++y) {
        const std::uint8_t* row = straight.Pixel(0, std::clamp(y, 0, straight.height - 1));
        for (int x = -1; x <= straight.width; ++x, to += 4) {
            const std::uint8_t* from = row + 4 * std::clamp(x, 0, straight.width - 1);
            // Rounds to nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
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
    // Entries are keyed by address, which a new picture can inherit from a dead one; replacing the
    // entry drops the old textures. A fresh entry counts as expired too.
    if (entry.picture.expired()) entry = {sprite.picture};
    return entry;
}

Region PictureCache::Find(const Sprite& sprite, float scale) {
    const Picture& picture = *sprite.picture;
    if (picture.isTarget) {
        Target& target = TargetOf(sprite);
        // The region's pointer aims at the target's picture but shares ownership of the whole
        // target.
        return {{EntryOf(sprite).target, &target.picture}, {{0, 0}, {1, 1}}};
    }
    const float side = std::max(picture.size.x, picture.size.y);
    // Only an SVG is redrawn at other sizes. One 64 pixels long may go from 24 / 64 = 0.375 to
    // 2560 / 64 = 40.
    scale = picture.svg.empty()
                ? 1
                : Clamp(std::isfinite(scale) ? scale : 1, kSmallestRaster / side, kLargestRaster / side);

    Entry& entry = EntryOf(sprite);
    Raster* best = nullptr;
    // A raster of scale 1 serves scales from about 0.48 to 1.06. Of several that suit, the
    // smallest wins.
    for (Raster& raster : entry.rasters) {
        const bool suits = scale <= raster.scale * kMostMagnification && raster.scale <= scale * kMostMinification;
        if (suits && (!best || raster.scale < best->scale)) best = &raster;
    }
    // At scale 1.2, 2 * log2(1.2 / 1.06) is 0.36, which rounds up to 1 and gives a raster of scale
    // 2^0.5 = 1.41.
    if (!best) {
        // In steps of half an octave, so that a growing picture is redrawn only a few times.
        const float stepped = std::exp2(std::ceil(2 * std::log2(scale / kMostMagnification)) / 2);
        // Placed before it is added to the entry, since Place may empty the atlas and erase from
        // this same vector.
        Region region = Place(picture.Rasterize(stepped));
        best = &entry.rasters.emplace_back(Raster{stepped, std::move(region)});
    }
    best->lastFrame = frame;
    return best->region;
}

const GlyphRegion& PictureCache::FindGlyph(char32_t code, int pixelSize, int spread) {
    // Keys are distinct as long as size and spread are not negative and stay below 32768.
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
        // A sprite 64 pixels wide is rasterised at scale 4, one of 512 at scale 1.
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
    std::optional<glm::ivec2> room;
    // With a side of 2048 the atlas takes bitmaps up to 1024 by 341, rim included; larger ones get
    // their own texture.
    if (size.x <= atlasSide / 2 && size.y <= atlasSide / 6) {
        if (!atlas || atlas->size.x != atlasSide) EmptyAtlas();
        room = FindRoom(size);
        // If one picture needs more than the whole atlas, emptying it again would never end.
        if (!room && frame > emptiedAt + 1) {
            // After an emptying in frame 10, the next for lack of room waits until frame 12. Until
            // then, what does not fit gets its own texture.
            EmptyAtlas();
            room = FindRoom(size);
        }
    }
    const std::shared_ptr<Texture> texture = room ? atlas : std::make_shared<Texture>(size, Texture::Use::Flat);
    const glm::ivec2 corner = room.value_or(glm::ivec2());
    texture->Upload(bitmap, corner);
    const Vec2 whole(texture->size);
    // Leaves out the rim and puts the bottom first: a picture of 10 by 10 at corner (0, 0) spans x
    // from 1 to 11 and y from 11 to 1.
    return {texture,
            {Vec2{corner.x + 1, corner.y + size.y - 1} / whole, Vec2{corner.x + size.x - 1, corner.y + 1} / whole}};
}

// On a shelf of about its height, so that letters do not waste the room beside a large picture.
std::optional<glm::ivec2> PictureCache::FindRoom(glm::ivec2 size) {
    // A bitmap 20 high goes on a shelf between 20 and 26 high. Otherwise a new shelf is stacked on
    // the last one.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& other) {
        return other.height >= size.y && other.height <= size.y * kShelfSlack && other.filled + size.x <= atlasSide;
    });
    if (shelf == shelves.end()) {
        const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        if (bottom + size.y > atlasSide) return {};
        shelf = shelves.insert(shelf, {bottom, size.y});
    }
    return glm::ivec2{std::exchange(shelf->filled, shelf->filled + size.x), shelf->bottom};
}

// The texture itself is kept: a second one would cost 16 MB, and a tenth of a second to map.
void PictureCache::EmptyAtlas() {
    // This comes first, while the atlas still holds what the pending drawing shows.
    beforeEmptying();
    glyphs.clear();
    for (auto& entry : entries)
        std::erase_if(entry.second.rasters, [&](const Raster& raster) { return raster.region.texture == atlas; });
    shelves.clear();
    emptiedAt = frame;
    if (!atlas || atlas->size.x != atlasSide)
        atlas = std::make_shared<Texture>(glm::ivec2(atlasSide), Texture::Use::Flat);
}

void PictureCache::DropIdleTextures(int idleSince) {
    std::vector<Raster*> idle;
    for (auto& entry : entries) {
        for (Raster& raster : entry.second.rasters) {
            if (raster.region.texture != atlas && raster.lastFrame < idleSince) idle.push_back(&raster);
        }
    }
    // The latest used are kept first. Once the budget is spent it stays negative, so everything
    // older goes.
    std::ranges::sort(idle, std::greater(), &Raster::lastFrame);
    int pixelsLeft = RoundToInt(kIdleShareOfAtlas * atlasSide * atlasSide);
    // Resetting only marks a raster, because erasing it here would move others that `idle` points
    // to.
    for (Raster* raster : idle) {
        pixelsLeft -= raster->region.texture->size.x * raster->region.texture->size.y;
        if (pixelsLeft < 0) raster->region.texture.reset();
    }
    for (auto& entry : entries)
        std::erase_if(entry.second.rasters, [](const Raster& raster) { return !raster.region.texture; });
}

void PictureCache::EndFrame(bool sceneChanged) {
    std::erase_if(entries, [](const auto& entry) { return entry.second.picture.expired(); });
    // On a scene change, whatever this frame did not draw is idle; otherwise it takes more than
    // 600 frames without use.
    if (sceneChanged || frame % kIdleFrames == 0) DropIdleTextures(sceneChanged ? frame : frame - kIdleFrames);
    ++frame;
}

}  // namespace tolvo::gl
