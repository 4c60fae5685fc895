// Measures how long a tool has stayed on an area tagged "TargetArea", as a fraction of six seconds.
#pragma once

#include "platform/physics/collider.h"
#include "platform/time/time.h"

namespace tolvo::rescue {

class Tool : public Component {
public:
    static constexpr float kWorkTime = 6;

    void OnTriggerStay(Ref<Collider> other) override {
        if (other->object->tag == "TargetArea") progress += Time::kFixedDelta / kWorkTime;
    }

    float progress = 0;
};

}  // namespace tolvo::rescue
