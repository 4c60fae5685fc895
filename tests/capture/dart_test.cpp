/*
 * Plays the dart sniper scene with a simulated finger and checks its timing, darts, traps and
 * animals. A test builds a Hunt for one level, usually waits for the gun, shoots, and then steps
 * time until a condition such as HasControl or IsOver holds. Those conditions read the controller
 * through one shared reference, so a Hunt has to be built before they are used. Many expected
 * delays are sums of the beats written in films.h.
 */
#include "art/creatures/creature.h"
#include "capture/capture_fixture.h"
#include "capture/dart/animal_controller.h"
#include "capture/dart/bullet_script.h"
#include "capture/dart/game_controller.h"
#include "capture/dart/ik_body.h"
#include "capture/dart/trap.h"
#include "capture/films.h"
#include "platform/animation/animator.h"
#include "platform/animation/body_ik.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/navigation.h"
#include "platform/ui/graphics.h"
#include "shell/small/display.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

// Bound to the static itself rather than to a copy, so after each level loads it gives the
// controller of that level.
const Ref<GameController>& sniper = GameController::instance;

bool HasControl() {
    return !sniper->disablecontrols;
}

bool IsOver() {
    return sniper->firstLevelCompleted;
}

TEST(DartSniper, ControlComesAfterTheOpening) {
    // Levels 0 and 2 lay a trap and take 3.6 s, 8 and 10 show extra scenery and take 2.7 s, and
    // plain level 1 takes 2.6 s, the same figures as in DartSniperFilm.
    for (const auto& [level, seconds] : {std::pair(0, 3.6), {1, 2.6}, {2, 3.6}, {8, 2.7}, {10, 2.7}}) {
        Hunt hunt(level);
        hunt.Hold(kThumbRest, 0.5f);
        EXPECT_FALSE(hunt.ScopeIsUp());
        hunt.SecondsUntil(HasControl);
        // Read from the scene clock, because the time SecondsUntil returns would leave out the 0.5
        // s already spent holding.
        EXPECT_NEAR(Time::SinceSceneLoad(), seconds, kOnTime) << level;
        EXPECT_EQ(hunt.Shows("Ring"), level == 0) << "the tiger has walked into the snare";
        EXPECT_EQ(hunt.Shows("Extras"), level == 8 || level == 10) << level;
    }
}

TEST(DartSniper, EachTrapLevelSetsItsOwnTrap) {
    for (const auto& [level, mode] : {std::pair(0, LevelMode::rope),
                                      {2, LevelMode::trap},
                                      {5, LevelMode::rope},
                                      {46, LevelMode::rope},
                                      {54, LevelMode::rope}}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        const Ref<Trap> trap = FindFirst<Trap>(Include::Hidden);
        hunt.SecondsUntil([] { return !FindObject("Wound")->Get<Collider>()->IsEnabled(); });
        EXPECT_EQ(trap->levelMode, mode);
        const shell::SoundManager& sounds = *shell::SoundManager::instance;
        const std::vector<std::string> heard = Audio::TakeStarted();
        const auto times = [&](const Sound& clip) { return std::ranges::count(heard, clip.Name()); };
        // The bool counts as 1 or 0, so the matching clip must start exactly once and the other
        // not at all.
        EXPECT_EQ(times(sounds.bearTrapClip), mode == LevelMode::trap);
        EXPECT_EQ(times(sounds.ringTrapClip), mode == LevelMode::rope);
        EXPECT_EQ(trap->trapObj->IsActive(), mode == LevelMode::trap);
        EXPECT_EQ(trap->ringObj->IsActive(), false) << "the open ring gives way to the closed one";
        EXPECT_EQ(trap->ringPos->IsActive(), mode == LevelMode::rope);
        EXPECT_EQ(trap->bearLevelObjs.at(0)->IsActiveSelf(), level == 5) << "the spiked ring of the bear";
        if (level != 0) continue;
        // The snared tiger strains a quarter harder or softer each second, between 0.14 and 0.84.
        const Ref<Animator> tiger = sniper->targetedAnimal->Get<Animator>();
        hunt.Wait(0.5f);
        const float from = tiger->GetFloat("Blend");
        hunt.Wait(0.2f);
        // A quarter a second over 0.2 s is 0.05, in either direction. A turn at one of the limits
        // inside that window would give a smaller difference.
        EXPECT_NEAR(std::abs(tiger->GetFloat("Blend") - from), 0.05f, 0.005f);
        EXPECT_THAT(from, testing::AllOf(testing::Ge(0.14f), testing::Le(0.84f)));
    }
}

