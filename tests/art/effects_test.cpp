/*
 * Runs a confetti burst and a fire side by side: the burst must still exist after 1.5 seconds and
 * be gone by 4.5, when the fire still holds particles.
 */
#include "art/effects/effects.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace tolvo::art {
namespace {

TEST(Effects, ASpawnedBurstRemovesItselfButAFireBurnsOn) {
    Engine engine;
    const Node confetti = Instantiate(EffectTemplate(Fx::Confetti));
    const Node fire = Instantiate(EffectTemplate(Fx::Fire));
    engine.Run(1.5f);
    EXPECT_TRUE(confetti);
    engine.Run(3);
    EXPECT_FALSE(confetti);
    ASSERT_TRUE(fire);
    EXPECT_FALSE(fire->GetInChildren<ParticleSystem>()->particles.empty());
}

}  // namespace
}  // namespace tolvo::art
