// Flat things in the world, in their object's xy plane and seen from both sides: a picture, or a piece of text.
#pragma once

#include <optional>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace tolvo {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, std::string layer = "Default", int order = 0);

    void Paint(Painter& painter) const override;
    Rect Area() const;

    Sprite sprite;  // Nothing is drawn while it is empty.
    Color color = kWhite;
    std::optional<Vec2> size;  // Stretches the picture, in nine slices if it has a border.
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    bool faceCamera = false;
};

class TextRenderer : public Renderer {
public:
    void Paint(Painter& painter) const override;

    std::string text;
    TextStyle style{.size = 0.4f};
    Color color = kWhite;
    Vec2 box{10, 2};  // Centred on the object.
    bool faceCamera = false;
};

}  // namespace tolvo