TEST(DartSniper, AShortTapRaisesTheScopeAndTheNextReleaseFires) {
    Hunt hunt(0);
    hunt.AwaitGun();
    hunt.ShootAtTheGround();
    hunt.SecondsUntil(HasControl);
    // The result is dropped; the call uses up the shot at the ground, so the next count covers the
    // tap alone.
    TimesHeard(shell::SoundManager::instance->shootClip);
    // Shorter than the 0.32 s the scope needs to open, so the finger is up again before there is a
    // view to fire from.
    hunt.Hold(kThumbRest, 0.25f);
    EXPECT_EQ(TimesHeard(shell::SoundManager::instance->shootClip), 0) << "the last shot's release is spent";
    hunt.Wait(1);
    EXPECT_TRUE(hunt.ScopeIsUp());
    EXPECT_EQ(sniper->dartCounterTxt->text, "2");
    hunt.Tap(kThumbRest);
    EXPECT_EQ(sniper->dartCounterTxt->text, "1");
}

TEST(DartSniper, AMissCostsOnlyTheReloadAndTheScopeOpensOnTheAnimalAgain) {
    Hunt hunt(0);
    hunt.AwaitGun();
    hunt.ForgetPerceived();
    hunt.ShootAtTheGround();
    // The lock is the sum of the beats in MissedShot after the release: 0.55 + 0.15 + 1 = 1.7 s.
    EXPECT_NEAR(hunt.SecondsUntil(HasControl), 1.7, kOnTime);
    EXPECT_EQ(sniper->dartCounterTxt->text, "2");
    EXPECT_EQ(hunt.Ticks(), 0);
    hunt.Wait(0.1f);
    EXPECT_EQ(CheckStoryboard(hunt.Perceived(), MissedShot()), "");
    hunt.Hold(kThumbRest, 0.5f);
    EXPECT_EQ(sniper->dartCounterTxt->text, "1");
}

TEST(DartSniper, EachHitTicksASecondLaterAndTheLastLeadsToTheTreatment) {
    const Journal journal;
    Hunt hunt(0);
    hunt.AwaitGun();
    const Ref<Animator> tiger = sniper->targetedAnimal->Get<Animator>();
    hunt.ShootAt("Animal");
    EXPECT_EQ(tiger->speed, 0.15f) << "slow motion while the dart flies";
    EXPECT_FALSE(sniper->ZoomedCamera->Get<shell::NightVisionImageEffect>()->IsEnabled()) << "only for the elephant";
    // RifleShot's 0.4 + 0.15 + 0.15 s after the release and the 0.3 s after the reload sound make
    // up the second.
    EXPECT_NEAR(hunt.SecondsUntil([] { return Hunt::Ticks() == 1; }), 1, kOnTime);
    EXPECT_EQ(tiger->speed, 1);
    hunt.SecondsUntil(HasControl);
    hunt.ShootAt("Animal");
    hunt.SecondsUntil(IsOver);
    // From the last strike: 0.21 s to the fall, 0.7 to the cry, 4.2 to the camera's move, then 0.4
    // to the fade and 0.4 to the load, 5.91 in all.
    EXPECT_NEAR(hunt.SecondsUntilNextScene(), 5.91, 0.08);
    EXPECT_TRUE(journal.Has(LogLevel::Info, "dsad"));
    for (const char* line : {"Trapped", "Hit", "It Hit the object", "Error"}) {
        EXPECT_TRUE(journal.Has(LogLevel::Error, line)) << line;
    }
}

