#include "capture/capture_fixture.h"
#include "capture/helicopter/bullet.h"
#include "capture/helicopter/crosshair.h"
#include "capture/helicopter/runners.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace tolvo::HeliShooting {
namespace {

using capture::Hunt;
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

TEST(Helicopter, TheCrosshairStaysOnTheScreen) {
    Hunt hunt(50);
    hunt.Press({5, 5});
    hunt.Glide({535, 800}, 0.2f);
    EXPECT_EQ(Vec2(Crosshair::Instance->object->Position()), kScreenSize - 32.5f);
}

}  // namespace
}  // namespace tolvo::HeliShooting
