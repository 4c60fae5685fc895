// A preview for artists: when it starts, twelve objects curve out to the cells that a bomb would strike.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace tolvo::match3 {

class TestEffectBomb : public Component {
public:
    std::array<Ref<Object>, 12> effects;
    float time = 0.5f;
    float kc1 = 1;  // How far away the inner cells are,
    float kc2 = 2;  // and the outer ones.

private:
    void Start() override;
};

}  // namespace tolvo::match3
