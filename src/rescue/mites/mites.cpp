/*
 * Init starts both tweens together, and with the default delays the mite arrives half a second
 * before it has shrunk away.
 */
#include "rescue/mites/mites.h"

#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "platform/tween/tween.h"

namespace tolvo::rescue {

void Mites::Init() {
    if (!followPoint) return;
    // Without its collider it cannot set off the nozzle again.
    object->Get<Collider>()->SetEnabled(false);
    tween::MoveTo(object, followPoint->Position(), moveDelay);
    tween::ScaleTo(object, kZero, scaleDelay).OnComplete(this, &Mites::IsReached);
}

void Mites::IsReached() {
    LogError("Reached");
}

}  // namespace tolvo::rescue
