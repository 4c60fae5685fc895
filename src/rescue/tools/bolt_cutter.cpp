/*
 * Turns the end of the cutting animation into a call on `nailTrigger`, through the `BoltCutter` of
 * the animated object.
 */
#include "rescue/tools/bolt_cutter.h"

#include "rescue/treatment/nail_trigger.h"

namespace tolvo::rescue {
namespace {

constexpr float kCutThrough = 0.95f;

}  // namespace

void BoltCutter::CutRing() {
    nailTrigger->BreakRing();
}

void CutterStateMachine::Attach(Animator::State& cutting, Ref<Object> animated) {
    cutting.onExit.Add([animated](float normalizedTime) {
        // Leaving at 0.97 cuts; leaving at 0.6 does not.
        if (normalizedTime > kCutThrough) animated->Get<BoltCutter>()->CutRing();
    });
}

}  // namespace tolvo::rescue
