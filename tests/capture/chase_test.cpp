/*
 * Plays capture levels 29, 37 and 43 through the Hunt fixture and checks when things happen after
 * a shot and how fast the runners move. A test fires with ShootAt or by letting go of a held
 * finger, then SecondsUntil runs the game until a condition holds and returns the time taken. Each
 * wait starts where the last one ended, so a changed wait shifts the numbers after it. One test
 * builds a bare scene instead, to ask a runner for its speed factor directly.
 */
#include "art/creatures/motion.h"
#include "capture/bullet/animal_animator_control.h"
#include "capture/bullet/bullet_controller.h"
#include "capture/bullet/sniper_controller.h"
#include "capture/capture_fixture.h"
#include "capture/chase/chase_movement.h"
#include "capture/net/net_controller.h"
#include "platform/animation/animator.h"

namespace tolvo::capture {
namespace {

// Along x, over a quarter of a second.
float SpeedOf(Hunt& hunt, std::string_view runner) {
    // Divides by the time that really passed, since Wait may run over to the end of a frame.
    // Measuring uses up a quarter of a second of play, which later timings have to allow for.
    const float from = FindObject(runner)->Position().x;
    const double start = Time::Now();
    hunt.Wait(0.25f);
    return (FindObject(runner)->Position().x - from) / static_cast<float>(Time::Now() - start);
}

bool BulletIsSpent() {
    return !FindFirst<BulletController>()->IsEnabled();
}

TEST(BulletCamera, AFingerHeldThroughAMissBringsTheScopeBackAndOneHitWins) {
    Hunt hunt(37);
    hunt.Wait(3);
    hunt.ShootAtTheGround();
    hunt.Press(kThumbRest);
    EXPECT_NEAR(hunt.SecondsUntil(Hunt::ScopeIsUp), 1.7 + 0.32, 0.07);
    playtest::AimScope(hunt, [] { return playtest::MiddleOf("Animal"); });
    const Ref<Camera> scope = FindFirst<SniperController>()->ZoomedCamera->Get<Camera>();
    // Casts the same aim as the shot, through a point slightly off the middle of the screen, and
    // keeps the hit to compare with where the bullet lands.
    const std::optional<RayHit> sighted =
        Physics::Raycast(scope->ScreenPointToRay({kScreenWidth / 2 - 7, kScreenHeight / 2 - 2}));
    ASSERT_TRUE(sighted);
    hunt.Release();
    EXPECT_TRUE(FindFirst<SniperController>()->firstLevelCompleted);
    EXPECT_EQ(FindFirst<AnimalAnimatorControl>()->object->Get<Animator>()->speed, 0.05f) << "slow motion";
    const Ref<BulletController> bullet = FindFirst<BulletController>();
    hunt.SecondsUntil([&] { return bullet->bulletCamera->object->Parent() != bullet->object; });
    EXPECT_FALSE(bullet->object->Parent()) << "the camera stays behind before the impact";
    hunt.SecondsUntil([&] { return static_cast<bool>(bullet->object->Parent()); });
    EXPECT_LT(Distance(bullet->object->Position(), sighted->point), 0.05f) << "it lands where it was aimed";
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Ticks() == 1; }), 0.3, kOnTime);
    EXPECT_TRUE(FindFirst<AnimalAnimatorControl>()->stunParticle->IsActive());
    hunt.Wait(0.2f);
    EXPECT_EQ(bullet->mainCamera->fieldOfView, bullet->endCamFOV);
    const Ref<Animator> animal = FindFirst<AnimalAnimatorControl>()->object->Get<Animator>();
    // With the 0.2 s waited above, the animal falls asleep about a second after the task is
    // counted.
    EXPECT_NEAR(hunt.SecondsUntil([&] { return animal->CurrentState() == art::NameOf(art::Motion::FallAsleep); }), 0.8,
                kOnTime);
    EXPECT_NEAR(hunt.SecondsUntilNextScene(), 4.4, kOnTime);
}

TEST(Chase, RunnersFreezeForTheBulletAndThenSlowToAHalt) {
    Hunt hunt(43);
    hunt.Wait(3);
    const std::vector<Ref<ChaseMovement>> runners = FindAll<ChaseMovement>();
    const Ref<Object> young = (*std::ranges::find_if(runners, [](const auto& runner) { return runner->npc; }))->object;
    hunt.ShootAt("Animal");
    const float from = young->Position().x;
    EXPECT_EQ(SpeedOf(hunt, "tiger"), 0);
    // SpeedOf has just let a quarter of a second pass, so the same stretch serves here: the
    // young's distance over 0.25 s should be a quarter of its forward speed.
    EXPECT_NEAR((young->Position().x - from) / 0.25f, 0.25f * young->Get<ChaseMovement>()->forwardSpeed, 0.1f)
        << "the young creeps on";
    const Ref<Object> stars = FindFirst<BulletController>()->tigerStunParticles;
    hunt.SecondsUntil(BulletIsSpent);
    EXPECT_NEAR(SpeedOf(hunt, "tiger"), 20, 0.5f);
    EXPECT_NEAR(hunt.SecondsUntil([&] { return stars->IsActive(); }), 0.45, kOnTime) << "a second after the impact";
    hunt.Wait(4.2f - 0.45f);
    EXPECT_NEAR(SpeedOf(hunt, "tiger"), 5, 0.1f);
    // Counted from the spent bullet, 4.7 s have gone by: 0.25 and 0.25 in SpeedOf, 0.45 until the
    // stars and 3.75 waited. The level is due at 5.25 + 0.2 + 1.5 = 6.95 s, so 2.25 s remain.
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Level() == 44; }), 5.25 + 0.2 + 1.5 - 4.7, 0.08);
}

