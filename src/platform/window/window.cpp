/*
 * Opens an SDL window with an OpenGL ES context, turns SDL events into calls on Input, and puts
 * the renderer's picture on the display. Native owns the SDL and GL handles, and Window's methods
 * work through it. A Letterbox is built afresh from the current size wherever one is needed, so a
 * resize needs no handling of its own. Input is measured in window units and drawing in drawable
 * pixels, which can differ on a dense display. Present shows what Draw last made, so Draw comes
 * first in a frame.
 */
#include "platform/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/input/input.h"
#include "platform/input/key_axes.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/services/log.h"
#include "platform/services/outside.h"

namespace tolvo {
namespace {

constexpr Color kBarColor = Rgb(0x16243A);
constexpr float kMostOfDesktop = 0.92f;
constexpr Uint16 kRumbleStrength = 0x9000;
constexpr int kMouseFinger = 0;

void StartVideo(bool offscreen) {
    // The driver is chosen when the video subsystem starts, so this comes first. Override priority
    // lets it win over an environment variable.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise report a touch as a mouse event too, and one tap would be queued as two
    // presses.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on ({})", SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing, which is of use only to someone who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also reads the environment, so a driver asked for there passes as well as one
    // set above.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        Fail("there is no display to open a window on");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Only the height is tested, and the width shrinks in proportion: 540 by 960 on a desktop with 800
// usable rows becomes about 414 by 736. If the desktop can't be measured, the size stays as it is.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= size.y) return size;
    return glm::ivec2(Vec2(size) * (kMostOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y)));
}

void TakeKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held key repeats, and without this test it would go back again and again.
            if (!key.repeat) Input::QueueBack();
            break;
        // SDL's text events don't carry backspace or return, so both are queued here as control
        // characters.
        case SDLK_BACKSPACE: Input::QueueText("\b"); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::QueueText("\n"); break;
        default: break;
    }
}

}  // namespace

Letterbox::Letterbox(glm::ivec2 windowSize) {
    const float scale =
        std::min(static_cast<float>(windowSize.x) / kScreenSize.x, static_cast<float>(windowSize.y) / kScreenSize.y);
    // At least one pixel each way, so that ToScreen never divides by zero when the window has no
    // area.
    size = glm::max(glm::ivec2(glm::round(kScreenSize * scale)), 1);
    // Integer division puts an odd spare pixel after the screen: 1001 - 540 = 461 leaves 230
    // before it and 231 after.
    corner = (windowSize - size) / 2;
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint) const {
    // The bars are taken off before scaling. A point on a bar is not clamped and lands outside the
    // screen's range.
    const Vec2 fromTop = (windowPoint - Vec2(corner)) * (kScreenSize / Vec2(size));
    return {fromTop.x, kScreenSize.y - fromTop.y};
}

Vec2 Letterbox::ToWindow(Vec2 screenPoint) const {
    return Vec2(corner) + Vec2{screenPoint.x, kScreenSize.y - screenPoint.y} * (Vec2(size) / kScreenSize);
}

// An entity, so that its subscriptions end with it.
struct Window::Native : Entity {
    ~Native() override {
        // The renderer must go while its context still exists; left to member destruction, it
        // would outlive it. The null checks below serve a constructor that threw halfway.
        renderer.reset();
        if (controller) SDL_GameControllerClose(controller);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    glm::ivec2 Size(decltype(&SDL_GetWindowSize) measure = &SDL_GetWindowSize) const {
        glm::ivec2 size;
        measure(window, &size.x, &size.y);
        return size;
    }
    glm::ivec2 PixelSize() const { return Size(&SDL_GL_GetDrawableSize); }
    // Uses window units, not pixels, because SDL reports the mouse in them.
    Vec2 ToScreen(Vec2 point) const { return Letterbox(Size()).ToScreen(point); }

    // Finding controllers can take a while, so it waits for the first vibration.
    void Rumble(int milliseconds) {
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        // Opening fails for a joystick that is no game controller, and the loop then tries the
        // next. With none found, the next vibration searches again.
        for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i) controller = SDL_GameControllerOpen(i);
        if (controller) SDL_GameControllerRumble(controller, kRumbleStrength, kRumbleStrength, milliseconds);
    }