TEST(DartSniper, DartsFlyFromTheHighestAndLeaveTheirCamerasShortOfTheAnimal) {
    Hunt hunt(15);
    hunt.AwaitGun();
    // The count leaves out LastDart, so 2 means three shots. It must hold before the list below
    // reads index 1.
    ASSERT_EQ(sniper->numberOfTranculizer, 2);
    const std::pair<Ref<Object>, Ref<Object>> flights[] = {{sniper->darts.at(1), sniper->bulletCams.at(1)},
                                                           {sniper->darts.at(0), sniper->bulletCams.at(0)},
                                                           {sniper->LastDart, sniper->bulletCam}};
    for (const auto& [dart, camera] : flights) {
        hunt.SecondsUntil(HasControl);
        EXPECT_FALSE(dart->IsActive());
        hunt.ShootAt("Animal");
        EXPECT_TRUE(dart->IsActive());
        const Ref<Body> body = dart->Get<Body>();
        hunt.Step();
        // An impulse changes momentum by its own size, so speed times mass gives 40 back whatever
        // the dart weighs.
        EXPECT_NEAR(Length(body->velocity) * body->mass, 40, 1) << "an impulse of 40 towards the point hit";
        hunt.SecondsUntil([&] { return !camera->Parent(); });
        EXPECT_TRUE(dart->Get<Body>()) << "the dart is still on its way";
        hunt.SecondsUntil([&] { return !dart->Get<Body>(); });
        if (dart == sniper->LastDart) break;
        EXPECT_NEAR(hunt.SecondsUntil([&] { return !camera->IsActive(); }), 0.71, kOnTime);
    }
    hunt.Wait(0.5f);
    const Vec3 look = sniper->targetedAnimal->Get<AnimalController>()->cameraLookObject->Position();
    EXPECT_LT(Angle(sniper->bulletCam->Forward(), look - sniper->bulletCam->Position()), 1) << "it watches the fall";
}

TEST(DartSniper, FromTheTowerTheScopeNarrowsAndTheDartsComeSlantwise) {
    for (const int level : {4, 54}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        hunt.AwaitGun();
        hunt.ShootAt("Animal");
        EXPECT_EQ(sniper->ZoomedCamera->Get<Camera>()->fieldOfView, 30);
        const Quat turned = sniper->darts.back()->LocalRotation();
        // A quaternion and its negative are the same turn, hence the absolute value. Above 0.9999
        // the two turns differ by less than about 1.6 degrees, which must hold on level 4 and fail
        // on 54.
        EXPECT_EQ(std::abs(glm::dot(turned, Euler(Vec3(90, 40, 0)))) > 0.9999f, level != 54);
    }
}

TEST(DartSniper, ADartAimedAtTheFaceShowsInTheBody) {
    Hunt hunt(0);
    hunt.AwaitGun();
    const art::Creature tiger = art::Creature::Of(sniper->targetedAnimal);
    const auto face = [&] { return tiger->ToWorld(tiger.Body().head.center); };
    playtest::RaiseScope(hunt);
    playtest::AimScope(hunt, face);
    hunt.Release();
    hunt.SecondsUntil([] { return Hunt::Shows("StuckDart"); });
    hunt.Step();
    const Ref<Object> stuck = FindObject("StuckDart");
    EXPECT_LT(Distance(stuck->Position(), face()), 1.5f * tiger.Body().head.radius);
    EXPECT_GT(Distance(stuck->Child(0)->Position(), face()), 1.5f * tiger.Body().head.radius);
}

TEST(DartSniper, ADartArrivesWhenItsWholeDistanceGrows) {
    Hunt hunt(8);
    hunt.AwaitGun();
    hunt.ShootAt("Animal");
    const Ref<Object> dart = sniper->LastDart;
    const Ref<Object> target = dart->Get<BulletScript>()->targetTrans;
    dart->Get<Body>()->isKinematic = true;
    // From 5.05 to 5.4 the distance grows but its whole number stays 5, so the hunt goes on; 6.1
    // makes it 6 and ends it. Each check runs before the move, so it judges the distance set the
    // turn before.
    for (const float distance : {5.9f, 5.2f, 5.05f, 5.4f, 6.1f}) {
        EXPECT_FALSE(IsOver()) << distance;
        dart->SetPosition(target->Position() + kUp * distance);
        hunt.Step();
    }
    EXPECT_TRUE(IsOver());
}

