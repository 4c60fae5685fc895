/*
 * Picks a random bend when the component starts, tweens the object along the three points, and on
 * completion replaces it with an effect.
 */
#include "turns/effect_milk_and_muffin.h"

#include "platform/base/random.h"
#include "platform/tween/tween.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {
namespace {

constexpr Vec3 kCounter{0, 3, 0};
constexpr float kSwing = 2.4f;
constexpr float kFlightTime = 1;

}  // namespace

void EffectMilkAndMuffin::Start() {
    const Vec3 middle{Random().Range(-kSwing, kSwing), Random().Range(0.f, kCounter.y), 0};
    tween::MoveAlong(object, {kZero, middle, kCounter}, kFlightTime).OnComplete(this, &EffectMilkAndMuffin::CreateEff);
}

void EffectMilkAndMuffin::CreateEff() {
    // Relies on Destroy being deferred: the next line still reads the object's position.
    object->Destroy();
    Effects().Spawn(effect_vo, object->Position());
}

}  // namespace tolvo::match3
