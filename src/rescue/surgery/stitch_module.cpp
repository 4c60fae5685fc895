/*
 * Lets a finger close the wound once the thread has been laid. Each finger update moves the handle
 * first, since the stitches and the wound's blend weight are worked out from where it stands. When
 * that weight is low enough, the stitches are all closed, input is turned off and the manager is
 * told. `JointPoints` must run from the top down.
 */
#include "rescue/surgery/stitch_module.h"

#include "platform/time/time.h"
#include "rescue/common/thread.h"
#include "rescue/surgery/operation_manager.h"

namespace tolvo::Halvick {
namespace {

constexpr float kFullyOpen = 100;
constexpr float kClosedEnough = 1;

constexpr int kStepsPerSegment = 10;

}  // namespace

float StitchModule::InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    const Vec3 way = b - a;
    // Projects the point onto the way, so a sideways offset does not count: from (0, 4, 0) to (0,
    // 2, 0), the point (1, 3, 0) gives 2 of 4, or 0.5.
    return tolvo::InverseLerp(0, glm::dot(way, way), glm::dot(value - a, way));
}

void StitchModule::OnEnable() {
    Input::Events().update.Add(this, &StitchModule::HandleFingerUpdate);
    Input::Events().up.Add(this, &StitchModule::OnFingreUp);
    woundRenderer->SetBlendWeight(0, kFullyOpen);
}

void StitchModule::OnDisable() {
    Input::Events().update.Remove(this);
    Input::Events().up.Remove(this);
}

void StitchModule::Start() {
    // Kept because tightening eases from the original scale; easing from the present one would
    // compound at each update.
    for (const Ref<Object>& stitch : JointPoints) startScaleOfStitchs.push_back(stitch->LocalScale());
    helperObject->SetPosition(endPoint->Position());
    maxDistance = Distance(endPoint->Position(), startPoint->Position());
    StartRoutine(DrawThread());
}

Routine StitchModule::DrawThread() {
    Routine laying = rescue::LayThread(lineRenderer, AllPoints, delay, delay);
    co_await laying;
    // Set only now, because a finger update rebuilds the line that the routine was still laying.
    takeInputNow = true;
}

void StitchModule::RedrawThread() {
    lineRenderer->points.clear();
    for (int segment = 0; segment + 1 < std::ssize(AllPoints); ++segment) {
        // Both ends are included, so a segment adds 11 points and an inner joint appears twice.
        for (int step = 0; step <= kStepsPerSegment; ++step) {
            const float along = static_cast<float>(step) / kStepsPerSegment;
            lineRenderer->points.push_back(
                Lerp(AllPoints[segment]->Position(), AllPoints[segment + 1]->Position(), along));
        }
    }
}

void StitchModule::HandleFingerUpdate(const Finger& finger) {
    if (!takeInputNow) return;
    MoveHandle(finger.delta.y * Time::Delta() * movementSpeed);
    TightenStitches();
    RedrawThread();
    const float wayLeft = Distance(helperObject->Position(), startPoint->Position());
    woundRenderer->SetBlendWeight(0, tolvo::InverseLerp(0, maxDistance, wayLeft) * kFullyOpen);
    FinishIfClosed();
}

void StitchModule::OnFingreUp(const Finger&) {
    if (!takeInputNow) return;
    // Arrival is judged by height, so the weight may still be too high to finish; zero forces it.
    if (HandleHasArrived()) woundRenderer->SetBlendWeight(0, 0);
    FinishIfClosed();
}

void StitchModule::MoveHandle(float step) {
    helperObject->SetPosition(MoveTowards(helperObject->Position(), startPoint->Position(), step));
    const Vec3 top = endPoint->LocalPosition();
    if (helperObject->LocalPosition().y > top.y) helperObject->SetLocalPosition(top);
}

bool StitchModule::HandleHasArrived() const {
    return helperObject->LocalPosition().y <= startPoint->Position().y;
}

int StitchModule::ClosingStitch() const {
    const int count = static_cast<int>(JointPoints.size());
    if (HandleHasArrived()) return count;
    for (int stitch = 0; stitch < count; ++stitch) {
        // The stitch before the first one below the handle is the one closing: with heights 4, 3,
        // 2, 1 and the handle at 2.5, that is index 1.
        if (JointPoints[stitch]->LocalPosition().y < helperObject->LocalPosition().y) return std::max(stitch - 1, 0);
    }
    return 0;
}

void StitchModule::TightenStitches() {
    const int count = static_cast<int>(JointPoints.size());
    const int closing = ClosingStitch();
    // Keeps the index of the next stitch in range below; a lone stitch closes at once.
    if (closing + 1 >= count) return CloseStitches(count);
    const float passed =
        InverseLerp(JointPoints[closing]->Position(), JointPoints[closing + 1]->Position(), helperObject->Position());
    JointPoints[closing]->SetLocalScale(Lerp(startScaleOfStitchs.at(closing), closedStitchScale, passed));
    CloseStitches(closing);
}

void StitchModule::CloseStitches(int count) {
    for (int stitch = 0; stitch < count; ++stitch) JointPoints[stitch]->SetLocalScale(closedStitchScale);
}

void StitchModule::FinishIfClosed() {
    if (woundRenderer->BlendWeight(0) > kClosedEnough) return;
    CloseStitches(static_cast<int>(JointPoints.size()));
    RedrawThread();
    // Turned off before the report, so that later finger events cannot finish a second time.
    takeInputNow = false;
    if (rescue::OperationManager::instance) rescue::OperationManager::instance->OnStitchComplete();
}

}  // namespace tolvo::Halvick
