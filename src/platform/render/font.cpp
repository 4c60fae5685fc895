/*
 * Lays text out as placed glyphs and rasterizes single letters with SDL_ttf. Text is decoded to
 * code points, broken into lines by cached widths, and, if the style allows, tried at ever smaller
 * sizes until it fits or is cut. Widths are kept in ems, so one measurement serves each size. The
 * fonts and the width cache are function statics without a lock, so calls must not overlap across
 * threads.
 */
#include "platform/render/font.h"

#include <SDL_ttf.h>

#include "platform/render/surface.h"
#include "platform/services/log.h"
#include "platform/storage/assets.h"

namespace tolvo {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
// Advances come in whole pixels, so measuring at a large size keeps the rounding small: one pixel
// is 1/256 em.
constexpr int kMeasuringSize = 256;
constexpr float kCapHeight = 0.7f;
constexpr float kShrinkStep = 0.94f;
constexpr char32_t kEllipsis = U'…';

TTF_Font* Open(int pixelSize) {
    if (!TTF_WasInit()) TTF_Init();
    const std::string path = Assets::Find("font.ttf").value_or(kSystemFont);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) Fail("missing font {}", path);
    // Hinting would fit letters to the pixel grid of one size, and widths measured at 256 would
    // not carry over to others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

struct Metrics {
    char32_t shown = 0;  // A question mark for what the typeface lacks.
    float advance = 0;
};

// The reference stays valid as the cache grows, because an unordered map does not move its
// elements.
const Metrics& MetricsOf(char32_t code) {
    static TTF_Font* const font = Open(kMeasuringSize);
    static std::unordered_map<char32_t, Metrics> known;
    const auto [entry, isNew] = known.try_emplace(code);
    if (isNew) {
        const char32_t shown = TTF_GlyphIsProvided32(font, code) ? code : U'?';
        int advance = 0;
        TTF_GlyphMetrics32(font, shown, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {shown, static_cast<float>(advance) / kMeasuringSize};
    }
    return entry->second;
}

// Expects valid UTF-8. A lead byte gives the top bits and each continuation byte adds six: C3 A9
// becomes 3, then 3 << 6 | 0x29 = 0xE9, an é.
std::u32string Decode(std::string_view text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80 && !codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3F);
        } else {
            // The shift binds before the `&`. For C3, with two leading ones, the mask is 0xFF >> 3
            // = 0x1F.
            codes.push_back(byte < 0x80 ? byte : byte & 0xFF >> (std::countl_one(byte) + 1));
        }
    }
    return codes;
}

float WidthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t code : line) width += MetricsOf(code).advance;
    return width;
}

