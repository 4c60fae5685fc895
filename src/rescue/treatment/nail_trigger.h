// The wound area. It takes over a tool that is dragged into it and sends it gliding to its place on the wound, and it
// ends the ring and syringe levels. The places are local to the tool's parent, which a scene poses to suit.
#pragma once

#include <string>
#include <vector>

#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class NailTrigger : public Component {
public:
    static constexpr Vec3 kDevicePlace{0.06199975f, -3.079f, -2.163f};
    static constexpr Vec3 kTweezerPlace{0.67f, -0.36f, -4.6f};
    static constexpr Vec3 kTweezerAngles{363, -195, 151};
    static constexpr Vec3 kCutterPlace{1.218f, -0.52f, 0.199f};

    void OnTriggerEnter(Ref<Collider> other) override;

    void ChangeState();
    void ChangeStateBack();
    void Levelcomplete();
    void BreakRing();
    void LC();
    Routine LoadNextScene();
    void ContinuesHaptic() { haptic.Run(); }

    std::string DeviceTag = "Device";  // The pull tool that is not the tweezer.
    Ref<Object> confetti;
    std::vector<Ref<Object>> spike;

    bool attachedFlag = false;   // The cutter is at work.
    bool attachedFlag2 = false;  // The syringe has been taken over.

private:
    void Start() override;
    void Update() override;

    void TakePullTool(Ref<Object> tool, Vec3 place);
    void TakeCutter(Ref<Collider> cutter);
    void TakeSyringe(Ref<Object> tool);
    void RingBreaking();
    void Finish();

    Ref<Collider> oth;
    bool monitorMouseUp = true;
    HapticPulse haptic{HapticTypes::LightImpact};
};

}  // namespace tolvo::rescue
