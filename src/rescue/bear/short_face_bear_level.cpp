/*
 * Takes the level through two drags, with one handler at a time on the input's update event. The
 * glass handler listens from OnEnable until the glass reaches its upper limit; DoStitches then
 * lays the thread and subscribes the wound handler, which listens until the opening is 0. Both are
 * subscribed under this component, so the same Remove call ends either.
 */
#include "rescue/bear/short_face_bear_level.h"

#include "platform/render/mesh_renderer.h"
#include "platform/services/log.h"
#include "rescue/common/feedback.h"
#include "rescue/common/thread.h"

namespace tolvo::rescue {
namespace {

constexpr float kThreadingPause = 1;

constexpr float kLeaveAfter = 2.5f;

}  // namespace

void ShortFaceBearLevel::OnEnable() {
    LogError("{}", object->name);
    Input::Events().update.Add(this, &ShortFaceBearLevel::HandleGlassPieceMovement);
    removeGlassTutorial->Show();
}

void ShortFaceBearLevel::Start() {
    // The lowest and highest y of the glass: a start at 2 with a yOffset of 0.5 gives 2 to 2.5.
    yLimits = glassPiece->Position().y + Vec2{0, yOffset};
}

void ShortFaceBearLevel::OnDisable() {
    Input::Events().update.Remove(this);
}

void ShortFaceBearLevel::HandleGlassPieceMovement(const Finger& finger) {
    // A finger kept down from the scene before is heard ahead of the start.
    if (!yLimits) return;
    Vec3 position = glassPiece->Position();
    position.y = Clamp(position.y + finger.delta.y * glassSpeed, yLimits->x, yLimits->y);
    glassPiece->SetPosition(position);
    // Exact comparison works because Clamp returns the limit itself once the drag reaches or
    // passes it.
    if (position.y == yLimits->y) GlassRemoved();
}

void ShortFaceBearLevel::GlassRemoved() {
    // Unsubscribing keeps further movement of the same finger from starting the stitches twice.
    Input::Events().update.Remove(this);
    StartRoutine(DoStitches());
    bearSound->Play();
    onGlassRemoved();
    TickTask();
}

Routine ShortFaceBearLevel::DoStitches() {
    stitchSound->Play();
    co_await Seconds(kThreadingPause);
    Routine laying = LayThread(lineRenderer, AllPoints, stitchDelay);
    co_await laying;
    Input::Events().update.Add(this, &ShortFaceBearLevel::HandleWoundStitch);
    stitchTutorial->Show();
    stitchSound->Stop();
}

void ShortFaceBearLevel::HandleWoundStitch(const Finger& finger) {
    // The sign of stitchSpeed decides which way closes the wound: at -0.5, an upward drag of 10
    // pixels takes 45 to 40. The upper clamp stops a drag the other way from opening it further.
    const float opening = Clamp(woundRenderer->BlendWeight(0) + finger.delta.y * stitchSpeed, 0, kWidestOpening);
    woundRenderer->SetBlendWeight(0, opening);
    if (opening > 0) return;
    WoundStitched();
    stitches->Hide();
}

void ShortFaceBearLevel::WoundStitched() {
    Input::Events().update.Remove(this);
    onStitched();
    StartRoutine(LoadNextScene());
    TickTask();
}

Routine ShortFaceBearLevel::LoadNextScene() {
    co_await Seconds(kLeaveAfter);
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
