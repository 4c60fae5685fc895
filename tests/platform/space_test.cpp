// The conventions of space and number that the games were tuned against.
#include "platform/base/random.h"
#include "platform/probe.h"
#include "platform/render/camera.h"
#include "platform/services/calendar.h"
#include "platform/services/format.h"

namespace tolvo {
namespace {

using Spaces = WithEngine;

TEST_F(Spaces, EulerAnglesAreLeftHandedAppliedZXYAndReadBackPositive) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    // The rightmost factor acts first: z, then x, then y.
    EXPECT_LT(Angle(Euler(20, 30, 40), Euler(0, 30, 0) * Euler(20, 0, 0) * Euler(0, 0, 40)), 1e-3f);
    // Each angle comes back between 0 and 360: -20 as 340, -30 as 330, and 400 as 40.
    EXPECT_THAT(ToEuler(Euler(-20, -30, 400)), IsNear(Vec3{340, 330, 40}));
    // The same rotation under other angles: a pitch of 180 is read back as half turns about y and
    // z.
    EXPECT_THAT(ToEuler(Euler(180, 0, 0)), IsNear(Vec3{0, 180, 180}));
    // Straight down is the awkward case, as the view is parallel to the usual up direction.
    EXPECT_THAT(LookRotation(-kUp) * kForward, IsNear(-kUp));
}

TEST_F(Spaces, ReparentingKeepsTheWorldPoseAndChildrenKeepTheirOrder) {
    const Node parent = Create({}, "Parent").At({1, 2, 3}).Turned({10, 20, 30}).Scaled(2);
    const Node first = parent.Child("First");
    const Node node = Create({}, "Node").At({4, 5, 6}).Turned({0, 45, 0});
    node->SetParent(parent);
    EXPECT_THAT(node->Position(), IsNear(Vec3{4, 5, 6}));
    EXPECT_THAT(node->EulerAngles(), IsNear(Vec3{0, 45, 0}));
    // Under a parent of scale 2 the local scale has to become a half for the world scale to stay
    // 1.
    EXPECT_THAT(node->WorldScale(), IsNear(kOne));
    EXPECT_EQ(parent->Children(), (std::vector<Ref<Object>>{first, node}));

    const Node collapsed = Create({}, "Collapsed").At(kOne).Scaled(0);
    // A scale of 0 cannot be divided out, yet the node must return to its place and size once the
    // parent is scaled back to 1.
    node->SetParent(collapsed);
    collapsed.Scaled(1);
    EXPECT_THAT(node->Position(), IsNear(Vec3{4, 5, 6}));
    EXPECT_THAT(node->WorldScale(), IsNear(kOne));
}

TEST_F(Spaces, ACameraMapsBetweenTheScreenAndTheWorld) {
    const auto camera = Create({}, "Camera").At({1, 2, 3}).Turned({0, 90, 0}).Add<Camera>();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The camera looks along +x, so this point is 10 straight ahead. It lands in the middle of
        // the screen, and z carries the depth.
        EXPECT_THAT(camera->WorldToScreen({11, 2, 3}), IsNear(Vec3{270, 480, 10}));
        const Vec3 point = camera->WorldToScreen(camera->ScreenPointToRay({400, 700}).At(7));
        // Only x and y are compared, because 7 along a slanted ray is not a depth of 7.
        EXPECT_THAT(Vec3(point.x, point.y, 0), IsNear(Vec3{400, 700, 0}));
        // When looking along +x, the right-hand side is -z, so a smaller z moves the point right.
        EXPECT_GT(camera->WorldToScreen({11, 2, 2}).x, 270);
    }
}

// Turning by small steps for an hour of frames must neither drift from a rotation nor end up elsewhere.
TEST_F(Spaces, ATurnEveryFrameStaysARotation) {
    const Node turner = Create({}, "Turner");
    // Sixty frames a second for 3600 seconds.
    for (int frame = 0; frame < 216000; ++frame) turner->Rotate({0.37f, 1.3f, 0});
    EXPECT_NEAR(glm::length(turner->LocalRotation()), 1, 2e-5f);
    EXPECT_NEAR(Renormalized(Quat{2, 0, 0, 0}).w, 1, 1e-6f);
}

TEST(Arithmetic, InterpolationClampsAndStepsLandExactly) {
    // Tested for equality, since a blend computed at the end could miss 0.7 by a rounding error.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 3), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, -3), 0.1f);
    EXPECT_EQ(MoveTowards(kZero, Vec3{0.1f, 0.2f, 0.3f}, 1), (Vec3{0.1f, 0.2f, 0.3f}));
    // A negative step leads away from the target and is not stopped: -2 towards up ends 2 below.
    EXPECT_EQ(MoveTowards(kZero, kUp, -2), -2.f * kUp);
    // The tie goes to 62, not up to 63.
    EXPECT_EQ(RoundToInt(62.5f), 62);
}

TEST(Arithmetic, RandomRangesAreHalfOpenAndRepeatWithTheSeed) {
    RandomSource a(7);
    RandomSource b(7);
    std::set<int> seen;
    // The insertion yields the element whether it is new or was there already, so every draw of
    // one source is compared with the other's. The upper bound 2 must not turn up.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(*seen.insert(a.Range(-1, 2)).first, b.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Formats, NumbersAndDates) {
    EXPECT_EQ(WithThousands(999) + " " + WithThousands(1000) + " " + WithThousands(-123456), "999 1,000 -123,456");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last of these is all digits but too large for a 32-bit number.
    for (const char* bad : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    // A day of 86400 seconds carries the date over the end of a month.
    EXPECT_EQ(Calendar::Format(Calendar::Parse("2026-01-31T09:00:00").value() + 86400), "2026-02-01T09:00:00");
    // A day that the month lacks and a trailing zone mark are both refused.
    for (const char* bad : {"", "2026-02-30T09:00:00", "2026-01-31T09:00:00Z"})
        EXPECT_FALSE(Calendar::Parse(bad)) << bad;
}

}  // namespace
}  // namespace tolvo
