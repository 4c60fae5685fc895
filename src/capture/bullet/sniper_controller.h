// The sniper of the bullet-camera levels, on the rifle's own object. Its first hit wins, and is flown by a
// `BulletController`; the target does the rest.
#pragma once

#include "capture/sniper.h"

namespace tolvo::capture {

class BulletController;

class SniperController : public Sniper {
public:
    void DartHitTarget() { firstLevelCompleted = true; }

    Ref<Camera> mainCamera;
    Ref<Camera> gunCamera;
    Ref<BulletController> bulletController;

protected:
    virtual Routine Intro(float duration);
    virtual void PlaceScope() { LineUp(ZoomedCamera->Parent()); }
    void OnPress() override { ZoomedCamera->SetLocalPosition(kZero); }
    void OnHit(const RayHit& hit) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine ChangeCameraFov(float duration);
    void SetViewCameras(bool on);

    Ref<Object> RaisedRifle() const override { return object; }
    void OnScopeUp() override;
    void OnFired() override { SnipperPannel->Hide(); }
    void OnScopeDown() override { SetViewCameras(true); }
    void OnReloaded() override { RaiseAgainIfHeld(); }

    Vec3 SnipperInitialPosition;
};

}  // namespace tolvo::capture