    void TakeTouch(const SDL_TouchFingerEvent& touch) const {
        // Touches are numbered from 1, so even touch id 0 can't be mistaken for the mouse, which
        // is finger 0.
        const int finger = kMouseFinger + 1 + static_cast<int>(touch.fingerId & 0xFFFFFF);
        // SDL gives touch positions as shares of the window, from 0 to 1.
        const Vec2 point = ToScreen(Vec2{touch.x, touch.y} * Vec2(Size()));
        if (touch.type == SDL_FINGERDOWN) Input::QueuePress(point, finger);
        if (touch.type == SDL_FINGERMOTION) Input::QueueMove(point, finger);
        if (touch.type == SDL_FINGERUP) Input::QueueRelease(finger);
    }

    void TakeButton(const SDL_MouseButtonEvent& button) const {
        if (button.button != SDL_BUTTON_LEFT) return;
        button.state == SDL_PRESSED ? Input::QueuePress(ToScreen({button.x, button.y}), kMouseFinger)
                                    : Input::QueueRelease(kMouseFinger);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_GameController* controller = nullptr;
    std::unique_ptr<gl::FrameRenderer> renderer;
};

// Native is made before anything can fail, so if Fail throws, its destructor releases what was
// opened so far.
Window::Window(Options options) : native(std::make_unique<Native>()) {
    StartVideo(options.offscreen);
    const glm::ivec2 size = options.fitDesktop ? FitToDesktop(options.size) : options.size;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native->window = SDL_CreateWindow("Tolvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (native->window) native->context = SDL_GL_CreateContext(native->window);
    // Without a window the context stays null, so this one test covers both failures.
    if (!native->context) Fail("this display has no OpenGL ES 3 ({})", SDL_GetError());
    native->renderer = std::make_unique<gl::FrameRenderer>();
    // An offscreen window neither waits for the display's refresh nor answers vibration and link
    // requests.
    if (options.offscreen) return;

    SDL_GL_SetSwapInterval(1);
    Device::Vibrated().Add(native.get(), &Native::Rumble);
    Device::UrlOpened().Add(native.get(), [](const std::string& url) { SDL_OpenURL(url.c_str()); });
}

Window::~Window() = default;

bool Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Leaves at once: later events stay in the queue and the key axes keep their last
            // values.
            case SDL_QUIT: return false;
            case SDL_KEYDOWN: TakeKey(event.key); break;
            case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
            case SDL_MOUSEMOTION:
                Input::QueueMove(native->ToScreen({event.motion.x, event.motion.y}), kMouseFinger);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: native->TakeButton(event.button); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: native->TakeTouch(event.tfinger); break;
            default: break;
        }
    }
    // Polling has just brought this table up to date. Its entries are 0 or 1, so right alone gives
    // 1 and both directions together cancel to 0.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Input::KeyAxes() = {keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT],
                        keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]};
    return true;
}

FrameStats Window::Draw() {
    return native->renderer->Draw(Letterbox(native->PixelSize()).size);
}

void Window::Present() {
    const Letterbox box(native->PixelSize());
    // Bars exist only where the two sizes differ. They are cleared every time because a swap
    // leaves the back buffer's contents undefined, and before the picture, which the clear would
    // wipe out.
    if (box.size != native->PixelSize()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    native->renderer->ShowInWindow(box.corner);
    SDL_GL_SwapWindow(native->window);
}

Bitmap Window::Capture() {
    const Bitmap screen = native->renderer->Screen().Read();
    const glm::ivec2 size = native->PixelSize();
    const glm::ivec2 corner = Letterbox(size).corner;
    Bitmap whole(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 at = glm::ivec2{x, y} - corner;
            // Tested against the bitmap's own size, so a window resized since the last Draw can't
            // cause a read past its edge.
            const bool inside = at.x >= 0 && at.y >= 0 && at.x < screen.width && at.y < screen.height;
            const glm::u8vec4 bar(gl::ToVec4(kBarColor) * 255.f);
            // copy_n returns the position after the three colour bytes, so the index 0 there is
            // the alpha byte, made opaque.
            std::copy_n(inside ? screen.Pixel(at.x, at.y) : &bar[0], 3, whole.Pixel(x, y))[0] = 255;
        }
    }
    return whole;
}

void Window::Finish() {
    glFinish();
}

}  // namespace tolvo
