// Immediate-mode drawing on top of everything else, for what is too slight to need elements: a spinner, a read-out.
// Derive from `Overlay` and draw in `OnGui`, in virtual pixels from the screen's bottom left. It takes no input.
#pragma once

#include "platform/base/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace tolvo::ui {

class Gui {
public:
    explicit Gui(Painter& target);

    // Turns all that is drawn from here on, clockwise.
    void RotateAround(float degrees, Vec2 pivot);
    void DrawTexture(Rect area, const Sprite& sprite, Color color = kWhite);
    void DrawLabel(Rect area, std::string_view text, const TextStyle& style = {}, Color color = kWhite);

private:
    Painter& painter;
    Mat4 transform{1};
};

class Overlay : public Renderer {
public:
    Overlay();

    // Runs for each picture drawn, which is not each frame: move things on in `Update`.
    virtual void OnGui(Gui& gui) const = 0;

    void Paint(Painter& painter) const final;
    bool IsSeenBy(const Camera&) const final { return false; }
    bool IsOverlay() const final { return true; }
};

}  // namespace tolvo::ui
