// The chainsaw of the goat level. Holding lowers it through the branch while the goat slowly turns upright.
// Its blade, `FrontCutter`, frees the goat and calls `LevelUp`.
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace tolvo {
class Animator;
class Body;
}  // namespace tolvo

namespace tolvo::rescue {

class ChainSawCutter : public Component {
public:
    // The first of those that exist.
    static inline Ref<ChainSawCutter> instance;

    void LevelUp(float delay) { After(delay, &ChainSawCutter::OnLevelUp); }
    void OnLevelUp();
    // Unlike the other tools, this one does not vibrate.
    void ContinuesHaptic() {}

    Ref<Object> onboarding;
    Ref<Object> particles;
    Ref<Object> levelUpParticle;
    Ref<Object> goat;
    Ref<Body> goatRB;
    Ref<Object> goatStuckBranch;
    Ref<Object> goatRunCameraPos;
    Ref<Object> chainSawBackPos;
    Ref<Object> goatRotationTransform;
    Ref<Object> lCObject;
    Ref<Animator> anim;
    Ref<AudioSource> simpleDrill;
    Ref<AudioSource> drilling;
    Ref<AudioSource> drillOff;
    bool isPlay = true;

private:
    void OnCreate() override;
    void Start() override { simpleDrill->Play(); }
    void Update() override;
    void SetSawing(bool sawing);
    Routine LC();
};

}  // namespace tolvo::rescue
