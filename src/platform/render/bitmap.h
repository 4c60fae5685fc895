// Pixels in main memory: screenshots, contact sheets and decoded pictures. RGBA rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tolvo {

struct Bitmap {
    Bitmap() = default;
    Bitmap(int bitmapWidth, int bitmapHeight)
        : width(bitmapWidth), height(bitmapHeight), rgba(std::size_t{4} * width * height) {}

    std::uint8_t* Pixel(int x, int y) { return &rgba.at(std::size_t{4} * (y * width + x)); }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba.at(std::size_t{4} * (y * width + x)); }
    Color ColorAt(int x, int y) const;
    Bitmap Cropped(int left, int top, int cropWidth, int cropHeight) const;
    // Each pixel is the mean of `factor` by `factor`.
    Bitmap Shrunk(int factor) const;
    // Throws if the file cannot be written.
    void SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Pictures of one size, in rows of `columns`.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace tolvo
