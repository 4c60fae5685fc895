// The net trap: a predator, tagged "Animal", stalks its prey, tagged "Extra". Net the one and the other runs free;
// the level ends in its own scene.
#pragma once

#include "capture/net/trap_shooter.h"

namespace tolvo::shell {
class LevelThree;
class NightVisionImageEffect;
}  // namespace tolvo::shell

namespace tolvo::capture {

class TrapShooterLevelManager : public TrapShooter {
public:
    TrapShooterLevelManager();
    void Restart();

    Ref<Object> confeteeObj;
    Ref<Object> animObj;  // Optional: shown when the prey is netted.
    Ref<Animator> rabbitAnim;
    Ref<shell::NightVisionImageEffect> nightVision2;
    Ref<shell::LevelThree> levelThree;

private:
    void OnCutSceneOver() override;
    void OnScopeUp() override;
    void OnShot() override;
    void LevelComplete() override;
    Ref<Object> NetWrongAnimal(const Ref<Object>& net, const RayHit& hit) override;
    Routine LoadLevel();
    Routine LevelFail();
};

}  // namespace tolvo::capture
