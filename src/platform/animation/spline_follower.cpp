#include "platform/animation/spline_follower.h"

#include "platform/animation/animator.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

// The heading is read across this much of the path, which smooths it over the path's samples.
constexpr float kLookAround = 0.4f;

}  // namespace

void SplineFollower::Update() {
    if (!follow || (pacedBy && !pacedBy->IsEnabled())) return;
    distance += speed * (pacedBy ? pacedBy->speed : 1) * Time::Delta();
    TakePlace();
}

void SplineFollower::TakePlace() {
    if (path.Length() <= 0) return;
    const auto onPath = [this](float at) { return loop ? Repeat(at, path.Length()) : Clamp(at, 0, path.Length()); };
    distance = onPath(distance);
    object->SetLocalPosition(path.PointAt(distance));
    object->SetLocalRotation(
        LookRotation(path.PointAt(onPath(distance + kLookAround)) - path.PointAt(onPath(distance - kLookAround))));
}

}  // namespace tolvo
