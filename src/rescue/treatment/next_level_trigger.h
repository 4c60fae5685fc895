// The point that the pulled object must reach. There it is out of the wound, and the level is treated.
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace tolvo::rescue {

class NextLevelTrigger : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
    Routine LoadNextScene();

    std::string tagField;
};

}  // namespace tolvo::rescue
