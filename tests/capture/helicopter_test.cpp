#include "art/creatures/creature.h"
#include "capture/capture_fixture.h"
#include "capture/helicopter/bullet.h"
#include "capture/helicopter/crosshair.h"
#include "capture/helicopter/gun.h"
#include "capture/helicopter/runners.h"
#include "platform/animation/animator.h"
#include "platform/animation/spline_follower.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace tolvo::HeliShooting {
namespace {

using capture::Hunt;
using capture::kOnTime;
using capture::kThumbRest;

bool IsArmed() {
    return GameManager::IsIn(GameState::Aim_Idle);
}

std::string UnderCrosshair() {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Crosshair::Instance->object->Position()));
    return hit ? hit->object->name : "Sky";
}

void ShootChaser(Hunt& hunt) {
    playtest::AimCrosshair(hunt,
                           [] { return Chaser::Instance->object->GetInChildren<Collider>()->WorldBounds().Center(); });
    hunt.Release();
}

TEST(Helicopter, ShotsAtGroundTreeAndSkyReArmWithoutATick) {
    for (const auto& [mark, height] : {std::pair("Ground", 200.f), {"Tree", 620.f}, {"Sky", 960.f}}) {
        SCOPED_TRACE(mark);
        Hunt hunt(50);
        hunt.Wait(1);
        hunt.Press(kThumbRest);
        hunt.Glide({kThumbRest.x, kThumbRest.y + height - Crosshair::Instance->object->Position().y}, 0.2f);
        hunt.Await(mark, [mark = mark] { return UnderCrosshair() == mark; });
        hunt.Wait(0.1f);
        hunt.Release();
        const Vec3 lion = Chaser::Instance->object->Position();
        hunt.Wait(0.2f);
        EXPECT_FALSE(IsArmed());
        EXPECT_LT(Distance(Chaser::Instance->object->Position(), lion), 0.2f) << "time stands still";
        hunt.SecondsUntil(IsArmed);
        hunt.Wait(0.5f);
        EXPECT_EQ(hunt.Ticks(), 0);
        EXPECT_FALSE(FindFirst<Bullet>(Include::Hidden));
    }
}

TEST(Helicopter, ADartThatStopsInMidAirIsAMiss) {
    Hunt hunt(50);
    hunt.Wait(1);
    const Vec2 aim = kThumbRest + Vec2(0, 150);
    const Ray sight =
        Camera::Main()->ScreenPointToRay(Vec2(Crosshair::Instance->object->Position()) + (aim - kThumbRest));
    Create({}, "Kite").At(sight.origin + sight.direction * 25.f).Add<SphereCollider>(2.f);
    hunt.Press(kThumbRest);
    hunt.Glide(aim, 0.2f);
    hunt.Await("the kite", [] { return UnderCrosshair() == "Kite"; });
    hunt.Release();
    hunt.Step();
    EXPECT_FALSE(IsArmed());
    hunt.SecondsUntil(IsArmed);
    EXPECT_EQ(hunt.Ticks(), 0);
    EXPECT_FALSE(FindFirst<Bullet>(Include::Hidden));
}

TEST(Helicopter, ADartThatTouchesBothAnimalsCountsOnceAndLeavesOtherTweensAlone) {
    Hunt hunt(50);
    hunt.Wait(1);
    const Tween bystander = tween::Spin(Create({}, "Windmill"), {0, 0, 360}, 1).Looped();
    ShootChaser(hunt);
    const Ref<Object> lion = Chaser::Instance->object;
    hunt.Wait(0.1f);
    for (const Ref<Object>& animal : {lion, Escaper::Instance->object}) {
        const Node hide = Create(animal, "Hide");
        hide->SetPosition(lion->Position());
        hide.Add<SphereCollider>(5.f);
    }
    hunt.SecondsUntil(IsArmed);
    EXPECT_EQ(hunt.Ticks(), 1);
    EXPECT_EQ(Chaser::Instance->hitCount, 1);
    EXPECT_FALSE(hunt.HasFailed());
    EXPECT_TRUE(bystander.IsRunning());
}

