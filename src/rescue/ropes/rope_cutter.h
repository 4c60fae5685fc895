// A cutter that a vertical drag slides along a straight track. Its blade dips while the finger is down.
// By default dragging down moves it towards `targetPos`.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class AudioSource;
}

namespace tolvo::rescue {

class RopeCutter : public Component {
public:
    void Perform(bool state) { perform = state; }
    // Glides back to the start of the track, at rest.
    void Reset();
    void OnTaskComplete();
    void Restart();
    // These keep the blade's present pose as the working one, or the resting one.
    void GetusingValues();
    void GetnotusingValues();

    bool inUse = false;
    bool invertControls = false;
    bool autoMove = false;
    Vec3 usingPos;
    Vec3 usingRot;  // Each angle eases on its own, as it reads back: keep them within 0..360, and x below 90.
    Vec3 notUsingPos;
    Vec3 notUsingRot;
    Ref<Object> bladeTrans;
    Ref<Object> initPos;
    Ref<Object> targetPos;
    float animSpeed = 10;
    float touchSenstivity = 1;
    float movementMapping = 0;   // From 0 at `initPos` to 10 at `targetPos`.
    Ref<AudioSource> toolSound;  // May be empty.
    bool perform = false;

private:
    void Update() override;
    void PoseBlade();
    void FollowTrack();
};

}  // namespace tolvo::rescue
