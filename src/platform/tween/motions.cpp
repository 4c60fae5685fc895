/*
 * Builds the ready-made motions on top of Custom. Plain ones go through Drive, which reads a start
 * vector, works out the end from it and writes the blend each frame; punches and shakes go through
 * Disturb, which only adds a changing offset; the rest supply their own closures. A motion that
 * needs the object's start reads it inside the begin callback, so whatever moves the object during
 * the delay is taken into account.
 */
#include "platform/base/random.h"
#include "platform/base/spline.h"
#include "platform/tween/tween.h"

namespace tolvo::tween {
namespace {

// One of an object's vectors.
struct Channel {
    // Pointers to Object's accessors, so the same code can drive positions, angles and scales.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
    bool wraps = false;
};

constexpr Channel kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel kAngles{&Object::EulerAngles, &Object::SetEulerAngles, true};
constexpr Channel kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles, true};
constexpr Channel kScale{&Object::LocalScale, &Object::SetLocalScale};

// Unclamped, since some eases overshoot, yet exact at both ends.
template <class T>
T Mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

Vec3 Merge(Vec3 rest, Vec3 driven, Axes axes) {
    for (int axis = 0; axis < 3; ++axis) {
        // Bit n stands for axis n: XZ is 5, binary 101, so x and z come from the driven value and
        // y stays.
        if (static_cast<int>(axes) >> axis & 1) rest[axis] = driven[axis];
    }
    return rest;
}

// `goal` turns the value at the start into the value at the end.
template <class Goal>
Tween Drive(Ref<Object> target, Channel channel, float seconds, Axes axes, Goal goal) {
    return Custom(target, seconds, [=]() -> Apply {
        const Vec3 from = ((*target).*channel.get)();
        Vec3 to = goal(from);
        if (channel.wraps) {
            // Rewrites the end as the start plus the shorter signed difference: 350 to 10 becomes
            // 350 to 370, which turns 20 degrees forward and not 340 back.
            for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
        }
        // Undriven axes of a position or scale are read afresh each frame, so other code may move
        // them meanwhile.
        return [=](float t) {
            const Vec3 value = Mix(from, to, t);
            // Angles read back in another form once the pitch passes 90, so the undriven ones keep their start.
            const bool readRest = axes != Axes::XYZ && !channel.wraps;
            ((*target).*channel.set)(Merge(readRest ? ((*target).*channel.get)() : from, value, axes));
        };
    });
}

Tween DriveTo(Ref<Object> target, Channel channel, Vec3 to, float seconds, Axes axes) {
    return Drive(target, channel, seconds, axes, [to](Vec3) { return to; });
}

// Adds `offset(t)` to the value. It is applied as a change from the frame before, so disturbances that overlap each
// other or another motion leave nothing behind.
template <class Offset>
Tween Disturb(Ref<Object> target, Property property, float seconds, Offset offset) {
    return Custom(target, seconds, [=]() -> Apply {
        // The closure is mutable to remember the offset now contained in the object's value: going
        // from an offset of 2 to 3 writes the value - 2 + 3.
        return [=, applied = kZero](float t) mutable {
            // The end is a plain zero, so the last frame takes out what remains of the offset.
            const Vec3 next = t >= 1 ? kZero : offset(t);
            if (property == Property::Rotation) {
                // The conjugate of a unit quaternion is its inverse, so this undoes the last
                // offset before adding the next. Normalizing stops rounding errors from building
                // up over the frames.
                target->SetLocalRotation(
                    glm::normalize(target->LocalRotation() * glm::conjugate(Euler(applied)) * Euler(next)));
            } else {
                const Channel channel = property == Property::Position ? kLocalPosition : kScale;
                ((*target).*channel.set)(((*target).*channel.get)() - applied + next);
            }
            applied = next;
        };
    });
}

// The tween keeps only the pointer, so a label has to outlive it; string literals do.
const char* PunchLabel(Property property) {
    switch (property) {
        case Property::Position: return "punch position";
        case Property::Rotation: return "punch rotation";
        case Property::Scale: return "punch scale";
    }
    return "punch";
}

const char* ShakeLabel(Property property) {
    switch (property) {
        case Property::Position: return "shake position";
        case Property::Rotation: return "shake rotation";
        case Property::Scale: return "shake scale";
    }
    return "shake";
}

}  // namespace

Tween MoveTo(Ref<Object> target, Vec3 position, float seconds, Axes axes) {
    return DriveTo(target, kPosition, position, seconds, axes).Labelled("move", position);
}

Tween MoveLocalTo(Ref<Object> target, Vec3 position, float seconds, Axes axes) {
    return DriveTo(target, kLocalPosition, position, seconds, axes).Labelled("move local", position);
}

Tween MoveBy(Ref<Object> target, Vec3 offset, float seconds, Space space) {
    // The goal runs once, at the start, so Space::Self uses the rotation the object has then, and
    // later turns don't bend the path.
    return Drive(target, kPosition, seconds, Axes::XYZ,
                 [=](Vec3 from) { return from + (space == Space::Self ? target->Rotation() * offset : offset); })
        .Labelled("move by", offset);
}

