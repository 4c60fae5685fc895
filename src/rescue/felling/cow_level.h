// The opening of a tree-felling level. It leaves the player five seconds to look, then brings the saw.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class CowLevel : public Component {
public:
    Ref<Object> chainSaw;
    Ref<Object> levelUi;
    Ref<Object> onBoardingObj;

private:
    void Start() override { StartRoutine(Intro()); }
    Routine Intro();
};

}  // namespace tolvo::rescue