// Breaks at spaces; a word wider than the line stays whole.
std::vector<std::u32string> BreakLines(const std::u32string& text, float maxWidth) {
    // Even empty text has one line, which `ExtentOf` and `CutToFit` count on.
    std::vector<std::u32string> lines(1);
    float width = 0;
    for (const char32_t code : text) {
        if (code == U'\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        lines.back().push_back(code);
        width += MetricsOf(code).advance;
        // A space may overhang the edge, so only the letter after it causes a break.
        if (width <= maxWidth || code == U' ') continue;
        const std::size_t space = lines.back().rfind(U' ');
        if (space == std::u32string::npos) continue;
        std::u32string word = lines.back().substr(space + 1);
        lines.back().resize(space);
        // The new line starts with the part of the word read so far. With letters and spaces 1
        // wide and room for 3, "ab cd" breaks at the c, leaving "ab" and a line of width 1.
        width = WidthOf(lines.emplace_back(std::move(word)));
    }
    return lines;
}

Vec2 ExtentOf(const std::vector<std::u32string>& lines, const TextStyle& style) {
    float width = 0;
    for (const std::u32string& line : lines) width = std::max(width, WidthOf(line));
    // The first line takes one em and each further one a spacing: 3 lines at 1.2 make 3.4.
    return {width, 1 + static_cast<float>(lines.size() - 1) * style.lineSpacing};
}

void CutToFit(std::vector<std::u32string>& lines, const TextStyle& style, Vec2 room) {
    // With room for 3.5 ems at a spacing of 1.2, 1 + 2.5 / 1.2 is cut to 3 lines. The clamp keeps
    // at least one.
    const auto mostLines = static_cast<std::size_t>(1 + Clamp((room.y - 1) / style.lineSpacing, 0, 1000));
    if (lines.size() > mostLines) {
        lines.resize(mostLines);
        // If this makes the line too wide, the loop below removes it first and puts it back after
        // trimming.
        lines.back().push_back(kEllipsis);
    }
    for (std::u32string& line : lines) {
        float width = WidthOf(line);
        if (width <= room.x) continue;
        for (; !line.empty() && width + MetricsOf(kEllipsis).advance > room.x; line.pop_back())
            width -= MetricsOf(line.back()).advance;
        line.push_back(kEllipsis);
    }
}

float Fraction(Align align) {
    // Maps 0, 1 and 2 to 0, 0.5 and 1, so the order of the values in `Align` matters.
    return static_cast<float>(align) / 2;
}

// The greatest alpha within `radius` of each pixel, with a soft edge.
Bitmap Fatten(const Bitmap& letter, int radius) {
    Bitmap fat(letter.width + 2 * radius, letter.height + 2 * radius);
    std::vector<std::pair<glm::ivec2, float>> disc;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Full up to `radius`, then fading over one pixel: for a radius of 2, a distance of
            // 2.24 weighs 0.76. A radius of 0 leaves only the centre, which copies the letter as
            // it is.
            const float weight = Clamp01(static_cast<float>(radius) + 1 - Length(Vec2{x, y}));
            if (weight > 0) disc.emplace_back(glm::ivec2{x, y} + radius, weight);
        }
    }
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            const float alpha = letter.Pixel(x, y)[3];
            if (alpha == 0) continue;
            for (const auto& [offset, weight] : disc) {
                std::uint8_t& out = fat.Pixel(x + offset.x, y + offset.y)[3];
                // The maximum, not the sum, keeps overlapping discs from hardening the edge.
                out = std::max(out, static_cast<std::uint8_t>(alpha * weight));
            }
        }
    }
    for (std::size_t i = 0; i < fat.rgba.size(); i += 4) std::fill_n(&fat.rgba[i], 3, 255);
    return fat;
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return ExtentOf(BreakLines(Decode(text), style.wrap ? maxWidth / style.size : 1e9f), style) * style.size;
}

Font::SetText Font::Set(std::string_view text, const TextStyle& style, Rect box) {
    // Written this way round to turn away NaN as well.
    if (!(style.size > 0)) return {};
    const std::u32string codes = Decode(text);
    SetText set{.size = style.size};
    std::vector<std::u32string> lines;
    for (;; set.size *= kShrinkStep) {
        // The slack keeps rounding from wrapping text whose box was measured to fit it exactly.
        const Vec2 room = box.Size() / set.size + 1e-3f;
        lines = BreakLines(codes, style.wrap ? room.x : 1e9f);
        const Vec2 extent = ExtentOf(lines, style);
        if (!style.shrinkToFit || (extent.x <= room.x && extent.y <= room.y)) break;
        // Shrinking stops before half the size: from 40 it ends at about 20.25, as the next step
        // would give 19.04. Only then is text cut.
        if (set.size * kShrinkStep < style.size / 2) {
            CutToFit(lines, style, room);
            break;
        }
    }

    // Capitals are what is centred in each line's em, which is how the eye judges it.
    const float spare = box.Size().y - ExtentOf(lines, style).y * set.size;
    // Puts the first baseline 0.85 em below the top of the text, 17 units at a size of 20.
    float baseline = box.max.y - spare * Fraction(style.vertical) - set.size * (1 + kCapHeight) / 2;
    for (const std::u32string& line : lines) {
        float x = box.min.x + (box.Size().x - WidthOf(line) * set.size) * Fraction(style.horizontal);
        for (const char32_t code : line) {
            if (code != U' ') set.glyphs.push_back({MetricsOf(code).shown, {x, baseline}});
            x += MetricsOf(code).advance * set.size;
        }
        baseline -= style.lineSpacing * set.size;
    }
    return set;
}

Font::GlyphImage Font::Rasterize(char32_t code, int pixelSize, int spread) {
    static TTF_Font* const font = Open(pixelSize);
    // The font is opened only once, at the first size asked for, so each call must set its own.
    TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Bitmap letter = TakeSurface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    // A glyph without a picture gets one transparent pixel, so callers still have a bitmap to
    // place.
    if (letter.rgba.empty()) return {{1, 1}, {}};
    // SDL_ttf's picture starts at the pen or further left, and its top is the ascent or the
    // glyph's own top if higher. With an ascent of 40, a height of 50 and a spread of 3, the
    // bottom is at -13.
    const Vec2 corner{std::min(left, 0) - spread, std::max(TTF_FontAscent(font), top) - letter.height - spread};
    return {Fatten(letter, spread), corner};
}

}  // namespace tolvo
