/*
 * Checks the ground's shape, its planting and its snow. The Terrain tests query heights and plants
 * directly and need no engine; the Landscape tests create an Engine first and step it before they
 * cast rays or read particles. One site with a clearing, an approach, a trail and a pond serves
 * both groups.
 */
#include "art/landscape/landscape.h"

#include <gtest/gtest.h>

#include "art/landscape/flora.h"
#include "art/shapes/noise.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace tolvo::art {
namespace {

const Site kRange{.center = {42, -11, -127},
                  .approach = {-2, -45},
                  .clearings = {Circle({30, 20}, 6)},
                  .trails = {Corridor({-25, 4}, {0, 4}, 2)},
                  .ponds = {Circle({14, -6}, 5)}};

float DropTo(float x, float z) {
    const auto hit = Physics::Raycast({{x, 100, z}, -kUp});
    // A miss gives NAN, which fails ASSERT_NEAR, so a gap in the collider cannot pass for a
    // height.
    return hit ? hit->point.y : NAN;
}

TEST(Terrain, ClearingsAreLevelAndPondsHoldWater) {
    const Terrain terrain(kRange);
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const Vec2 out{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        EXPECT_EQ(terrain.HeightAt(Vec2(30, 20) + out * 6.f), 0);
        EXPECT_EQ(terrain.HeightAt(kRange.approach + out * 4.f), 0);
        // The pond's radius is 5, so the ground must lie below the water level at 4.6 and above it
        // at 5.6.
        EXPECT_LT(terrain.HeightAt(Vec2(14, -6) + out * 4.6f), -kWaterDrop);
        EXPECT_GT(terrain.HeightAt(Vec2(14, -6) + out * 5.6f), -kWaterDrop);
    }
    EXPECT_GT(terrain.HeightAt({0, 120}), 1);
}

TEST(Terrain, NothingTallGrowsInAClearingAndNothingOnATrailOrInWater) {
    const Terrain terrain(kRange);
    for (const Environment environment : kEnvironments) {
        const std::vector<Plant> plants = Scatter(FloraOf(environment), terrain);
        EXPECT_GT(plants.size(), 200u);
        for (const Plant& plant : plants) {
            const Vec2 point{plant.position.x, plant.position.z};
            // Distances are signed and negative inside a zone, so a plant exactly on an edge still
            // passes.
            ASSERT_GE(std::min(DistanceTo(kRange.trails, point), DistanceTo(kRange.ponds, point)), 0);
            const bool tall = plant.kind->bounds.max.y * plant.scale > 0.5f;
            ASSERT_FALSE(tall && terrain.Clearance(point) < 0) << NameOf(environment);
        }
    }
}

TEST(Landscape, TheColliderLiesWhereTheHeightQuerySays) {
    Engine engine;
    const Land land = Landscape({}, Environment::Green, kRange);
    engine.Step();
    Dice dice(1);
    for (int i = 0; i < 50; ++i) {
        // The land is queried in world coordinates, so the centre is added here; the Terrain
        // queries above use the site's own.
        const float x = kRange.center.x + dice.Range(-90, 90), z = kRange.center.z + dice.Range(-90, 90);
        ASSERT_NEAR(DropTo(x, z), land.HeightAt(x, z), 0.05f);
    }
}

TEST(Landscape, StripBlocksJoinWithoutAStep) {
    Engine engine;
    const StripPlan plan{.start = {0, 3, 0}};
    EndlessStrip({}, Environment::Desert, plan);
    engine.Step();
    const float seam = plan.blockLength / 2;
    for (float z = -80; z < 120; z += 7) ASSERT_NEAR(DropTo(seam - 0.01f, z), DropTo(seam + 0.01f, z), 0.03f);
    EXPECT_NEAR(DropTo(100, plan.halfWidth), 3, 0.05f);
}

TEST(Landscape, SnowFallsInFrontOfTheCameraRightAfterACut) {
    Engine engine;
    const Land land = Landscape({}, Environment::Snow);
    const Node eye = Create({}, "Camera");
    eye.Add<Camera>();
    engine.Run(0.5f);
    eye.At({200, 5, 0});
    engine.Step();
    const std::vector<Particle>& flakes = land.root->GetInChildren<ParticleSystem>()->particles;
    // Without this an empty list would pass the loop below. Flakes left around the camera's old
    // place would be some 200 units away and fail the distance check.
    ASSERT_GT(flakes.size(), 100u);
    for (const Particle& flake : flakes) {
        ASSERT_GT(flake.position.z, 0);
        ASSERT_LT(Distance(flake.position, eye->Position()), 20);
    }
}

}  // namespace
}  // namespace tolvo::art
