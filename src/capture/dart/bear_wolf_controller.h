// The dart sniper of the bear-and-wolves level. It sets the bear's trap and plays the opening, then lies dormant
// until the net gun has dealt with the wolves and starts it.
#pragma once

#include "capture/dart/dart_sniper.h"

namespace tolvo::capture {

class BearWolfController : public DartSniper {
public:
    static inline Ref<BearWolfController> instance;

    void StartBearWolfController();

    Ref<Object> bearPoint;
    bool startTranquilizer = false;

private:
    void OnEnable() override;
    Routine ChangeCameraFov1(float duration);
    Routine ChangeCameraFov();

    bool IsReady() const override { return startTranquilizer; }
    void OnScopeUp() override;
    void OnScopeDown() override;
    void OnReloaded() override;
};

}  // namespace tolvo::capture
