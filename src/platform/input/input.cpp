/*
 * Turns queued touches, text and back presses into the state that the game reads during a frame.
 * The `Queue...` functions only append. `BeginFrame` drops the lifted fingers, clears what belongs
 * to one frame, then offers each queued touch to `Take`, which applies it or leaves it for a later
 * frame. Events are raised last, when all fingers are up to date, so a handler may look at other
 * fingers too. The readers look only at the shared `state` and change nothing.
 */
#include "platform/input/input.h"

#include <deque>
#include <optional>

#include "platform/journal.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/element.h"

namespace tolvo::Input {
namespace {

constexpr float kSwipeTravel = 20;
constexpr float kTapSeconds = 0.25f;

struct Touch {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    int finger = 0;
    Vec2 position;
};

struct State {
    std::deque<Touch> queue;
    int queuedBacks = 0;
    std::string queuedText;

    std::vector<Finger> fingers;
    std::optional<int> pointerFinger;
    Vec2 position;
    bool back = false;
    std::string typed;
    FingerEvents events;
} state;

// An empty `id` equals no finger's, so it gives null without a test of its own. The pointer holds
// only until `state.fingers` grows or shrinks.
Finger* FindFinger(std::optional<int> id) {
    const auto found = std::ranges::find(state.fingers, id, &Finger::id);
    return found == state.fingers.end() ? nullptr : &*found;
}

const Finger* PointerFinger() {
    return FindFinger(state.pointerFinger);
}

void MoveTo(Finger& finger, Vec2 position) {
    // Adds up, since several moves can arrive in one frame: from x 10 to 14 and then to 20 makes a
    // delta of 10.
    finger.delta += position - finger.position;
    finger.position = position;
}

// A finger shows the game one phase a frame, so however quick a gesture was, its press, its last position and its
// release are each seen. Returns false for a touch that must wait for the next frame.
bool Take(const Touch& touch) {
    Finger* finger = FindFinger(touch.finger);
    if (finger && (finger->began || finger->ended)) return false;
    if (touch.kind == Touch::Kind::Release) {
        // With press, move and release all queued at once, the press shows in frame 1, the move in
        // frame 2 and, because of this wait, the release in frame 3.
        if (finger && finger->delta != Vec2{}) return false;
        if (finger) {
            finger->ended = true;
            Journal::Note(Journal::Kind::Flow, "finger", "release", {}, static_cast<float>(touch.finger),
                          Vec3(finger->position, 0));
        }
    } else if (finger) {
        // A second press of a finger that is already down also lands here and counts as a move.
        MoveTo(*finger, touch.position);
    } else if (touch.kind == Touch::Kind::Press) {
        state.fingers.push_back({.id = touch.finger,
                                 .position = touch.position,
                                 .startPosition = touch.position,
                                 .began = true,
                                 .startedOverUi = static_cast<bool>(ui::HitTest(touch.position))});
        // Fingers already down do not inherit the role when the pointer lifts; only a later press
        // can take it.
        if (!state.pointerFinger) state.pointerFinger = touch.finger;
        Journal::Note(Journal::Kind::Flow, "finger", "press", {}, static_cast<float>(touch.finger),
                      Vec3(touch.position, 0));
    } else if (!state.pointerFinger) {
        state.position = touch.position;
    }
    return true;
}

SwipeDirection DirectionOf(Vec2 travel) {
    if (std::abs(travel.y) > std::abs(travel.x)) return travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
}

template <class Argument>
void Raise(Event<const Argument&>& event, const Argument& argument) {
    try {
        event(argument);
    } catch (const std::exception& error) {
        ReportFailure(fmt::format("finger event: {}", error.what()));
    }
}

void RaiseEvents(const Finger& finger) {
    if (finger.began) Raise(state.events.down, finger);
    Raise(state.events.update, finger);
    const Vec2 travel = finger.position - finger.startPosition;
    const bool far = Length(travel) >= kSwipeTravel;
    // `travel - delta` is the travel as of the last frame, so this holds only in the frame that
    // crosses the limit: 15 pixels before and 25 now is a swipe, 25 and then 30 is not.
    if (far && Length(travel - finger.delta) < kSwipeTravel) {
        Raise(state.events.swipe, Swipe{finger.startPosition, finger.position, DirectionOf(travel)});
    }
    if (!finger.ended) return;
    Raise(state.events.up, finger);
    if (!far && finger.age <= kTapSeconds) Raise(state.events.tap, finger);
}

}  // namespace

bool Pressed() {
    return PointerFinger() && PointerFinger()->began;
}

bool Held() {
    return PointerFinger() && !PointerFinger()->ended;
}

bool Released() {
    return PointerFinger() && PointerFinger()->ended;
}

Vec2 Position() {
    return state.position;
}

Vec2 Delta() {
    return PointerFinger() ? PointerFinger()->delta : Vec2{};
}

const std::vector<Finger>& Fingers() {
    return state.fingers;
}

bool BackPressed() {
    return state.back;
}

const std::string& Typed() {
    return state.typed;
}

FingerEvents& Events() {
    return state.events;
}

void QueuePress(Vec2 position, int finger) {
    state.queue.push_back({Touch::Kind::Press, finger, position});
}

void QueueMove(Vec2 position, int finger) {
    state.queue.push_back({Touch::Kind::Move, finger, position});
}

void QueueRelease(int finger) {
    state.queue.push_back({Touch::Kind::Release, finger});
}

void QueueBack() {
    ++state.queuedBacks;
}

void QueueText(const std::string& text) {
    state.queuedText += text;
}

void BeginFrame() {
    // Must come before the erasing: `Released` looks the finger up in the list, and a leftover id
    // would keep the next press from becoming the pointer.
    if (Released()) state.pointerFinger.reset();
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.ended; });
    for (Finger& finger : state.fingers) {
        finger.began = false;
        finger.delta = {};
        finger.age += Time::UnscaledDelta();
    }

    // One finger's wait holds up its own later touches, but no other finger's.
    std::vector<int> waiting;
    // The queue is emptied first, so the touches that must wait can be put back in their old order
    // during the loop.
    for (const Touch& touch : std::exchange(state.queue, {})) {
        if (std::ranges::count(waiting, touch.finger) == 0 && Take(touch)) continue;
        waiting.push_back(touch.finger);
        state.queue.push_back(touch);
    }
    if (const Finger* pointer = PointerFinger()) state.position = pointer->position;
    state.back = state.queuedBacks > 0;
    if (state.back) Journal::Note(Journal::Kind::Flow, "back key", "press");
    // Two queued back presses show in two successive frames, while queued text comes out all at
    // once.
    if (state.back) --state.queuedBacks;
    state.typed = std::exchange(state.queuedText, {});

    for (const Finger& finger : state.fingers) RaiseEvents(finger);
}

void Reset() {
    state = {};
}

}  // namespace tolvo::Input
