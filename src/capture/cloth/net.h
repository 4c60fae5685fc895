// The parts of a throwing net: a cloth, and the four weighted corners that carry it.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {
class Body;
class Cloth;
}  // namespace tolvo

namespace tolvo::capture {

class Net : public Component {
public:
    std::vector<Ref<Object>> bones;
    std::vector<Ref<Body>> bonesRB;
    Ref<Cloth> cloth;
};

}  // namespace tolvo::capture
