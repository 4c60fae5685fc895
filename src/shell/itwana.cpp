/*
 * Turns the fields into one running tween, in two stages. `start` picks a method by `type`, which
 * stores a code in `a` through Prepare; Play then builds the tween and adds delay, easing and
 * looping. With `Onclick`, Play waits until Update sees the flag that OnClickTwana raised. Method
 * `Update` normally has no tween: Update calls Follow each frame to close part of the gap.
 */
#include "shell/itwana.h"

#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo::shell {
namespace {

using Type = itwana::Type;
using Method = itwana::Method;
using Axis = itwana::Axis;

// The codes of a kind follow the order of `Method`.
constexpr int kScaleTo = 1;
// Each transform type owns seven codes, one for each method from `To` to `Shake`: scale 1 to 7,
// move 8 to 14, rotate 15 to 21.
constexpr int kMoveTo = 8;
constexpr int kRotateTo = 15;
constexpr int kStab = 22;
constexpr int kFollowPath = 23;
constexpr int kAudioTo = 24;
constexpr int kAudioFrom = 25;
constexpr int kAudioUpdate = 26;
constexpr int kSpent = 27;

constexpr float kFullTurn = 360;
// A follower has covered all but a twentieth of the way after `time`.
constexpr float kFollowRate = 3;

// Play casts `easeType` straight to `Ease`, so both lists need the same order. Comparing the last
// member catches an entry added to or removed from just one of them.
static_assert(static_cast<int>(itwana::EaseType::punch) == static_cast<int>(Ease::Punch));

tween::Axes AxesOf(Axis axis) {
    using enum tween::Axes;
    // Indexed by `Axis`, so the order must match: `None` gives no axes, and `Gameobject` gives all
    // three.
    constexpr tween::Axes kAxes[] = {tween::Axes{}, X, Y, Z, XY, XZ, YZ, XYZ, XYZ};
    return kAxes[static_cast<int>(axis)];
}

tween::Property PropertyOf(Type type) {
    using enum tween::Property;
    return type == Type::Scale ? Scale : type == Type::Move ? Position : Rotation;
}

const char* NameOf(Type type) {
    constexpr const char* kNames[] = {"None", "Scale", "Move", "Rotate", "Stab", "FollowPath", "Audio"};
    return kNames[static_cast<int>(type)];
}

std::vector<Vec3> NodesOf(const std::string& pathName) {
    const Ref<Object> path = FindObject(pathName);
    // A misspelt name stops here rather than giving an empty path.
    if (!path) Fail("There is no path called {}", pathName);
    std::vector<Vec3> nodes;
    // World positions as they are now; nodes that move later do not bend a path already playing.
    for (const Ref<Object>& node : path->Children()) nodes.push_back(node->Position());
    return nodes;
}

}  // namespace

void itwana::OnEnable() {
    // Taken before `start`, so that nothing the tween does gets into the pose that OnDisable
    // restores.
    pos = object->LocalPosition();
    rot = object->LocalEulerAngles();
    scal = object->LocalScale();
    if (repeat) start();
}

void itwana::Start() {
    // With `repeat` it has just been started by its enabling, and a second tween would add to the first.
    if (a == 0) start();
}

void itwana::OnDisable() {
    // Cancelled first, so that the tween cannot write over the restored pose. `a` is kept, so a
    // follower, or a tween still waiting for its click, carries on when enabled again.
    running.Cancel();
    object->SetLocalPosition(pos);
    object->SetLocalEulerAngles(rot);
    object->SetLocalScale(scal);
}

void itwana::Update() {
    // A click that comes before anything is prepared is not lost: the flag stays up until `a` is
    // set.
    if (a == 0 || a == kSpent) return;
    if (Onclickhelp) {
        Play();
        // Set after Play, which reads `a` to choose the tween. Without it, Update would start the
        // tween afresh every frame.
        a = kSpent;
    } else if (method == Method::Update) {
        Follow();
    }
}

