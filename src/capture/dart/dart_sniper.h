// A sniper whose hits throw darts: a number of ordinary ones that slow the animal, then the last, which puts it to
// sleep and leads on to the treatment. Every hit ticks a task.
#pragma once

#include <vector>

#include "capture/dart/level_mode.h"
#include "capture/sniper.h"
#include "platform/render/sprite.h"

namespace tolvo::capture {

class AnimalController;

class DartSniper : public Sniper {
public:
    // Those in the scene: a sniper of an earlier one no longer counts.
    static std::vector<Ref<DartSniper>> Existing();

    void TakeOn(const AnimalController& animal);
    void Assignment() override;
    void SlowMo(const RayHit& hit);
    void RemoveUIDarts();
    void OnTaskUpdate();
    void OnInstruction() {}
    void EmptyAnimationKey() {}
    static float map(float s, float a1, float a2, float b1, float b2) { return (s - a1) * (b2 - b1) / (a2 - a1) + b1; }

    // Where the rifle stands, which the scene is laid out around.
    static constexpr Vec3 SnipperInitialPosition{40.65f, -6.221f, -164.41f};

    Ref<Object> MainCamera;
    Ref<Object> LastDart;
    Ref<Object> bulletCam;
    std::vector<Ref<Object>> darts;  // Fired from the highest used index down.
    std::vector<Ref<Object>> bulletCams;
    float BulletCamDistance = 0;  // From the animal, where a dart leaves its camera behind.
    Template DummyDart;
    Ref<Object> DummyCamPosition;
    Ref<Object> FadePannel;
    Ref<ui::Text> OnboardingText;
    Sprite hitDartSprt;
    Ref<Object> trapObj;
    Ref<Object> infectedpart;

    // From the animal.
    Ref<Object> targetedAnimal;
    Ref<Object> infectedAnimalBodyArea;
    Ref<Object> HeadParticles;
    int numberOfTranculizer = 0;

protected:
    static constexpr float kTrapTime = 1;

    void Update() override;
    void SetTrap(LevelMode mode);
    bool HasDarts() const { return !lastDartThrown; }
    virtual void PlaceDart(const Ref<Object>& dart, float targetX);

private:
    bool TakesInput() const override { return HasDarts() && IsReady(); }
    virtual bool IsReady() const { return Sniper::TakesInput(); }
    void OnHit(const RayHit& hit) override;
    Ref<Object> DrawDart();
    Ref<Object> StuckDart(const RayHit& hit) const;
    void LeaveBehind(const Ref<Object>& camera) const;

    bool lastDartThrown = false;
};

}  // namespace tolvo::capture
