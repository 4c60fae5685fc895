/*
 * Finds objects below a root and moves or scales an object over several frames. The timed routines
 * share one loop, Approach, and differ in the Channel that says which value to read and write; the
 * speed routine has its own loop. Both check before each step that the object still exists, since
 * it may be destroyed while they wait.
 */
#include "shell/common.h"

#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo::zelq::com::common {
namespace {

struct Channel {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
    // A 0 leaves that axis out of the arrival test. Scale ignores z this way, though the final
    // write still sets it.
    Vec3 tested = kOne;

    Vec3 Of(const Ref<Object>& target) const { return ((*target).*get)(); }
    void Write(const Ref<Object>& target, Vec3 value) const { ((*target).*set)(value); }
    bool IsAway(const Ref<Object>& target, Vec3 goal, float epsilon) const {
        // A destroyed target counts as arrived, which ends the loops before they touch it.
        return target && glm::any(glm::greaterThan(glm::abs(Of(target) - goal) * tested, Vec3(epsilon)));
    }
};

constexpr Channel kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel kScale{&Object::LocalScale, &Object::SetLocalScale, {1, 1, 0}};

Routine Approach(Channel channel, Ref<Object> target, Vec3 goal, float seconds, float epsilon) {
    // A time of zero or less means one second, not an instant jump.
    const float rate = seconds > 0 ? 1 / seconds : 1;
    // The bound on `progress` is for a world position, which may never read back exactly as it was set.
    for (float progress = 0; progress < 1 && channel.IsAway(target, goal, epsilon);) {
        progress += Time::Delta() * rate;
        // Moves a growing share of what is left. Over 0.5 seconds in frames of 0.1, the shares are
        // 0.2, 0.4, 0.6, 0.8 and 1, leaving 0.8, 0.48, 0.192, 0.038 and 0 of the way.
        channel.Write(target, Lerp(channel.Of(target), goal, progress));
        co_await NextFrame();
    }
    // Removes the remainder that epsilon let through.
    if (target) channel.Write(target, goal);
}

// The member pointer picks name or tag. The first match wins; no match or an empty root gives an
// empty reference.
Ref<Object> FirstWith(std::string Object::*field, Ref<Object> root, std::string_view wanted) {
    for (const Ref<Object>& candidate : Common::GetTransformsOfChilds(root)) {
        if ((*candidate).*field == wanted) return candidate;
    }
    return {};
}

}  // namespace

std::vector<Ref<Object>> Common::GetTransformsOfChilds(Ref<Object> fromGameObject) {
    return fromGameObject ? fromGameObject->Descendants() : std::vector<Ref<Object>>{};
}

Ref<Object> Common::GetChildGameObjectByName(Ref<Object> fromGameObject, std::string_view withName) {
    return FirstWith(&Object::name, fromGameObject, withName);
}

Ref<Object> Common::GetChildGameObjectByTagName(Ref<Object> fromGameObject, std::string_view withTagName) {
    return FirstWith(&Object::tag, fromGameObject, withTagName);
}

Routine Common::MoveObject(Ref<Object> obj, Vec3 dest, float t, float epsilon) {
    co_await Approach(kPosition, obj, dest, t, epsilon);
    // Waits one frame more after arrival, which MoveLocalObject does not.
    co_await NextFrame();
}

Routine Common::MoveLocalObject(Ref<Object> obj, Vec3 dest, float t, float epsilon) {
    return Approach(kLocalPosition, obj, dest, t, epsilon);
}

Routine Common::ScaleLocalObject(Ref<Object> obj, Vec3 scale, float t, float epsilon) {
    co_await Approach(kScale, obj, scale, t, epsilon);
    co_await NextFrame();
}

Routine Common::MoveLocalObjectBySpeed(Ref<Object> obj, Vec3 dest, float speed, float epsilon) {
    while (kLocalPosition.IsAway(obj, dest, epsilon)) {
        // The pace is constant and cannot overshoot, but `speed` must be above 0 or the loop does
        // not end.
        obj->SetLocalPosition(MoveTowards(obj->LocalPosition(), dest, speed * Time::Delta()));
        co_await NextFrame();
    }
    // The loop ends both on arrival and on destruction, so the two are told apart here.
    if (!obj) {
        Log("The object to move has been destroyed");
        co_return;
    }
    obj->SetLocalPosition(dest);
    co_await NextFrame();
}

}  // namespace tolvo::zelq::com::common
