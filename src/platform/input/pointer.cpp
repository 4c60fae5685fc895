/*
 * Turns the fingers of this frame into handler calls on scene objects. `Route` finds what lies
 * under each finger, interface first and colliders second, and hands it to `Press`, `Hold` or
 * `Release`. Between frames a `Gesture` for each finger id remembers which objects took the press,
 * the drag and the hover. `Route` belongs after `Input::BeginFrame` and once a frame, as a second
 * call would deliver the same events again.
 */
#include "platform/input/pointer.h"

#include <map>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"

namespace tolvo::Pointer {
namespace {

constexpr float kDragThreshold = 8;

// What one finger is doing, from its press to its release.
struct Gesture {
    Ref<Object> pressed;
    Ref<Object> dragged;
    Ref<Object> hovered;
    bool dragging = false;
};

std::map<int, Gesture> gestures;
Ref<Object> selected;

struct Hit {
    Ref<Object> object;
    // Set for colliders, so that a touch on one does not climb past the object it stands for.
    Ref<Object> last;  // How far up a search for handlers may go; empty for all the way.
};

Hit ColliderAt(Vec2 position) {
    const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
    // Goes backwards, so the last camera whose rectangle holds the point is tried first; if it
    // hits nothing, the one before it gets its turn.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera& camera = **it;
        if (!camera.PixelRect().Contains(position)) continue;
        const Ray ray = camera.ScreenPointToRay(position);
        const LayerMask mask = camera.mask & Physics::kRayLayers;
        if (const auto flat = camera.orthographic ? Physics::OverlapPoint(Vec2(ray.origin), mask) : nullptr)
            return {flat->object, flat->object};
        // The two objects can differ: the search then starts at the collider's own object and may
        // climb as far as `hit->object`.
        if (const auto hit = Physics::Raycast(ray, camera.farPlane, mask)) return {hit->collider->object, hit->object};
    }
    return {};
}

Hit HitAt(Vec2 position) {
    if (const Ref<Object> element = ui::HitTest(position)) return {element, {}};
    return ColliderAt(position);
}

template <class Handler>
Ref<Object> NearestWith(const Hit& hit) {
    for (Ref<Object> object = hit.object; object; object = object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.Get())) return object;
        }
        // Tested after the components, so `last` itself is still searched.
        if (object == hit.last) break;
    }
    return {};
}

// The end of a gesture is delivered to hidden handlers too, so that nothing is left believing it is held.
enum class Reach { Live, All };

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Live) {
    if (!target) return;
    for (const Ref<Component>& component : target->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && (reach == Reach::All ? component->IsEnabled() : component->IsLive()))
            component->Guarded([&] { (handler->*callback)(event); });
    }
}

void Hover(Gesture& gesture, const Ref<Object>& target, const PointerEvent& event) {
    if (target == gesture.hovered) return;
    // `hovered` is changed before either callback runs, and the exit comes before the enter. An
    // empty target gives the exit alone.
    Send(std::exchange(gesture.hovered, target), &PointerHandler::OnPointerExit, event);
    Send(target, &PointerHandler::OnPointerEnter, event);
}

void Press(Gesture& gesture, const Hit& hit, const PointerEvent& event) {
    gesture.pressed = NearestWith<PointerHandler>(hit);
    // Searched separately from `pressed`, so a button and the list around it can each have a part
    // in one touch.
    gesture.dragged = NearestWith<DragHandler>(hit);
    const Ref<ui::Control> control = gesture.pressed ? gesture.pressed->Get<ui::Control>() : nullptr;
    selected = control && control->IsInteractable() ? gesture.pressed : nullptr;
    Hover(gesture, gesture.pressed, event);
    Send(gesture.pressed, &PointerHandler::OnPointerDown, event);
}

void Hold(Gesture& gesture, const Hit& hit, const PointerEvent& event) {
    Hover(gesture, NearestWith<PointerHandler>(hit), event);
    // Measured from the press, not from the last frame. With x going from 100 to 105 and then 109,
    // the drag begins in the second frame, and its first `OnDrag` carries a delta of 4, not 9.
    if (gesture.dragged && !gesture.dragging && Distance(event.position, event.pressPosition) >= kDragThreshold) {
        gesture.dragging = true;
        // When another object takes the drag, the pressed one gets its up now and is forgotten, so
        // neither a hold, a second up nor a click follows. An object that handles both stays
        // pressed.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, {}), &PointerHandler::OnPointerUp, event, Reach::All);
        Send(gesture.dragged, &DragHandler::OnBeginDrag, event);
    }
    if (gesture.dragging && event.delta != Vec2{}) Send(gesture.dragged, &DragHandler::OnDrag, event);
    Send(gesture.pressed, &PointerHandler::OnPointerHold, event);
}

void Release(Gesture& gesture, const Hit& hit, const PointerEvent& event) {
    // Found before any callback runs, since `OnPointerUp` may change what there is to find. Two
    // empty objects compare equal too, but `Send` skips an empty target.
    const bool stillOver = NearestWith<PointerHandler>(hit) == gesture.pressed;
    Send(gesture.pressed, &PointerHandler::OnPointerUp, event, Reach::All);
    if (stillOver) Send(gesture.pressed, &PointerHandler::OnPointerClick, event);
    if (gesture.dragging) Send(gesture.dragged, &DragHandler::OnEndDrag, event, Reach::All);
    Hover(gesture, {}, event);
}

}  // namespace

Ref<Object> Selected() {
    return selected;
}

void Select(Ref<Object> control) {
    selected = control;
}

bool IsOverUi() {
    return static_cast<bool>(ui::HitTest(Input::Position()));
}

Ref<Object> TargetAt(Vec2 position) {
    return NearestWith<PointerHandler>(HitAt(position));
}

void Route() {
    for (const Finger& finger : Input::Fingers()) {
        const PointerEvent event{finger.id, finger.position, finger.startPosition, finger.delta};
        const auto phase = finger.began ? Press : finger.ended ? Release : Hold;
        phase(gestures[finger.id], HitAt(finger.position), event);
        // Finger ids are used again, so the next press with this id must start from an empty
        // gesture.
        if (finger.ended) gestures.erase(finger.id);
    }
}

void Reset() {
    gestures.clear();
}

}  // namespace tolvo::Pointer
