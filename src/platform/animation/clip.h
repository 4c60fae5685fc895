// A motion of objects over time: keyed tracks, procedural drivers, and events. Times are seconds, poses are local.
// A clip is bound to its objects when it is built, and is played by an `Animator`, a `ClipPlayer` or a `Skeleton2D`:
//     Clip("Open", 0.5f).Rotation(lid, {{0, {0, 0, 0}}, {0.5f, {-90, 0, 0}}}).At(0.5f, box, &Box::OnOpened)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace tolvo {

// `ease` shapes the way from the key before to this one.
template <class T>
struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;
};

// Where a clip writes, so that two can be cross-faded. What only one of them writes fades from or to the value that
// the object had before any clip touched it.
class Pose {
public:
    virtual void SetPosition(const Ref<Object>& target, Vec3 position) = 0;
    virtual void SetRotation(const Ref<Object>& target, Quat rotation) = 0;
    virtual void SetScale(const Ref<Object>& target, Vec3 scale) = 0;

protected:
    ~Pose() = default;
};

class Clip {
public:
    Clip() = default;
    Clip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

    Clip& Looping(bool looping = true);
    Clip& Position(Ref<Object> target, std::vector<Key<Vec3>> keys);
    // Euler degrees, interpolated as written, so 0 to 720 is two turns.
    Clip& Rotation(Ref<Object> target, std::vector<Key<Vec3>> keys);
    Clip& Scale(Ref<Object> target, std::vector<Key<Vec3>> keys);
    Clip& Active(Ref<Object> target, std::vector<Key<bool>> keys);
    // Anything else: an alpha, a blend weight, a field of view. These are not cross-faded; the newer clip wins.
    Clip& Value(std::function<void(float)> set, std::vector<Key<float>> keys);
    Clip& Drive(std::function<void(float time, Pose& pose)> driver);
    // Units a second along the animator's own axes, for one that applies root motion; and degrees a second about y.
    Clip& RootMotion(Vec3 velocity, float turnRate = 0);

    // Fires each time playback passes `time`, never skipped by a long step.
    Clip& At(float time, std::function<void()> call);
    template <class T, class Method, class... Bound>
    Clip& At(float time, Ref<T> listener, Method method, Bound... bound) {
        return At(time, [=] {
            if (listener) ((*listener).*method)(bound...);
        });
    }

    struct Cue {
        float time = 0;
        std::function<void()> call;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    Vec3 rootVelocity;
    float rootTurnRate = 0;
    std::vector<std::function<void(float, Pose&)>> drivers;
    std::vector<std::function<void(float)>> setters;
    std::vector<Cue> cues;
};

namespace Animation {

// For the frame loop: advances every live player, after the updates and before the late updates.
void Step();

}  // namespace Animation

}  // namespace tolvo
