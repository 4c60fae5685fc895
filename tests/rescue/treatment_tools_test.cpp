/*
 * Plays the treatment levels with simulated touches and a simulated clock, then checks what the
 * tools did to objects, task ticks, sounds and vibrations. A test builds a Treatment for a level
 * number, looks up the tool by type, moves the finger and lets time pass before it reads the
 * state. Where order and timing matter, it calls ForgetPerceived after the setup and later
 * compares the recorded events with a Storyboard, an empty string meaning agreement. Several tests
 * set a scale, count or position themselves, or call a tool's method directly, to land just on
 * either side of a threshold. Watcher objects run a lambda each frame to catch moments that pass
 * while a helper is playing.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/audio/audio.h"
#include "platform/input/drag_to_move.h"
#include "platform/physics/body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/outside.h"
#include "rescue/dressing/band_aid_manager.h"
#include "rescue/dressing/bandage_manager.h"
#include "rescue/dressing/bandaid_controller.h"
#include "rescue/hoof/dirt_cleaner.h"
#include "rescue/hoof/horse_cleaning_manager.h"
#include "rescue/hoof/horse_shoe.h"
#include "rescue/hoof/scale_animation.h"
#include "rescue/mites/mites_remover.h"
#include "rescue/mites/nozzle.h"
#include "rescue/surgery/blade.h"
#include "rescue/surgery/operation_manager.h"
#include "rescue/surgery/stitch_module.h"
#include "rescue/teeth/cleaning_manager.h"
#include "rescue/teeth/grinder.h"
#include "rescue/tools/giraffe_rescue.h"
#include "rescue/tools/hammer_controller.h"
#include "rescue/tools/syring.h"
#include "rescue/treatment/level_two.h"
#include "rescue/treatment/nail_trigger.h"
#include "rescue/treatment_fixture.h"
#include "scenes/stagecraft.h"

namespace tolvo::rescue {
namespace {

using namespace playtest;

// Both points share x = 420, so a drag between them is purely vertical, 400 pixels long; y grows
// upwards, and kLow to kHigh is therefore an upward stroke.
constexpr Vec2 kLow{420, 250};
constexpr Vec2 kHigh{420, 650};

// Looks the tool up once and returns a closure that pulses it. It must be called while the level
// is loaded, because the lookup happens here and not when the closure runs.
template <class T>
std::function<void()> PulseOf() {
    // Hidden objects are included so that a tool that is inactive when its level starts is found
    // as well.
    const Ref<T> tool = FindFirst<T>(Include::Hidden);
    return [tool] { tool->ContinuesHaptic(); };
}

// One row of the vibration table. The tool is kept as a pointer to a PulseOf function, not as a
// finished closure, because the table is built before any level exists. A null sound means that no
// sound is expected by name.
struct Pulsing {
    int level;
    std::function<void()> (*tool)();
    int milliseconds;
    const char* sound;
};

// Each is called in every frame of its work, and pulses at once and then every 0.2 s: five times in a second.
TEST(Tools, VibrateOncePerPeriodWithTheirOwnStrengthAndSound) {
    const Pulsing tools[] = {
        {1, PulseOf<LevelTwo>, 100, nullptr},
        {0, PulseOf<NailTrigger>, 40, nullptr},
        {4, PulseOf<Syring>, 100, nullptr},
        {59, PulseOf<Blade>, 40, "blade"},
        {14, PulseOf<MitesRemover>, 100, nullptr},
        {11, PulseOf<BandageManager>, 100, nullptr},
        {30, PulseOf<BandaidController>, 40, "blade"},
        {13, PulseOf<CleaningManager>, 100, "teeth_grinder"},
        {12, PulseOf<DirtCleaner>, 100, nullptr},
    };
    for (const Pulsing& tool : tools) {
        SCOPED_TRACE(tool.level);
        Treatment game(tool.level);
        std::vector<int> pulses;
        Device::Vibrated().Add([&](int milliseconds) { pulses.push_back(milliseconds); });
        // Throws away the sounds started while the level was set up, so that the later call
        // returns those of the measured second.
        Audio::TakeStarted();
        const Node worker = Create({}, "Worker");
        worker.Add<scenes::EachFrame>(tool.tool());
        game.Wait(1);
        worker->Destroy();
        // Checks count and strength together: the pulses fall at about 0, 0.2, 0.4, 0.6 and 0.8 s,
        // and each must have the row's length in milliseconds.
        EXPECT_EQ(pulses, std::vector(5, tool.milliseconds));
        const std::vector<std::string> sounds = Audio::TakeStarted();
        // A null pointer must not be compared with a std::string, hence the substitute name for
        // rows without a sound.
        EXPECT_EQ(std::ranges::count(sounds, tool.sound ? tool.sound : ""), tool.sound ? 5 : 0)
            << testing::PrintToString(sounds);
    }
}

// Each tap swings the hammer down in 0.1 s and back in another; each blow that lands sounds, throws chips and is felt
// as a medium jolt. The sixth breaks the trap apart with a crash, ticks the task and leaves a second later.
Storyboard HammerBlows(Vec3 rest) {
    // Six blows give two beats each, and the break and the completion scene follow: 14 beats in
    // all. The taps may come at any time because the test sets their pace, while the landing is
    // timed from the tap before it.
    Storyboard blows;
    for (int blow = 1; blow <= 6; ++blow) {
        const std::string name = "blow " + std::to_string(blow);
        blows.push_back({name, Anytime(), {Pressed(), TweenedTo("Hammer", "rotate", {58.355f, -107.387f, -12.763f})}});
        blows.push_back({name + " lands, and the hammer swings back",
                         Within(0, 0.2),
                         {Heard("axe_hit"), Played("Effect"), Felt(80), TweenedTo("Hammer", "rotate", rest)}});
    }
    blows.push_back({"the trap breaks",
                     Anytime(),
                     {Hidden("Stocks"), Enabled("Pieces/Piece", "BoxCollider"), Silenced("axe_hit"), Heard("tree_fall"),
                      Ticked()}});
    blows.push_back({"the completion scene", At(1), {Loaded("Level3")}});
    return blows;
}

TEST(Hammer, CracksAtTheFourthBlowAndBreaksAtTheSixth) {
    Treatment game(41);
    const auto hammer = FindFirst<HammerController>();
    // The resting angles are read before the first tap, while the hammer is still; every return
    // swing must aim at exactly these.
    const Vec3 rest = hammer->object->EulerAngles();
    game.ForgetPerceived();
    for (int blow = 1; blow <= 6; ++blow) {
        game.Tap(kLow);
        // A full swing takes 0.2 s, so after 0.25 s the hammer is at rest again and the next tap
        // starts a new blow.
        game.Wait(0.25f);
        // The cracked material must be absent after blows 1 to 3 and present after blows 4 to 6,
        // while the trap stays active up to the fifth.
        EXPECT_EQ(hammer->trapMeshRenderer->material == hammer->trapMaterial, blow >= 4) << blow;
        EXPECT_EQ(hammer->trap->IsActive(), blow < 6) << blow;
    }
    // A seventh tap, made in the second between the break and the completion scene, must not tick
    // the task again.
    game.Tap(kLow);
    game.Await("the end", Treatment::IsOver);
    EXPECT_EQ(game.Ticks(), 1);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), HammerBlows(rest)), "");
}

// Gives the angle of the rotation between two orientations. A quaternion and its negative describe
// the same rotation, so the sign of the dot product is dropped; the cap at 1 keeps a rounding
// error from turning acos into NaN. A dot product of 0.5, for example, gives acos = 60 degrees,
// doubled to 120.
float DegreesApart(Quat a, Quat b) {
    return Degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

TEST(Hammer, SwingsDownInATenthOfASecondAndBackInAnother) {
    Treatment game(41);
    const Ref<Object> hammer = FindFirst<HammerController>()->object;
    const Quat rest = hammer->Rotation();
    // Taken before the press, so that any time the press itself uses is subtracted from the wait
    // below and the sample falls 0.1 s after the touch began. If the press took 1/60 s, the wait
    // would be about 0.083 s.
    const double start = Time::Now();
    game.Press(kLow);
    game.Wait(0.1f - static_cast<float>(Time::Now() - start));
    EXPECT_LT(DegreesApart(hammer->Rotation(), Euler({58.355f, -107.387f, -12.763f})), 3);
    game.Release();
    game.Wait(0.1f);
    EXPECT_LT(DegreesApart(hammer->Rotation(), rest), 0.5f);
}

// Held, the view closes in to 85 in half a second and the rescue plays at half speed, at full speed while dragged
// up fast; let go, it stops and the view widens back to 105. At the end the view closes in to 60.
const Storyboard kGiraffePanel = {
    {"held", Anytime(), {Pressed(), SpeedSet("Tyre", 0.5f), Tweened("Main Camera", "field")}},
    {"the view closes in", Within(0.4, 0.5), {Viewing("Main Camera", 85)}},
    {"dragged up fast", Anytime(), {SpeedSet("Tyre", 1)}},
    {"let go", Anytime(), {Released(), SpeedSet("Tyre", 0), Tweened("Main Camera", "field")}},
    {"the view widens", Within(0.4, 0.5), {Viewing("Main Camera", 105)}},
    {"held again", Anytime(), {Pressed(), Viewing("Main Camera", 85)}},
    {"rescued",
     Anytime(),
     {PathEnds(Hidden("GiraffePanel"), "GiraffePanel"), Disabled("GiraffePanel", "GiraffeRescue")}},
    {"the view closes in for good", Within(0.4, 0.5), {Viewing("Main Camera", 60)}, {Viewing("Main Camera", 105)}},
};

TEST(Tyre, MovesAtHalfSpeedWhenHeldAndFullSpeedWhenDraggedUp) {
    Treatment game(28);
    const auto panel = FindFirst<GiraffeRescue>();
    game.ForgetPerceived();
    game.Press(kLow);
    game.Wait(1);
    // Normalised time multiplied by the clip length gives seconds of animation: one second held at
    // half speed must have played about 0.5 s.
    EXPECT_NEAR(panel->animator->NormalizedTime() * panel->animator->GetState("Rescue").clip.length, 0.5f, 0.03f);
    EXPECT_EQ(panel->cam->fieldOfView, 85);
    // Four pixels a frame is a slow drag, six a fast one.
    game.Glide(kLow + Vec2{0, 72}, 0.3f);
    EXPECT_EQ(panel->AnimatorSpeed(), 0.5f);
    // The finger goes on from 72 to 180 pixels above kLow: 108 pixels in 0.3 s, or 18 frames at 60
    // a second, make 6 pixels a frame. The glide before it covered 72 pixels in the same time, 4 a
    // frame.
    game.Glide(kLow + Vec2{0, 180}, 0.3f);
    EXPECT_EQ(panel->AnimatorSpeed(), 1);
    game.Glide(kHigh, 0.4f);
    EXPECT_EQ(panel->AnimatorSpeed(), 1);
    game.Release();
    // With the speed at 0 the animation must stand exactly still, so the position after a second
    // is compared without a tolerance. The next press carries on from here.
    const float reached = panel->animator->NormalizedTime();
    game.Wait(1);
    EXPECT_EQ(panel->animator->NormalizedTime(), reached);
    EXPECT_EQ(panel->cam->fieldOfView, 105);
    game.Press(kLow);
    game.Await("the rescue", [&] { return !panel->IsEnabled(); });
    // The panel disables itself when the rescue ends, yet the view still needs up to half a second
    // to close in to 60; the extra second lets that beat be recorded.
    game.Wait(1);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), kGiraffePanel), "");
}

TEST(Surgery, CutsOnlyDownwardsAndStitchesOnlyUpwards) {
    Treatment game(59);
    const Ref<MeshRenderer> wound = FindFirst<Blade>()->woundSkin;
    // An upward stroke must leave the wound closed: blend weight 0 is closed and 100 is fully
    // open.
    game.Drag(kLow, kHigh);
    EXPECT_EQ(wound->BlendWeight(0), 0);
    game.Drag(kHigh, kLow);
    EXPECT_EQ(game.Ticks(), 1);

    // Each holds the first moment its event was seen. The watcher must be running before the mites
    // are sucked up, since the pipe may vanish while SuckUpMites is still playing.
    std::optional<double> sucked, hinted;
    const Ref<OperationManager> surgeon = OperationManager::instance;
    Create({}, "Watcher").Add<scenes::EachFrame>([&] {
        if (!sucked && !surgeon->pipeObj->IsActive()) sucked = Time::Now();
        if (!hinted && surgeon->stichingInsObj->IsActive()) hinted = Time::Now();
    });
    SuckUpMites(game);
    const auto stitches = FindFirst<Halvick::StitchModule>();
    game.Drag(kLow, kHigh);
    EXPECT_EQ(wound->BlendWeight(0), 100) << "the thread is still being laid";
    game.Await("the thread", [&] { return stitches->takeInputNow; });
    // A reference, not a copy, so that the later checks read the thread as it is at that moment.
    const std::vector<Vec3>& thread = stitches->lineRenderer->points;
    const Vec3 end = stitches->AllPoints.back()->Position();
    EXPECT_GT(Distance(thread.back(), end), 0.01f) << "laid to four fifths of its last stretch";
    // A downward stroke does two things here: it completes the thread, as any first movement does,
    // but closes nothing, so the weight stays at 100.
    game.Drag(kHigh, kLow);
    EXPECT_EQ(wound->BlendWeight(0), 100);
    EXPECT_LT(Distance(thread.back(), end), 1e-4f) << "the first finger movement draws it whole";
    game.Drag(kLow, kLow + Vec2{0, 130});
    EXPECT_NEAR(wound->BlendWeight(0), 50, 10);
    // The stitches tighten in order from the front: with the wound half closed the first already
    // has its closed scale and the last is still untouched.
    EXPECT_EQ(stitches->JointPoints.front()->LocalScale(), stitches->closedStitchScale);
    EXPECT_EQ(stitches->JointPoints.back()->LocalScale(), kOne);
    // Pushed back, the handle opens the wound again.
    game.Drag(kLow, kLow + Vec2{0, 70});
    const float open = wound->BlendWeight(0);
    game.Drag(kLow + Vec2{0, 150}, kLow);
    EXPECT_GT(wound->BlendWeight(0), open);
    game.Await("the stitch hint", [&] { return hinted.has_value(); });
    // The hint is timed from the end of the suction, not from the laying of the thread; 0.04 s
    // allows for a little over two frames at 60 a second.
    EXPECT_NEAR(*hinted - *sucked, 3, 0.04);
    game.Drag(kLow, kHigh);
    // The cut gave the first tick; the other two must have arrived by the time the wound is
    // closed.
    EXPECT_EQ(game.Ticks(), 3);
}

// The stitching hint is due 3 s after the suction, and would show over a wound that is already closed.
TEST(Surgery, StitchesClosedQuicklyAreNotAskedForAfterwards) {
    Treatment game(59);
    game.Drag(kHigh, kLow);
    const Ref<OperationManager> surgeon = OperationManager::instance;
    std::optional<double> sucked;
    bool hinted = false;
    Create({}, "Watcher").Add<scenes::EachFrame>([&] {
        if (!sucked && !surgeon->pipeObj->IsActive()) sucked = Time::Now();
        // The flag latches, so a hint that shows for a single frame is still caught after it has
        // gone.
        hinted = hinted || surgeon->stichingInsObj->IsActive();
    });
    SuckUpMites(game);
    const auto stitches = FindFirst<Halvick::StitchModule>();
    game.Await("the thread", [&] { return stitches->takeInputNow; });
    game.Drag(kLow, kHigh, 0.3f);
    ASSERT_EQ(game.Ticks(), 3);
    // The wound must be closed before the 3 s are up; otherwise the hint would be right to appear
    // and the test would say nothing about its cancellation.
    ASSERT_LT(Time::Now() - *sucked, 2.9) << "the hint is due before the scene ends";
    game.Wait(0.98f);
    EXPECT_FALSE(hinted);
}

TEST(Surgery, TheCutEndsAtNinetyNineHundredthsOpen) {
    Treatment game(59);
    const Ref<Blade> blade = FindFirst<Blade>();
    const Vec3 start = blade->object->Position();
    const Vec3 end = blade->endPoint->Position();
    game.Press(kLow);
    for (const float open : {0.988f, 0.991f}) {
        // The blade is put back from the end by the part still uncut: open = 0.988 leaves 0.012 of
        // the way and must not tick, while 0.991 leaves 0.009 and must. The step afterwards gives
        // the blade a frame in which to notice its new position.
        blade->object->SetPosition(Lerp(end, start, 1 - open));
        game.Step();
        EXPECT_EQ(game.Ticks(), open > 0.99f ? 1 : 0) << open;
    }
}

// Every mite that touches the nozzle is sucked in with a sound and a heavy jolt, flying into the nozzle's throat as
// it shrinks; the last one ends the game at once, and the completion scene follows 2 s later.
TEST(Suction, MovingOnAfterTheLastMiteAddsNoTick) {
    Treatment game(8);
    const auto pipe = FindFirst<SucktionPipe>();
    const int mites = pipe->noOfMites;
    // Maps each frame's time to the throat's position in that frame, because the nozzle moves
    // while the mites are drawn in and its final position could not be compared with the goals of
    // earlier tweens.
    std::map<double, Vec3> throat;
    Create({}, "Watcher").Add<scenes::EachFrame>([&] { throat[Time::Now()] = pipe->enteringPoint->Position(); });
    // The goal is where the throat was in the frame of the contact, a frame or two before the tween begins.
    const auto intoTheThroat = [&](const Journal::Entry& entry) {
        // If no frame was recorded in the window this stays infinite, and the tween is rejected.
        float nearest = INFINITY;
        // The window runs from 0.05 s before the tween, three frames at 60 a second, up to its own
        // frame; the added 1e-6 keeps rounding from shutting that last frame out.
        for (auto frame = throat.lower_bound(entry.time - 0.05); frame != throat.upper_bound(entry.time + 1e-6);
             ++frame)
            nearest = std::min(nearest, Distance(entry.vector, frame->second));
        return nearest < 0.01f;
    };
    const Storyboard sucking = {
        {"a mite touches the nozzle", Anytime(), {Heard("mite_suck"), Felt(100), Disabled("Mite", "Collider")}},
        {"it flies into the nozzle as it shrinks",
         Within(0, 0.02),
         {Tweened("Mite", "move").Where(intoTheThroat, "into the throat"), TweenedTo("Mite", "scale", kZero, 1e-4f)}},
        {"each of the others", Anytime(), {Heard("mite_suck").Every(0, mites - 1)}},
        {"the last one is in",
         Anytime(),
         {Confetti(), Heard("confetti"), Silenced("suction"), Disabled("AirStream", "VacuumParticles"),
          Disabled("Marker", "SpriteRenderer"), TweenedTo("Pipe", "rotate local", pipe->staticPos)}},
        {"ticked", Within(0, 0.02), {Ticked()}},
        {"the completion scene", At(2), {Loaded("Level3")}},
    };
    // A collider without the mites' tag gives the nozzle something further to touch once the last
    // mite is in.
    Create(pipe->object->Parent(), "Pebble").At({0, -0.9f, 0}).Add<SphereCollider>(0.1f);
    game.ForgetPerceived();
    SuckUpMites(game);
    BringTool(game, pipe->object, FindObject("Pebble"));
    game.Await("the end", Treatment::IsOver);
    EXPECT_EQ(game.Ticks(), 1);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), sucking), "");
}

// The stream, the sound and the marker run only while the screen is held, and the nozzle tips over and back in 0.2 s.
TEST(Suction, TheStreamRunsIntoTheNozzleOnlyWhileHeld) {
    Treatment game(8);
    const auto stream = FindFirst<VacuumParticles>();
    const auto pipe = FindFirst<SucktionPipe>();
    // Refers to the live particle list, so the same name is empty before the press, filled while
    // held and empty again after the release.
    const std::vector<Particle>& air = stream->object->Get<ParticleSystem>()->particles;
    const Storyboard holding = {
        {"held",
         Anytime(),
         {Pressed(), Enabled("AirStream", "VacuumParticles"), Heard("suction"), Enabled("Marker", "SpriteRenderer")}},
        {"the nozzle tips over", Within(0, 0.02), {TweenedTo("Pipe", "rotate local", pipe->pressedPos)}},
        {"let go", Anytime(), {Released()}},
        {"all three stop and the nozzle tips back",
         Within(0, 0.02),
         {Disabled("AirStream", "VacuumParticles"), Silenced("suction"), Disabled("Marker", "SpriteRenderer"),
          TweenedTo("Pipe", "rotate local", pipe->staticPos)}},
    };
    EXPECT_TRUE(air.empty());
    game.ForgetPerceived();
    game.Press(kLow);
    // Just longer than the 0.2 s tilt, so the nozzle must already be at its pressed angle.
    game.Wait(0.21f);
    EXPECT_LT(DegreesApart(pipe->pipeTrans->LocalRotation(), Euler(pipe->pressedPos)), 0.5f)
        << "the nozzle tips over in 0.2 s";
    game.Wait(0.8f);
    // Stops the test if nothing was emitted, since the loop below would otherwise pass without
    // checking a single particle.
    ASSERT_FALSE(air.empty());
    for (const Particle& particle : air) {
        EXPECT_GT(particle.position.z, 0);
        EXPECT_FLOAT_EQ(particle.velocity.z, -stream->suctionVel);
    }
    game.Release();
    // The particles already in the air must vanish with the release itself; no time passes between
    // the two calls for them to fade.
    EXPECT_TRUE(air.empty());
    game.Wait(0.3f);
    EXPECT_LT(DegreesApart(pipe->pipeTrans->LocalRotation(), Euler(pipe->staticPos)), 0.5f) << "and back";
    EXPECT_EQ(CheckStoryboard(game.Perceived(), holding), "");
}

TEST(Tweezers, LeaveEveryMiteInTheDish) {
    Treatment game(36);
    const auto tweezers = FindFirst<MitesRemover>();
    // The mites are collected before the play begins, so that the final check covers all four
    // wherever the tweezers have put them.
    const std::vector<Ref<Object>> mites = FindAllWithTag("Mites");
    ASSERT_EQ(mites.size(), 4u);
    PlayUntil(game, [&] { return tweezers->confeteeObj->IsActive(); });
    for (const Ref<Object>& mite : mites) EXPECT_LT(Distance(mite->Position(), tweezers->tray->Position()), 0.5f);
}

TEST(Tweezers, HoldAMiteForTwoAndAHalfSecondsAndAreFreeAgainAfterTheDrop) {
    Treatment game(14);
    const auto tweezers = FindFirst<MitesRemover>();
    const Ref<DragToMove> drag = tweezers->object->Get<DragToMove>();
    BringTool(game, tweezers->object, FindAllWithTag("Mites").front());
    ASSERT_TRUE(tweezers->selectedMiteTrans);
    // Dragging is locked while the mite is being pulled out, and its return marks the end of the
    // hold. The clock starts only when BringTool returns, which can be some time after the
    // contact, hence the wide tolerance.
    EXPECT_NEAR(game.SecondsUntil([&] { return drag->IsEnabled(); }), 2.5, 0.6);
    game.Release();
    EXPECT_FALSE(tweezers->connectFlag);
    EXPECT_TRUE(tweezers->tray->IsActive());
    BringTool(game, tweezers->object, tweezers->tray);
    game.Release();
    ASSERT_EQ(game.Ticks(), 1);
    EXPECT_TRUE(drag->IsEnabled()) << "mites are left";
    tweezers->MakeTheParent();  // Due half a second after a grab, it finds the mite already dropped.
}

TEST(Bandage, TheWoundShrinksUntilItIsSmallerThanFourTenths) {
    Treatment game(11);
    const auto dressing = FindFirst<BandageManager>();
    dressing->woundTrans->SetLocalScale(Vec3(0.4f));
    // The size is tested before it is reduced. At exactly 0.4 the first call still counts the
    // wound as too large and shrinks it; only the second finds it below 0.4 and finishes, with one
    // tick.
    dressing->WoundTreating();
    EXPECT_FALSE(dressing->isWoundCompleted);
    EXPECT_LT(dressing->woundTrans->LocalScale().x, 0.4f);
    dressing->WoundTreating();
    EXPECT_TRUE(dressing->isWoundCompleted);
    EXPECT_EQ(game.Ticks(), 1);
}

TEST(Bandage, CountsOnlyTheTimeHeldAfterItsStepOpens) {
    Treatment game(11);
    const auto dressing = FindFirst<BandageManager>();
    game.Press(kLow);
    SteerTool(game, dressing->sprayCanObj, game.Locate(dressing->woundTrans) + Vec2{100, -15});
    game.Await("the spraying ends", [&] { return dressing->isWoundCompleted; });
    // A further call after the wound is done must not tick a second time.
    dressing->WoundTreating();
    // The finger stays down for another second after the spraying has ended. This time must not
    // count towards the bandage: added to the 2.5 s held below, it would make 3.5 s and win too
    // early.
    game.Wait(1);
    game.Release();
    EXPECT_EQ(game.Ticks(), 1);
    game.Wait(0.5f);
    game.Hold(kLow, 1);
    game.Wait(2);
    // The holds add up across pauses: 1 + 1.5 = 2.5 s is not yet enough, and the last 0.2 s brings
    // the total to 2.7 s, which is. The 2 s without a finger between them add nothing.
    game.Hold(kLow, 1.5f);
    EXPECT_FALSE(dressing->wonFlag);
    game.Hold(kLow, 0.2f);
    EXPECT_EQ(game.Ticks(), 3);
    EXPECT_TRUE(FindObject("Bandage"));
}

TEST(Plasters, PeelOnlyDownwardsAndStickOnlyWhenPeeled) {
    Treatment game(30);
    const auto plaster = FindFirst<BandaidController>();
    // The peeling path runs between two reference points on the plaster, converted here to screen
    // positions so that strokes can cover a known share of it.
    const Vec2 top = game.Locate(plaster->referencePoint1);
    const Vec2 bottom = game.Locate(plaster->referencePoint2);
    const Vec2 wound = game.Locate(plaster->woundCollider->object);
    game.Tap(wound);
    game.Drag(bottom, top);
    EXPECT_EQ(plaster->normalizedTime, 0);
    // Peels three quarters of the path, which is not enough to let the plaster stick when the
    // wound is tapped below.
    game.Drag(top, Lerp(top, bottom, 0.75f));
    const float peeled = plaster->normalizedTime;
    game.Drag(Lerp(top, bottom, 0.5f), top);
    EXPECT_EQ(plaster->normalizedTime, peeled) << "a finger moving up does not stick the backing back";
    game.Tap(wound);
    EXPECT_FALSE(plaster->done);
    // This stroke starts at the top again and covers only a tenth, yet it suffices after the
    // earlier three quarters: peeling adds up over strokes and does not follow the finger's
    // position. The tap at kHigh then shows that the plaster sticks only when the wound itself is
    // touched.
    game.Drag(top, Lerp(top, bottom, 0.1f));
    game.Tap(kHigh);
    EXPECT_FALSE(plaster->done);
    game.Press(wound);
    EXPECT_TRUE(plaster->done);
    EXPECT_NEAR(game.SecondsUntil([] { return BandAidManager::instance->bandAid2->IsActive(); }), 1.5, 0.04);
    game.Release();
}

TEST(Teeth, WithTwentyFivePiecesTheSixthDropsTheRest) {
    Treatment game(13);
    const Ref<CleaningManager> dentist = CleaningManager::instance;
    const Ref<Object> tartar = dentist->teethPiecesParentTrans;
    const int atFirst = tartar->ChildCount();
    // The level's own number of pieces is replaced, so the sixth removal must end the grinding
    // whatever number of children the tartar really has.
    dentist->noOfPieces = 25;
    ASSERT_FALSE(dentist->grinder->Child(0)->Get<MeshRenderer>()->material.texture == dentist->toolTexture);
    // Off the tartar the drops burst at 140 a second, and die down by three times the frame's share each frame.
    const Ref<ParticleSystem> drops = Grinder::Instance->drops;
    float burst = 0;
    // The rate falls again in each frame, so the watcher keeps the highest value seen.
    Create({}, "Watcher").Add<scenes::EachFrame>([&] { burst = std::max(burst, drops->settings.rate); });
    game.Press(kLow);
    for (const Ref<Object>& piece : tartar->Children()) {
        // The flag is checked before each piece because the tool changes its role after the sixth;
        // steering on would no longer be grinding.
        if (!dentist->grindingDoneFlag) SteerTool(game, dentist->grinder, game.Locate(piece));
    }
    // The watcher first sees the burst after one frame of decay: 140 * (1 - 3/60) = 140 * 0.95 =
    // 133.
    EXPECT_NEAR(burst, 140 * (1 - 3.f / 60), 0.01f);
    EXPECT_EQ(atFirst - tartar->ChildCount(), 6);
    EXPECT_EQ(game.Ticks(), 1);
    EXPECT_TRUE(dentist->grinder->Child(0)->Get<MeshRenderer>()->material.texture == dentist->toolTexture)
        << "the tool now looks like the filler";
    // The remaining pieces stay children of the tartar but are no longer kinematic, so physics
    // takes over and they fall.
    for (const Ref<Object>& piece : tartar->Children()) EXPECT_FALSE(piece->Get<Body>()->isKinematic);
}

TEST(Teeth, TheFillingGrowsUntilNinetyEightHundredthsAndThenEndsOnce) {
    Treatment game(13);
    const Ref<CleaningManager> dentist = CleaningManager::instance;
    dentist->cavity->SetLocalScale(Vec3(0.5f));
    dentist->Filling();
    // One call at scale 0.5 adds 0.5 * 2.5 / 60, about 0.0208, which is one frame's growth at 60
    // frames a second.
    EXPECT_NEAR(dentist->cavity->LocalScale().y, 0.5f + 0.5f * 2.5f / 60, 1e-4f);
    dentist->cavity->SetLocalScale(Vec3(0.979f));
    dentist->Filling();
    EXPECT_FALSE(dentist->fillingFlag);
    dentist->cavity->SetLocalScale(Vec3(0.98f));
    dentist->Filling();
    // The repeated call arrives after the filling is complete and must leave the tick count at
    // one.
    dentist->Filling();
    EXPECT_TRUE(dentist->fillingFlag);
    EXPECT_EQ(game.Ticks(), 1);
}

TEST(Hoof, ThePickLeansAtMostThirtyDegreesAndTheShoeWaitsBeforeItSlidesIn) {
    Treatment game(12);
    const Ref<HorseCleaningManager> farrier = HorseCleaningManager::instance;
    const Ref<Object> pick = farrier->chisel;
    game.Press({270, 400});
    game.Move({420, 400});
    // The finger is 150 pixels to the right of where it was pressed, which gives the full lean of
    // 30 degrees.
    EXPECT_NEAR(pick->EulerAngles().z, 30, 0.01f);
    game.Move({120, 400});
    // Now it is 150 pixels to the left of the starting point. Euler angles are read from 0 to 360,
    // so a lean of -30 appears as 330.
    EXPECT_NEAR(pick->EulerAngles().z, 330, 0.01f);
    game.Release();
    for (int piece = 0; piece < farrier->piecesParent->ChildCount(); ++piece) farrier->RemovedDirtPiece();
    const Vec3 waiting = farrier->horseShoe->Position();
    // The shoe is still in place after 1.4 s and has moved after 1.6 s, so its slide has to begin
    // between the two.
    game.Wait(1.4f);
    EXPECT_EQ(farrier->horseShoe->Position(), waiting);
    game.Wait(0.2f);
    EXPECT_NE(farrier->horseShoe->Position(), waiting);
}

// A knocked-off piece is flung up and to the left, away from the hoof.
TEST(Hoof, AScrapedPieceFliesUpAndToTheLeft) {
    Treatment game(12);
    const Ref<HorseCleaningManager> farrier = HorseCleaningManager::instance;
    const Ref<Object> piece = farrier->piecesParent->Child(0);
    const Ref<Body> body = piece->Get<Body>();
    // The contact is reported directly, so the direction of the fling does not depend on how a
    // tool was steered to the piece.
    DirtCleaner::Instance->OnTriggerEnter(piece->Get<Collider>());
    game.Step();
    ASSERT_FALSE(body->isKinematic);
    // The dot product of two unit vectors is the cosine of the angle between them; it must be
    // within 5 degrees of the up-left diagonal. A piece with no velocity fails too, since
    // normalising a zero vector gives NaN, which is not less than 5.
    EXPECT_LT(Degrees(std::acos(glm::dot(glm::normalize(body->velocity), glm::normalize(kUp - kRight)))), 5)
        << body->velocity.x << ", " << body->velocity.y << ", " << body->velocity.z;
}

TEST(Hoof, TheHintGrowsByATenthAndBackOverTwentySeconds) {
    Treatment game(12);
    const Node hint = Create({}, "Hint").Scaled(0.5f);
    hint.Add<ScaleAnimation>();
    // Sampled every 5 s, the scale must read 0.55, 0.6, 0.55 and 0.5. The tenth is added to the
    // scale and is not a share of it, which would be only 0.05 here.
    for (const float grown : {0.05f, 0.1f, 0.05f, 0.f}) {
        game.Wait(5);
        EXPECT_NEAR(hint->LocalScale().x, 0.5f + grown, 0.002f);
    }
}

TEST(Hoof, ALowerShareEndsTheScrapingOnceAndClearsTheRest) {
    Treatment game(12);
    const Ref<HorseCleaningManager> farrier = HorseCleaningManager::instance;
    farrier->maxPercentage = 50;
    const int half = farrier->piecesParent->ChildCount() / 2;
    // Goes two pieces past the half to show that the task ticks just once: with 20 pieces, for
    // example, the tick comes at the tenth and the eleventh and twelfth add none.
    for (int piece = 1; piece <= half + 2; ++piece) {
        farrier->RemovedDirtPiece();
        EXPECT_EQ(game.Ticks(), piece >= half ? 1 : 0) << piece;
    }
    // The pieces that were never scraped disappear together with their parent, and the prompt for
    // the next step is already on the screen.
    EXPECT_FALSE(farrier->piecesParent->IsActive());
    EXPECT_TRUE(game.SeesText("Drag to Place"));
}

}  // namespace

}  // namespace tolvo::rescue
