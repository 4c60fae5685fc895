// The blade of the goat level's chainsaw. It takes away each "cutting area" that it meets, and at the
// "Level Up Trigger" lets goat and branch fall.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class FrontCutter : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace tolvo::rescue
