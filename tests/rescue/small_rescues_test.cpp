// The rules of the rescues that need neither a vehicle nor a saw, played through the pointer.
#include "platform/animation/animator.h"
#include "platform/animation/virtual_camera.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls.h"
#include "rescue/bear/short_face_bear_level.h"
#include "rescue/bird/medlork_controller.h"
#include "rescue/fire/fire_group.h"
#include "rescue/fire/kangroo_movement.h"
#include "rescue/penguin/peguin_level.h"
#include "rescue/puma/puma_eye.h"
#include "rescue/rescue_film.h"
#include "rescue/ropes/crocodile_rope.h"
#include "rescue/ropes/move.h"
#include "rescue/ropes/pick_and_throw.h"
#include "rescue/ropes/rope_cutter.h"
#include "rescue/ropes/throw_logs.h"
#include "rescue/treatment_fixture.h"
#include "rescue/turtles/turtle_click.h"

namespace tolvo::rescue {
namespace {

// Plays small rescue levels through a simulated pointer and checks them in two ways: by reading
// the game's own objects between inputs, and, in most tests, by comparing what the player
// perceived with a storyboard. A test starts a Rescue for its level number, looks up the level's
// controller, then alternates presses, drags and waits with expectations. Because game time passes
// only through the player's calls, the order and length of those calls are part of each check.
// Times are bracketed by a wait that must fail followed by a short one that must succeed, or taken
// from clock readings around an event.
constexpr Vec2 kThumb{330, 300};

// A player set down in one rescue level. Tests that loop over levels or seeds build a fresh one in
// each pass, so the state of one game does not reach the expectations of the next.
class Rescue : public playtest::Player {
public:
    // The level number has to be stored before any time passes, since the half second that follows
    // is when the level comes up. Tests look up their controllers straight after this constructor.
    explicit Rescue(int level) {
        Prefs::SetInt("level", level);
        Wait(0.5f);
    }
    // Runs at the end of the scope, so it also covers failures gathered after a test's last
    // expectation. Comparing with an empty list makes a mismatch print the collected messages.
    ~Rescue() { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    // Reads the level manager's live count and keeps no copy, so the value is as fresh as the last
    // frame played. It needs a LevelManager instance to exist at the moment of the call.
    int Ticks() const { return shell::LevelManager::instance->TasksDone(); }
};

// The penguin: a tap casts the rod; the hook flies half a second later, bites, and the view comes back; reeling
// brings the floe in, and the penguin runs home. The pulses of the reel are of the kind that vibrates nothing.
const Storyboard kPenguinFilm = {
    {"the floe", Anytime(), {Loaded("Ice Floe")}},
    {"a tap", Anytime(), {Pressed()}},
    {"the cast", Within(0, 0.02), {Heard("whoosh"), Triggered("FishingRod", "throw")}},
    {"the hook flies",
     At(0.5),
     {Itself(Shown("HookView")), Tweened("Hook", "move").Valued(1), Tweened("Hook", "rotate").Valued(1)},
     {AnyVibration()}},
    {"it bites", At(0.8), {Itself(Shown("Floe/Effect"))}, {AnyVibration()}},
    {"the view comes back", At(1.2), {Itself(Hidden("HookView"))}, {AnyVibration()}},
    {"the floe in: the penguin runs",
     Anytime(),
     {BoolSet("Floe/penguin", "isRunning", true), Enabled("Floe/penguin", "NavAgent"), Itself(Shown("HomeView")),
      Ticked()},
     {AnyVibration()}},
};

TEST(Penguin, TheFloeMovesOnlyWhileHeldOnceTheHookHasBitten) {
    Rescue player(61);
    const auto game = FindFirst<PeguinLevel>();
    const Vec3 adrift = game->icePiece->Position();
    const auto hookFlies = [&] { return game->hookCam->object->IsActive(); };
    player.Press(kThumb);
    // The pair of waits brackets the moment: not within 0.45 s of the press, but within the next
    // 0.1 s, which puts the hook's flight at about half a second.
    EXPECT_FALSE(player.WaitFor(hookFlies, 0.45f));
    EXPECT_TRUE(player.WaitFor(hookFlies, 0.1f));
    // Counted from the press, the hook flies at about 0.5 s, so this look falls near 1.15 s and
    // the next near 1.35 s. The bite at 1.3 s lies between them.
    player.Wait(0.65f);
    EXPECT_EQ(game->hookCam->shakeAmplitude, 0);
    player.Wait(0.2f);
    EXPECT_EQ(game->hookCam->shakeAmplitude, 3) << "the bite shakes the view";
    player.Wait(0.2f);
    EXPECT_EQ(game->hook->Parent(), game->icePiece) << "a second's flight";
    // The finger has now been down for about 2.35 s, just short of the 2.5 s at which the view
    // returns. Holding during the cast must therefore leave the floe exactly where it was.
    player.Wait(0.8f);
    player.Release();
    player.Wait(1);
    EXPECT_EQ(game->icePiece->Position(), adrift);

    player.Press(kThumb);
    // Sampled after the press and before the step, so that the difference is the turn of a single
    // frame.
    const Quat coil = game->coil->Rotation();
    player.Step();
    const Quat turned = game->coil->Rotation() * glm::inverse(coil);
    // The angle of a quaternion has no sign of its own; the direction lies in its axis.
    // Multiplying by the axis's projection on the object's right gives a signed turn: 10 degrees
    // about the opposite of right is 10 * -1 = -10.
    EXPECT_NEAR(glm::degrees(glm::angle(turned)) * glm::dot(glm::axis(turned), game->object->Right()), -10, 0.2f);
    // The step above already used one frame of a sixtieth, so the reel is held for one second in
    // all. That is why the distance covered below can be compared with the speed itself.
    player.Wait(1 - 1 / 60.f);
    EXPECT_FALSE(game->coilSound->mute);
    player.Release();
    EXPECT_TRUE(game->coilSound->mute);
    // A second with the finger up adds nothing to the distance; if the floe drifted on, it would
    // exceed one second's worth of speed.
    player.Wait(1);
    EXPECT_NEAR(Distance(game->icePiece->Position(), adrift), game->speed, 0.05f);
    EXPECT_EQ(player.Ticks(), 0);

    player.Press(kThumb);
    player.Await("the shore", [&] { return game->done; });
    // Arrival counts as soon as the gap falls below one unit. The lower bound of 0.9 shows that
    // the floe stops there and does not slide on to the target.
    const float left = Distance(game->icePiece->Position(), game->icePieceTaregt->Position());
    EXPECT_LT(left, 1);
    EXPECT_GT(left, 0.9f) << "it is there a unit short";
    EXPECT_EQ(player.Ticks(), 1);
    EXPECT_TRUE(game->penguinCam->object->IsActive());
    player.Release();
    EXPECT_EQ(CheckStoryboard(player.Perceived(), kPenguinFilm), "");
}

// The meadowlark: once the pin is out the bird stirs a second later, rises, the camera turns to the sky three seconds
// after that, and the level's end shows seven seconds after the pin came out.
const Storyboard kMeadowlarkFilm = {
    {"the bird", Anytime(), {Loaded("Level Medow Lark")}},
    {"the pin is out", Anytime(), {Enabled("Pin/Model", "Animator")}},
    {"the bird stirs", At(1), {Triggered("meadowlark", "ReSet")}, {CameraMoved("Main Camera")}},
    {"it rises", Within(0, 2.9), {}, {CameraMoved("Main Camera")}},
    {"the camera turns to the sky", Within(0, 0.2), {CameraMoved("Main Camera")}},
    {"the level's end", At(3), {Itself(Shown("Completion")), Itself(Shown("Effect"))}},
};

TEST(Meadowlark, ThePinComesOutATenthOfAUnitASecondAndTheLevelEndsSevenSecondsLater) {
    Rescue player(40);
    // The scene is loaded by name here, so the controller must be looked up after this call and
    // not before.
    player.Load("Level Medow Lark");
    player.Wait(0.5f);
    const auto game = FindFirst<Medlork_Controller>();
    const Vec3 stuck = game->pin->Position();
    const float wound = game->wound->LocalScale().x;
    player.Hold(kThumb, 1);
    // The finger is up for this second, so both measurements below also show that pin and wound
    // change only during the one second of holding.
    player.Wait(1);
    EXPECT_NEAR(Distance(game->pin->Position(), stuck), 0.1f, 0.005f);
    // The wound shrinks in proportion to its present size, to about 37 percent after one second.
    // Sixty steps that each take off a sixtieth would give 0.365 against the exact 0.368, well
    // inside the tolerance.
    EXPECT_NEAR(game->wound->LocalScale().x / wound, std::exp(-1.f), 0.02f) << "it closes as the pin comes";

    player.Press(kThumb);
    // The finger stays down from here on, and the moment canMove drops is the zero point for the
    // seven seconds.
    player.Await("the pin", [&] { return !game->canMove; });
    EXPECT_FALSE(player.WaitFor([&] { return game->levelManager->IsActive(); }, 6.9f));
    EXPECT_TRUE(player.WaitFor([&] { return game->levelManager->IsActive(); }, 0.2f));
    EXPECT_EQ(CheckStoryboard(player.Perceived(), kMeadowlarkFilm), "");
    const float flight = Distance(game->birdResetPos->Position(), game->birdFlyPos->Position());
    // Less than 70 percent of the way to the goal may remain, so the bird must have come a good
    // part of it by the time the level's end shows.
    EXPECT_LT(Distance(game->object->Position(), game->birdFlyPos->Position()), 0.7f * flight) << "it flies off";
}

// The bear: the shard out, with the bear's cry and the thread's sound; the thread drawn for at least a second, then its
// sound stops and the hint shows; the wound shut; the completion stage two and a half seconds later.
const Storyboard kBearFilm = {
    {"the bear", Anytime(), {Loaded("Bear Shard")}},
    {"the shard is out", Anytime(), {Ticked()}},
    {"the cry, and the thread begins", Within(0, 0.02), {Heard("call_short_faced_bear"), Heard("stitching")}},
    {"the thread drawn, the hint", Within(1, 10), {Silenced("stitching"), Itself(Shown("Canvas/Hints/Hint"))}},
    {"the wound shut", Anytime(), {Ticked(), Itself(Hidden("Bench/Stitches"))}},
    {"the completion stage", At(2.5), {Loaded("Level3")}},
};

TEST(ShortFacedBear, TheShardCannotBePushedInAndTheWoundReopensUntilItIsShut) {
    Rescue player(55);
    const auto game = FindFirst<ShortFaceBearLevel>();
    const float stuck = game->glassPiece->Position().y;
    // An upward drag pulls the shard out by glassSpeed units for each pixel, so 50 pixels give 50
    // * glassSpeed.
    player.Drag(kThumb, kThumb + Vec2{0, 50});
    EXPECT_NEAR(game->glassPiece->Position().y - stuck, 50 * game->glassSpeed, 1e-3f);
    double removed = 0, stitched = 0;
    // Both handlers write the game time into locals of this test. They are attached before the
    // shard is out and give the zero points for the one second and the two and a half seconds
    // checked further down.
    game->onGlassRemoved.Add([&] { removed = Time::Now(); });
    game->onStitched.Add([&] { stitched = Time::Now(); });
    // The shard stands 50 pixels' worth above its start, so 100 pixels down would push it 50
    // below. It has to stop exactly at the start.
    player.Drag(kThumb, kThumb - Vec2{0, 100});
    EXPECT_NEAR(game->glassPiece->Position().y, stuck, 1e-4f);
    // Dividing a distance by glassSpeed turns it into pixels. This drag ends 0.03 units short of
    // yOffset, which must not yet count as removed.
    player.Drag(kThumb, kThumb + Vec2{0, (game->yOffset - 0.03f) / game->glassSpeed});
    EXPECT_EQ(player.Ticks(), 0) << "only all the way out";
    player.Drag(kThumb, kThumb + Vec2{0, 200});
    // Pushing back after the shard is out must neither undo the removal nor tick a second time.
    player.Drag(kThumb + Vec2{0, 200}, kThumb);
    EXPECT_EQ(player.Ticks(), 1);

    player.Await("the thread to start", [&] { return !game->lineRenderer->points.empty(); });
    EXPECT_NEAR(Time::Now() - removed, 1, 0.05);
    player.Await("the thread", [&] { return game->stitchTutorial->IsActive(); });
    // Each gap between neighbouring stitch points contributes three line points, so five stitch
    // points would give 3 * 4 = 12.
    EXPECT_EQ(game->lineRenderer->points.size(), 3 * (game->AllPoints.size() - 1));
    player.Drag(kThumb, kThumb - Vec2{0, 100});
    EXPECT_LT(game->woundRenderer->BlendWeight(0), 25);
    // Dragging up opens the wound again, but only as far as a blend weight of 45, however long the
    // drag. The next drag relies on starting from exactly that value.
    player.Drag(kThumb, kThumb + Vec2{0, 300});
    EXPECT_EQ(game->woundRenderer->BlendWeight(0), 45);
    EXPECT_EQ(player.Ticks(), 1);

    // From a weight of 45, a drag worth 44.5 leaves 0.5. The wound looks shut but must not count
    // as shut.
    player.Drag(kThumb, kThumb - Vec2{0, 44.5f / game->stitchSpeed});
    EXPECT_NEAR(game->woundRenderer->BlendWeight(0), 0.5f, 0.05f);
    EXPECT_EQ(player.Ticks(), 1) << "nearly shut is still open";

    // Six hundred pixels downwards, far more than the remaining half a unit of weight needs,
    // closes the wound completely.
    player.Drag(kThumb + Vec2{0, 300}, kThumb - Vec2{0, 300});
    EXPECT_EQ(player.Ticks(), 2);
    EXPECT_FALSE(game->stitches->IsActive());
    player.Await("the completion stage", [] { return Scenes::Current() == "Level3"; });
    EXPECT_NEAR(Time::Now() - stitched, 2.5, 0.05);
    EXPECT_EQ(CheckStoryboard(player.Perceived(), kBearFilm), "");
}

// The puma: each dab shrinks the swelling over half a second; the twentieth heals it and the completion stage follows.
const Storyboard kPumaFilm = {
    {"the puma", Anytime(), {Loaded("Puma Eye")}},
    {"twenty dabs", Anytime(), {Times(Tweened("EyeRightPoint/Swelling", "scale add").Valued(0.5f), 20)}},
    {"healed", Anytime(), {Itself(Shown("Healed"))}},
    {"the completion stage", Anytime(), {Loaded("Level3")}},
};

TEST(Puma, TheTwentiethTapEndsItAndNoLaterOneTicksAgain) {
    Rescue player(52);
    const auto game = FindFirst<PumaEye>();
    const float swollen = game->target->LocalScale().x;
    // Unhurried, so that each dab's shrinking is done before the next one starts from where it ended.
    for (int tap = 0; tap < 19; ++tap) {
        // Nineteen taps, one fewer than are needed, each followed by the half second that its
        // shrinking takes.
        player.Tap(kThumb);
        player.Wait(0.5f);
    }
    player.Wait(2);
    EXPECT_EQ(player.Ticks(), 0);
    // The change per dab is added and not subtracted, so decreasePerTurn carries its own sign.
    EXPECT_NEAR(game->target->LocalScale().x, swollen + 19 * game->decreasePerTurn, 1e-3f);
    // Nineteen of twenty dabs fill 19 / 20 = 0.95 of the slider.
    EXPECT_NEAR(game->slider->Value() / game->slider->maxValue, 0.95f, 0.01f);
    // The first of these is the twentieth dab. The other two come after the end has begun and must
    // not add a tick.
    for (int tap = 0; tap < 3; ++tap) player.Tap(kThumb);
    EXPECT_TRUE(player.WaitFor([] { return Scenes::Current() == "Level3"; }, 3));
    EXPECT_EQ(player.Ticks(), 1);
    EXPECT_EQ(CheckStoryboard(player.Perceived(), kPumaFilm), "");
}

TEST(Fire, BurstsOfWaterAddUpAndTheHoseStopsWhenItIsLetGo) {
    Rescue player(27);
    const auto middle = FindAll<FireGroup>().at(1);
    // One burst of 1.3 s is not enough for two seconds of water, but two bursts make 2.6 s. The
    // second can finish the fire only if the first still counts after the pause of three seconds.
    player.Hold(kThumb, 1.3f);
    player.Wait(3);
    EXPECT_FALSE(middle->done || middle->extinguishing);
    player.Hold(kThumb, 1.3f);
    player.Wait(1);
    EXPECT_TRUE(middle->done);
    EXPECT_EQ(player.Ticks(), 1);

    const Ref<Object> hose = FindFirst<Move>()->object;
    player.Drag(kThumb, kThumb + Vec2{40, 0}, 0.1f);
    // Taken at the moment of release. The exact comparison a second later allows no gliding on.
    const Vec3 letGo = hose->Position();
    player.Wait(1);
    EXPECT_GT(letGo.x, 0.3f);
    EXPECT_EQ(hose->Position(), letGo);

    const auto mover = FindFirst<Move>();
    player.Drag(kThumb, kThumb - Vec2{0, 500}, 0.5f);
    // The drag is far longer than the hose's reach, so it comes to rest on the limit itself and
    // can be compared without a tolerance.
    EXPECT_EQ(hose->LocalPosition().z, mover->z1) << "it stays in the holder's reach";

    // A fire goes out only when all of its two seconds of water are spent.
    const auto groups = FindAll<FireGroup>();
    // The search needs the named vector above, since an iterator into a temporary would dangle. It
    // also relies on at least one fire still burning, because the result is dereferenced
    // unchecked.
    const auto burning = *std::ranges::find_if(groups, [](const auto& group) { return !group->done; });
    // What is left is read from the fire and not assumed to be two seconds, as the hose may have
    // touched it during the drags. The waits then look 0.1 s before the end and 0.05 s after it.
    const float left = burning->extinguishTime;
    burning->Extinguishing(true);
    player.Wait(left - 0.1f);
    EXPECT_FALSE(burning->done);
    player.Wait(0.15f);
    EXPECT_TRUE(burning->done);
}

// The fire: the animals run in their pen, the fires go out each with a tick, and they stand at ease in safety. The
// pulses of the hose are of the kind that vibrates nothing.
Storyboard FireFilm(const std::string& animal) {
    // Built for each animal because its name is part of the signs. Speed 2 belongs to running and
    // 0 to standing; a speed of 1 is listed as something that must not be seen while the fires go
    // out.
    return {
        {"the fire", Anytime(), {Loaded("Fire")}},
        {"they run", Within(0, 0.05), {Times(FloatSet(animal, "Speed", 2), 3), Times(Entered(animal, "Run"), 3)}},
        {"the fires go out", Anytime(), {Times(Ticked(), 3)}, {AnyVibration(), FloatSet(animal, "Speed", 1)}},
        {"they stand at ease", Anytime(), {Times(FloatSet(animal, "Speed", 0), 3)}},
    };
}

TEST(Fire, TheKangaroosWanderUntilTheLastFireIsOutAndThenGoToSafety) {
    for (const auto& [level, animal] : {std::pair{27, "kangaroo"}, {68, "panda"}}) {
        Rescue player(level);
        const auto kangaroos = FindAll<KangrooMovement>();
        // Returns a new list of positions at each call, so an earlier result stays as it was and
        // can be compared with a later one.
        const auto places = [&] {
            std::vector<Vec3> at;
            for (const auto& kangaroo : kangaroos) at.push_back(kangaroo->object->Position());
            return at;
        };
        // They never settle: over the last four of eight seconds each still covers ground.
        player.Wait(4);
        std::vector<float> covered(kangaroos.size());
        // The four seconds are cut into quarters and the pieces added up, which measures the path
        // and not the net displacement. An animal that runs in a circle back to its place still
        // counts as moving.
        for (auto before = places(); Time::SinceSceneLoad() < 8.5; before = places()) {
            player.Wait(0.25f);
            for (size_t i = 0; i < kangaroos.size(); ++i) covered[i] += Distance(places()[i], before[i]);
        }
        for (const float path : covered) EXPECT_GT(path, 2);

        const auto fires = FindAll<FireGroup>();
        for (const auto& fire : fires) {
            // Checked before each fire is put out, the last one included, so a single remaining
            // fire must be enough to keep all the animals trapped.
            EXPECT_TRUE(std::ranges::all_of(kangaroos, [](const auto& kangaroo) { return kangaroo->isTrapped; }));
            // The fire is told directly that it is under water, without aiming the hose. The 2.5 s
            // that follow exceed the two seconds a fire needs.
            fire->Extinguishing(true);
            player.Wait(2.5f);
        }
        player.Wait(6);
        const Vec3 safety = FindObject("Escape")->Position();
        for (const auto& kangaroo : kangaroos) {
            // Multiplying by (1, 0, 1) drops the height, so only the distance over the ground
            // counts.
            EXPECT_LT(Distance(kangaroo->object->Position() * Vec3(1, 0, 1), safety * Vec3(1, 0, 1)), 2);
            EXPECT_EQ(kangaroo->anim->GetFloat("Speed"), 0) << "each stands at ease in its own place";
        }
        const auto settled = places();
        player.Wait(2);
        // Compared exactly: after settling, not even a small drift is allowed.
        EXPECT_EQ(places(), settled);
        EXPECT_EQ(CheckStoryboard(player.Perceived(), FireFilm(animal)), "") << animal;
    }
}

// The turtles: a tap flips one with its sound (and a pulse of the kind that vibrates nothing); one already flipped
// does nothing; the last one ends the level.
Beat Flips(std::string name) {
    // Exactly is needed on the animator signs because a plain sign also matches a detail that
    // merely begins with the given name.
    return {std::move(name),
            Anytime(),
            {Heard("turtle_flip"), Itself(Shown("Turtle/Upright/Walker/Flipped")), Exactly(Triggered("turtle", "Open")),
             Exactly(BoolSet("turtle", "Walk", true))},
            {AnyVibration()}};
}
// The row for repeated taps forbids the flip sound for three seconds. The test waits four seconds
// before it taps the next turtle; with a wait shorter than that span, the second flip would sound
// inside it.
const Storyboard kTurtlesFilm = {
    {"the turtles", Anytime(), {Loaded("Turtles")}},
    Flips("the first flips"),
    {"tapped again, it does nothing", Within(0, 3), {}, {Heard("turtle_flip")}},
    Flips("the second flips"),
    Flips("the third flips"),
    Flips("the fourth flips"),
    {"the level's end", Anytime(), {Enabled("Completion", "LevelThree")}},
};

TEST(Turtles, EachFlipsOnceAndOnlyTheLastWinsTheLevel) {
    Rescue player(33);
    const auto turtles = FindAll<TurtleClick>();
    const Vec2 first = player.Locate(turtles.front()->object);
    // All four taps go to the spot where the turtle was first found. Only one of them may count.
    for (int tap = 0; tap < 4; ++tap) player.Tap(first);
    EXPECT_EQ(FindFirst<TurtlesCounter>()->current, 1);
    EXPECT_EQ(player.Ticks(), 1);
    EXPECT_LT(Angle(turtles.front()->object->FindChild("Upright")->Up(), kUp), 1) << "back on its feet";

    // Starts at 1 because the first turtle is already flipped. Before each further tap the stored
    // level must still be 33, so winning early would show here.
    for (size_t turtle = 1; turtle < turtles.size(); ++turtle) {
        player.Wait(4);
        EXPECT_EQ(Prefs::GetInt("level"), 33) << turtle << " turtles are not all of them";
        player.Tap(player.Locate(turtles[turtle]->object));
    }
    EXPECT_TRUE(player.WaitFor([] { return Prefs::GetInt("level") == 34; }, 6));
    EXPECT_EQ(CheckStoryboard(player.Perceived(), kTurtlesFilm), "");
}

TEST(Crocodile, OnlyTheGlowingLogCanBeThrownAndDriftwoodIsCarriedAndDropped) {
    Rescue player(34);
    const auto logs = FindAll<ThrowLogs>();
    // The first log in the list is not the glowing one, so this tap must do nothing; the last in
    // the list is the one that may be thrown.
    player.Tap(player.Locate(logs.front()->object));
    EXPECT_EQ(player.Ticks(), 0);
    const Ref<Object> log = logs.back()->object;
    const Vec3 landing = logs.back()->target->Position();
    const Vec2 glowing = player.Locate(log);
    const float resting = log->Position().y;
    player.Press(glowing);
    // The clock is read between press and release because the throw starts with the press.
    const double thrown = Time::Now();
    player.Release();
    // Repeats the tap at the log's old place on the screen while it is in flight, to show that one
    // throw gives one tick.
    player.Tap(glowing);
    EXPECT_EQ(player.Ticks(), 1);
    float peak = resting;
    // The condition also does work: it runs as the game advances and keeps the greatest height
    // seen. Landing is judged by x and z alone, so the height at which the log comes to rest does
    // not matter.
    player.Await("the landing", [&] {
        peak = std::max(peak, log->Position().y);
        return log->Position().x == landing.x && log->Position().z == landing.z;
    });
    EXPECT_NEAR(Time::Now() - thrown, 1, 0.05);
    EXPECT_GE(peak - resting, 0.95f) << "tossed one to three units high";
    EXPECT_LE(peak - resting, 3);
    player.Wait(1.5f);
    player.Tap(player.Locate(logs.back()->object));
    EXPECT_EQ(player.Ticks(), 1) << "where it landed it is only a log";

    const Ref<Object> driftwood = FindFirst<PickAndThrow>()->object;
    const Vec3 lying = driftwood->Position();
    player.Press(player.Locate(driftwood));
    // The finger stays down while it moves, so the driftwood must hang above its resting height
    // until the release lets it fall, and it must end up elsewhere.
    player.Glide({470, 330}, 1);
    EXPECT_GT(driftwood->Position().y, lying.y + 0.3f);
    player.Release();
    player.Wait(2);
    EXPECT_NEAR(driftwood->Position().y, lying.y, 0.15f);
    EXPECT_GT(Distance(driftwood->Position(), lying), 1);
}

// The glowing log is tossed to a height drawn afresh each time, anywhere from one to three units.
TEST(Crocodile, TheGlowingLogIsTossedFromOneToThreeUnitsHigh) {
    std::vector<float> rises;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Rescue player(34);
        // Seeded once the game is up and just before the tap, so that the height of the throw
        // follows from this seed. Fixed seeds give the same eight throws in every run.
        Random() = RandomSource(seed);
        const Ref<ThrowLogs> glowing = FindAll<ThrowLogs>().back();
        const Ref<Object> log = glowing->object;
        const Vec3 landing = glowing->target->Position();
        const float resting = log->Position().y;
        player.Tap(player.Locate(log));
        float peak = resting;
        player.Await("the landing", [&] {
            peak = std::max(peak, log->Position().y);
            return log->Position().x == landing.x && log->Position().z == landing.z;
        });
        rises.push_back(peak - resting);
    }
    // A single throw could not show the range. Over eight, the lowest must fall between 0.95 and
    // 1.5 and the highest between 2.4 and 3. The bound of 0.95 leaves room for a peak that lies
    // between two frames.
    EXPECT_GE(std::ranges::min(rises), 0.95f) << testing::PrintToString(rises);
    EXPECT_LT(std::ranges::min(rises), 1.5f) << testing::PrintToString(rises);
    EXPECT_GT(std::ranges::max(rises), 2.4f) << testing::PrintToString(rises);
    EXPECT_LE(std::ranges::max(rises), 3) << testing::PrintToString(rises);
}

// Brings the crocodile level to its second stage. It looks for the logs afresh every half second
// and taps those that may be thrown, and returns only when the cutter reports that it performs.
void ThrowTheLogs(playtest::Player& player, Ref<RopeCutter> cutter) {
    while (!cutter->perform) {
        for (const auto& log : FindAll<ThrowLogs>()) {
            // The list was made before the taps of this pass, and those taps let the game run on,
            // so each reference is tested again before use.
            if (log && log->allow) player.Tap(player.Locate(log->object));
        }
        player.Wait(0.5f);
    }
}

// The crocodile: each log glows once it may be thrown, and a tap throws it with its sounds (and a pulse of the kind
// that vibrates nothing); then the cutter comes, and each rope it touches is cut with a sound and opens 0.4 s later;
// the last one lets the crocodile run.
Storyboard CrocodileFilm() {
    Storyboard film = {{"the crocodile", Anytime(), {Loaded("Crocodile")}}};
    for (int log = 0; log < 3; ++log) {
        film.push_back({"a log glows", Anytime(), {Enabled("Log", "Outline")}});
        film.push_back({"a tap throws it",
                        Anytime(),
                        {Heard("rope_cut"), Heard("log_throw"), Disabled("Log", "Outline"), Ticked()},
                        {AnyVibration()},
                        // A tick still on screen is not shown again, so the row's tick may be a later one.
                        kAnySpan});
    }
    film.push_back({"the cutter", Anytime(), {Itself(Shown("Cutter"))}});
    for (int rope = 0; rope < 3; ++rope) {
        // Built apart from the list so that the last rope can add its own signs: the captive runs
        // at the touch of that rope, not when it opens 0.4 s later.
        Beat cut{"the blade touches a rope",
                 Anytime(),
                 {Heard("rope_cut"), Disabled("CuttingPoint", "BoxCollider"),
                  Tweened("CuttingPoint", "value").Valued(0.5f)}};
        if (rope == 2) {
            for (Sign sign : {Triggered("Captive", "Run"), Enabled("Captive", "Animator")}) cut.seen.push_back(sign);
        }
        film.push_back(cut);
        film.push_back({"it opens", At(0.4), {Itself(Shown("CutRope"))}});
    }
    return film;
}

TEST(Crocodile, EachRopeOpensOnceAndAMomentLaterAndTheLastLetsTheCrocodileGo) {
    Rescue player(34);
    // The cutter is hidden until the logs are thrown, so the search has to include hidden objects.
    const auto cutter = FindFirst<RopeCutter>(Include::Hidden);
    const auto ropes = FindAll<CrocodileRope>();
    ThrowTheLogs(player, cutter);
    // Empties the list of started sounds. Throwing a log also plays "rope_cut", which would
    // otherwise be counted among the ropes below.
    Audio::TakeStarted();

    // Along the first rope and back over it, then down through the others, a little each frame.
    std::vector<double> cut(ropes.size()), severed(ropes.size()), opened(ropes.size());
    double home = 0;
    // Called after every frame, it notes the first time each thing is seen; a time of 0 means not
    // yet. A rope counts as cut when its collider is off, severed at a blend weight of 100, and
    // opened when its opening animation is active.
    const auto watch = [&] {
        for (size_t i = 0; i < ropes.size(); ++i) {
            if (!cut[i] && !ropes[i]->object->Get<Collider>()->IsEnabled()) cut[i] = Time::Now();
            if (!severed[i] && ropes[i]->ropeBlend->BlendWeight(0) >= 100) severed[i] = Time::Now();
            if (!opened[i] && ropes[i]->ropeOpenAnim->IsActive()) opened[i] = Time::Now();
        }
        // The cutter also stands at its start before the work begins and after the way back, so
        // its return counts only once the last rope has opened.
        if (opened.back() && !home && Distance(cutter->object->Position(), cutter->initPos->Position()) < 1e-4f) {
            home = Time::Now();
        }
    };
    Vec2 finger{440, 560};
    player.Press(finger);
    // Moves the finger by a fixed step each frame until the condition holds. The limit of 600
    // frames ends the slide even if it never does; the times left at 0 then fail the checks below.
    const auto slide = [&](float step, const std::function<bool()>& until) {
        for (int frame = 0; frame < 600 && !until(); ++frame) {
            player.Move(finger += Vec2{0, step});
            watch();
        }
    };
    slide(-2, [&] { return cut[0] > 0; });
    slide(-2, [&] { return cutter->movementMapping > 3; });
    // Back to the start of the track over a rope that is already cut. The count of sounds below
    // shows that this second crossing cuts nothing.
    slide(2, [&] { return cutter->movementMapping == 0; });
    slide(-2, [&] { return opened.back() > 0; });
    player.Release();

    // Forty frames are about 0.67 s, enough for the last rope to be severed 0.1 s after it opens
    // and for the cutter to be home after 0.5 s.
    for (int frame = 0; frame < 40; ++frame) {
        player.Step();
        watch();
    }
    for (size_t i = 0; i < ropes.size(); ++i) {
        // The tolerance of 0.02 s is just over one frame, since the times are noted once a frame.
        EXPECT_NEAR(opened[i] - cut[i], 0.4, 0.02) << i;
        EXPECT_NEAR(severed[i] - cut[i], 0.5, 0.02) << i;
    }
    EXPECT_NEAR(home - opened.back(), 0.5, 0.02) << "the shears glide back to the start as the last rope opens";
    const auto sounds = Audio::TakeStarted();
    EXPECT_EQ(std::ranges::count(sounds, "rope_cut"), std::ssize(ropes));
    player.Wait(2);
    EXPECT_LT(Distance(FindObject("Captive")->Position(), {1, 0, -1.7f}), 0.1f) << "it has run clear";
    EXPECT_TRUE(player.WaitFor([] { return Prefs::GetInt("level") == 35; }, 6));
    EXPECT_EQ(CheckStoryboard(player.Perceived(), CrocodileFilm()), "");
}

// The tool runs itself at ten pixels a frame: the whole track in a second, and only the way that it is set to go.
TEST(Crocodile, AShearsThatMovesItselfCrossesTheTrackInASecond) {
    for (const bool inverted : {true, false}) {
        Rescue player(34);
        const auto cutter = FindFirst<RopeCutter>(Include::Hidden);
        ThrowTheLogs(player, cutter);
        // The settings are changed only after the logs are thrown, when the cutter is already at
        // work. From here a still finger is enough to drive it.
        cutter->autoMove = true;
        cutter->touchSenstivity = 1;
        cutter->invertControls = inverted;
        player.Press(kThumb);
        player.Wait(0.95f);
        // Ten pixels a frame are 600 a second, which carries the mapping over its range of ten, so
        // 0.95 s gives 9.5. With the controls not inverted it pushes against the start and stays
        // at 0.
        EXPECT_NEAR(cutter->movementMapping, inverted ? 9.5f : 0, 0.2f);
        EXPECT_LT(Distance(cutter->bladeTrans->LocalPosition(), cutter->usingPos), 0.01f) << "the blade is at work";
        EXPECT_LT(Angle(cutter->bladeTrans->LocalRotation(), Euler(cutter->usingRot)), 1);
        player.Wait(0.1f);
        // After 1.05 s the inverted run must rest on the far end without passing it, and the other
        // must still be at the start.
        const Ref<Object> goal = inverted ? cutter->targetPos : cutter->initPos;
        EXPECT_LT(Distance(cutter->object->Position(), goal->Position()), 1e-4f) << inverted;
        player.Release();
    }
}

}  // namespace
}  // namespace tolvo::rescue
