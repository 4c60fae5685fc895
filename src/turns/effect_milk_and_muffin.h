// An item that flies by itself: through the middle of the screen and up to the counter, where it bursts.
#pragma once

#include "platform/scene/node.h"

namespace tolvo::match3 {

class EffectMilkAndMuffin : public Component {
public:
    Template effect_vo;

private:
    void Start() override;

    void CreateEff();
};

}  // namespace tolvo::match3
