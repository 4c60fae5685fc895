#include "art/widgets/theme.h"

namespace tolvo::art::theme {

// Squaring darkens the weak channels most, so the tone grows richer instead of muddy.
Color Deep(Color color) {
    return Lerp((color * color).Shaded(0.72f), kInk, 0.16f).WithAlpha(color.a);
}

Color CaptionOutline(Color color) {
    return Deep(color).Shaded(0.8f);
}

TextStyle Outlined(float size, Color outline) {
    return {.size = size, .outlineColor = outline, .outline = 0.11f, .drop = 0.07f};
}

TextStyle Plain(float size) {
    return {.size = size};
}

}  // namespace tolvo::art::theme