TEST(DartSniper, TakesNoShotWhileTheLastDartIsStillFlying) {
    Hunt hunt(8);
    hunt.AwaitGun();
    hunt.ShootAt("Animal");
    // Without its script the dart never arrives, yet control still comes back, so only the dart in
    // flight can hold back the next shot.
    sniper->LastDart->Get<BulletScript>()->SetEnabled(false);
    hunt.SecondsUntil(HasControl);
    hunt.Hold(kThumbRest, 0.5f);
    hunt.Wait(1.5f);
    EXPECT_EQ(sniper->dartCounterTxt->text, "0");
    EXPECT_EQ(hunt.Ticks(), 1);
}

TEST(DartSniper, WinsAfterTheBearAndWolvesInTheSameRun) {
    Hunt hunt(22);
    hunt.Win();
    // The scene is loaded again under the same Hunt, so the second win has to cope with whatever
    // the bear level left behind.
    Prefs::SetInt("level", 1);
    hunt.Load("Dart Sniper");
    hunt.Win();
    EXPECT_EQ(Scenes::Current(), "Level2");
}

TEST(DartSniper, ThePatrolHaltsForEachDartAndNightVisionFindsTheElephant) {
    Hunt hunt(3);
    hunt.AwaitGun();
    const Ref<NavAgent> agent = sniper->targetedAnimal->Get<NavAgent>();
    // It heads for the next waypoint once it has come within two of the one it was making for.
    std::vector<float> turnedAt;
    std::optional<Vec3> goal = agent->Destination();
    // The frame limit turns a patrol that never reaches its waypoints into a failed size check
    // instead of an endless loop.
    for (int frame = 0; frame < 6000 && turnedAt.size() < 2; ++frame, hunt.Step()) {
        if (goal && agent->Destination() != goal) turnedAt.push_back(Distance(agent->object->Position(), *goal));
        goal = agent->Destination();
    }
    ASSERT_EQ(turnedAt.size(), 2);
    EXPECT_THAT(turnedAt, testing::Each(testing::AllOf(testing::Lt(2), testing::Gt(1.8f))));
    hunt.ShootAt("Animal");
    EXPECT_TRUE(sniper->ZoomedCamera->Get<shell::NightVisionImageEffect>()->IsEnabled());
    EXPECT_TRUE(agent->isStopped);
    hunt.SecondsUntil(HasControl);
    EXPECT_FALSE(agent->isStopped);
    playtest::PlayUntil(hunt, IsOver);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_EQ(agent->object->Get<Animator>()->speed, 0.8f);
}

TEST(DartSniper, TheTrappedBearTugsUntilTheLastDart) {
    Hunt hunt(2);
    hunt.AwaitGun();
    const Ref<BodyIK> solver = FindFirst<BodyIK>();
    const Ref<Object> mark = FindFirst<IKBody>()->object;
    const auto moves = [&] {
        // The starting position is captured anew at each call. True comes back once the mark has
        // moved, false only after 2.5 s without a change.
        return hunt.WaitFor([&, from = mark->Position()] { return mark->Position() != from; }, 2.5f);
    };
    EXPECT_EQ(solver->body.positionWeight, 0.18f);
    EXPECT_TRUE(moves());
    playtest::PlayUntil(hunt, IsOver);
    EXPECT_EQ(solver->body.positionWeight, 0);
    EXPECT_FALSE(moves());
}

TEST(DartSniper, TheGoatRollsOver) {
    Hunt hunt(64);
    playtest::PlayUntil(hunt, IsOver);
    hunt.Wait(1.5f);
    // An up axis at a right angle to the world's means that the goat lies on its side.
    EXPECT_NEAR(Angle(sniper->targetedAnimal->Up(), kUp), 90, 1);
}

}  // namespace
}  // namespace tolvo::capture
