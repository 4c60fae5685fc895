/*
 * Moves enabled players on by one frame, in a fixed order: state machines first, then single
 * clips, then skeletons.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/roster.h"

namespace tolvo {

void Animation::Step() {
    Roster<Animator>::Each([](Animator& animator) { animator.Advance(); });
    Roster<ClipPlayer>::Each([](ClipPlayer& player) { player.Advance(); });
    Roster<Skeleton2D>::Each([](Skeleton2D& skeleton) { skeleton.Advance(); });
}

}  // namespace tolvo
