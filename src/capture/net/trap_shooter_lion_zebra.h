// The first half of the lion-and-zebra chase: net the lion, tagged "Animal", from a moving jeep, and not the zebra.
// Its events slow and release the runners, and the zebra's sniper then takes over in the same scene.
#pragma once

#include "capture/net/trap_shooter.h"
#include "platform/scene/event.h"

namespace tolvo::capture {

class TrapShooterLionZebra : public TrapShooter {
public:
    static inline Event<> stopForwardMovement;       // A net flies at the lion.
    static inline Event<> resumeForwardMovement;     // The lion is down.
    static inline Event<> stopForwardMovementZebra;  // A net flies at the zebra.

    TrapShooterLionZebra();
    void LevelFailed();

    Ref<Object> TranqSniper;
    Ref<Object> zoomCamera;
    Ref<Camera> gunCamera;
    Ref<Object> zebraTrans;

private:
    void OnEnable() override;
    Routine ChangeCameraFov(float duration);
    Ref<Object> Scope() const override { return zoomCamera; }
    void OnCutSceneOver() override { onBoardingObj->Show(); }
    Routine EnableSnipping() override;
    Vec3 ImpulseTowards(Vec3 from, Vec3 point, bool decisive) const override;
    Routine DisableSnipping() override;
    void LevelComplete() override;
    Ref<Object> NetWrongAnimal(const Ref<Object>& net, const RayHit& hit) override;
    Routine LoadLevel();
    Routine LevelFail();
};

}  // namespace tolvo::capture
