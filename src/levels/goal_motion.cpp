/*
 * Plays skeleton clips and builds the walking and flying tweens; the clip helpers act on the
 * skeleton found under the character, hidden or not.
 */
#include "levels/goal_motion.h"

#include "board/contance.h"
#include "platform/base/random.h"

namespace tolvo::match3 {
namespace {

constexpr float kArcReach = 2.4f;
constexpr float kWingsX = -10;
constexpr float kStrollSpeed = 1;

}  // namespace

bool PlayClip(Ref<Object> character, std::string_view clip, bool loop) {
    const auto skeleton = character->GetInChildren<Skeleton2D>(Include::Hidden);
    if (skeleton->AnimationName() == clip) return false;
    skeleton->SetAnimation(0, clip, loop);
    return true;
}

void PlayClipThenIdle(Ref<Object> character, std::string_view clip, bool loop) {
    // If the clip was already playing, nothing is queued either, or idle clips would pile up
    // behind it.
    if (!PlayClip(character, clip, loop)) return;
    character->GetInChildren<Skeleton2D>(Include::Hidden)->AddAnimation(0, Contance::NGOI, true);
}

Tween WalkTo(Ref<Object> character, Vec3 position, float speed) {
    // A steady speed needs a time that grows with the distance: 10 units at speed 5 take 2
    // seconds.
    return tween::MoveTo(character, position, Distance(character->Position(), position) / speed);
}

void WalkOff(Ref<Object> character, float height) {
    PlayClip(character, Contance::DI, true);
    WalkTo(character, {kWingsX, height, 0}, kStrollSpeed);
}

Tween FlyInArc(Ref<Object> item, Vec3 start, Vec3 end, float seconds) {
    // The sideways swing is measured from the world's centre line, not from the start.
    const Vec3 middle{Random().Range(-kArcReach, kArcReach), Random().Range(start.y, end.y), 0};
    item->SetPosition(start);
    return tween::MoveAlong(item, {middle, end}, seconds);
}

}  // namespace tolvo::match3
