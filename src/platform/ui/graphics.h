// The two things an element can show: a picture and a text.
#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/ui/element.h"

namespace tolvo::ui {

// Plain colour without a sprite; nine slices when the sprite has a border.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Sprite shown, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }
    void Paint(Painter& painter, Rect area, Color tint) const override;

    Sprite sprite;
    Sprite overrideSprite;  // Shown instead while it is set.
    bool preserveAspect = false;
    float borderScale = 1;
    Fill fill = Fill::None;  // From the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
};

class Text : public Graphic {
public:
    explicit Text(std::string shown = "", TextStyle look = {}) : text(std::move(shown)), style(look) {
        blocksPointer = false;
    }
    void Paint(Painter& painter, Rect area, Color tint) const override;

    std::string text;
    TextStyle style;
};

}  // namespace tolvo::ui
