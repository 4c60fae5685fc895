// The bucket truck, the crane, the rescue trucks and the forklift, played through the pointer.
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "playtest/walkthrough.h"
#include "playtest/walkthroughs/driving.h"
#include "rescue/bucket/game_control.h"
#include "rescue/bucket/parts.h"
#include "rescue/crane/crane_lifter_controller.h"
#include "rescue/crane/hook.h"
#include "rescue/crane/pick_animal.h"
#include "rescue/forklift/forklifter_controller.h"
#include "rescue/forklift/forklifter_game_controller.h"
#include "rescue/forklift/yard.h"
#include "rescue/rescue_film.h"
#include "rescue/trucks/vehicle_controllers.h"
#include "shell/level_manager.h"
#include "shell/small/movers.h"
#include "shell/small/wiring.h"
#include "shell/sound_manager.h"

namespace tolvo::rescue {
namespace {

using playtest::OnStick;
using playtest::Push;

// These numbers go into the "level" preference, and the level decides which machine comes up: 35
// and 38 give the bucket truck, 45 and 53 the crane, 63 and 66 the rescue trucks.
constexpr int kDog = 35, kBird = 38, kHorse = 45, kElephant = 53, kHippo = 63, kWhale = 66;
constexpr float kFrames = 0.05f;  // The tolerance of a time.
constexpr Vec2 kAnywhere{150, 260};

// The camera's recoil as the machine stops with a bump.
Sign Bumped(std::string camera) {
    // The duration is compared with a tolerance but the vector exactly, so a change to the
    // strength or the axis of the punch fails both beats of the bucket truck's film that ask for
    // it.
    return Tweened(std::move(camera), "punch position")
        .Where(
            [](const Entry& entry) {
                return std::abs(entry.value - 0.25f) < 1e-3f && entry.vector == Vec3(0, 0, 0.3f);
            },
            "0.3 along z for a quarter second");
}

// The bucket truck: the flight to the truck, the boom into the first ring, the swap, the flight to the second bucket,
// the bucket into the ring by the animal, and the fade to the animal freed.
Storyboard BucketTruckFilm(bool dog) {
    // Each beat is timed from the one before, and lists the signs that must be seen, then those
    // that must not. So the confetti at 0.4 and the camera at 0.6 put the second flight 1.0 s
    // after the swap, and the fade at 2 and the reveal at 1 put the pick-up 3 s after the bucket
    // stops.
    Storyboard film = {
        {"the street", Anytime(), {Loaded("Bucket Truck")}},
        {"the opening shot holds", Within(0, 1.9), {}, {CameraMoved("Main Camera")}},
        {"the camera sets off for the truck", Within(0, 0.2), {CameraMoved("Main Camera")}},
        {"it lands: the stick, and the park button",
         Anytime(),
         {Itself(Shown("Canvas/Controls")), Itself(Shown("LevelCanvas/Screen/Park"))}},
        {"the motor, while the truck goes", Anytime(), {Heard("truck_loop")}},
        {"the first bucket in its ring", Anytime(), {Hidden("Bucket 1")}},
        {"the swap",
         Within(0, 0.02),
         {Ticked(), Shown("Bucket 2"), Disabled("Bucket Truck/Boom", "PartRotationScript"),
          Disabled("Bucket Truck", "PartMovementScript"), Silenced("truck_loop"), Felt(kHeavy), Bumped("Main Camera")}},
        {"confetti", At(0.4), {Played("Bucket 2/Particles"), Heard("confetti")}},
        {"the camera sets off for the second bucket", At(0.6), {CameraMoved("Main Camera")}},
        {"it lands: the stick, the ring by the animal, the park button",
         Anytime(),
         {Itself(Shown("Target")), Itself(Shown("LevelCanvas/Screen/Park"))}},
        {"the bucket in that ring", Anytime(), {Itself(Hidden("Canvas/Controls"))}},
        {"the bucket stops",
         Within(0, 0.02),
         {Ticked(), Disabled("Bucket 2", "PartMovementScript"), Silenced("truck_loop"), Felt(kHeavy),
          Bumped("Main Camera"), BoolSet("Bucket 2/rescuer", "Celebrate", true)}},
        {"the fade", At(2), {Enabled("Canvas/Fade", "Animator")}},
    };
    // The reveal is built apart from the list above because its signs depend on which animal is
    // being rescued.
    Beat reveal{"the reveal",
                At(1),
                {Entered("Bucket 2/rescuer", "PickUp"), BoolSet("Bucket 2/rescuer", "Celebrate", false), Ticked(),
                 Triggered("Canvas/Fade", "Reverse"), Enabled("Completion", "LevelThree"), CameraMoved("Main Camera")}};
    const std::string animal = dog ? "dog" : "parrot";
    // One name has to be both shown and hidden in this beat, as the animal in trouble gives way to
    // the one that is freed. The tests check which object is which through the game's own
    // references.
    for (Sign sign : {Shown(animal), Hidden(animal)}) reveal.seen.push_back(sign);
    if (!dog) {
        for (Sign sign : {Enabled("parrot", "LookAt"), Shown("Loose Kite")}) reveal.seen.push_back(sign);
    }
    film.push_back(reveal);
    film.push_back({"confetti again", At(0.4), {Played("Bucket 2/Particles"), Heard("confetti")}});
    return film;
}

// The player that the tests share. It boots the game at a given level, and each test then reads
// the state of the game between the moves that it makes.
class Driver : public playtest::Player {
public:
    explicit Driver(int level, int variant = 2) : Player({.variant = variant}) {
        // The level has to be stored before the boot, which starts the game from it.
        Prefs::SetInt("level", level);
        Boot();
    }
    // Runs however the test ends, even when an ASSERT leaves it early, and once a pass where a
    // loop makes a new player each time. It has to be an EXPECT, since gtest's fatal assertions
    // return from the function and cannot be used in a destructor.
    ~Driver() { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    // Asks for the instance at each call, so that no test holds on to a level manager from a scene
    // that has since been replaced.
    static int Ticks() { return shell::LevelManager::instance->TasksDone(); }
    void HoldStick(Vec2 push, float seconds, std::string_view stick = "Joystick") {
        // The end time is worked out once, as the lambda is made. Computed inside the lambda it
        // would move on with the clock and the push would never end.
        Push(*this, stick, push, [until = Time::Now() + seconds] { return Time::Now() >= until; });
    }
    void Restart() {
        // The count is read before the tap, so the load cannot slip by unseen. Waiting for the
        // scene's name would not do, because a restart can load the same scene again and the name
        // would match at once.
        const int loads = Scenes::LoadCount();
        TapButton("Restart");
        Await("the new scene", [&] { return Scenes::LoadCount() > loads; });
        // Gives the new scene a second to run, so that anything carried over from the old one has
        // time to show before the test looks.
        Wait(1);
    }
};

TEST(BucketTruck, TheTruckAndTheBoomStopAtTheirBoundsAndComeBack) {
    Driver player(kDog);
    Prefs::SetInt("Once", 1);
    const auto game = FindFirst<GameControl>();
    const Ref<Object> truck = game->truckMovement->object, boom = game->verticleMovement->object;
    // Read before the flight begins. The wait below compares positions exactly, so the first
    // movement of the camera, however small, ends it and gives the time to check.
    const Vec3 opening = game->mainCamTransform->Position();
    player.Await("the flight", [&] { return game->mainCamTransform->Position() != opening; });
    EXPECT_NEAR(Time::SinceSceneLoad(), 2, kFrames);
    player.Await("the controls", [&] { return game->controlTruck; });
    EXPECT_TRUE(player.FindButton("Park")) << "offered as the camera lands";

    // Left takes the truck to boundsX.y and up takes the boom to boundsX.x. The opposite pushes
    // further down reach the other two ends, so both parts are also shown to come back from a
    // bound.
    player.Press(OnStick(player, "Joystick", {-1, 1}));
    player.Wait(6);
    EXPECT_NEAR(truck->Position().x, game->truckMovement->boundsX.y, 0.4f);
    EXPECT_NEAR(DeltaAngle(0, boom->LocalEulerAngles().x), game->verticleMovement->boundsX.x, 0.01f);
    // The boom is now tilted as far as it goes, yet the bucket must still hang level.
    EXPECT_LT(Angle(game->bucket1->Rotation(), kNoRotation), 0.1f);
    // The stick is still pushed here. With both parts at their bounds the wheels and the motor's
    // two flags must follow the real movement, not the finger.
    EXPECT_NEAR(game->wheels.front()->speed, 0, 0.01f);
    EXPECT_FALSE(GameControl::playMoveSound || GameControl::playRotSound);
    player.Release();

    player.Press(OnStick(player, "Joystick", {0, -1}));
    player.Wait(0.5f);
    EXPECT_FALSE(GameControl::playMoveSound);
    EXPECT_TRUE(shell::SoundManager::instance->actionAud->IsPlaying()) << "the boom alone runs the motor";
    player.Wait(3.5f);
    player.Release();
    EXPECT_NEAR(DeltaAngle(0, boom->LocalEulerAngles().x), game->verticleMovement->boundsX.y, 0.01f);
    player.Press(OnStick(player, "Joystick", {1, 0}));
    player.Wait(0.5f);
    EXPECT_LT(game->wheels.front()->speed, -0.9f) << "they roll the way that the truck goes";
    for (const auto& wheel : game->wheels) {
        // Both readings are taken just before a single step, so the product compares one frame's
        // turn of the wheel with the same frame's travel of the truck. If either stood still it
        // would be 0, and the check would fail.
        const Vec3 top = wheel->object->Up(), from = truck->Position();
        player.Step();
        EXPECT_GT(glm::dot(wheel->object->Up() - top, truck->Position() - from), 0) << "the tops roll ahead";
    }
    player.Wait(3.5f);
    player.Release();
    EXPECT_NEAR(truck->Position().x, game->truckMovement->boundsX.x, 0.4f);
    EXPECT_EQ(player.Ticks(), 0);

    // From within ten degrees past its lower bound the boom is put back on it; from farther it is left alone.
    const float lowest = game->verticleMovement->boundsX.x;
    for (const auto& [tilt, kept] : {std::pair(lowest - 7, lowest), {lowest - 14, lowest - 14}}) {
        boom->SetLocalEulerAngles(kRight * tilt);
        game->verticleMovement->ClampAngles();
        EXPECT_NEAR(DeltaAngle(0, boom->LocalEulerAngles().x), kept, 0.01f) << tilt;
    }
}

TEST(BucketTruck, TheSwapParksTheTruckAndTheStickIsDeadUntilTheCameraLands) {
    Driver player(kDog);
    Prefs::SetInt("Once", 1);
    const auto game = FindFirst<GameControl>();
    // Up on the stick raises the boom, and then sends the bucket towards -z.
    const auto steer = [&](Ref<Object> bucket, float up, int ticks) {
        // A ring that is never reached must not hang the run. After 20 s the loop gives up, and
        // the ASSERT on the ticks after each call reports it.
        const double deadline = Time::Now() + 20;
        while (player.Ticks() < ticks && Time::Now() < deadline) {
            // The ring is looked up on every pass, so the same code steers for the first ring and,
            // after the swap, for the one by the animal.
            const Vec3 gap = FindFirst<TargetScript>()->object->Position() - bucket->Position();
            // The push is the gap itself, so it weakens as the bucket nears the ring. Sideways it
            // is negated because a push to the right sends the truck towards -x. For the second
            // bucket a gap of -2 in z gives -1 * -2 = 2, a push up, which is the way to -z.
            player.Move(OnStick(player, "Joystick", {-gap.x, up * (up > 0 ? gap.y : gap.z)}));
        }
    };
    player.Await("the controls", [&] { return game->controlTruck; });
    // The finger goes down once, in the middle of the stick. Steering only moves it, and it stays
    // down through the swap, which is what the checks on the dead stick rely on.
    player.Press(OnStick(player, "Joystick", {}));
    steer(game->bucket1, 1, 1);
    ASSERT_EQ(player.Ticks(), 1);
    const double swapped = Time::Now();
    player.Await("the confetti", [&] { return game->confetti->IsEmitting(); });
    EXPECT_NEAR(Time::Now() - swapped, 0.4, kFrames);
    // Where both stand 0.4 s after the swap. The stick is still pushed, so any control left on
    // would carry them away from here by the time they are compared.
    const Vec3 parked = game->truckMovement->object->Position(), bucket = game->bucket2->Position();

    // The finger stays on the stick, pushed the way that it last was. The camera sets off a second after the swap.
    const Ref<Object> camera = game->mainCamTransform;
    // From the confetti at 0.4 s this wait and the next lead to 0.9 s, with the camera still. It
    // must then set off within 0.2 s, between 0.9 and 1.1 s after the swap. The 1.1 s after that
    // ends while it is still flying, so neither set of controls may be on.
    player.Wait(0.1f);
    const Vec3 still = camera->Position();
    player.Wait(0.4f);
    EXPECT_EQ(camera->Position(), still);
    EXPECT_TRUE(player.WaitFor([&] { return camera->Position() != still; }, 0.2f));
    player.Wait(1.1f);
    ASSERT_FALSE(game->bucketControl);
    EXPECT_EQ(game->truckMovement->object->Position(), parked);
    EXPECT_NEAR(game->wheels.front()->speed, 0, 0.001f);
    EXPECT_EQ(game->bucket2->Position().z, bucket.z);

    // Up sends the bucket away along -z half as fast again as the stick's sideways push sends it along -x.
    player.Await("the bucket's controls", [&] { return game->bucketControl; });
    player.Move(OnStick(player, "Joystick", {}));
    player.Wait(1);
    EXPECT_FALSE(shell::SoundManager::instance->actionAud->IsPlaying()) << "nothing moves, so the motor is off";
    const Vec3 before = game->bucket2->Position();
    player.Move(OnStick(player, "Joystick", {0.3f, 0.3f}));
    player.Wait(0.3f);
    const Vec3 moved = game->bucket2->Position() - before;
    EXPECT_LT(moved.x, 0);
    // Both axes are pushed equally and both movements are negative, so the division cancels the
    // time and the speed and leaves only the ratio: 0.2 along -x goes with 0.3 along -z.
    EXPECT_NEAR(moved.z / moved.x, 1.5f, 0.01f);

    steer(game->bucket2, -1, 2);
    ASSERT_EQ(player.Ticks(), 2);
    // Exact equality, because the bucket is put on its final place and not left wherever it was
    // when it reached the ring.
    EXPECT_EQ(game->bucket2->Position(), game->bucketFinalPosition->Position()) << "it settles by the dog";
    player.Release();
    const double arrived = Time::Now();
    player.Await("the fade", [&] { return game->fadePanel->IsEnabled(); });
    EXPECT_NEAR(Time::Now() - arrived, 2, kFrames);
    player.Await("the pick-up", [&] { return player.Ticks() == 3; });
    EXPECT_NEAR(Time::Now() - arrived, 3, kFrames);
    // The completion stage, shown at the reveal, ends the level 1.5 s later; the truck's own call comes after it.
    player.Await("the reward", [] { return shell::LevelManager::instance->panel_LC->IsActive(); });
    // All the times from here are counted from the bucket's arrival: the fade at 2 s, the pick-up
    // at 3 s and the reward panel at 6 s.
    EXPECT_NEAR(Time::Now() - arrived, 3 + 1.5 + 1.5, kFrames);
    EXPECT_FALSE(game->dog->IsActive());
    EXPECT_TRUE(game->dogAnim->object->IsActive());
    EXPECT_EQ(CheckStoryboard(player.Perceived(), BucketTruckFilm(true)), "");
}

TEST(BucketTruck, ARingReportsOnlyABucketNearItsCentreAndThenGoes) {
    Driver player(kDog);
    const auto game = FindFirst<GameControl>();
    player.Await("the controls", [&] { return game->controlTruck; });
    const auto ring = FindFirst<TargetScript>();
    const Vec3 bucket = game->bucket1->Position();

    // The ring is moved to the bucket, not the bucket to the ring, so no steering blurs the
    // distance. At 0.4 above, the bucket is inside the ring but does not count; at 0.2 below it
    // does, so the limit lies between the two.
    Node(ring->object).At(bucket + Vec3(0, 0.4f, 0));
    player.Wait(1);
    EXPECT_TRUE(ring->insideTarget);
    EXPECT_TRUE(ring->object->IsActive()) << "a bucket off the centre is not there yet";
    EXPECT_EQ(player.Ticks(), 0);

    Node(ring->object).At(bucket + Vec3(0, 0.2f, 0));
    player.Wait(0.5f);
    EXPECT_FALSE(ring->object->IsActive());
    EXPECT_EQ(player.Ticks(), 1);
    EXPECT_FALSE(game->controlTruck);
}

TEST(BucketTruck, TheBirdIsFreedWhereTheBucketReachesIt) {
    Driver player(kBird);
    Prefs::SetInt("Once", 1);
    const auto game = FindFirst<GameControl>();
    // The walkthrough plays this level by itself, right up to the reward panel, so the whole film
    // can be checked afterwards, with the bird's own signs in the reveal.
    playtest::PlayUntil(player, [] { return shell::LevelManager::instance->panel_LC->IsActive(); });
    EXPECT_FALSE(game->birdStuck->IsActive());
    EXPECT_TRUE(game->birdFree->IsActive());
    EXPECT_EQ(player.Ticks(), 3);
    EXPECT_EQ(CheckStoryboard(player.Perceived(), BucketTruckFilm(false)), "");
    // Freed, it turns from the people to the open sky.
    const Vec3 sky = game->birdLookAt->target->Position() - game->birdFree->Position();
    EXPECT_LT(Angle(game->birdFree->Forward(), Normalized(sky)), 1);
}

TEST(Crane, TheJibAndTheHookStopAtTheirLimitsAndAnEmptyHookWinsNothing) {
    Driver player(kElephant);
    const auto crane = FindFirst<CraneLifter_Controller>();
    const Ref<Object> objective = FindFirst<PickAnimal>()->elephantAnimController->objectivePanel;
    player.Await("the objective to go", [&] { return !objective->IsActive(); });
    EXPECT_NEAR(Time::SinceSceneLoad(), 2, kFrames);
    player.HoldStick({0, 1}, 3);
    // Exact values, because the hook is held at its limit and not merely near it. The cable is
    // drawn by scale: 0.03 with the hook at the top, at 2.67, and 1.31 at the bottom, at -15.84.
    EXPECT_EQ(crane->hook->LocalPosition().y, 2.67f);
    EXPECT_EQ(crane->trolley->LocalScale().y, 0.03f);
    player.Press(OnStick(player, "Joystick", {-1, 0}));
    player.Wait(0.5f);
    EXPECT_TRUE(crane->craneAudio->IsPlaying()) << "turning alone runs the motor";
    player.Release();
    player.HoldStick({-1, 0}, 3);
    EXPECT_NEAR(crane->body->LocalEulerAngles().y, 3, 0.01f);
    player.HoldStick({1, 0}, 6);
    // The lower limit of -105 degrees reads as 255, because the angle is given from 0 to 360. Six
    // seconds are allowed, as the jib has its whole range of 108 degrees to cross.
    EXPECT_NEAR(crane->body->LocalEulerAngles().y, 360 - 105, 0.01f);

    player.Press(OnStick(player, "Joystick", {0, -1}));
    player.Wait(6);
    EXPECT_TRUE(crane->craneAudio->IsPlaying());
    player.Release();
    player.Wait(2);
    EXPECT_FALSE(crane->craneAudio->IsPlaying());
    EXPECT_EQ(crane->hook->LocalPosition().y, -15.84f);
    EXPECT_EQ(crane->trolley->LocalScale().y, 1.31f);
    const Bounds drop = FindWithTag("dropplace")->Get<Collider>()->WorldBounds();
    // Clamping a point to a box leaves it unchanged only if it was already inside, so this says
    // that the empty hook hangs within the drop place. That makes the two checks below mean
    // something: the place is reached, but without a load nothing is won.
    EXPECT_EQ(glm::clamp(crane->hook->Position(), drop.min, drop.max), crane->hook->Position());
    EXPECT_FALSE(CraneLifter_Controller::isComplete);
    EXPECT_EQ(player.Ticks(), 0);
}

// The jib's yaw is kept within -105..3 degrees, as 255..360 or 0..3.
TEST(Crane, TheYawIsKeptWithinItsRange) {
    // An angle above 180 is taken as negative. So 181 is -179, beyond the lower limit, and becomes
    // 255, while 180 is still beyond the upper one and becomes 3. In the same way -50 is within
    // range and comes back as 310.
    for (const auto& [yaw, kept] : {std::pair{-110.f, 255.f}, {-50, 310}, {2, 2}, {10, 3}, {180, 3}, {181, 255}}) {
        EXPECT_EQ(CraneLifter_Controller::ClampAngle(yaw, -105, 3), kept) << yaw;
    }
}

// The crane: the hook takes the animal (unless it hangs there from the start), and sets it down at the drop place.
Storyboard CraneFilm(bool hooked, bool horse) {
    Storyboard film = {{"the yard", Anytime(), {Loaded("Crane")}}};
    if (!horse) film.push_back({"the elephant's objective goes", At(2), {Itself(Hidden("Canvas/Ribbon"))}});
    // A load that hangs there from the start is never taken, so these two beats would wait for
    // something that cannot happen.
    if (!hooked) {
        Beat taken{"the hook takes the animal",
                   Within(0, 0.02),
                   {Felt(kHeavy), Heard("button"), Hidden("Waiting Animal"), Itself(Shown("Guide"))}};
        if (horse) taken.seen.push_back(Tweened("Main Camera", "move local"));
        film.push_back({"the hook reaches it", Anytime(), {Itself(Shown("Crane/Jib/Hoist/Hook/Load"))}});
        film.push_back(taken);
    }
    Beat dropped{"the animal is let go",
                 Within(0, 0.02),
                 {Felt(kHeavy), Itself(Hidden("Controls")), Disabled("Joystick Camera", "Camera"),
                  Hidden("Guide/Image"), Heard("confetti"), Silenced("truck_loop")}};
    if (!horse) {
        for (Sign sign : {BoolSet("elephant", "elephantWin", true), Hidden("Shadow"), Hidden("elephant/Body/Girth")}) {
            dropped.seen.push_back(sign);
        }
    }
    // The button sound belongs to the taking of the animal. With the animal already hooked, it
    // must not be heard at all on the way to the drop place.
    film.push_back({"the drop place",
                    Anytime(),
                    {Itself(Hidden("Crane/Jib/Hoist/Hook/Load/Sling"))},
                    hooked ? std::vector{Heard("button")} : std::vector<Sign>{}});
    film.push_back(dropped);
    film.push_back({"the tick, and the completion",
                    At(0.1),
                    {Ticked(), BoolSet("Load/", "complete", true), Enabled("Completion", "LevelThree")}});
    return film;
}

TEST(Crane, OnlyTheHorseOfTheControlVariantStartsOnTheHook) {
    // The second and third cases each differ from the first in one thing, the variant or the
    // level, so both are shown to be needed for the animal to start on the hook.
    for (const auto& [level, variant, hooked] :
         {std::tuple{kHorse, 0, true}, {kHorse, 2, false}, {kElephant, 0, false}}) {
        Driver player(level, variant);
        player.Wait(1);
        EXPECT_EQ(FindFirst<PickAnimal>()->IsCarrying(), hooked) << level << " in variant " << variant;
        EXPECT_EQ(FindWithTag("pickables") == nullptr, hooked);
        EXPECT_FALSE(FindFirst<CraneLifter_DropObjectReplacer>()->repObj->IsActive()) << "the trap is put right later";
        // The flag is static and outlives a player, so each pass relies on it being false again
        // once the new game has started. Left true, it would end the play at once.
        playtest::PlayUntil(player, [] { return PickAnimal::DropPlease; });
        // The film's last beat comes 0.1 s after the drop, so the play has to run a little longer
        // for it to be recorded.
        player.Wait(0.5f);
        EXPECT_EQ(CheckStoryboard(player.Perceived(), CraneFilm(hooked, level == kHorse)), "")
            << level << " in variant " << variant;
    }
}

TEST(Crane, ALoadSwungTooLowIsPulledClearAndThenDroppedOnTime) {
    Driver player(kHorse, 0);
    const auto crane = FindFirst<CraneLifter_Controller>();
    player.Wait(1);
    player.Press(OnStick(player, "Joystick", {1, 0}));
    player.Await("the bump", [] { return Dodge::isDodge; });
    // The jib's yaw, the hook's height and the cable's length are all read at the bump, before the
    // next step starts to change the last two.
    const Quat yaw = crane->body->LocalRotation();
    const float hung = crane->hook->LocalPosition().y, cable = crane->trolley->LocalScale().y;
    player.Step();
    EXPECT_NEAR(crane->hook->LocalPosition().y - hung, 0.05f, 1e-4f) << "pulled clear a step a frame";
    EXPECT_NEAR(crane->trolley->LocalScale().y - cable, -0.003f, 1e-5f);
    player.Await("the pull", [] { return !Dodge::isDodge; });
    // The stick has been pushed sideways during the whole pull, so an unchanged yaw shows that
    // turning is blocked until the load is clear.
    EXPECT_EQ(crane->body->LocalRotation(), yaw);
    // From 1.31 to 0.84 at 0.003 a step is about 157 steps. The tolerance is just over one step,
    // since the pull may stop a step to either side.
    EXPECT_NEAR(crane->trolley->LocalScale().y, 0.84f, 0.004f);
    EXPECT_TRUE(FindFirst<CraneLifter_DropObjectReplacer>()->repObj->IsActive());
    const Ref<Object> highlight = FindFirst<CraneLifter_Marker>()->highlight;
    const auto line = FindFirst<CraneLifter_DotedLine>();
    const auto lineIs = [&](const Material& colour) {
        return std::ranges::all_of(
            line->dots, [&](const Ref<Object>& dot) { return dot->Get<MeshRenderer>()->material == colour; });
    };
    EXPECT_FALSE(highlight->IsActive());
    EXPECT_TRUE(lineIs(line->red)) << "off the marker";
    // Dot 0 is the measure for the rest, so the loop starts at 1. Each dot is 0.015 smaller than
    // the one before it: dot 2, for example, is 0.03 smaller than dot 0.
    for (std::size_t i = 1; i < line->dots.size(); ++i) {
        EXPECT_NEAR(line->dots[i]->LocalScale().x, line->dots[0]->LocalScale().x - 0.015f * i, 1e-4f) << "dot " << i;
    }
    player.Wait(5);
    player.Release();
    EXPECT_TRUE(highlight->IsActive());
    EXPECT_TRUE(player.WaitFor([&] { return lineIs(line->green); }, 1)) << "over the marker";

    player.Press(OnStick(player, "Joystick", {0, -1}));
    player.Await("the drop", [] { return PickAnimal::DropPlease; });
    // Puts a mark of the test's own into the record, so that the storyboard below can time the
    // silence from the drop.
    player.Mark("dropped");
    const double dropped = Time::Now();
    EXPECT_FALSE(FindFirst<PickAnimal>()->arrowObj->FindChild("Image")->IsActive());
    player.Await("the tick", [&] { return player.Ticks() == 1; });
    EXPECT_NEAR(Time::Now() - dropped, 0.1, kFrames);
    player.Await("the booking", [] { return Prefs::GetInt("level") == kHorse + 1; });
    EXPECT_NEAR(Time::Now() - dropped, 1.6, kFrames);
    player.Await("the reward", [] { return shell::LevelManager::instance->panel_LC->IsActive(); });
    // Counted from the drop, the tick comes at 0.1 s, the next level is stored at 1.6 s and the
    // reward panel opens at 2.6 s. None of it may add a second tick.
    EXPECT_NEAR(Time::Now() - dropped, 1.1 + 1.5, kFrames);
    EXPECT_EQ(player.Ticks(), 1);
    EXPECT_NEAR(FindFirst<PickAnimal>()->pickableObject->Position().y, 0.1f, 0.1f) << "it stands on the mat";
    // The stick has been held down all along, but the crane takes no more of it.
    const Storyboard stilled = {{"the drop", Anytime(), {Marked("dropped")}},
                                {"the crane falls silent", Within(0, 0.05), {Silenced("truck_loop")}},
                                {"and stays so", Within(0, 2), {}, {Heard("truck_loop")}}};
    EXPECT_EQ(CheckStoryboard(player.Perceived(), stilled), "");
    EXPECT_FALSE(FindFirst<CraneLifter_Hook>()->isDroped) << "the hook stays on the crane";
}

// The dodge flag is static, so a new scene does not clear it by itself. If it stayed set, the pull
// would go on after the restart and shorten the cable, which is why its full length of 1.31 is
// checked.
TEST(Crane, ARestartInTheMiddleOfADodgeLeavesTheJibFree) {
    Driver player(kHorse, 0);
    player.Wait(1);
    Push(player, "Joystick", {1, 0}, [] { return Dodge::isDodge; });
    player.Restart();
    EXPECT_EQ(FindFirst<CraneLifter_Controller>()->trolley->LocalScale().y, 1.31f);
}

TEST(RescueTruck, TheWhaleWaitsTwoSecondsAndStopsWhenTheFingerLifts) {
    Driver player(kWhale);
    const auto truck = FindFirst<Whale_VehicleController>();
    const Vec3 start = truck->object->Position();
    // The finger is down well before the two seconds are over, so the start of the pull is set by
    // the clock and not by the touch.
    player.Press(kAnywhere);
    player.Await("the pull", [&] { return truck->object->Position() != start; });
    EXPECT_NEAR(Time::SinceSceneLoad(), 2, kFrames);

    const Quat roll = truck->whale->LocalRotation();
    const float heap = truck->soil->LocalScale().y;
    player.Wait(1);
    EXPECT_NEAR(truck->soil->LocalScale().y - heap, 1 / 6.f, 0.005f);
    player.Wait(1);
    EXPECT_LT(Angle(truck->innerBody->Rotation(), truck->suspensionTarget->Rotation()), 0.5f)
        << "it squats as it pulls";
    // Two seconds at 60 frames are 120 frames, and the whale rolls by a fifteenth of the truck's
    // speed, in degrees, in each. A speed of 3, say, would give 24 degrees.
    EXPECT_NEAR(Angle(roll, truck->whale->LocalRotation()), 2 * 60 * truck->speed / 15.f, 0.5f);
    EXPECT_EQ(truck->whaleOuter->LocalScale().x, 2);
    // The heap grows by a sixth each second, as checked above, and is held at exactly 0.3 once it
    // gets there.
    EXPECT_EQ(truck->soil->LocalScale().y, 0.3f);

    player.Release();
    // Read as the finger lifts and compared exactly a second later, so neither the truck nor the
    // whale may roll on at all.
    const Vec3 stopped = truck->object->Position(), whale = truck->whaleOuter->Position();
    player.Wait(1);
    EXPECT_EQ(truck->object->Position(), stopped);
    EXPECT_EQ(truck->whaleOuter->Position(), whale);
    EXPECT_EQ(truck->whaleOuter->LocalScale().x, 2.4f);
    EXPECT_LT(Angle(truck->innerBody->Rotation(), truck->innerBodyIdleRotation->Rotation()), 1);
}

// The wheels turn by the frame, so a finger held while the settings stop the clock spins them where they stand.
TEST(RescueTruck, TheWheelsTurnByTheFrameEvenWhileTheClockIsStopped) {
    Driver player(kHippo);
    const auto truck = FindFirst<Hippo_VehicleController>();
    player.TapButton("Settings");
    const Vec3 start = truck->object->Position(), hippo = truck->hippo->Position();
    player.Press(kAnywhere);
    // Read after the press, so that frames spent on the press itself are not counted. What follows
    // is measured in frames because no time passes: ten of them, each turning the wheel by the
    // speed in degrees.
    const Quat wheel = truck->wheels.front()->LocalRotation();
    for (int frame = 0; frame < 10; ++frame) player.Step();
    EXPECT_NEAR(Angle(wheel, truck->wheels.front()->LocalRotation()), 10 * truck->speed, 0.01f);
    EXPECT_EQ(truck->object->Position(), start);
    EXPECT_EQ(truck->hippo->Position(), hippo);
    player.Release();
}

// The engine sound bent up towards its full pitch.
Sign Revved() {
    return Sign{.kind = Kind::Sound, .subject = "truck_loop", .what = "pitch"}.Where(
        [](const Entry& entry) { return entry.value > 1.2f; }, "above 1.2");
}

// A rescue truck: the engine starts (the hippo's with its starting clip, the whale's two seconds in), revs while the
// truck drives, and runs on after the finish, where the task is ticked and the level's end shows a second later.
Storyboard TowFilm(bool whale) {
    const std::string smoke = "Rescue Truck/Frame/Truck/Effect";
    Storyboard film = {{"the scene", Anytime(), {Loaded("Rescue Truck")}}};
    if (whale) {
        // Silence for 1.9 s and then the engine within 0.2 s place its start between 1.9 and 2.1 s
        // into the scene.
        film.push_back({"the wait", Within(0, 1.9), {}, {Heard("truck_loop")}});
        film.push_back(
            {"the engine starts", Within(0, 0.2), {Heard("truck_loop"), Itself(Shown(smoke))}, {Heard("whoosh")}});
    } else {
        film.push_back(
            {"the engine starts", Within(0, 0.05), {Heard("whoosh"), Heard("truck_loop"), Itself(Shown(smoke))}});
    }
    Beat drive{"it revs as it drives", Anytime(), {Revved()}};
    if (whale) drive.seen.push_back(Played("Bow/Particles"));
    film.push_back(drive);
    // Signs that must not appear: the engine may neither fall silent nor stop smoking between the
    // revving and the tick.
    const std::vector<Sign> stopped = {Silenced("truck_loop"), Hidden(smoke)};
    Beat finish{"the finish", Anytime(), {Ticked()}, stopped};
    if (whale) finish.seen.push_back(Stopped("Bow/Particles"));
    film.push_back(finish);
    // Input has ended, so the engine stays at the pitch that it had.
    const std::vector<Sign> runsOn = {Silenced("truck_loop"), Hidden(smoke),
                                      Sign{.kind = Kind::Sound, .subject = "truck_loop", .what = "pitch"}};
    film.push_back({"the level's end", At(1), {Itself(Shown("Cue"))}, runsOn});
    film.push_back({"the engine runs on, smoking", Within(0, 2), {}, runsOn});
    return film;
}

TEST(RescueTruck, ASecondTouchOfTheFinishCountsForNothing) {
    for (const int level : {kHippo, kWhale}) {
        Driver player(level);
        Prefs::SetInt("Once", 1);
        player.Press(kAnywhere);
        player.Await("the finish", [&] { return player.Ticks() == 1; });
        // A second finish is set down right on the truck while the finger still drives it, so it
        // is touched at once. A level booked twice would store level + 2.
        Create({}, "Another")
            .At(FindFirst<TowTruck>()->object->Position())
            .Tagged("Finish")
            .Add<BoxCollider>(Vec3(4))
            ->isTrigger = true;
        // Covers the film's last two beats, the level's end 1 s after the tick and the 2 s of
        // running engine that follow it.
        player.Wait(3);
        EXPECT_EQ(player.Ticks(), 1);
        EXPECT_EQ(Prefs::GetInt("level"), level + 1);
        EXPECT_EQ(CheckStoryboard(player.Perceived(), TowFilm(level == kWhale)), "") << level;
        const Storyboard noPark = {{"the scene", Anytime(), {Loaded("Rescue Truck")}},
                                   {"no park button", Within(0, 8), {}, {Itself(Shown("LevelCanvas/Screen/Park"))}}};
        EXPECT_EQ(CheckStoryboard(player.Perceived(), noPark), "") << level;
    }
}

class Yard : public Driver {
public:
    explicit Yard(int counter) : Driver(0) {
        // The counter has to be stored before the scene loads, because the yard is laid out from
        // it. The controller is fetched only after the load, when it belongs to this scene.
        Prefs::SetInt("forklifter_levelno", counter);
        Load("Forklift");
        game = Forklifter_GameController::instance;
        Await("the start", [&] { return game->gameStarted; });
    }
    static int Counter() { return Prefs::GetInt("forklifter_levelno"); }

