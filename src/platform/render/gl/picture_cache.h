// Sprites and letters as textures. Small ones share an atlas, so that a screen of them is one draw call; each SVG is
// rasterised at about the size it is shown, which keeps it crisp in any window without mipmaps.
#pragma once

#include <functional>
#include <unordered_map>

#include "platform/render/gl/gl.h"
#include "platform/render/sprite.h"

namespace tolvo::gl {

// Premultiplied pixels on a texture. `uv` maps the picture's bottom left and top right.
struct Region {
    std::shared_ptr<Texture> texture;
    Rect uv;
};

struct GlyphRegion {
    Region region;
    Rect box;  // Around the pen, in ems.
};

class PictureCache {
public:
    // A full atlas is emptied and fills again with what is still shown. Before that, `drawPending` must draw whatever
    // has been laid out from it.
    explicit PictureCache(std::function<void()> drawPending) : beforeEmptying(std::move(drawPending)) {}

    // `scale` is how many pixels on screen a pixel of the sprite covers.
    Region Find(const Sprite& sprite, float scale);
    const GlyphRegion& FindGlyph(char32_t code, int pixelSize, int spread);
    // For meshes: straight alpha, repeating, with mipmaps.
    const Texture& Tiled(const Sprite& sprite);
    Target& TargetOf(const Sprite& sprite);

    // Lets go of the large textures that were drawn longest ago, beyond a few that are likely to return.
    void EndFrame(bool sceneChanged);

    int atlasSide = 2048;

private:
    struct Raster {
        float scale = 1;
        Region region;
        int lastFrame = 0;
    };
    struct Entry {
        std::weak_ptr<Picture> picture;
        std::vector<Raster> rasters;
        std::unique_ptr<Texture> tiled;
        std::shared_ptr<Target> target;
    };
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int filled = 0;
    };

    Entry& EntryOf(const Sprite& sprite);
    Region Place(const Bitmap& straight);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
    void EmptyAtlas();
    void DropIdleTextures(int idleSince);

    std::function<void()> beforeEmptying;
    std::unordered_map<const Picture*, Entry> entries;
    std::unordered_map<std::uint64_t, GlyphRegion> glyphs;
    std::shared_ptr<Texture> atlas;
    std::vector<Shelf> shelves;
    int emptiedAt = 0;
    int frame = 0;
};

}  // namespace tolvo::gl
