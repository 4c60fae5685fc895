/*
 * Keeps two tweens calling each other through OnComplete, a cycle of 2 + 0.3 = 2.3 seconds.
 */
#include "capture/dart/ik_body.h"

#include "capture/dart/bullet_script.h"

namespace tolvo::capture {
namespace {

constexpr float kPushTime = 2;
constexpr float kPullTime = 0.3f;

}  // namespace

void IKBody::OnEnable() {
    BulletScript::OnDeath.Add(this, &IKBody::Stop);
    MoveForward();
}

void IKBody::OnDisable() {
    // OnDeath is static and can outlast this component, so the handler must go. Cancelling push
    // breaks the chain, whichever half is running.
    BulletScript::OnDeath.Remove(this);
    push.Cancel();
}

void IKBody::MoveForward() {
    push =
        tween::MoveLocalTo(object, forwardPush, kPushTime).Eased(Ease::OutQuad).OnComplete(this, &IKBody::MoveBackward);
}

void IKBody::MoveBackward() {
    push = tween::MoveLocalTo(object, backPush, kPullTime).Eased(Ease::OutQuad).OnComplete(this, &IKBody::MoveForward);
}

void IKBody::Stop() {
    SetEnabled(false);
}

}  // namespace tolvo::capture