TEST(Chase, GoesOnOverEndlessGroundWithTheGapVarying) {
    Hunt hunt(43);
    const auto gap = [] { return FindObject("deer")->Position().x - FindObject("tiger")->Position().x; };
    const float start = gap();
    const float forward = FindObject("tiger")->Get<ChaseMovement>()->forwardSpeed;
    hunt.SecondsUntil([&] { return gap() >= start * 1.25f; });
    EXPECT_NEAR(SpeedOf(hunt, "tiger"), 0.95f * forward, 0.05f) << "falling back";
    hunt.SecondsUntil([&] { return gap() >= start * 1.5f; });
    EXPECT_NEAR(SpeedOf(hunt, "tiger"), forward, 0.05f) << "steady again, half as far again behind";
    // The gap passes 1.25 times its start in both directions, and the speed differs: 0.95 of
    // forward while it widens, 1.05 while it closes.
    hunt.SecondsUntil([&] { return gap() <= start * 1.25f; });
    EXPECT_NEAR(SpeedOf(hunt, "tiger"), 1.05f * forward, 0.05f) << "catching up";
    hunt.SecondsUntil([&] { return gap() <= start; });
    hunt.Wait(60);
    // Rays cast straight down, 100 ahead of the deer and 70 behind it, must still hit ground after
    // a minute's run.
    EXPECT_TRUE(Physics::Raycast({FindObject("deer")->Position() + Vec3(100, 1, 0), -kUp}));
    EXPECT_TRUE(Physics::Raycast({FindObject("deer")->Position() + Vec3(-70, 1, 0), -kUp}));
    hunt.Win();
}

TEST(Chase, ARunnerMoreThanTwoBehindItsStartCatchesUpAndAnyOtherFallsBack) {
    playtest::Player player;
    Scenes::Register("Bare", [](Scene& scene) {
        const Ref<ChaseMovement> runner = Create(scene, "Runner").Add<ChaseMovement>();
        runner->speedTarget = Create(scene, "Quarry").At({10, 0, 0});
        runner->speedVaries = runner->zebraLevel = true;
        runner->forwardSpeed = 0;
    });
    player.StartIn("Bare");
    player.Step();
    const Ref<ChaseMovement> runner = FindFirst<ChaseMovement>();
    // The runner stands still at the origin, so the quarry's x is the gap, and it starts at 10. A
    // gap of 12 is exactly two more and still falls back; 12.1 is over the limit and catches up.
    for (const auto& [gap, factor] : {std::pair(12.f, 0.95f), {12.1f, 1.05f}, {8.f, 0.95f}}) {
        runner->speedTarget->SetPosition({gap, 0, 0});
        EXPECT_EQ(runner->GetSpeedFactor(), factor) << gap;
    }
}

TEST(LionAndZebra, TheNetSlowsEveryoneStopsTheLionAndFiresOnlyOnce) {
    Hunt hunt(29);
    hunt.AwaitGun();
    hunt.ShootAt("Animal");
    EXPECT_EQ(hunt.Ticks(), 1) << "at the shot";
    // A second tap straight after the shot must not add another net.
    hunt.Tap(kThumbRest);
    EXPECT_EQ(FindAll<NetController>().size(), 1u);
    EXPECT_NEAR(SpeedOf(hunt, "Zebra"), 4, 0.1f);
    hunt.Wait(1.3f);
    EXPECT_EQ(hunt.Ticks(), 1);
    EXPECT_TRUE(hunt.Shows("lion/Net"));
    EXPECT_EQ(SpeedOf(hunt, "lion"), 0);
    EXPECT_NEAR(SpeedOf(hunt, "Zebra"), 20, 0.1f);

    hunt.Wait(0.5f);
    hunt.ShootAt("Zebra");
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Ticks() == 2; }), 6.25, kOnTime);
    EXPECT_NEAR(hunt.SecondsUntilNextScene(), 3.9, kOnTime);
}

TEST(LionAndZebra, NettingTheZebraSetsTheLionOnItAndStopsTheJeep) {
    Hunt hunt(29);
    hunt.AwaitGun();
    hunt.ShootAt("Zebra");
    // Both animals slow to 4 while the net flies, whichever of them it was fired at.
    EXPECT_NEAR(SpeedOf(hunt, "lion"), 4, 0.1f);
    hunt.Wait(1);
    EXPECT_EQ(FindObject("lion")->GetInChildren<Animator>()->speed, 0.8f) << "it attacks";
    EXPECT_EQ(SpeedOf(hunt, "Jeep"), 0);
    EXPECT_EQ(SpeedOf(hunt, "Zebra"), 0);
    hunt.SecondsUntil(Hunt::HasFailed);
}

}  // namespace
}  // namespace tolvo::capture