    Ref<Forklifter_GameController> game;
};

TEST(Forklift, EveryLayoutIsWonOnceAndRaisesOnlyItsOwnCounter) {
    std::vector<float> racks;
    for (int counter = 0; counter < 4; ++counter) {
        Yard player(counter);
        // Read before the play begins, since the forklift then lifts the car off its rack.
        racks.push_back(FindWithTag("Car")->Position().y);
        playtest::PlayUntil(
            player, [&] { return !player.game->gameStarted; }, 30);
        // Driving on both ways after the win gives the car every chance to reach the goal again or
        // to fall. The counter must still have gone up by one only, with no message of a loss.
        player.HoldStick({1, 0}, 2, "Drive");
        player.HoldStick({-1, 0}, 3, "Drive");
        EXPECT_EQ(player.Counter(), counter + 1);
        EXPECT_TRUE(player.game->confetti->IsActive());
        EXPECT_FALSE(player.SeesText("Oops! The car fell"));
        EXPECT_EQ(Prefs::GetInt("level"), 0);
        player.TapButton("Restart");
        player.Await("the campaign", [] { return Scenes::Current() == "Dart Sniper"; });
    }
    EXPECT_NE(racks[0], racks[1]);
    // The layouts come round again after three: counter 3 puts the car at the same height as
    // counter 0, while counter 1 puts it elsewhere.
    EXPECT_EQ(racks[0], racks[3]);
}

// The forklift: the hint two seconds in, gone at the first touch; the siren flashing; a light bump as the forks touch
// the car; confetti at the goal.
const Storyboard kForkliftFilm = {
    {"the yard", Anytime(), {Loaded("Forklift")}},
    {"the hint", At(2), {Itself(Shown("Canvas/Ribbon"))}},
    {"the siren, a light every 0.3 s", Anytime(), {Shown("Forklift/Siren/Light").Every(0.3, 4)}},
    {"the first touch", Anytime(), {Pressed()}},
    {"the hint goes", Within(0, 0.02), {Itself(Hidden("Canvas/Ribbon"))}},
    {"let go", Anytime(), {Released()}},
    {"the seat springs back", Within(0, 0.05), {Tweened("Forklift/Seat", "rotate local").Valued(0.5f)}},
    {"the forks touch the car", Anytime(), {Felt(kLight)}, {Heard("confetti")}},
    {"the goal", Anytime(), {Itself(Shown("Goal Bay/Effect")), Heard("confetti")}},
};

TEST(Forklift, TheStarsWaitOnTheRouteAndTheForkliftPicksUpEveryOneOnItsWayToTheWin) {
    Yard player(0);
    const auto stars = [] { return std::ssize(FindAll<shell::PowerUp>()); };
    EXPECT_EQ(stars(), 4);
    playtest::PlayUntil(
        player, [&] { return !player.game->gameStarted; }, 30);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(player.game->confetti->IsActive());
    EXPECT_EQ(player.Counter(), 1);
    EXPECT_EQ(CheckStoryboard(player.Perceived(), kForkliftFilm), "");
}

TEST(Forklift, ACounterAtTheTopOfItsRangeStartsTheRoundAgain) {
    // One more than the largest int would overflow, which is undefined for a signed type. The
    // counter must go back to 0 instead, and the yard must still load and be winnable from such a
    // value.
    Yard player(std::numeric_limits<int>::max());
    playtest::PlayUntil(
        player, [&] { return !player.game->gameStarted; }, 30);
    EXPECT_EQ(player.Counter(), 0);
}

TEST(Forklift, BothSticksWorkAtOnceAndAnEmptyForkliftWinsNothing) {
    Yard player(0);
    EXPECT_NEAR(Time::SinceSceneLoad(), 2, kFrames);
    EXPECT_TRUE(player.game->onBoarding->IsActive());
    const Ref<Object> red = Forklifter_Controller::instance->CarSyrenRed;
    std::vector<double> flashes;
    // Each pass waits for the red light to change from the state last seen. The first change comes
    // partway through a flash, so only the gaps between the three changes are compared.
    for (bool lit = red->IsActive(); flashes.size() < 3; lit = !lit) {
        player.Await("a flash", [&] { return red->IsActive() != lit; });
        flashes.push_back(Time::Now());
    }
    EXPECT_NEAR(flashes[2] - flashes[1], 0.3, kFrames);
    EXPECT_NEAR(flashes[1] - flashes[0], 0.3, kFrames);

    // Each stick has a finger of its own, 0 and 1, so both are held together. Left backs the
    // forklift to z = 0 while up raises the forks to their top of 9.5, and arriving there without
    // a car must not end the round.
    player.Press(OnStick(player, "Drive", {-1, 0}), 0);
    player.Press(OnStick(player, "Lift", {0, 1}), 1);
    EXPECT_FALSE(player.game->onBoarding->IsActive());
    player.Wait(6);
    EXPECT_EQ(Forklifter_Controller::instance->object->Position().z, 0);
    EXPECT_EQ(Forklifter_Controller::instance->FrontLifter->LocalPosition().y, 9.5f);
    EXPECT_TRUE(player.game->gameStarted);
    EXPECT_FALSE(player.game->moveBack_Msg->IsActive());
}

// Only a car that rests on the forks is a load: one thrown up into the fastener rides along, but wins nothing.
TEST(Forklift, ACarFastenedWithoutRestingOnTheForksIsNoLoad) {
    Yard player(0);
    const auto car = FindFirst<Lifter_Car>();
    // Puts the car straight into the fastener, past the forks. It must be fastened to them, or the
    // rest proves nothing, yet not count as loaded, so that backing out with it leaves the round
    // open.
    Node(car->object).At(FindObject("Fastener")->Position());
    player.Wait(0.2f);
    ASSERT_EQ(car->object->Parent(), Forklifter_Controller::instance->FrontLifter);
    EXPECT_FALSE(car->isloaded);
    player.HoldStick({-1, 0}, 3, "Drive");
    EXPECT_TRUE(player.game->gameStarted);
    EXPECT_EQ(player.Counter(), 0);
}

TEST(Forklift, ACarRammedIntoTheWaterOrLyingOnItsRoofIsLost) {
    enum class Fall { IntoTheWater, OnItsRoof, OnItsWheels };
    for (const Fall fall : {Fall::IntoTheWater, Fall::OnItsRoof, Fall::OnItsWheels}) {
        SCOPED_TRACE(static_cast<int>(fall));
        Yard player(0);
        if (fall == Fall::IntoTheWater) {
            // The forks are raised first, so that the drive forward pushes the car off its rack
            // and does not pick it up.
            player.HoldStick({0, 1}, 1.1f, "Lift");
            player.HoldStick({1, 0}, 3, "Drive");
        } else {
            // Both cars are let fall from the same place and differ only in the half turn. The one
            // that lands on its wheels shows that the fall alone does not lose the round.
            Node(FindWithTag("Car")).At({0, 2, 4}).Turned({fall == Fall::OnItsRoof ? 180.f : 0.f, 0, 0});
        }
        player.Wait(2);
        const bool lost = fall != Fall::OnItsWheels;
        EXPECT_EQ(player.game->gameStarted, !lost);
        EXPECT_FALSE(player.game->confetti->IsActive());
        EXPECT_EQ(player.SeesText("Oops! The car fell"), lost);
        EXPECT_EQ(player.Counter(), 0);
    }
}

}  // namespace
}  // namespace tolvo::rescue
