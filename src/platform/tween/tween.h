// Values that change over time: `tween::MoveTo(door, open, 0.3f).Eased(Ease::OutBack).OnComplete(...)`.
// A tween belongs to an object. It starts in the next frame, is linear unless told otherwise, runs on while its
// object is hidden, and never calls back once it is cancelled or the object is gone.
// It reads its start value when its delay ends. Where several drive one property, the newest wins.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace tolvo {

enum class Loop { Restart, PingPong, Incremental };
inline constexpr int kForever = -1;

// A handle to a running tween; every method is harmless once it has ended.
class Tween {
public:
    struct State;
    Tween() = default;
    explicit Tween(std::weak_ptr<State> running) : state(std::move(running)) {}

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    // `legs` counts each way of a ping-pong.
    Tween Looped(int legs = kForever, Loop loop = Loop::Restart) const;
    Tween PingPong(int legs = kForever) const { return Looped(legs, Loop::PingPong); }
    Tween Unscaled() const;
    // Turns "to" into "from": it jumps to the given value when it begins, and returns to where it was.
    Tween From() const;
    Tween OnStart(std::function<void()> call) const;
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    // Ends the tween, without calling back, if `other` is destroyed. Use it when the callbacks capture a component
    // of another object.
    Tween While(const Entity* other) const;
    template <class T>
    Tween OnComplete(T* listener, void (T::*method)()) const {
        return OnComplete([target = Ref<T>(listener), method] {
            if (target) ((*target).*method)();
        });
    }

    // What the journal calls it when it begins ("move", "scale"...), and the value it goes to.
    Tween Labelled(const char* label, Vec3 goal = {}) const;

    bool IsRunning() const;
    void SetPaused(bool paused) const;
    void Cancel() const;

private:
    std::weak_ptr<State> state;
};

namespace tween {

// Which components of a vector a tween writes; the others stay free for other code.
// clang-format off
enum class Axes { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, XYZ = 7 };
// clang-format on

Tween MoveTo(Ref<Object> target, Vec3 position, float seconds, Axes axes = Axes::XYZ);
Tween MoveLocalTo(Ref<Object> target, Vec3 position, float seconds, Axes axes = Axes::XYZ);
// `Space::Self` moves along the object's own axes.
Tween MoveBy(Ref<Object> target, Vec3 offset, float seconds, Space space = Space::World);
// In `hops` arcs of the given height.
Tween JumpTo(Ref<Object> target, Vec3 position, float height, int hops, float seconds);

struct PathOptions {
    bool local = false;
    bool smooth = true;  // A curve through the points, else straight lines.
    bool faceForward = false;
};
// At an even speed from where the object is through the points.
Tween MoveAlong(Ref<Object> target, std::vector<Vec3> points, float seconds, PathOptions options = {});

// Each Euler angle takes the shorter way round.
Tween RotateTo(Ref<Object> target, Vec3 degrees, float seconds, Axes axes = Axes::XYZ);
Tween RotateLocalTo(Ref<Object> target, Vec3 degrees, float seconds, Axes axes = Axes::XYZ);
// Along the shortest arc.
Tween RotateTo(Ref<Object> target, Quat rotation, float seconds);
// Relative and unwrapped: 720 is two full turns.
Tween Spin(Ref<Object> target, Vec3 degrees, float seconds, Space space = Space::Self);

Tween ScaleTo(Ref<Object> target, Vec3 scale, float seconds, Axes axes = Axes::XYZ);
Tween ScaleAdd(Ref<Object> target, Vec3 amount, float seconds);
Tween ScaleBy(Ref<Object> target, Vec3 factor, float seconds);

// A punch springs by up to `amount` and a shake jitters within it; both die down to the local value they began at.
enum class Property { Position, Rotation, Scale };
Tween Punch(Ref<Object> target, Property property, Vec3 amount, float seconds);
Tween Shake(Ref<Object> target, Property property, Vec3 amount, float seconds);

Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);
// A field of a component: `tween::To(camera, &Camera::fieldOfView, 60.f, 0.5f)`. For float, Vec2, Vec3 and Color.
template <class C, class Base, class V>
Tween To(Ref<C> component, V Base::*field, std::type_identity_t<V> to, float seconds);
// The alpha of a component's `color`.
template <class C>
Tween FadeTo(Ref<C> component, float alpha, float seconds);
// Only a completion: unlike a delayed call it is cancelled with the object's other tweens.
Tween After(Ref<Object> owner, float seconds, std::function<void()> call);

// The general form. `begin` runs when the delay ends and returns what applies each eased progress, which is 0 at
// the start and 1 at the end, and may overshoot.
using Apply = std::function<void(float)>;
Tween Custom(Ref<Object> owner, float seconds, std::function<Apply()> begin);

// The object's own tweens, not its children's. An empty handle is ignored.
void Cancel(Ref<Object> target);
void CancelAll();
bool IsTweening(Ref<Object> target);

template <class C, class Base, class V>
Tween To(Ref<C> component, V Base::*field, std::type_identity_t<V> to, float seconds) {
    const auto begin = [=]() -> Apply {
        return [=, from = (*component).*field](float t) { (*component).*field = t == 1 ? to : from + (to - from) * t; };
    };
    return Custom(component->object, seconds, begin).While(&*component).Labelled("field");
}

template <class C>
Tween FadeTo(Ref<C> component, float alpha, float seconds) {
    const auto begin = [=]() -> Apply {
        return [=, from = component->color.a](float t) { component->color.a = from * (1 - t) + alpha * t; };
    };
    return Custom(component->object, seconds, begin).While(&*component).Labelled("fade", Vec3(alpha, 0, 0));
}

}  // namespace tween

}  // namespace tolvo
