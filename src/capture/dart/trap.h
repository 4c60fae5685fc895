// The poacher's leg trap or rope ring that an animal walks into while a dart level opens.
// Its mode must be written before it is first shown.
#pragma once

#include <vector>

#include "capture/dart/level_mode.h"
#include "platform/scene/object.h"

namespace tolvo {
class Animator;
}

namespace tolvo::capture {

class Trap : public Component {
public:
    void Close();
    void Open();
    void OnTriggerEnter(Ref<Collider> other) override;

    LevelMode levelMode = LevelMode::rope;
    Ref<Object> trapObj;
    Ref<Object> ropeObj;
    Ref<Object> ringObj;  // The open ring,
    Ref<Object> ringPos;  // and the two closed ones that take its place.
    Ref<Object> bearRingPos;
    std::vector<Ref<Object>> bearLevelObjs;

private:
    void OnCreate() override;
    void CloseRing();

    Ref<Animator> anim;
};

}  // namespace tolvo::capture