TEST(Helicopter, ThreeDartsInTheChaserWinWithATickForEach) {
    Hunt hunt(50);
    hunt.Wait(1);
    const Ref<Chaser> lion = Chaser::Instance;
    ASSERT_EQ(lion->hitsToKill, 3);
    const Ref<Object> body = art::Creature::Of(lion->object).BoneNode(art::Bone::Body);
    const Ref<Object> crosshair = Crosshair::Instance->object;
    const Vec3 home = crosshair->Position();
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        Ref<Bullet> bullet;
        while (lion->hitCount < hit) {
            hunt.SecondsUntil(IsArmed);
            if (hit > 1) {
                EXPECT_EQ(Camera::Main()->fieldOfView, 50);
            }
            crosshair->SetPosition(home);  // Back under the thumb.
            playtest::AimCrosshair(hunt, [&] { return body->Position(); });
            EXPECT_EQ(Camera::Main()->fieldOfView, 35) << "zoomed while the finger is down";
            hunt.Release();
            hunt.Step();
            bullet = FindFirst<Bullet>();
            const Vec3 from = bullet->object->Position();
            hunt.Step();
            EXPECT_NEAR(Distance(bullet->object->Position(), from), 30 * Time::Delta(), 0.01f);
            hunt.SecondsUntil([&] { return lion->hitCount == hit || IsArmed(); });
        }
        EXPECT_FALSE(lion->animator->IsEnabled()) << "time stands still";
        EXPECT_EQ(bullet->cameraTransform->LocalPosition(), Vec3(-5, 15, -10)) << "the dart's camera draws back";
        EXPECT_NEAR(hunt.SecondsUntil([&] { return Hunt::Ticks() == hit; }), 0.25, kOnTime);
        EXPECT_EQ(std::ranges::count_if(
                      lion->object->Children(),
                      [](const Ref<Object>& dart) { return dart->IsActive() && dart->LocalScale() == Vec3(0.1f); }),
                  hit < 3 ? hit : 0)
            << "the darts stay in the body until the last";
    }
    EXPECT_TRUE(GameManager::IsIn(GameState::Level_Win));
    hunt.Step();
    EXPECT_TRUE(Escaper::Instance->object->Get<SplineFollower>()->follow) << "the escaper runs free";
    EXPECT_FALSE(lion->object->Get<SplineFollower>()->follow);
    EXPECT_NEAR(hunt.SecondsUntil([] { return GameManager::Instance->levelCompleteObj->IsActive(); }),
                2 - Time::Delta(), kOnTime);
}

TEST(Helicopter, ADartInTheEscaperLosesAtOnceAndTheCameraStops) {
    Hunt hunt(50);
    hunt.AwaitGun();
    const Ref<Collider> deer = Escaper::Instance->object->GetInChildren<Collider>();
    playtest::AimCrosshair(hunt, [&] { return deer->WorldBounds().Center(); });
    hunt.Release();
    hunt.SecondsUntil([] { return GameManager::IsIn(GameState::GameOver); });
    EXPECT_TRUE(hunt.HasFailed());
    EXPECT_EQ(hunt.Ticks(), 0);
    const Vec3 view = Camera::Main()->object->Position();
    const Vec3 lion = Chaser::Instance->object->Position();
    hunt.Wait(0.5f);
    EXPECT_EQ(Camera::Main()->object->Position(), view);
    EXPECT_GT(Distance(Chaser::Instance->object->Position(), lion), 1) << "the chaser runs on";
}

TEST(Helicopter, TheCrosshairStaysOnTheScreen) {
    Hunt hunt(50);
    hunt.Press({5, 5});
    hunt.Glide({535, 800}, 0.2f);
    EXPECT_EQ(Vec2(Crosshair::Instance->object->Position()), kScreenSize - 32.5f);
}

}  // namespace
}  // namespace tolvo::HeliShooting
