/*
 * Turns tracks into functions that sample their keys at a given time. Position, rotation and scale
 * become drivers, which write through a `Pose` and can be blended; active and value tracks become
 * setters, which act directly.
 */
#include "platform/animation/clip.h"

#include "platform/services/log.h"

namespace tolvo {
namespace {

// `ValueAt` relies on both checks: its search needs sorted keys, and an empty list would have no
// first value. Equal times are allowed and make a jump.
template <class T>
void RequireKeys(const Clip& clip, const std::vector<Key<T>>& keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<T>::time)) {
        Fail("a track of the clip \"{}\" needs keys in order of time", clip.name);
    }
}

// Before the first key and after the last, the nearest value holds. Between 0 at 0 seconds and 10
// at 2 seconds, the default ease gives 5 at 1 second.
template <class T>
T ValueAt(const std::vector<Key<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return next->value;
    const Key<T>& last = *(next - 1);
    // A boolean has nothing in between, so it keeps the last key's value until the next.
    if constexpr (!std::same_as<T, bool>) {
        if (next != keys.end()) {
            return last.value +
                   (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, time));
        }
    }
    return last.value;
}

}  // namespace

Clip& Clip::Looping(bool looping) {
    loop = looping;
    return *this;
}

Clip& Clip::Position(Ref<Object> target, std::vector<Key<Vec3>> keys) {
    RequireKeys(*this, keys);
    return Drive([=](float time, Pose& pose) { pose.SetPosition(target, ValueAt(keys, time)); });
}

Clip& Clip::Rotation(Ref<Object> target, std::vector<Key<Vec3>> keys) {
    RequireKeys(*this, keys);
    return Drive([=](float time, Pose& pose) { pose.SetRotation(target, Euler(ValueAt(keys, time))); });
}

Clip& Clip::Scale(Ref<Object> target, std::vector<Key<Vec3>> keys) {
    RequireKeys(*this, keys);
    return Drive([=](float time, Pose& pose) { pose.SetScale(target, ValueAt(keys, time)); });
}

Clip& Clip::Active(Ref<Object> target, std::vector<Key<bool>> keys) {
    RequireKeys(*this, keys);
    setters.push_back([=](float time) {
        if (target) target->SetActive(ValueAt(keys, time));
    });
    return *this;
}

Clip& Clip::Value(std::function<void(float)> set, std::vector<Key<float>> keys) {
    RequireKeys(*this, keys);
    setters.push_back([=](float time) { set(ValueAt(keys, time)); });
    return *this;
}

Clip& Clip::Drive(std::function<void(float, Pose&)> driver) {
    drivers.push_back(std::move(driver));
    return *this;
}

Clip& Clip::RootMotion(Vec3 velocity, float turnRate) {
    rootVelocity = velocity;
    rootTurnRate = turnRate;
    return *this;
}

Clip& Clip::At(float time, std::function<void()> call) {
    // Inserted behind cues of the same time, so those fire in the order they were added.
    cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(call)});
    return *this;
}

}  // namespace tolvo
