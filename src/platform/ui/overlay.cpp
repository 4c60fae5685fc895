/*
 * Each paint gets a new `Gui`, whose constructor resets the painter's transform, so turns made in
 * one `OnGui` don't carry over to the next.
 */
#include "platform/ui/overlay.h"

#include "platform/render/painter.h"

namespace tolvo::ui {
namespace {

constexpr int kAboveEveryCanvas = 1 << 20;

}  // namespace

Gui::Gui(Painter& target) : painter(target) {
    painter.SetTransform(transform);
}

void Gui::RotateAround(float degrees, Vec2 pivot) {
    // Multiplied on the left, a later turn acts on the already turned picture, and its pivot is
    // not moved by earlier turns.
    transform = Compose({pivot, 0}, Euler(0, 0, -degrees)) * Compose({-pivot, 0}) * transform;
    painter.SetTransform(transform);
}

void Gui::DrawTexture(Rect area, const Sprite& sprite, Color color) {
    painter.DrawSprite(sprite, area, color);
}

void Gui::DrawLabel(Rect area, std::string_view text, const TextStyle& style, Color color) {
    painter.DrawText(text, style, area, color);
}

Overlay::Overlay() {
    sortingOrder = kAboveEveryCanvas;
}

void Overlay::Paint(Painter& painter) const {
    Gui gui(painter);
    OnGui(gui);
}

}  // namespace tolvo::ui
