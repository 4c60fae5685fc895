#include "capture/cloth/net.h"
#include "capture/capture_fixture.h"
#include "capture/cloth/game_play.h"
#include "capture/net/net_controller.h"
#include "platform/physics/cloth.h"

namespace tolvo::capture {
namespace {

TEST(NetTrap, NettingThePredatorBooksTheLevel) {
    Hunt hunt(17);
    hunt.AwaitGun();
    hunt.ShootAt("Animal");
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Level() == 18; }), 2.5, kOnTime);
    EXPECT_TRUE(hunt.Shows("wolf/Net"));
    EXPECT_FALSE(hunt.Shows("rabbit/Net"));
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
        hunt.Release();
        hunt.SecondsUntil([] { return !FindFirst<NetController>(); });
        EXPECT_EQ(hunt.Ticks(), 0);
        hunt.Win();
    }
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

TEST(ClothNet, AMissIsClearedAwayAndACatchLiesOverTheAnimal) {
    Hunt hunt(7);
    hunt.AwaitGun();
    const Ref<GamePlay> game = FindFirst<GamePlay>();
    hunt.ShootAtTheGround();
    EXPECT_NEAR(hunt.SecondsUntil([] { return !FindFirst<Net>(); }), 1.3, kOnTime);
    EXPECT_FALSE(game->levelComplete);

    hunt.ShootAt("target");
    hunt.SecondsUntil([&] { return game->levelComplete; });
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Ticks() == 1; }), 1.5, kOnTime);
    const Vec3 heart = game->target[0]->Position();
    EXPECT_TRUE(std::ranges::any_of(FindFirst<Net>()->cloth->Points(), [&](Vec3 point) {
        return point.y > heart.y && Distance(Vec2(point.x, point.z), Vec2(heart.x, heart.z)) < 0.7f;
    }));
}

}  // namespace
}  // namespace tolvo::capture
