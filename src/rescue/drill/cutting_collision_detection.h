// The tip of the drill. It knocks loose every body that it touches, and wins the level at the "CompleteTrigger".
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class CuttingCollisionDetection : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void BreakThrough(Ref<Object> trigger);

    bool through = false;
};

}  // namespace tolvo::rescue
