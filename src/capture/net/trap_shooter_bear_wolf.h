// The first half of the bear-and-wolves level: net the spot, tagged "Finish", where two wolves threaten a trapped
// bear, and not the bear. The dart sniper then takes over in the same scene.
#pragma once

#include "capture/net/trap_shooter.h"

namespace tolvo::capture {

class TrapShooterBearWolf : public TrapShooter {
public:
    TrapShooterBearWolf();

    Ref<Object> wolfObj;  // Optional: the scope opens on it.
    Ref<Animator> wolf1Anim;
    Ref<Animator> wolf2Anim;
    Ref<Animator> bearAnim;

private:
    void OnCutSceneOver() override;
    void OnScopeUp() override;
    void LevelComplete() override;
    Ref<Object> NetWrongAnimal(const Ref<Object>& net, const RayHit& hit) override;
    Routine LoadLevel();
    Routine LevelFail();
};

}  // namespace tolvo::capture
