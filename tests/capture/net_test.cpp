#include "capture/cloth/net.h"
#include "capture/capture_fixture.h"
#include "capture/cloth/crosshair.h"
#include "capture/cloth/game_play.h"
#include "capture/dart/bear_wolf_controller.h"
#include "capture/net/net_controller.h"
#include "capture/net/trap_shooter_level_manager.h"
#include "capture/net/trap_shooter_lion_zebra.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/cloth.h"
#include "platform/physics/navigation.h"
#include "shell/itwana.h"
#include "shell/small/display.h"

namespace tolvo::capture {
namespace {

TEST(NetTrap, TheCutSceneHoldsTheGunBack) {
    for (const auto& [level, seconds] : {std::pair(17, 5.0), {22, 4.0}, {29, 3.0}, {7, 2.8}}) {
        Hunt hunt(level);
        hunt.SecondsUntil([] { return Hunt::Shows("Gun"); });
        EXPECT_NEAR(Time::SinceSceneLoad(), seconds, kOnTime) << level;
    }
}

TEST(NetTrap, TheScopeZoomsInWithNightVisionUntilTheShot) {
    Hunt hunt(17);
    hunt.AwaitGun();
    const Ref<TrapShooterLevelManager> shooter = FindFirst<TrapShooterLevelManager>();
    playtest::RaiseScope(hunt);
    hunt.Wait(0.2f);
    EXPECT_EQ(shooter->mainCameraObj->Get<Camera>()->fieldOfView, 40);
    EXPECT_TRUE(shooter->nightVision2->IsEnabled());
    hunt.Release();
    EXPECT_FALSE(shooter->nightVision2->IsEnabled());
    hunt.Wait(3.3f);
    EXPECT_EQ(shooter->mainCameraObj->Get<Camera>()->fieldOfView, 60);
}

TEST(NetTrap, AMissedNetStopsAtItsPointUnopenedAndIsGoneThreeSecondsLater) {
    Hunt hunt(17);
    hunt.AwaitGun();
    hunt.ShootAtTheGround();
    const Ref<NetController> net = FindFirst<NetController>();
    const float start = Distance(net->object->Position(), net->hitPos);
    hunt.SecondsUntil([&] { return net->object->Get<Body>()->velocity != kZero; });
    hunt.SecondsUntil([&] { return net->object->Get<Body>()->velocity == kZero; });
    EXPECT_LT(Distance(net->object->Position(), net->hitPos), 0.03f * start);
    EXPECT_EQ(net->anim->GetInteger("State"), 0);
    EXPECT_NEAR(hunt.SecondsUntil([] { return !FindFirst<NetController>(); }), 3, kOnTime);
}

TEST(NetTrap, NettingThePredatorBooksTheLevel) {
    Hunt hunt(17);
    hunt.AwaitGun();
    hunt.ShootAt("Animal");
    const double shot = Time::Now();
    hunt.Step();
    EXPECT_EQ(FindFirst<TrapShooterLevelManager>()->rabbitAnim->CurrentState(), "Dash") << "the prey runs off";
    const Ref<NetController> net = FindFirst<NetController>();
    const auto left = [&, start = Distance(net->object->Position(), net->hitPos)] {
        return Distance(net->object->Position(), net->hitPos) / start;
    };
    hunt.SecondsUntil([&] { return net->anim->GetInteger("State") == 1; });
    EXPECT_NEAR(left(), 0.8f, 0.1f) << "it opens";
    hunt.SecondsUntil([&] { return net->anim->GetInteger("State") == 2; });
    EXPECT_NEAR(left(), 0.15f, 0.05f) << "it spreads";
    hunt.Hold(kThumbRest, 0.4f);
    EXPECT_FALSE(hunt.ScopeIsUp()) << "the gun is put away once the predator is netted";
    hunt.SecondsUntil([] { return Hunt::Level() == 18; });
    EXPECT_NEAR(Time::Now() - shot, 2.5, kOnTime);
    EXPECT_TRUE(hunt.Shows("wolf/Net"));
    EXPECT_FALSE(hunt.Shows("rabbit/Net"));
}

TEST(NetTrap, TheDartsForTheBearComeTwoSecondsAfterTheWolvesAreNetted) {
    const Journal journal;
    Hunt hunt(22);
    hunt.AwaitGun();
    hunt.ShootAt("Finish");
    const Ref<BearWolfController> darts = BearWolfController::instance;
    EXPECT_NEAR(hunt.SecondsUntil([&] { return darts->startTranquilizer; }), 2, kOnTime);
    EXPECT_EQ(hunt.Ticks(), 1);
    hunt.Step();
    EXPECT_FALSE(darts->disablecontrols);
    EXPECT_TRUE(journal.Has(LogLevel::Error, "dsad")) << "the opening zoom";
}

TEST(NetTrap, AMissReArmsTheGunAndItsNetIsClearedAway) {
    for (const auto& [level, seconds] : {std::pair(17, 3.1), {22, 3.1}, {29, 2.0}}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        hunt.AwaitGun();
        hunt.ShootAtTheGround();
        EXPECT_TRUE(FindFirst<NetController>());
        hunt.Press(kThumbRest);
        EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Shows("Gun"); }), seconds, kOnTime);
        if (level == 29) {
            EXPECT_TRUE(FindFirst<TrapShooterLionZebra>()->zoomCamera->Get<shell::itwana>()->IsEnabled())
                << "the scope kicks again as it comes up";
        }
        hunt.Release();
        hunt.SecondsUntil([] { return !FindFirst<NetController>(); });
        EXPECT_EQ(hunt.Ticks(), 0);
        hunt.Win();
    }
}

