// The glide with which tools and cameras go from one pose to the next: at an even speed, while the turn eases out.
#pragma once

#include "platform/scene/object.h"
#include "platform/time/time.h"

namespace tolvo::rescue {

// One frame of it, in world space. `speed` is in units a second; `turnRate` is the share of the turn made in a second.
inline void Approach(Object& mover, const Object& pose, float speed, float turnRate) {
    mover.SetPosition(MoveTowards(mover.Position(), pose.Position(), speed * Time::Delta()));
    mover.SetRotation(Slerp(mover.Rotation(), pose.Rotation(), turnRate * Time::Delta()));
}

inline void SnapTo(Object& mover, const Object& pose) {
    mover.SetPosition(pose.Position());
    mover.SetRotation(pose.Rotation());
}

}  // namespace tolvo::rescue