void itwana::start() {
    running.Cancel();
    if (method != Method::Update) Log("update not");
    switch (type) {
        case Type::Scale: return ScaleMethods();
        case Type::Move: return MoveMethods();
        case Type::Rotate: return RotateMethods();
        case Type::Stab: return StabMethod();
        case Type::FollowPath: return MovePathMethod();
        case Type::Audio: return AudioMethods();
        default: Log("Select Correct type of tween");
    }
}

void itwana::OnClickTwana() {
    Log("enter");
    Onclickhelp = true;
}

void itwana::ScaleMethods() {
    PrepareTransform(kScaleTo, object->LocalScale());
}

void itwana::MoveMethods() {
    PrepareTransform(kMoveTo, object->LocalPosition());
}

void itwana::RotateMethods() {
    PrepareTransform(kRotateTo, object->LocalEulerAngles());
}

// `method` does not choose anything here, so a sound plays even with `None`; a path is the same.
void itwana::StabMethod() {
    Prepare(kStab);
}

void itwana::MovePathMethod() {
    Prepare(kFollowPath);
}

void itwana::AudioMethods() {
    switch (method) {
        case Method::To: return Prepare(kAudioTo);
        case Method::From: return Prepare(kAudioFrom);
        case Method::Update: return Prepare(kAudioUpdate);
        // The other methods prepare nothing and leave `a` as it was.
        default: Log("there is no method in Type {}", NameOf(type));
    }
}

// Fills the axes that are not named with the object's current values, so that the fields hold a
// whole vector for Goal. With axis X, x = 5 and the object at (1, 2, 3), they become (5, 2, 3).
void itwana::PrepareTransform(int firstCode, Vec3 current) {
    if (method == Method::None) return Log("there is no method in Type{}", NameOf(type));
    const Vec3 values = Named(current);
    x = values.x;
    y = values.y;
    z = values.z;
    // For example, a rotation with `Punch` gives 15 + 6 - 1 = 20.
    Prepare(firstCode + static_cast<int>(method) - static_cast<int>(Method::To));
}

void itwana::Prepare(int code) {
    a = code;
    // A follower is not played here because Update moves it. Stab and path ignore `method`, so
    // `Update` does not make followers of them.
    const bool follows = method == Method::Update && code != kStab && code != kFollowPath;
    if (!Onclick && !follows) Play();
}

void itwana::Play() {
    running.Cancel();
    if (a == kStab) {
        // The wait is zero because `delay` is added below. The callback reads the fields through
        // `this` when it fires, so it must not outlive the component.
        running = tween::After(object, 0, [this] {
            Source()->pitch = pitch;
            Source()->PlayOneShot(clip, volume);
        });
        running.While(this);
    } else if (a == kFollowPath) {
        running = tween::MoveAlong(object, NodesOf(pathName), time);
    } else if (method == Method::Update) {
        return Follow();
    } else {
        running = type == Type::Audio ? TweenAudio() : TweenTransform();
        // Built just like a `To`, and turned round here.
        if (method == Method::From) running.From();
    }

    running.Delayed(delay);
    if (ignoreTimeScale) running.Unscaled();
    // A single sound has no curve to ease and does not loop.
    if (a == kStab) return;
    // A punch and a shake bring their own curves.
    if (method != Method::Punch && method != Method::Shake) running.Eased(static_cast<Ease>(easeType));
    if (loopType != LoopType::none)
        running.Looped(kForever, loopType == LoopType::loop ? Loop::Restart : Loop::PingPong);
}

