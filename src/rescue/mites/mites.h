// A mite. Sucked in, it flies to a point inside the nozzle and shrinks to nothing.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class Mites : public Component {
public:
    void Init();
    void IsReached();

    Ref<Object> followPoint;
    float moveDelay = 1;
    float scaleDelay = 1.5f;
};

}  // namespace tolvo::rescue
