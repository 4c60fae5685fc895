// The window, its OpenGL ES context and the events that come from it. The game's portrait screen is letterboxed in it.
// Window points are pixels from the top left. An offscreen window needs no display and serves for screenshots.
#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace tolvo {

struct FrameStats {
    int triangles = 0;  // Of the cameras and the overlays; the shadow map's are counted apart.
    int shadowTriangles = 0;
    int drawCalls = 0;
};

// The part of a window that the screen fills.
class Letterbox {
public:
    explicit Letterbox(glm::ivec2 windowSize);
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

    glm::ivec2 size;
    glm::ivec2 corner;
};

class Window {
public:
    struct Options {
        glm::ivec2 size{540, 960};
        bool fullscreen = false;
        bool offscreen = false;
        bool fitDesktop = false;  // Shrinks it if the desktop is lower than `size`.
    };

    // Throws, with one clear line, if there is no display or no OpenGL ES 3.
    explicit Window(Options options);
    ~Window();

    // Feeds touches, the mouse and keys to the input. False once the window has been closed.
    bool PumpEvents();
    FrameStats Draw();
    void Present();
    // What was last drawn. It waits for the drawing to finish.
    Bitmap Capture();
    void Finish();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace tolvo
