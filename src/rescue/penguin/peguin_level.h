// The penguin on the drifting floe. A tap casts the rod, the hook bites into the ice, and holding reels the floe in.
// When it touches the shore the penguin runs off and `penguinCam` is shown, which the scene leads on to the ending.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
class AudioSource;
class LineRenderer;
class VirtualCamera;
}  // namespace tolvo

namespace tolvo::rescue {

class PeguinLevel : public Component {
public:
    void Running() {}

    Ref<Animator> fishRod;
    Ref<Object> hook;
    Ref<Object> hookTarget;
    Ref<Object> icePiece;
    Ref<Object> icePieceTaregt;
    Ref<Object> ropeBase;
    Ref<Object> hitParticles;
    Ref<Object> coil;
    Ref<Object> penguinTarget;
    float speed = 2;  // Units a second.
    Ref<LineRenderer> lr;
    Ref<VirtualCamera> hookCam;
    Ref<VirtualCamera> penguinCam;
    Ref<Animator> penguin;  // Its object also carries a disabled `NavAgent`.
    Ref<AudioSource> coilSound;
    Ref<AudioSource> throwLineSound;
    Ref<AudioSource> penguinSound;

    bool thrown = false;
    bool allowDraging = false;
    bool done = false;

private:
    void Update() override;
    void ThrowRod();
    void ThrowHook();
    void hookReached();
    void ShakeHookCam();
    void DefaultCam();
    void Reel();
    void RestReel();
    void IcePieceReached();
    void HapticLoop(float delay, bool play);

    float hapticDelay = 0;
    RoutineHandle hapticLoop;
};

}  // namespace tolvo::rescue
