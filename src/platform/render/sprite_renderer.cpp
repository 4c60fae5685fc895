/*
 * Paints sprites and text through the painter, in the object's own space unless they are to face
 * the camera. The visible area hangs on the sprite's pivot, and an explicit size replaces the one
 * that comes from its pixels.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"

namespace tolvo {
namespace {

void FaceCamera(Painter& painter, const Object& object) {
    // Keeps the object's position and scale but swaps its rotation for the camera's.
    painter.SetTransform(Compose(object.Position(), glm::quat_cast(painter.Eye()), object.WorldScale()));
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite shown, std::string layer, int order) : sprite(std::move(shown)) {
    sortingLayer = std::move(layer);
    sortingOrder = order;
}

Rect SpriteRenderer::Area() const {
    return size ? Rect{-sprite.pivot * *size, (1.f - sprite.pivot) * *size} : sprite.Area();
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (!sprite || color.a <= 0) return;
    if (faceCamera) FaceCamera(painter, *object);
    painter.SetAdditive(additive);
    if (size && sprite.border != Vec4{}) return painter.DrawSliced(sprite, Area(), color, 1 / sprite.pixelsPerUnit);
    const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
    // Mirrors around the pivot: a span from -0.5 to 1.5 becomes 0.5 to -1.5. The minimum then
    // exceeds the maximum, which is what turns the picture over.
    painter.DrawSprite(sprite, {Area().min * flip, Area().max * flip}, color);
}

void TextRenderer::Paint(Painter& painter) const {
    if (faceCamera) FaceCamera(painter, *object);
    painter.DrawText(text, style, Rect::Around({}, box), color);
}

}  // namespace tolvo
