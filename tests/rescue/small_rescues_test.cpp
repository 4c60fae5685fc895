// The rules of the rescues that need neither a vehicle nor a saw, played through the pointer.
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "rescue/bear/short_face_bear_level.h"
#include "rescue/bird/medlork_controller.h"
#include "rescue/fire/fire_group.h"
#include "rescue/penguin/peguin_level.h"
#include "rescue/puma/puma_eye.h"
#include "rescue/ropes/move.h"
#include "rescue/ropes/pick_and_throw.h"
#include "rescue/ropes/throw_logs.h"
#include "rescue/treatment_fixture.h"
#include "rescue/turtles/turtle_click.h"

namespace tolvo::rescue {
namespace {

constexpr Vec2 kThumb{330, 300};

class Rescue : public playtest::Player {
public:
    explicit Rescue(int level) {
        Prefs::SetInt("level", level);
        Wait(0.5f);
    }
    ~Rescue() { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    int Ticks() const { return shell::LevelManager::instance->TasksDone(); }
};

TEST(Penguin, TheFloeMovesOnlyWhileHeldOnceTheHookHasBitten) {
    Rescue player(61);
    const auto game = FindFirst<PeguinLevel>();
    const Vec3 adrift = game->icePiece->Position();
    player.Hold(kThumb, 2.4f);
    player.Wait(1);
    EXPECT_EQ(game->icePiece->Position(), adrift);

    player.Press(kThumb);
    player.Wait(1);
    EXPECT_FALSE(game->coilSound->mute);
    player.Release();
    EXPECT_TRUE(game->coilSound->mute);
    player.Wait(1);
    EXPECT_NEAR(Distance(game->icePiece->Position(), adrift), game->speed, 0.05f);
    EXPECT_EQ(player.Ticks(), 0);
}

TEST(Meadowlark, ThePinComesOutATenthOfAUnitASecondAndTheLevelEndsSevenSecondsLater) {
    Rescue player(40);
    player.Load("Level Medow Lark");
    player.Wait(0.5f);
    const auto game = FindFirst<Medlork_Controller>();
    const Vec3 stuck = game->pin->Position();
    player.Hold(kThumb, 1);
    player.Wait(1);
    EXPECT_NEAR(Distance(game->pin->Position(), stuck), 0.1f, 0.005f);

    player.Press(kThumb);
    player.Await("the pin", [&] { return !game->canMove; });
    EXPECT_FALSE(player.WaitFor([&] { return game->levelManager->IsActive(); }, 6.9f));
    EXPECT_TRUE(player.WaitFor([&] { return game->levelManager->IsActive(); }, 0.2f));
}

TEST(ShortFacedBear, TheShardCannotBePushedInAndTheWoundReopensUntilItIsShut) {
    Rescue player(55);
    const auto game = FindFirst<ShortFaceBearLevel>();
    const float stuck = game->glassPiece->Position().y;
    player.Drag(kThumb, kThumb - Vec2{0, 100});
    EXPECT_NEAR(game->glassPiece->Position().y, stuck, 1e-4f);
    player.Drag(kThumb, kThumb + Vec2{0, 200});
    player.Drag(kThumb + Vec2{0, 200}, kThumb);
    EXPECT_EQ(player.Ticks(), 1);

    player.Await("the thread", [&] { return game->stitchTutorial->IsActive(); });
    EXPECT_EQ(game->lineRenderer->points.size(), 3 * (game->AllPoints.size() - 1));
    player.Drag(kThumb, kThumb - Vec2{0, 100});
    EXPECT_LT(game->woundRenderer->BlendWeight(0), 25);
    player.Drag(kThumb, kThumb + Vec2{0, 300});
    EXPECT_EQ(game->woundRenderer->BlendWeight(0), 45);
    EXPECT_EQ(player.Ticks(), 1);
}

TEST(Puma, TheTwentiethTapEndsItAndNoLaterOneTicksAgain) {
    Rescue player(52);
    for (int tap = 0; tap < 19; ++tap) player.Tap(kThumb);
    player.Wait(4);
    EXPECT_EQ(player.Ticks(), 0);
    for (int tap = 0; tap < 3; ++tap) player.Tap(kThumb);
    EXPECT_TRUE(player.WaitFor([] { return Scenes::Current() == "Level3"; }, 3));
    EXPECT_EQ(player.Ticks(), 1);
}

TEST(Fire, BurstsOfWaterAddUpAndTheHoseStopsWhenItIsLetGo) {
    Rescue player(27);
    const auto middle = FindAll<FireGroup>().at(1);
    player.Hold(kThumb, 1.3f);
    player.Wait(3);
    EXPECT_FALSE(middle->done || middle->extinguishing);
    player.Hold(kThumb, 1.3f);
    player.Wait(1);
    EXPECT_TRUE(middle->done);
    EXPECT_EQ(player.Ticks(), 1);

    const Ref<Object> hose = FindFirst<Move>()->object;
    player.Drag(kThumb, kThumb + Vec2{40, 0}, 0.1f);
    const Vec3 letGo = hose->Position();
    player.Wait(1);
    EXPECT_GT(letGo.x, 0.3f);
    EXPECT_EQ(hose->Position(), letGo);
}

TEST(Turtles, ASecondTapOnOneDoesNotCount) {
    Rescue player(33);
    const Vec2 first = player.Locate(FindFirst<TurtleClick>()->object);
    for (int tap = 0; tap < 4; ++tap) player.Tap(first);
    EXPECT_EQ(FindFirst<TurtlesCounter>()->current, 1);
    EXPECT_EQ(player.Ticks(), 1);
}

TEST(Crocodile, OnlyTheGlowingLogCanBeThrownAndDriftwoodIsCarriedAndDropped) {
    Rescue player(34);
    const auto logs = FindAll<ThrowLogs>();
    player.Tap(player.Locate(logs.front()->object));
    EXPECT_EQ(player.Ticks(), 0);
    const Vec2 glowing = player.Locate(logs.back()->object);
    player.Tap(glowing);
    player.Tap(glowing);
    EXPECT_EQ(player.Ticks(), 1);

    const Ref<Object> driftwood = FindFirst<PickAndThrow>()->object;
    const Vec3 lying = driftwood->Position();
    player.Press(player.Locate(driftwood));
    player.Glide({470, 330}, 1);
    EXPECT_GT(driftwood->Position().y, lying.y + 0.3f);
    player.Release();
    player.Wait(2);
    EXPECT_NEAR(driftwood->Position().y, lying.y, 0.15f);
    EXPECT_GT(Distance(driftwood->Position(), lying), 1);
}

}  // namespace
}  // namespace tolvo::rescue
