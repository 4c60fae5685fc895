/*
 * Turns SDL surfaces into tightly packed pictures, and crops, shrinks, tiles and saves them.
 * Cropping and tiling share `CopyRows`, which leaves the bounds to its callers. An empty `Bitmap`
 * stands for a surface that was null or could not be converted.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include "platform/render/surface.h"
#include "platform/services/log.h"

namespace tolvo {
namespace {

// `Pixel` checks only where a row starts, so a `size` too wide for either picture would run on
// into the next row.
void CopyRows(const Bitmap& from, glm::ivec2 source, Bitmap& to, glm::ivec2 destination, glm::ivec2 size) {
    for (int y = 0; y < size.y; ++y)
        std::copy_n(from.Pixel(source.x, source.y + y), 4 * size.x, to.Pixel(destination.x, destination.y + y));
}

}  // namespace

// Takes ownership: the surface is freed even if the conversion fails.
Bitmap TakeSurface(SDL_Surface* surface) {
    SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!converted) return {};
    Bitmap bitmap(converted->w, converted->h);
    // SDL may pad its rows to `pitch`, hence the copy row by row. A width of 0 is skipped because
    // `Pixel` would throw on an empty buffer.
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch, 4 * bitmap.width,
                    bitmap.Pixel(0, y));
    }
    SDL_FreeSurface(converted);
    return bitmap;
}

Color Bitmap::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = Pixel(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    if (left < 0 || top < 0 || left + cropWidth > width || top + cropHeight > height)
        Fail("the crop leaves the picture");
    Bitmap part(cropWidth, cropHeight);
    CopyRows(*this, {left, top}, part, {0, 0}, {cropWidth, cropHeight});
    return part;
}

// `factor` must be positive. Leftover pixels at the right and bottom are dropped: 10 by 10 shrunk
// by 4 gives 2 by 2.
Bitmap Bitmap::Shrunk(int factor) const {
    Bitmap small(width / factor, height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int i = 0; i < factor * factor; ++i)
                    sum += Pixel(x * factor + i % factor, y * factor + i / factor)[channel];
                small.Pixel(x, y)[channel] = static_cast<std::uint8_t>(sum / (factor * factor));
            }
        }
    }
    return small;
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface only borrows `rgba`, so freeing it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              4 * width, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Fail("cannot write \"{}\": {}", path, SDL_GetError());
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
    if (pictures.empty()) return {};
    const glm::ivec2 tile{pictures[0].width, pictures[0].height};
    const int count = static_cast<int>(pictures.size());
    columns = std::clamp(columns, 1, count);
    // Rounds the rows up: 5 pictures in 3 columns take (5 + 2) / 3 = 2. Unfilled tiles stay
    // transparent.
    Bitmap sheet(tile.x * columns, tile.y * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        // The first picture sets the tile, so larger ones are cut at the right and bottom.
        CopyRows(pictures[i], {0, 0}, sheet, tile * glm::ivec2{i % columns, i / columns},
                 glm::min(tile, {pictures[i].width, pictures[i].height}));
    }
    return sheet;
}

}  // namespace tolvo
