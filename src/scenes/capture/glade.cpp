/*
 * Lays out the ground round an animal: paths, ponds, clearings and the plants between it and the
 * player. The work is done in small units with the glade's centre as origin, and the results are
 * magnified at the end. LieOfLand picks a pattern by level, drawn as if the player stood at -z,
 * and LayOutGlade turns and stretches it to suit the real eye and radius. Foreground plants along
 * that same unturned view, and its whole shape is turned afterwards.
 */
#include "scenes/capture/glade.h"

#include "art/props/nature.h"
#include "art/shapes/noise.h"
#include "scenes/capture/views.h"

namespace tolvo::scenes {
namespace {

using namespace art;

// The default plan gives this radius, 12 / 3 = 4, and so leaves the patterns unstretched.
constexpr float kUsualRadius = 4;
constexpr int kClumps = 7;
constexpr float kClumpSpacing = 0.85f;
constexpr float kLaneWidth = 2;

struct Lie {
    std::vector<Patch> trails;
    std::vector<Patch> ponds;
};

// As seen from -z, before the land is magnified.
Lie LieOfLand(int level) {
    const Lie lies[] = {
        {{Corridor({-1.2f, -13}, {0.9f, -6}, 0.6f), Corridor({0.9f, -6}, {0, -0.5f}, 0.6f), Circle({}, 1.5f)},
         {Corridor({-7, 7}, {-1.5f, 8}, 2.4f)}},
        {{Corridor({-14, 1.5f}, {0, -0.2f}, 0.9f), Corridor({0, -0.2f}, {14, 1}, 0.9f)}, {}},
        {{Circle({}, 1.9f)}, {Corridor({-16, 8}, {0, 5.6f}, 1.3f), Corridor({0, 5.6f}, {16, 9}, 1.3f)}},
        {{}, {Corridor({-3, 12}, {6, 13}, 6.5f)}},
        {{Corridor({2.5f, -9}, {0, 0}, 0.7f), Corridor({0, 0}, {-3, 7}, 0.7f), Corridor({-3, 7}, {2, 18}, 0.7f)}, {}},
        {{Corridor({-2, 0.3f}, {2, -0.3f}, 1.2f)}, {Circle({2.4f, 6}, 2.2f), Circle({-3.5f, 9}, 1.6f)}},
        {{Corridor({0, -9}, {0, 0}, 0.6f), Corridor({0, 0}, {6, 9}, 0.7f), Corridor({0, 0}, {-7, 7}, 0.7f)}, {}},
    };
    // The seven patterns come round in turn: level 9 gets the third, as level 2 does. The level
    // must not be negative.
    return lies[level % std::ssize(lies)];
}

Shape Flowers(Color petals) {
    return Flower(petals).Scaled(1.15f).At(0, 0, 0.01f) + Flower(petals).Scaled(0.9f).At(0.2f, 0, -0.12f) +
           Flower(kWhite).Scaled(0.8f).At(-0.17f, 0, -0.1f);
}

// Clumps to left and right in turn, from `from` on towards -z, nearer the middle as the picture narrows.
Shape Foreground(const LevelStage& stage, const Lie& lie, float from) {
    // Seeding by level gives a level the same plants each time it is built.
    Dice dice(stage.level);
    Shape plants;
    for (int i = 0; i < kClumps; ++i) {
        const float side = (i + stage.level) % 2 == 0 ? 1 : -1;
        // With i going from 0 to 6, the distance from the middle shrinks from 1.5 to 0.72 before
        // the dice vary it. The dice are rolled before the test below, so a clump left out does
        // not change the ones after it.
        const Vec2 spot{side * (1.5f - 0.13f * i) * dice.Range(0.75f, 1.1f), -from - kClumpSpacing * i};
        // Only a clump more than 0.2 inside a path is dropped; those at its edge may stay.
        if (DistanceTo(lie.trails, spot) < -0.2f) continue;
        plants += Undergrowth(stage.environment, i + stage.level / 2).At(spot.x, 0, spot.y);
    }
    return plants;
}

}  // namespace

Shape Undergrowth(Environment environment, int kind) {
    const Palette& palette = PaletteOf(environment);
    const bool snow = environment == Environment::Snow;
    const bool dry = environment == Environment::Desert;
    const Shape stones = Rock(palette.rock, kind, Fidelity::Near).Scaled(0.3f) +
                         Rock(palette.rock, kind + 1, Fidelity::Far).Scaled(0.15f).At(0.3f, 0, -0.2f);
    // Kinds 1 and 5 are the same sort of thing, but the rocks are given the whole number and not
    // just the remainder.
    switch (kind % 4) {
        case 0:
            if (snow) return Pine(palette.foliage, true, Fidelity::Near).Scaled(0.13f);
            if (dry) return Cactus(Fidelity::Near).Scaled(0.2f);
            return Fern(palette.foliage).Scaled(0.45f) + Flowers(paint::kYellow).At(0.1f, 0, -0.45f);
        case 1: return stones + (snow ? Shape() : GrassTuft(palette.foliage).At(-0.3f, 0, -0.15f));
        case 2: return snow ? Stump(0.17f, 0.22f, Fidelity::Near) : Flowers(paint::kPink);
        default:
            return Log(0.8f, 0.11f, Fidelity::Near).Turned(0, 25, 0).At(0, 0.1f, 0) +
                   (snow || dry ? Shape() : Mushroom(paint::kRed).Scaled(0.8f).At(0.2f, 0, -0.3f));
    }
}

void LayOutGlade(const LevelStage& stage, const GladePlan& plan) {
    // Turns a place in the world into plan units and drops its height. With the centre at the
    // origin and a magnification of 3, z = -24 becomes -8.
    const auto onPlan = [&](Vec3 place) {
        return Vec2(place.x - plan.center.x, place.z - plan.center.z) / plan.magnification;
    };
    const Vec2 eye = onPlan(plan.eye);
    // This turns +z to run from the eye to the centre, and is no turn at all for an eye at -z. The
    // eye must not stand right above the centre, or there is no direction to look in.
    const Quat view = LookRotation({-eye.x, 0, -eye.y});
    const float radius = plan.radius / plan.magnification;
    const Lie lie = LieOfLand(stage.level);
    // A wider glade has its paths and waters farther out.
    const float spread = radius / kUsualRadius;
    // The patches are taken by value, so `lie` stays as drawn for Foreground below.
    const auto fitted = [&](std::vector<Patch> patches) {
        const auto placed = [&](Vec2 end) {
            const Vec3 point = view * Vec3(end.x, 0, end.y) * spread;
            return Vec2(point.x, point.z);
        };
        for (Patch& patch : patches) patch = {placed(patch.from), placed(patch.to), patch.radius * spread};
        return patches;
    };
    Site site{.center = plan.center,
              .radius = radius,
              .approach = eye * 1.25f,
              .trails = fitted(lie.trails),
              .ponds = fitted(lie.ponds),
              .seed = stage.level};
    for (const Vec3& place : plan.openTo) site.clearings.push_back(Corridor({}, onPlan(place), kLaneWidth));
    Magnify(stage.Landscape(site).root, plan.magnification);

    // The reach is in world units and is divided down to plan units. The extra 0.6 starts the
    // plants nearer the player than the animals come: by default at 4 / 3 + 0.6, about 1.93.
    const Shape plants = Foreground(stage, lie, plan.animalsReach / plan.magnification + 0.6f);
    Prop({}, "Foreground", plants.Turned(view)).At(plan.center).Scaled(plan.magnification);
}

}  // namespace tolvo::scenes
