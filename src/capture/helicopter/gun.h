// The helicopter's dart gun. Holding the pointer zooms in, and every release fires at the point under the crosshair.
#pragma once

#include "capture/helicopter/game_manager.h"
#include "platform/scene/node.h"

namespace tolvo::HeliShooting {

class Gun : public Component {
public:
    static inline Ref<Gun> Instance;
    static constexpr float kIdleView = 50;

    void OnGameStateChanged(GameState state);
    void CheckGunAestheticObject();

    Ref<Object> gunAestheticObject;
    Ref<Object> bulletSpawnPoint;
    Template bulletPrefab;

private:
    void OnCreate() override { Supersede(Instance, this); }
    void OnEnable() override { GameManager::GameStateChanged.Add(this, &Gun::OnGameStateChanged); }
    void OnDisable() override { GameManager::GameStateChanged.Remove(this); }
    void Update() override;
    void Fire();
};

// Keeps the gun pointed at whatever is under the crosshair.
class LookAtMouse : public Component {
public:
    Ref<Object> gun;
    Ref<Object> crosshair;

private:
    void FixedUpdate() override;
};

}  // namespace tolvo::HeliShooting
