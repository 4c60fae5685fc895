// What the player's fingers and keys do in this frame. The mouse is the first finger.
// Positions are virtual pixels of a 540 x 960 portrait screen, from its bottom left, whatever the window's size.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/event.h"

namespace tolvo {

inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 startPosition;
    Vec2 delta;     // Since the last frame.
    float age = 0;  // Unscaled seconds since it came down.
    bool began = false;
    bool ended = false;
    bool startedOverUi = false;
};

enum class SwipeDirection { Up, Down, Left, Right };

struct Swipe {
    Vec2 start;
    Vec2 end;
    SwipeDirection direction = SwipeDirection::Up;
};

namespace Input {

// The pointer is the first finger down. A press and its release never fall in the same frame.
bool Pressed();
bool Held();
bool Released();
// The position stays where the pointer was last.
Vec2 Position();
Vec2 Delta();
// The pointer's travel in this frame at a tenth of a unit a pixel: the axes "Mouse X" and "Mouse Y".
inline Vec2 MouseAxes() {
    return Delta() * 0.1f;
}
// Those that are down, or were lifted in this frame, oldest first.
const std::vector<Finger>& Fingers();

bool BackPressed();
// The UTF-8 typed in this frame; '\b' is backspace and '\n' is enter.
const std::string& Typed();

// These fire before the frame's updates.
struct FingerEvents {
    Event<const Finger&> down;
    Event<const Finger&> update;  // Every frame of a touch from its first to its last, also at rest.
    Event<const Finger&> up;
    Event<const Finger&> tap;   // A short touch that hardly moved.
    Event<const Swipe&> swipe;  // As the finger gets 20 pixels away from its press.
};
FingerEvents& Events();

// What a window or a script feeds in. It takes effect in the next frame.
void QueuePress(Vec2 position, int finger = 0);
void QueueMove(Vec2 position, int finger = 0);
void QueueRelease(int finger = 0);
void QueueBack();
void QueueText(const std::string& text);

// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace Input

}  // namespace tolvo
