// Things that hang from, walk to or reach for other things.
#include <gtest/gtest.h>

#include "platform/animation/body_ik.h"
#include "platform/animation/spline_follower.h"
#include "platform/engine.h"
#include "platform/physics/cloth.h"
#include "platform/physics/navigation.h"
#include "platform/physics/rope.h"
#include "platform/scene/node.h"

namespace tolvo {
namespace {

// Appends a level rectangle to the mesh; the area's y becomes z. Indices are offset by the
// vertices already there, so several floors can share one mesh.
void AddFloor(Mesh& mesh, Rect area, float height = 0) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)}) {
        mesh.vertices.push_back({{corner.x, height, corner.y}});
    }
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

TEST(Rope, SagsBetweenItsPinsFollowsThemAndDropsWhenLetGo) {
    Engine engine;
    const Node hand = Create({}, "hand").At({4, 5, 0});
    const Node node = Create({}, "rope");
    const auto rope = node.Add<Rope>(Vec3(0, 5, 0), Vec3(4, 5, 0));
    // Given no node, this pin holds its end where it is; the one on end 1 follows the hand.
    node.Add<RopePin>(0);
    const auto pin = node.Add<RopePin>(1, hand);
    engine.Run(3);
    EXPECT_NEAR(rope->Points()[8].y, 4.2f, 0.2f);
    hand.At({2, 6, 1});
    engine.Step();
    // Exact, because a pinned end must reach its node within the same step, not drift after it.
    EXPECT_EQ(rope->Points().back(), hand->Position());
    pin->SetEnabled(false);
    engine.Run(6);
    EXPECT_EQ(rope->Points().front(), Vec3(0, 5, 0));
    // The freed end hangs about 4.4 below the other pin, as the rope is somewhat longer than the 4
    // units it was strung across.
    EXPECT_LT(Distance(rope->Points().back(), Vec3(0, 0.6f, 0)), 0.3f);
}

TEST(Cloth, HangsFromItsCornersAndLiesOverACapsule) {
    for (const bool obstacle : {false, true}) {
        Engine engine;
        const Node node = Create({}, "net");
        const auto cloth = node.Add<Cloth>();
        // Larger than the 2 units between the corners, which leaves the cloth slack to sag.
        cloth->size = 3;
        cloth->corners = {node.Child("a").At({-1, 0, -1}), node.Child("b").At({1, 0, -1}),
                          node.Child("c").At({1, 0, 1}), node.Child("d").At({-1, 0, 1})};
        if (obstacle)
            cloth->capsuleColliders = {
                Create({}, "back").At({0, -0.7f, 0}).Add<CapsuleCollider>(-kRight, kRight, 0.6f)};
        engine.Run(3);
        // Corners are given going round the edge, while the last point belongs to the third
        // corner.
        EXPECT_EQ(cloth->Points().back(), Vec3(1, 0, 1));
        const float middle = cloth->Points()[60].y;
        // The capsule's top is at -0.7 + 0.6 = -0.1, so the cloth rests near there instead of
        // sinking below -0.9.
        EXPECT_TRUE(obstacle ? middle > -0.15f : middle < -0.9f) << middle;
    }
}

TEST(NavAgent, WalksRoundAnObstacleAndCanBeStopped) {
    Engine engine;
    Mesh yard;
    AddFloor(yard, {{-10, -10}, {10, 10}}, 3);
    // A strip one unit higher than the yard blocks the straight way and leaves a gap beyond z = 5.
    AddFloor(yard, {{-1, -10}, {1, 5}}, 4);
    Create({}, "yard").Add<NavArea>(Share(yard));
    const Node walker = Create({}, "walker").At({-6, 3, 0});
    const auto agent = walker.Add<NavAgent>();
    agent->SetDestination({6, 3, 0});
    // The straight line is 12 long, the way round the strip's end about 7.1 + 2 + 7.1 = 16.2. The
    // path must be known before the first step.
    EXPECT_GT(agent->RemainingDistance(), 15);
    while (walker->Position().x < 0) engine.Step();
    EXPECT_GT(walker->Position().z, 5);

    agent->isStopped = true;
    const Vec3 halt = walker->Position();
    engine.Run(1);
    EXPECT_EQ(walker->Position(), halt);
    // Stopping keeps the destination, so clearing the flag is enough to go on.
    agent->isStopped = false;
    engine.Run(5);
    EXPECT_LT(Distance(walker->Position(), Vec3(6, 3, 0)), 0.05f);
}

TEST(NavAgent, GoesStraightWhereThereIsNoArea) {
    Engine engine;
    const Node walker = Create({}, "walker");
    const auto agent = walker.Add<NavAgent>();
    agent->stoppingDistance = 1;
    agent->SetDestination({-5, 2, 0});
    engine.Run(4);
    // It stops 1 short of x = -5 and keeps its own height, ignoring the destination's y of 2.
    EXPECT_LT(Distance(walker->Position(), Vec3(-4, 0, 0)), 0.01f);
    EXPECT_LT(Angle(walker->Forward(), -kRight), 1);
}

TEST(SplineFollower, MovesEvenlyLoopsAndPauses) {
    Engine engine;
    const Node runner = Create({}, "runner");
    const auto follower =
        runner.Add<SplineFollower>(Spline({kZero, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, false, true), 2.f);
    // 11 seconds at speed 2 is 22 units. One lap of the square is 16, and the remaining 6 are one
    // side and half the next.
    engine.Run(11);
    EXPECT_LT(Distance(runner->Position(), Vec3(4, 0, 2)), 0.1f);
    EXPECT_LT(Angle(runner->Forward(), kForward), 1);
    follower->follow = false;
    engine.Run(1);
    EXPECT_LT(Distance(runner->Position(), Vec3(4, 0, 2)), 0.1f);
}

TEST(BodyIK, BendsAnArmByItsWeightWithoutStretchingOrBuildingUp) {
    Engine engine;
    const Node figure = Create({}, "figure");
    const Node elbow = figure.Child("shoulder").At({0, 2, 0}).Child("elbow").At(-kUp);
    const Node hand = elbow.Child("hand").At(-kUp);
    const auto solver = figure.Add<BodyIK>();
    solver->rightHand = {hand, Create({}, "mark").At({0, 1, 1})};
    // The hand rests at the origin and the mark is at (0, 1, 1), so each weight w should give (0,
    // w, w). Going down to 0 shows that each solve starts from the rest pose, not from the last
    // result.
    for (const float weight : {1.f, 0.5f, 0.f}) {
        solver->rightHand.positionWeight = weight;
        engine.Run(0.2f);
        EXPECT_LT(Distance(hand->Position(), Vec3(0, weight, weight)), 0.01f) << weight;
        // The bone's offset is unchanged, so the arm bends by rotation alone.
        EXPECT_EQ(hand->LocalPosition(), -kUp);
    }
}

}  // namespace
}  // namespace tolvo
