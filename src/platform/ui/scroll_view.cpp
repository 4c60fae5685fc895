/*
 * A drag puts the content under the finger while `LateUpdate` measures its speed; once the finger
 * lets go, that speed carries the content on and fades. Drags, flings and set positions all go
 * through `MoveContent`, which clamps to `Travel` and reports real moves.
 */
#include "platform/time/time.h"
#include "platform/ui/controls.h"

namespace tolvo::ui {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.06f;
constexpr float kRestSpeed = 5;
// How much of a fling's speed comes from the latest frame, which alone would be jittery.
constexpr float kSpeedSmoothing = 0.3f;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    LayOut();
    const Rect travel = Travel();
    const Vec3 position = content->object->LocalPosition();
    return {InverseLerp(travel.max.x, travel.min.x, position.x), InverseLerp(travel.max.y, travel.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    LayOut();
    velocity = {};
    const Rect travel = Travel();
    MoveContent(travel.max - travel.Size() * position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = {};
    lastPosition = content->object->LocalPosition();
    // Taken from where the finger first pressed, so `OnDrag` at once makes up the way it has gone
    // since.
    grip = lastPosition - object->Get<Element>()->ScreenToLocal(event.pressPosition);
    OnDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragging) MoveContent(object->Get<Element>()->ScreenToLocal(event.position) + grip);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float step = Time::UnscaledDelta();
    const Vec2 position = content->object->LocalPosition();
    if (dragging) {
        velocity = Lerp(velocity, (position - lastPosition) / step, kSpeedSmoothing);
        lastPosition = position;
        return;
    }
    // The power makes the fade independent of the frame rate: half a second leaves about 0.24 of
    // the speed.
    velocity *= Length(velocity) < kRestSpeed ? 0 : std::pow(kSpeedLeftAfterASecond, step);
    // Runs at rest too, so content is clamped again after a resize.
    MoveContent(position + velocity * step);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

// Content smaller than the view rests at the view's top left.
Rect ScrollView::Travel() const {
    const Rect view = object->Get<Element>()->Area();
    const Vec2 scale = content->object->LocalScale();
    const Vec2 showingStart = view.min - content->Area().min * scale;
    const Vec2 showingEnd = view.max - content->Area().max * scale;
    // A view of 100 and content of 60, both centred on their pivots, give a start of -20 and an
    // end of 20: x is held at -20 and y at 20.
    return {{std::min(showingEnd.x, showingStart.x), showingEnd.y},
            {showingStart.x, std::max(showingStart.y, showingEnd.y)}};
}

void ScrollView::MoveContent(Vec2 position) {
    const Rect travel = Travel();
    const Vec3 before = content->object->LocalPosition();
    const Vec2 clamped = glm::clamp(position, travel.min, travel.max);
    const Vec3 after{horizontal ? clamped.x : before.x, vertical ? clamped.y : before.y, before.z};
    if (after == before) return;
    content->object->SetLocalPosition(after);
    // Working out the position lays everything out, so it is skipped when nobody listens.
    if (!onScrolled.IsEmpty()) onScrolled(NormalizedPosition());
}

}  // namespace tolvo::ui
