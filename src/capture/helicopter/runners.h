// The two animals under the helicopter, each on its own path: the `Chaser`, which is to be darted, and the `Escaper`,
// which must not be. Both freeze while a dart flies; the one that is left standing at the end runs on.
#pragma once

#include <vector>

#include "capture/helicopter/game_manager.h"
#include "platform/scene/node.h"

namespace tolvo {
class Animator;
class SplineFollower;
}  // namespace tolvo

namespace tolvo::HeliShooting {

class Bullet;

class Runner : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

    Template absorbedBullet;  // Modelled at ten times its size.
    Ref<Animator> animator;

protected:
    explicit Runner(GameState ending) : runsOnIn(ending) {}
    virtual void OnHit(Ref<Bullet> bullet) = 0;

    std::vector<Ref<Object>> absorbedBulletsList;

private:
    void Start() override;
    void Update() override;

    GameState runsOnIn;
    Ref<SplineFollower> splineFollower;
};

class Chaser : public Runner {
public:
    static inline Ref<Chaser> Instance;
    Chaser() : Runner(GameState::GameOver) {}

    int hitsToKill = 3;
    int hitCount = 0;

private:
    void OnCreate() override { Supersede(Instance, this); }
    void OnHit(Ref<Bullet> bullet) override;
    Routine AfterHit(Ref<Object> bullet);
};

class Escaper : public Runner {
public:
    static inline Ref<Escaper> Instance;
    Escaper() : Runner(GameState::Level_Win) {}

private:
    void OnCreate() override { Supersede(Instance, this); }
    void OnHit(Ref<Bullet> bullet) override;
};

}  // namespace tolvo::HeliShooting