TEST(NetTrap, TheNetThatTakesTheTigerFliesHarderAndTheGunStaysDownAfterIt) {
    Hunt hunt(29);
    hunt.AwaitGun();
    const auto throwSpeed = [&] {
        const Ref<Body> net = FindFirst<NetController>()->object->Get<Body>();
        hunt.SecondsUntil([&] { return net->velocity != kZero; });
        return Length(net->velocity);
    };
    hunt.ShootAtTheGround();
    const float missed = throwSpeed();
    hunt.SecondsUntil([] { return !FindFirst<NetController>(); });
    hunt.ShootAt("Animal");
    EXPECT_NEAR(throwSpeed() / missed, 100.f / 45, 0.1f);
    const Ref<Object> gun = FindFirst<TrapShooterLionZebra>()->gunTrans;
    EXPECT_FALSE(hunt.WaitFor([&] { return gun->IsActive(); }, 4));
}

TEST(NetTrap, TheStalkerHaltsShortOfItsPrey) {
    Hunt hunt(17);
    const auto gap = [] { return Distance(FindObject("wolf")->Position(), FindObject("rabbit")->Position()); };
    const float start = gap();
    hunt.Wait(30);
    const float halted = gap();
    hunt.Wait(5);
    EXPECT_LT(halted, start - 1);
    EXPECT_EQ(gap(), halted);
    hunt.Win();
}

TEST(ClothNet, ANetThrownWithTheCrosshairOffTheLionDoesNotCatch) {
    Hunt hunt(7);
    hunt.AwaitGun();
    const Ref<GamePlay> game = FindFirst<GamePlay>();
    playtest::RaiseScope(hunt);
    playtest::AimScope(hunt, [] { return playtest::MiddleOf("target"); });
    hunt.Glide(hunt.FingerPosition() - Vec2(0, 220), 0.2f);
    hunt.Release();
    hunt.SecondsUntil([] { return !FindFirst<Net>(); });
    EXPECT_FALSE(game->levelComplete);
}

TEST(ClothNet, AMissIsClearedAwayAndACatchLiesOverTheAnimal) {
    Hunt hunt(7);
    hunt.AwaitGun();
    const Ref<GamePlay> game = FindFirst<GamePlay>();
    game->Lion->speed = game->LionAnimator->speed = 0.5f;
    hunt.ShootAtTheGround();
    EXPECT_EQ(game->Lion->speed, 1) << "each net sets the lion walking at its own pace again";
    EXPECT_EQ(game->LionAnimator->speed, 1);
    EXPECT_NEAR(hunt.SecondsUntil([] { return !FindFirst<Net>(); }), 1.3, kOnTime);
    EXPECT_FALSE(game->levelComplete);

    hunt.ShootAt("target");
    hunt.Step();
    const Ref<Body> corner = FindFirst<Net>()->bonesRB.at(0);
    const Vec3 throwing = (Crosshair::targetPos - game->gun->Position()) / corner->mass;
    EXPECT_LT(Distance(corner->velocity, throwing), 0.05f * Length(throwing)) << "the farther, the harder";
    hunt.SecondsUntil([&] { return game->levelComplete; });
    EXPECT_EQ(game->Lion->speed, 0.1f);
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Ticks() == 1; }), 1.5, kOnTime);
    const Vec3 heart = game->target[0]->Position();
    EXPECT_TRUE(std::ranges::any_of(FindFirst<Net>()->cloth->Points(), [&](Vec3 point) {
        return point.y > heart.y && Distance(Vec2(point.x, point.z), Vec2(heart.x, heart.z)) < 0.7f;
    }));
}

}  // namespace
}  // namespace tolvo::capture
