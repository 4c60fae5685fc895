// Ties a rope's pin to this object whenever it is enabled, so that the rope's end follows it.
#pragma once

#include "platform/physics/rope.h"

namespace tolvo::Halv {

class ConnectObjectToRopeDynamically : public Component {
public:
    Ref<RopePin> ropePin;

private:
    void OnEnable() override { ropePin->target = object; }
};

}  // namespace tolvo::Halv
