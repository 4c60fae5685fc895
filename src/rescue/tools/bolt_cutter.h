// The cutter of the ring levels. The ring breaks when its cutting animation has played through.
#pragma once

#include "platform/animation/animator.h"

namespace tolvo::rescue {

class NailTrigger;

class BoltCutter : public Component {
public:
    void CutRing();

    Ref<NailTrigger> nailTrigger;
};

// The behaviour of the cutting state: leaving it at its very end cuts the ring, and leaving it sooner does nothing.
struct CutterStateMachine {
    static void Attach(Animator::State& cutting, Ref<Object> animated);
};

}  // namespace tolvo::rescue
