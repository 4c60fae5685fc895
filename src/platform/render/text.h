// How text is set, in the game's one typeface. Sizes are in the units of whatever it is drawn in.
// Text is plain UTF-8 without markup; measuring it needs no drawing context.
#pragma once

#include <string_view>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tolvo {

enum class Align { Start, Center, End };

struct TextStyle {
    float size = 28;
    Color outlineColor = kBlack;
    float outline = 0;  // As a fraction of the size; 0.1 is bold.
    float drop = 0;     // How far a copy of the outline falls below the letters, as a fraction of the size.
    Align horizontal = Align::Center;
    Align vertical = Align::Center;  // `Start` is the top.
    bool wrap = true;
    bool shrinkToFit = true;  // Down to half the size; what still does not fit is cut off with an ellipsis.
    float lineSpacing = 1.15f;
};

// The size of the text when wrapped at `maxWidth`, without shrinking.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 1e9f);

}  // namespace tolvo
