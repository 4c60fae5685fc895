// How a species is coloured. Its surface is divided into inks, and each of its skins gives every ink a colour.
// A pattern is drawn per pixel over one of the inks, so that it stays crisp however near the camera comes.
#pragma once

#include "art/sculpt/anatomy.h"
#include "platform/base/color.h"

namespace tolvo::art {

// clang-format off
enum class Ink : std::uint8_t {
    Coat, Light, Dark, Pattern, Hair, Accent, Horn, Pink, Nose, Iris, White, Black, Lip, Mouth, Tongue, Glint, Count
};
// clang-format on

using InkColors = Per<Ink, Color>;

inline constexpr int kSkinCount = 3;

enum class PatternKind : std::uint8_t { Plain, Stripes, Patches, Blotches, Spots };

struct Pattern {
    PatternKind kind = PatternKind::Plain;
    Ink over = Ink::Coat;
    float spacing = 1;  // From one stripe or spot to the next.
    float cover = 0.5f;
    float onHead = 0;  // How much of that cover the head gets.
    float onLegs = 1;
    float onBody = 1;
};

struct Coat {
    std::array<InkColors, kSkinCount> skins;
    Pattern pattern;
};

}  // namespace tolvo::art
