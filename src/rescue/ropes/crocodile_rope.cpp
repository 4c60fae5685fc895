/*
 * Parts a rope at the touch of the player's collider: a tween opens the cut while a routine waits
 * to show `ropeOpenAnim`, and the rope marked as last also sets the animator running.
 */
#include "rescue/ropes/crocodile_rope.h"

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kPartTime = 0.5f;
constexpr float kCutThrough = 100;

}  // namespace

void CrocodileRope::OnTriggerEnter(Ref<Collider> other) {
    if (other->object->tag != "Player") return;
    tween::Value(object, ropeBlend->BlendWeight(0), kCutThrough, kPartTime, [rope = ropeBlend](float cut) {
        rope->SetBlendWeight(0, cut);
    }).Eased(Ease::OutQuad);
    StartRoutine(FallOpen());
    PlaySound(&SoundManager::RopeCut);
    // With the collider off, no second touch can start the cut over.
    object->Get<Collider>()->SetEnabled(false);
    if (!lastFlag) return;
    anim->SetTrigger("Run");
    anim->SetEnabled(true);
}

Routine CrocodileRope::FallOpen() {
    co_await Seconds(ropeAimDelay);
    ropeOpenAnim->Show();
}

}  // namespace tolvo::rescue
