/*
 * Steers a net by the share of its flight that is left. Start takes the whole distance from
 * hitPos, which must be set by then. Within the last 3% Update calls Lock every frame: a call with
 * a target wraps the net, fells the animal and empties target, and the next finds none and asks
 * for removal.
 */
#include "capture/net/net_controller.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/services/log.h"
#include "platform/tween/tween.h"
#include "shell/haptics.h"

namespace tolvo::capture {
namespace {

// Shares of the flight that are left.
constexpr float kOpensAt = 0.8f;
constexpr float kSpreadsAt = 0.15f;
constexpr float kLocksAt = 0.03f;

constexpr int kOpening = 1;
constexpr int kSpread = 2;
constexpr Vec3 kWrapAngles{70, 0, 0};
constexpr float kWrapTime = 0.2f;
constexpr float kLingerTime = 3;

}  // namespace

void NetController::Start() {
    targetDistance = Distance(hitPos, object->Position());
}

void NetController::Update() {
    if (hitPos == kZero) return;
    // For a flight of 10 units the net opens below 8, spreads below 1.5 and locks below 0.3.
    const float left = Distance(hitPos, object->Position()) / targetDistance;
    if (left < kLocksAt) {
        Lock();
    } else if (left < kOpensAt && !voidHitFlag) {
        // A net with voidHitFlag set does not get here, though it still stops in the branch above.
        anim->SetInteger("State", left < kSpreadsAt ? kSpread : kOpening);
    }
}

void NetController::Lock() {
    object->Get<Body>()->velocity = kZero;
    if (!target) return object->Destroy(kLingerTime);
    tween::RotateTo(object, kWrapAngles, kWrapTime).Eased(Ease::OutQuad);
    shell::Yorv_HapticFeedBack::Generate(shell::HapticTypes::HeavyImpact);
    Log("{}", target->name);
    std::exchange(target, {})->Get<Animator>()->SetTrigger("die");
}

}  // namespace tolvo::capture