Tween itwana::TweenTransform() {
    // Axes that are not named get 0 and so do not change. With `Gameobject` that is all of them.
    const Vec3 amount = Named(kZero);
    const bool by = method == Method::By;
    if (method == Method::Punch) return tween::Punch(object, PropertyOf(type), amount, time);
    if (method == Method::Shake) return tween::Shake(object, PropertyOf(type), amount, time);
    if (method == Method::Add || by) {
        if (type == Type::Move) return tween::MoveBy(object, amount, time, Space::Self);
        // `By` counts turns: 0.25 becomes 90 degrees, while `Add` takes degrees as they are.
        if (type == Type::Rotate) return tween::Spin(object, by ? amount * kFullTurn : amount, time);
        // A factor needs 1, not 0, on the other axes, or they would be flattened: x = 2 on axis X
        // gives (2, 1, 1).
        return by ? tween::ScaleBy(object, Named(kOne), time) : tween::ScaleAdd(object, amount, time);
    }
    if (type == Type::Scale) return tween::ScaleTo(object, Goal(), time, AxesOf(axis));
    if (type == Type::Rotate) return tween::RotateLocalTo(object, Goal(), time, AxesOf(axis));
    return tween::MoveLocalTo(object, Goal(), time, AxesOf(axis));
}

Tween itwana::TweenAudio() {
    // The goal is fixed now, but the starting volume and pitch are read only when `begin` is
    // called. Capturing the source and not `this` keeps the tween independent of the fields.
    const auto begin = [source = Source(), goal = Vec2(volume, pitch)]() -> tween::Apply {
        return [source, goal, from = Vec2(source->volume, source->pitch)](float t) {
            source->volume = Lerp(from.x, goal.x, t);
            source->pitch = Lerp(from.y, goal.y, t);
        };
    };
    return tween::Custom(object, time, begin);
}

void itwana::Follow() {
    const float elapsed = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // The share depends on elapsed time, not on the number of frames: with `time` 1, one step of
    // 0.1 s leaves exp(-0.3), about 0.74 of the gap, and so do two of 0.05 s. A `time` of 0 or
    // less jumps to the goal at once.
    const float share = time > 0 ? 1 - std::exp(-kFollowRate * elapsed / time) : 1;
    if (type == Type::Scale) {
        object->SetLocalScale(Lerp(object->LocalScale(), Named(object->LocalScale()), share));
    } else if (type == Type::Move) {
        object->SetLocalPosition(Lerp(object->LocalPosition(), Named(object->LocalPosition()), share));
    } else if (type == Type::Rotate) {
        // Blended as rotations, not angle by angle, because angles wrap at 360.
        object->SetLocalRotation(Slerp(object->LocalRotation(), Euler(Named(object->LocalEulerAngles())), share));
    } else if (type == Type::Audio) {
        Source()->volume = Lerp(Source()->volume, volume, share);
        Source()->pitch = Lerp(Source()->pitch, pitch, share);
    }
}

// The named axes from the fields, and the rest from `others`.
Vec3 itwana::Named(Vec3 others) const {
    // `Gameobject` has to be singled out, since AxesOf gives it all three axes although its values
    // do not come from the fields. Bit 0 stands for x, 1 for y and 2 for z, so XZ replaces x and z
    // and keeps y.
    const int named = axis == Axis::Gameobject ? 0 : static_cast<int>(AxesOf(axis));
    const Vec3 values{x, y, z};
    for (int i = 0; i < Vec3::length(); ++i) {
        if (named >> i & 1) others[i] = values[i];
    }
    return others;
}

Vec3 itwana::Goal() const {
    // Already complete, as PrepareTransform has filled in the other axes.
    if (axis != Axis::Gameobject) return {x, y, z};
    if (type == Type::Scale) return Location->LocalScale();
    if (type == Type::Rotate) return Location->LocalEulerAngles();
    // The tween works in the parent's space, so the world position is converted; without a parent
    // the two are the same. Scale and rotation are taken as `Location` has them locally.
    return object->Parent() ? object->Parent()->ToLocal(Location->Position()) : Location->Position();
}

Ref<AudioSource> itwana::Source() {
    const auto source = object->Get<AudioSource>();
    // Added on first use, so later calls find the same source.
    return source ? source : object->Add<AudioSource>();
}

}  // namespace tolvo::shell
