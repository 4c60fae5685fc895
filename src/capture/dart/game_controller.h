// The dart sniper of the ordinary dart levels. It sets the level's trap and scenery, opens on the animal in close-up
// and zooms out. On every fifth level it shoots from a watch tower.
#pragma once

#include "capture/dart/dart_sniper.h"

namespace tolvo::shell {
class ElevatorController;
}

namespace tolvo::capture {

class GameController : public DartSniper {
public:
    static inline Ref<GameController> instance;

    // From a tower a dart starts this far to the left of its target, turned thus.
    static constexpr float kTowerDartOffset = 40;
    static constexpr Vec3 kTowerDartAngles{90, 40, 0};

    void EnableSnipping() override;
    void DisableZoomCamera() override;

    Ref<Object> rabbitAddEle;
    Ref<Object> pandaAddEle;
    Ref<Object> tigerL1AdditionalElements;
    Ref<Object> tigerL155AdditionalElements;
    Ref<Object> elephantAdditionalElements;
    Ref<Object> instuctions;
    Ref<shell::ElevatorController> elevatorController;

private:
    void OnEnable() override;
    void Update() override;
    Routine ChangeCameraFov(float duration);
    // Returns how long the level takes to settle.
    float SetUpLevel();

    void OnPress() override { instuctions->Hide(); }
    void OnScopeUp() override;
    void PlaceDart(const Ref<Object>& dart, float targetX) override;
    void OnScopeDown() override { SnipperPannel->Hide(); }
    void OnReloaded() override { zoomFlag = false; }

    bool zoomFlag = false;
};

}  // namespace tolvo::capture
