/*
 * Picks the patient's head movement each frame, swaying, wincing or wagging, and adds it to
 * headPose; a negative sinceHealed means not yet cheered, so Cheer runs once.
 */
#include "scenes/rescue/bedside.h"

#include "platform/input/input.h"
#include "platform/time/time.h"

namespace tolvo::scenes {
namespace {

constexpr float kWinceRate = 10;
constexpr float kRelaxRate = 2.5f;
constexpr float kHeadLag = 0.08f;

}  // namespace

void Patient::Update() {
    const float now = Time::SinceSceneLoad();
    Vec3 turn;
    if (sinceHealed >= 0) {
        sinceHealed += Time::Delta();
        turn = {-6, 0, 11 * std::sin(8 * sinceHealed)};
    } else if (isHealed()) {
        Cheer();
    } else {
        const bool worked = isWorkedOn && isWorkedOn();
        const bool wasWincing = wince > 0.5f;
        wince = MoveTowards(wince, worked ? 1 : 0, (worked ? kWinceRate : kRelaxRate) * Time::Delta());
        // Eyes change only as wince crosses a half: shutting takes 0.05 s of work, opening 0.2 s
        // of rest from a full wince.
        if (wasWincing != (wince > 0.5f)) body.WithEyes(wasWincing ? art::Eyes::Auto : art::Eyes::Shut);
        const Vec3 waiting{2 * std::sin(1.9f * now), 4 * std::sin(0.7f * now), 3 * std::sin(1.1f * now)};
        turn = Lerp(waiting, Vec3{-7, 4 * std::sin(24 * now), -5}, wince);
    }
    if (headPose) body.Hold(art::Bone::Head, *headPose + turn, kHeadLag);
}

void Patient::Cheer() {
    sinceHealed = 0;
    body.WithMood(art::Mood::Happy).WithEyes(art::Eyes::Auto);
    hearts->Show();
    if (letsLegDownWhenHealed) LetLegDown();
}

void Patient::LetLegDown() {
    if (!heldLeg) return;
    const Node carrier = body.BoneNode(legCarrier);
    // Things are moved to the carrier before the joints are released, so they travel down with the
    // leg. The reset makes later calls do nothing.
    for (const Node& thing : onLeg) thing->SetParent(carrier);
    for (int joint = 0; joint < 3; ++joint) body.Release(*heldLeg + joint, kLegDownTime);
    heldLeg.reset();
}

}  // namespace tolvo::scenes