Tween JumpTo(Ref<Object> target, Vec3 position, float height, int hops, float seconds) {
    return Custom(target, seconds,
                  [=]() -> Apply {
                      return [=, from = target->Position()](float t) {
                          // The progress within the current hop. The parabola below peaks halfway:
                          // a height of 2 lifts by 4 * 2 * 0.5 * 0.5 = 2, and it is zero at the
                          // end, so the object lands on the goal. Only the arc is clamped; the
                          // travel may overshoot.
                          const float hop = Repeat(Clamp01(t) * static_cast<float>(hops), 1);
                          target->SetPosition(Mix(from, position, t) + kUp * (4 * height * hop * (1 - hop)));
                      };
                  })
        .Labelled("jump", position);
}

Tween MoveAlong(Ref<Object> target, std::vector<Vec3> points, float seconds, PathOptions options) {
    const Channel channel = options.local ? kLocalPosition : kPosition;
    const Vec3 end = points.empty() ? kZero : points.back();
    return Custom(target, seconds,
                  [=]() mutable -> Apply {
                      const Vec3 start = ((*target).*channel.get)();
                      // The path has to begin where the object stands, or the first frame would
                      // jump. A first point already there isn't doubled, and an empty list becomes
                      // the start alone.
                      if (points.empty() || !Approximately(points.front(), start)) points.insert(points.begin(), start);
                      return [=, path = Spline(points, options.smooth)](float t) {
                          ((*target).*channel.set)(path.PointAt(t * path.Length()));
                          const Vec3 ahead = options.faceForward ? path.DirectionAt(t * path.Length()) : kZero;
                          // A zero direction gives nothing to face, so the rotation stays. The
                          // same test covers faceForward being off.
                          if (ahead == kZero) return;
                          options.local ? target->SetLocalRotation(LookRotation(ahead))
                                        : target->SetRotation(LookRotation(ahead));
                      };
                  })
        .Labelled("path", end);
}

Tween RotateTo(Ref<Object> target, Vec3 degrees, float seconds, Axes axes) {
    return DriveTo(target, kAngles, degrees, seconds, axes).Labelled("rotate", degrees);
}

Tween RotateLocalTo(Ref<Object> target, Vec3 degrees, float seconds, Axes axes) {
    return DriveTo(target, kLocalAngles, degrees, seconds, axes).Labelled("rotate local", degrees);
}

Tween RotateTo(Ref<Object> target, Quat rotation, float seconds) {
    return Custom(target, seconds,
                  [=]() -> Apply {
                      return [=, from = target->Rotation()](float t) {
                          // For nearly equal rotations slerp falls back to a linear blend, which
                          // doesn't keep unit length, hence the normalize.
                          target->SetRotation(glm::normalize(glm::slerp(from, rotation, t)));
                      };
                  })
        .Labelled("rotate", ToEuler(rotation));
}

Tween Spin(Ref<Object> target, Vec3 degrees, float seconds, Space space) {
    return Custom(target, seconds,
                  [=]() -> Apply {
                      // Multiplying on the right turns about the object's own axes, on the left
                      // about the world's. The angles are scaled before they become a quaternion,
                      // since 720 and 0 make the same rotation: halfway through 720 this builds a
                      // turn of 360.
                      if (space == Space::Self)
                          return [=, from = target->LocalRotation()](float t) {
                              target->SetLocalRotation(from * Euler(degrees * t));
                          };
                      return
                          [=, from = target->Rotation()](float t) { target->SetRotation(Euler(degrees * t) * from); };
                  })
        .Labelled("spin", degrees);
}

Tween ScaleTo(Ref<Object> target, Vec3 scale, float seconds, Axes axes) {
    return DriveTo(target, kScale, scale, seconds, axes).Labelled("scale", scale);
}

Tween ScaleAdd(Ref<Object> target, Vec3 amount, float seconds) {
    return Drive(target, kScale, seconds, Axes::XYZ, [=](Vec3 from) { return from + amount; })
        .Labelled("scale add", amount);
}

Tween ScaleBy(Ref<Object> target, Vec3 factor, float seconds) {
    // Works per axis: (1, 3, 1) by a factor of (2, 1, 1) ends at (2, 3, 1).
    return Drive(target, kScale, seconds, Axes::XYZ, [=](Vec3 from) { return from * factor; })
        .Labelled("scale by", factor);
}

Tween Punch(Ref<Object> target, Property property, Vec3 amount, float seconds) {
    return Disturb(target, property, seconds, [=](float t) { return amount * Eased(Ease::Punch, t); })
        .Labelled(PunchLabel(property), amount);
}

Tween Shake(Ref<Object> target, Property property, Vec3 amount, float seconds) {
    return Disturb(target, property, seconds,
                   [=](float t) {
                       // The seed comes from the progress alone, in millionths, so 0.25 seeds
                       // 250000 and no generator has to be kept between frames.
                       RandomSource jitter(static_cast<std::uint64_t>(Clamp01(t) * 1e6f));
                       // Multiplied per axis, so an amount of (0.2, 0, 0) shakes along x only. At
                       // 0.75 a quarter of the strength is left.
                       return amount * jitter.InsideUnitSphere() * (1 - Clamp01(t));
                   })
        .Labelled(ShakeLabel(property), amount);
}

Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(owner, seconds, [=]() -> Apply { return [=](float t) { set(Mix(from, to, t)); }; })
        .Labelled("value", Vec3(to, from, 0));
}

Tween After(Ref<Object> owner, float seconds, std::function<void()> call) {
    // An empty begin leaves nothing to apply, so the tween only counts down to its completion.
    return Custom(owner, seconds, {}).OnComplete(std::move(call));
}

}  // namespace tolvo::tween
