// The completion stage, which books a won level and hands over to the reward panel. The scene "Level3" holds one;
// a level that ends in its own scene holds a disabled one, and enables it when the animal is safe.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::shell {

class LevelThree : public Component {
public:
    void SetValues();
    void LoadOne();

    // Either may be empty.
    Ref<Object> LevelClear;
    Ref<Object> confetti;

private:
    void Start() override;
    void OnDisable() override;
    Routine Celebrate();
};

}  // namespace tolvo::shell
