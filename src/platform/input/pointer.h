// Pointer events on interface elements and colliders, for components that also derive from these interfaces.
// A press goes to the topmost interface element under it, or its nearest ancestor with a handler; only where there is
// no element does it go to the nearest collider. The release and every drag go to whatever took the press.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {

struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Every frame after the press until the release, moving or not.
    virtual void OnPointerHold(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After `OnPointerUp`, if the finger is still over it and no ancestor has taken the touch as a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    // A finger that is down came onto it or left it. Lifting the finger leaves it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// A drag begins once the finger has travelled a few pixels.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

namespace Pointer {

// The interface control that took the latest press; a press on anything else clears it before the updates.
Ref<Object> Selected();
void Select(Ref<Object> control);
bool IsOverUi();
// The object whose handlers a press here would reach.
Ref<Object> TargetAt(Vec2 position);

// For the frame loop.
void Route();
void Reset();

}  // namespace Pointer

}  // namespace tolvo
