/*
 * Builds small scenes of colliders and bodies, runs the engine for a stretch of simulated time,
 * and checks both where things end up and what they heard on the way. Small helpers make the
 * triggers, boxes and floor, and a listening component turns callbacks into text, so that a test
 * can compare their exact order. How an object is moved matters: by forces, by a tween or by
 * setting its pose at once. An engine has to exist before any object is made, so it is a fixture
 * member or the first local.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/scene/node.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters, exits and bumps share one list, so their order relative to each other can be tested.
// Stays and partings are only counted.
class Listener : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override { heard.push_back("enter " + other->object->name); }
    void OnTriggerExit(Ref<Collider> other) override { heard.push_back("exit " + other->object->name); }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnCollisionExit(const Collision&) override { ++partings; }
    void OnCollisionEnter(const Collision& other) override {
        heard.push_back("bump " + other.object->name);
        // Each new collision replaces the last, so this describes the most recent bump only.
        bump = other;
    }

    std::vector<std::string> heard;
    int stays = 0;
    int partings = 0;
    Collision bump;
};

// Adds no body. Two of these that overlap stay silent until one of them, or a parent, is given a
// body.
Node Trigger(std::string name, Vec3 position, Vec3 size = kOne, Place place = {}) {
    const Node node = Create(place, std::move(name)).At(position);
    AsTrigger(node.Add<BoxCollider>(size));
    return node;
}

// Without a body this is a fixed obstacle; a test adds one to make it fall or hang.
Node Solid(std::string name, Vec3 position, Vec3 size = kOne) {
    const Node node = Create({}, std::move(name)).At(position);
    node.Add<BoxCollider>(size);
    return node;
}

Node Floor() {
    Mesh mesh;
    // Corners at 1 from the centre, scaled by 50, cover -50 to 50 in x and z at height 0. The two
    // triangles share the diagonal from corner 0 to 2, and both are wound to face up: the first
    // edges give (0, 0, 2) x (2, 0, 2) = (0, 4, 0).
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        mesh.vertices.push_back({corner});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    const Node floor = Create({}, "floor").Scaled(50);
    floor.Add<MeshCollider>(Share(mesh));
    return floor;
}

struct PhysicsTest : testing::Test {
    // Errors inside callbacks are logged and do not stop the engine, so without this check a test
    // could pass in spite of them.
    void TearDown() override { EXPECT_THAT(Failures(), IsEmpty()); }
    Engine engine;
};

TEST_F(PhysicsTest, TriggersFireBetweenKinematicBodiesAndReachTheBodyOfAChildCollider) {
    const Node arm = Create({}, "arm");
    AddKinematicBody(arm);
    const Node blade = Trigger("blade", {2, 0, 0}, kOne, arm);
    // The offset puts this box at x 0.6 to 1.6, where it overlaps the blade at 1.5 to 2.5. Both
    // belong to the arm's body, so they must not hear each other.
    Trigger("sibling", {2, 0, 0}, kOne, arm)->Get<Collider>()->center = {-0.9f, 0, 0};
    const Node rope = Trigger("rope", {0, 0, 2.8f});
    AddKinematicBody(rope);
    const auto onArm = arm.Add<Listener>(), onBlade = blade.Add<Listener>(), onRope = rope.Add<Listener>();
    engine.Run(0.1f);
    // The turn carries the blade from (2, 0, 0) to (0, 0, 2). It then spans z 1.5 to 2.5 and
    // reaches the rope, which begins at 2.3; the sibling ends at 1.6 and does not.
    arm.Turned({0, -90, 0});
    engine.Run(0.1f);
    arm.Turned(kZero);
    engine.Run(0.1f);
    // The arm has no collider of its own and hears through its body what the blade hears. The rope
    // is told the name of the collider, not that of the body.
    EXPECT_THAT(onArm->heard, ElementsAre("enter rope", "exit rope"));
    EXPECT_THAT(onBlade->heard, ElementsAre("enter rope", "exit rope"));
    EXPECT_THAT(onRope->heard, ElementsAre("enter blade", "exit blade"));
    EXPECT_GT(onRope->stays, 2);
}

TEST_F(PhysicsTest, ContactsNeedABodyAndEndInSilenceWhenItIsRemoved) {
    const Node tool = Trigger("tool", kZero);
    const auto wound = Trigger("wound", kZero).Add<Listener>();
    engine.Run(0.1f);
    // The two boxes coincide, but neither has a body, so there is nothing to hear.
    EXPECT_THAT(wound->heard, IsEmpty());
    AddKinematicBody(tool);
    engine.Run(0.1f);
    // Hiding ends the contact without an exit, and showing begins it anew. That gives the second
    // "enter tool"; removing the body below adds no exit either.
    tool->Hide();
    tool->Show();
    engine.Run(0.1f);
    tool->Get<Body>()->Destroy();
    engine.Run(0.1f);
    EXPECT_THAT(wound->heard, ElementsAre("enter tool", "enter tool"));
}

TEST_F(PhysicsTest, AFastDartPassesThinTriggersInTheOrderOfItsFlight) {
    // Created in the reverse of the order of flight, so that the order of creation cannot pass for
    // the right answer.
    Trigger("far", {0, 0, 11.2f}, {1, 1, 0.02f});
    Trigger("near", {0, 0, 10.6f}, {1, 1, 0.02f});
    const Node dart = Trigger("dart", kZero, Vec3(0.1f));
    const auto body = dart.Add<Body>();
    body->useGravity = false;
    body->mass = 2;
    // An impulse of 240 on a mass of 2 gives 120 units a second, or 2 in each frame at sixty a
    // second. Both triggers are 0.02 thick and lie between z 10 and 12, so a check of end
    // positions alone would miss them.
    body->AddForce(kForward * 240.f, ForceMode::Impulse);
    const auto listener = dart.Add<Listener>();
    engine.Run(0.5f);
    // Half a second at 120 is 60; the tolerance leaves room for about one frame of travel.
    EXPECT_NEAR(dart->Position().z, 60, 2.1f);
    EXPECT_THAT(listener->heard, ElementsAre("enter near", "enter far", "exit far", "exit near"));
}

// A block of overlapping triggers, each on its own body, with one that spans them all: enough of them to be paired
// through cells. Each hears every neighbour that it overlaps, once, and keeps hearing them while nothing moves.
TEST_F(PhysicsTest, ABlockOfTriggersHearsEachNeighbourOnceAndKeepsHearingIt) {
    constexpr int kSide = 5, kLayers = 4;
    // Counts the places from one before to one after that exist along an axis, itself included: 2
    // at an end, 3 inside. A corner has 2 * 2 * 2 = 8, and the block counted for itself stands in
    // for the cover, so the product is the number of enters.
    const auto neighbours = [](int at, int count) { return std::min(at + 1, count - 1) - std::max(at - 1, 0) + 1; };
    // Spans -4 to 8 in x and z and -4.5 to 7.5 in y, so that it holds the whole block.
    const Node cover = Trigger("cover", {2, 1.5f, 2}, Vec3(12));
    AddKinematicBody(cover);
    std::vector<std::pair<Ref<Listener>, int>> expected;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kLayers; ++y) {
            for (int z = 0; z < kSide; ++z) {
                // Boxes 1.2 wide at a spacing of 1 overlap the next by 0.2, diagonally too, but
                // leave a gap of 0.8 to the one after.
                const Node block = Trigger(fmt::format("{}{}{}", x, y, z), Vec3(x, y, z), Vec3(1.2f));
                AddKinematicBody(block);
                expected.emplace_back(block.Add<Listener>(),
                                      neighbours(x, kSide) * neighbours(y, kLayers) * neighbours(z, kSide));
            }
        }
    }
    engine.Run(0.2f);
    for (const auto& [listener, count] : expected) {
        ASSERT_EQ(std::ssize(listener->heard), count) << listener->object->name;  // Its neighbours and the cover.
        EXPECT_GT(listener->stays, 2 * count);
    }

    const auto& [corner, corners] = expected.front();
    // Clear of the cover as well, which begins at -4, so all 8 contacts must end.
    corner->object->SetPosition({-10, 0, -10});
    engine.Run(0.1f);
    EXPECT_EQ(std::ranges::count_if(corner->heard, [](const std::string& line) { return line.starts_with("exit"); }),
              corners);
    // The innermost loop runs over z, so the second entry is "001", a neighbour of the corner that
    // left.
    EXPECT_EQ(std::get<0>(expected[1])->heard.back(), "exit 000");
}

TEST_F(PhysicsTest, ASwingIsSweptButAJumpIsNot) {
    const Node hammer = Create({}, "hammer");
    AddKinematicBody(hammer);
    Trigger("head", {2, 0, 0}, Vec3(0.05f), hammer);
    const auto nail = Trigger("nail", Euler(0, 0, 52) * Vec3(2, 0, 0), Vec3(0.05f)).Add<Listener>();
    engine.Run(0.1f);
    // An even spin of 90 degrees in 0.1 seconds takes six frames of 15 degrees. The nail at 52
    // lies between 45 and 60, about 0.25 from the head at either, so only a sweep along the arc
    // finds it.
    tween::Spin(hammer, {0, 0, 90}, 0.1f);
    engine.Run(1);
    EXPECT_THAT(nail->heard, ElementsAre("enter head", "exit head"));

    Trigger("bystander", {0, 10, 0});
    const auto listener = hammer.Add<Listener>();
    // After the spin the head is at (0, 2, 0) from the hammer. The jump takes it from y 2 to 22,
    // straight across the bystander at 10, and must not count as a pass.
    hammer.At({0, 20, 0});
    engine.Run(0.1f);
    EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(PhysicsTest, RaysHonourMasksHitTriggersAndSeeTheLatestPose) {
    Floor();
    const Node ball = Create({}, "ball").At({0, 5, 0}).Scaled(2).OnLayer(9);
    AsTrigger(ball.Add<SphereCollider>(0.5f));
    // Turned by 90 degrees the capsule lies along x. Its top is at 3.25, and with the round ends
    // it reaches from -1.25 to 1.25.
    Create({}, "bar").At({0, 3, 0}).Turned({0, 0, 90}).Add<CapsuleCollider>(-kUp, kUp, 0.25f);
    const auto nameAt = [](float x, float y, LayerMask mask = kAllLayers) {
        const auto hit = Physics::Raycast({{x, y, 0}, -kUp}, Physics::kFar, mask);
        // The small addition keeps 3.25 off a rounding tie, so it prints as 3.3, while 6 and 0
        // still print as 6.0 and 0.0. The absolute value prevents a "-0.0".
        return hit ? fmt::format("{} {:.1f}", hit->object->name, std::abs(hit->point.y) + 0.01f) : "";
    };
    EXPECT_EQ(nameAt(0, 500), "ball 6.0");
    EXPECT_EQ(nameAt(0, 500, ~LayerBit(9)), "bar 3.3");
    EXPECT_EQ(nameAt(0, 5.2f), "bar 3.3") << "starts inside the ball";
    EXPECT_EQ(nameAt(1.4f, 500), "floor 0.0");
    EXPECT_EQ(nameAt(60, 500), "");
    // No frame runs between the move and the next ray, so a query must take up changed poses by
    // itself.
    ball.At({1.4f, 5, 0});
    EXPECT_EQ(nameAt(1.4f, 500), "ball 6.0");
    // The top of the ball is at 6, which is 4 below the origin and just beyond the range of 3.9.
    EXPECT_FALSE(Physics::Raycast({{1.4f, 10, 0}, -kUp}, 3.9f));
    // The bar's axis is 0.5 away, within 0.25 + 0.3 = 0.55; the moved ball and the floor are out
    // of reach.
    EXPECT_EQ(Physics::OverlapSphere({-1, 3.5f, 0}, 0.3f).size(), 1u);
}

TEST_F(PhysicsTest, PointQueryPicksTheNearestRectangle) {
    Create({}, "back").At({0, 0, 1}).Add<Collider2D>(Vec2(4, 4));
    Create({}, "front").At({1, 0, 0}).Scaled(0.5f).Add<Collider2D>();
    // Both rectangles hold this point, and the one with the smaller z is chosen. At 1.3 the point
    // has left the front one, and 2.1 is past the back one's edge at 2.
    EXPECT_EQ(Physics::OverlapPoint({1.2f, 0})->object->name, "front");
    EXPECT_EQ(Physics::OverlapPoint({1.3f, 0})->object->name, "back");
    EXPECT_FALSE(Physics::OverlapPoint({2.1f, 0}));
}

TEST_F(PhysicsTest, ABodyFallsOntoTheGroundAndBothHearOfIt) {
    const auto floor = Floor().Add<Listener>();
    const Node crate = Solid("crate", {3, 2, 0});
    crate.Add<Body>();
    const auto listener = crate.Add<Listener>();
    engine.Run(2);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.05f);
    // Contains, and not an exact list, because the crate may bump more than once while it settles.
    EXPECT_THAT(floor->heard, testing::Contains("bump crate"));
    EXPECT_THAT(listener->heard, testing::Contains("bump floor"));
    // Each side gets the normal that points towards itself: up for the crate, down for the floor.
    EXPECT_GT(listener->bump.normal.y, 0.9f);
    EXPECT_LT(floor->bump.normal.y, -0.9f);
}

TEST_F(PhysicsTest, ForksMovedByTheirTransformLiftAndCarryACar) {
    Floor();
    const Node car = Create({}, "car");
    car.Add<Body>()->mass = 900;
    car.Child("shell").At({0, 0.9f, 0}).Add<BoxCollider>(Vec3(4, 1, 2));
    for (const float x : {-1.6f, 1.6f}) car.Child("axle").At({x, 0.2f, 0}).Add<BoxCollider>(Vec3(0.4f, 0.4f, 2));
    // The tops of the forks start at 0.19, under the shell whose underside is at 0.4, and they fit
    // between the axles.
    const Node forks = Create({}, "forks").At({0, 0.15f, 0});
    AddKinematicBody(forks);
    for (const float x : {-0.8f, 0.8f}) forks.Add<BoxCollider>(Vec3(0.2f, 0.08f, 3), Vec3(x, 0, 0));
    tween::MoveTo(forks, {0, 2.15f, 0}, 2);
    // The delay lets the lift, which takes 2 seconds, finish before the forks move forward at 2.5.
    // They arrive at 6.5, inside the run of 7.
    tween::MoveTo(forks, {0, 2.15f, 6}, 4).Delayed(2.5f).Eased(Ease::InOutSine);
    engine.Run(7);
    // Raised to 2.15, the forks have their tops at 2.19. The shell's underside is 0.4 above the
    // car's origin, which leaves the car at 1.79.
    EXPECT_LT(Distance(car->Position(), Vec3(0, 1.79f, 6)), 0.1f);
    EXPECT_LT(Angle(car->Rotation(), kNoRotation), 2);

    const auto listener = car->FindChild("shell")->Add<Listener>();
    // From here the shell is carried by the forks' body instead of its own, and that change must
    // not be reported as a parting.
    car->Get<Body>()->Destroy();
    car->SetParent(forks);
    engine.Run(0.1f);
    EXPECT_EQ(listener->partings, 0) << "a load that is fastened to the forks has not left them";
}

TEST_F(PhysicsTest, AHookHangsFromAMovingHingeUntilThatIsRemoved) {
    const Node trolley = Create({}, "trolley").At({0, 10, 0});
    const Node hook = Solid("hook", {0, 8, 0});
    // The drag damps the swing, so that the hook is at rest under the trolley when it is measured.
    hook.Add<Body>()->drag = 2;
    const auto hinge = hook.Add<Hinge>();
    hinge->connectedBody = AddKinematicBody(trolley);
    // Two above the hook at 8 is 10, the height of the trolley, so the hinge starts without
    // strain.
    hinge->anchor = {0, 2, 0};
    tween::MoveTo(trolley, {0, 10, 3}, 1);
    engine.Run(0.4f);
    EXPECT_LT(hook->Position().z, trolley->Position().z - 0.2f) << "it trails";
    engine.Run(6);
    EXPECT_LT(Distance(hook->Position(), Vec3(0, 8, 3)), 0.1f);
    hinge->Destroy();
    engine.Run(1);
    EXPECT_LT(hook->Position().y, 6);
}

// Uses no fixture, because each of the two runs needs an engine of its own.
TEST(Physics, ATumbleRepeatsExactly) {
    const auto tumble = [] {
        Engine engine;
        const auto floor = Floor().Add<Listener>();
        std::vector<Node> crates;
        for (int i = 0; i < 6; ++i) {
            crates.push_back(
                Solid(std::to_string(i), Vec3(0.3f, 1.3f, 0.1f) * static_cast<float>(i + 1)).Turned({i * 20, 0, 10}));
            crates.back().Add<Body>();
        }
        engine.Run(3);
        // The pair copies the list and the position while the engine still lives; it ends with
        // this call.
        return std::pair(floor->heard, crates.back()->Position());
    };
    // Compared without tolerance: the bumps must come in the same order and the last position must
    // match to the bit.
    EXPECT_EQ(tumble(), tumble());
}

}  // namespace
}  // namespace tolvo
