#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"
#include "playtest/player.h"
#include "rescue/axe/branch_cutter_manager.h"
#include "rescue/chainsaw/chain_saw_cutter.h"
#include "rescue/clearing/chainsaw_controller.h"
#include "rescue/clearing/cutting_manager.h"
#include "rescue/drill/sabertooth_cutter.h"
#include "rescue/felling/chain_saw_machine.h"
#include "rescue/felling/trigger_detection.h"
#include "rescue/treatment_fixture.h"
#include "shell/level_manager.h"

namespace tolvo::rescue {
namespace {

using namespace playtest;

constexpr Vec2 kThumb{400, 280};
constexpr double kTwoFrames = 2.1 / 60;

class Cutting : public playtest::Player {
public:
    explicit Cutting(int level) {
        Prefs::SetInt("level", level);
        Boot();
        Step();
    }
    ~Cutting() { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    static int Ticks() { return shell::LevelManager::instance->TasksDone(); }
    static bool IsTicked() { return Ticks() > 0; }
    static bool IsInCompletionStage() { return Scenes::Current() == "Level3"; }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        Await("the condition", condition);
        return Time::Now() - start;
    }
};

// A second finish line on the first, which the tool meets in the same step.
void Duplicate(std::string_view triggerName) {
    const Ref<Object> first = FindObject(triggerName);
    const auto box = first->Get<BoxCollider>();
    AsTrigger(Create(first, first->name).Add<BoxCollider>(box->size, box->center));
    first->Children().back()->SetParent({});
}

// Pressed, the drill takes its working pose in 0.3 s and runs with a medium jolt, then buzzes lightly every 0.25 s
// while held, each loose piece throwing sparks; let go, it idles with another jolt. Through the bone it switches off,
// the task is ticked and "Level3" follows a second later.
Storyboard DrillFilm(const SabertoothCutter& drill) {
    const Sign sparks =
        Played("Particles").Where([](const Journal::Entry& entry) { return entry.subject == "Particles"; }, "sparks");
    const Sign running = Heard("drill_loop").Valued(drill.drillRunning->pitch);
    return {
        {"pressed", Anytime(), {Pressed()}},
        {"it runs",
         Within(0, 0.02),
         {Hidden("Canvas/Hint"), running, Felt(80), Tweened("Drill", "move local").Valued(0.3f),
          Tweened("Drill", "rotate").Valued(0.3f)}},
        {"held", Anytime(), {Felt(40).Every(0.25, 4)}},
        {"a piece knocked loose", Anytime(), {sparks}},
        {"let go", Anytime(), {Released()}},
        {"it idles", Within(0, 0.02), {Felt(80), Heard("drill_loop").Valued(drill.drillIdle->pitch)}},
        {"at rest", Within(0, 2.9), {}, {Felt(40), running}},
        {"pressed again", Anytime(), {Pressed(), Felt(80), running}},
        {"through the bone", Anytime(), {Ticked(), Heard("whoosh"), Hidden("CompleteTrigger")}},
        {"the completion scene", At(1), {Loaded("Level3")}},
    };
}

TEST(Drill, KeepsItsDepthBetweenPressesAndFinishesOnce) {
    Cutting game(62);
    Duplicate("CompleteTrigger");
    const Storyboard film = DrillFilm(*SabertoothCutter::instance);
    game.ForgetPerceived();
    game.Press(kThumb);
    game.Wait(0.2f);
    EXPECT_FALSE(SabertoothCutter::instance->onBoarding->IsActive());
    game.Wait(3.1f);
    game.Release();
    game.Wait(3);
    EXPECT_GT(Angle(SabertoothCutter::instance->object->Rotation(), Euler(-90, 0, 0)), 1) << "down, it keeps its pose";
    EXPECT_TRUE(game.SeesText("Hold to drill through the bone"));
    const auto bone = SabertoothCutter::instance->bone;
    EXPECT_TRUE(bone->Child(0)->Get<Body>()->isKinematic && bone->Child(1)->Get<Body>()->isKinematic);

    game.Press(kThumb);
    EXPECT_NEAR(game.SecondsUntil(Cutting::IsTicked), 2.3, 0.2);
    EXPECT_FALSE(game.FindButton("Restart")) << "a restart would throw the won level away";
    for (const auto& piece : bone->GetAllInChildren<Body>()) EXPECT_FALSE(piece->isKinematic);
    EXPECT_NEAR(game.SecondsUntil(Cutting::IsInCompletionStage), 1, kTwoFrames);
    EXPECT_EQ(game.Ticks(), 1);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
}

// Any press moves it at once, and a stopped clock stops the drill too, so the test takes its glide back.
TEST(Drill, AReleaseBeforeItMovesTurnsItAsideAndAFingerFromBeforeLowersItAtOnce) {
    Cutting game(62);
    const auto drill = SabertoothCutter::instance;
    game.Press(kThumb);
    tween::Cancel(drill->object);
    drill->object->SetPosition(drill->startPos);
    game.Release();
    game.Wait(0.5f);
    EXPECT_LT(Angle(drill->object->Rotation(), Euler(-90, 0, 0)), 0.1f);

    game.Press(kThumb);
    game.Load(Scenes::Current());
    const auto again = SabertoothCutter::instance;
    ASSERT_NE(again, drill);
    const float top = again->object->Position().y;
    game.Wait(1);
    EXPECT_NEAR(top - again->object->Position().y, 0.02f, 0.001f);
    game.Release();
}

// The level's buttons take their own taps: the drill neither switches on nor moves for them.
TEST(Drill, TakesNoNoticeOfAVisitToTheSettings) {
    Cutting game(62);
    const auto drill = SabertoothCutter::instance;
    game.Wait(1);
    const Vec3 start = drill->object->Position();
    game.ForgetPerceived();
    game.TapButton("Settings");
    game.Tap({20, 20});
    game.TapButton("Close");
    game.Wait(0.5f);
    Player::Mark("visited");
    const Storyboard untouched = {
        {"a visit to the settings",
         Anytime(),
         {Marked("visited")},
         {Felt(80), Felt(40), Heard("drill_loop"), Tweened("Drill", "move local"), Hidden("Canvas/Hint")}},
    };
    EXPECT_EQ(CheckStoryboard(game.Perceived(), untouched), "");
    EXPECT_TRUE(drill->onBoarding->IsActive());
    EXPECT_EQ(drill->object->Position(), start);
    game.Press(kThumb);
    EXPECT_FALSE(drill->onBoarding->IsActive()) << "a touch of the scene works it";
    game.Release();
}

// Held, the saw runs and throws sawdust; let go, it idles without any. At the level-up trigger it switches off, the
// goat and the branch fall free, and 1.5 s later the task is ticked and the level's end shows a frame after.
Storyboard ChainsawFilm(float idling, float running) {
    const Sign sawdust = PathEnds(Shown("Chainsaw/Particles"), "Chainsaw/Particles");
    return {
        {"held", Anytime(), {Pressed()}},
        {"it saws", Within(0, 0.02), {sawdust, Heard("chainsaw_loop").Valued(running), Hidden("Canvas/Hint")}},
        {"let go", Anytime(), {Released()}},
        {"it idles",
         Within(0, 0.02),
         {PathEnds(Hidden("Chainsaw/Particles"), "Chainsaw/Particles"), Heard("chainsaw_loop").Valued(idling)}},
        {"idling bare", Within(0, 0.9), {}, {sawdust, Heard("chainsaw_loop").Valued(running)}},
        {"held again", Anytime(), {Pressed()}},
        {"it saws again", Within(0, 0.02), {sawdust, Heard("chainsaw_loop").Valued(running)}},
        {"the branch parts", Anytime(), {Heard("whoosh"), Stopped("Chainsaw/Particles"), Shown("Shot"), Shown("Cue")}},
        {"freed", At(1.5), {Ticked(), Played("Effect/Particles"), Enabled("Goat", "Animator")}},
        {"the level's end", Within(0, 0.02), {PathEnds(Shown("Cue"), "Cue")}},
    };
}

TEST(Chainsaw, DropsTheGoatOnItsFeetAndTicksOnceAfterwards) {
    Cutting game(57);
    Duplicate("Level Up Trigger");
    const auto saw = ChainSawCutter::instance;
    const float top = saw->object->Position().y;
    const Quat stuck = saw->goat->Rotation();
    game.ForgetPerceived();
    game.Hold(kThumb, 1);
    const Vec3 paused = saw->object->Position();
    EXPECT_NEAR(top - paused.y, 0.1f, 0.003f);
    EXPECT_NEAR(Angle(stuck, saw->goat->Rotation()), 10, 0.3f) << "ten degrees a second towards its pose";
    EXPECT_FALSE(saw->onboarding->IsActive());
    game.Wait(1);
    EXPECT_EQ(saw->object->Position(), paused);

    const float hanging = saw->goat->Position().y;
    game.Press(kThumb);
    game.Await("the branch to part", [&] { return !saw->isPlay; });
    EXPECT_FALSE(FindObject("cutting area"));
    EXPECT_NEAR(game.SecondsUntil(Cutting::IsTicked), 1.5, kTwoFrames);
    EXPECT_NEAR(hanging - saw->goat->Position().y, 0.5, 0.1);
    EXPECT_LT(Angle(saw->goat->Up(), kUp), 1);
    game.Wait(2);
    EXPECT_EQ(game.Ticks(), 1);
    EXPECT_EQ(Prefs::GetInt("level"), 58);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), ChainsawFilm(saw->simpleDrill->pitch, saw->drilling->pitch)), "");
}

// Five seconds in, the saw, the bar and the hint come. A press swings the saw into its cutting pose in 0.2 s; into
// the tree it raises dust and throws sparks while held; each piece it takes sounds, and leaving one it coughs. A
// release swings it back and stops the sparks. When the bar is full the completion takes over, the bar goes, the tree
// falls and the saw is silenced and put away.
Storyboard FellingFilm(const TriggerDetection& blade) {
    const Sign sparks = PathEnds(Shown("Carriage/Effect"), "Carriage/Effect");
    return {
        {"the scene", Anytime(), {Loaded(Scenes::Current())}},
        {"the saw comes", At(5), {PathEnds(Shown("Chainsaw"), "Chainsaw"), Shown("Canvas/Bar"), Shown("Canvas/Hint")}},
        {"pressed",
         Anytime(),
         {Pressed(), Tweened("Chainsaw", "move local").Valued(0.2f), Tweened("Chainsaw", "rotate local").Valued(0.2f)}},
        {"into the tree", Anytime(), {Named(Shown("Effect"), "Effect"), sparks}},
        {"a piece taken", Anytime(), {Heard("chainsaw_loop").Valued(blade.drillSound->pitch)}},
        {"a piece left", Anytime(), {Heard(blade.drillOff->clip.Name())}},
        {"let go", Anytime(), {Released()}},
        {"the saw swings back",
         Within(0, 0.02),
         {PathEnds(Hidden("Carriage/Effect"), "Carriage/Effect"), Tweened("Chainsaw", "move local").Valued(0.2f)}},
        {"pressed again", Anytime(), {Pressed()}},
        {"sparks again", Anytime(), {sparks}},
        {"the bar is full",
         Anytime(),
         {Ticked(), Enabled("Completion", "LevelThree"), Hidden("Canvas/Bar"), Shown(blade.completeCam->object->name),
          Tweened("Tree", "rotate"), Silenced("chainsaw_loop"), PathEnds(Hidden("Chainsaw"), "Chainsaw")}},
    };
}

TEST(TreeFelling, TheSawComesAtFiveSecondsAndTheTreeFallsAtThe250thPiece) {
    for (const int level : {20, 26}) {
        SCOPED_TRACE(level);
        Cutting game(level);
        const auto blade = FindFirst<TriggerDetection>(Include::Hidden);
        const auto pieces = FindAllWithTag("TreePiece");
        const Storyboard film = FellingFilm(*blade);
        const auto cut = [&] {
            return std::ranges::count_if(pieces, [](auto piece) { return !piece->template Get<Body>()->isKinematic; });
        };
        // Too early: the saw comes at rest, and waits for a press of its own.
        game.Press(kThumb);
        EXPECT_NEAR(game.SecondsUntil([&] { return blade->chainSaw->IsActive(); }), 5, kTwoFrames);
        game.Wait(2);
        EXPECT_EQ(cut(), 0);
        game.Release();

        game.Hold(kThumb, 2);
        game.Wait(0.3f);
        const auto atRelease = cut();
        game.Wait(1);
        EXPECT_GT(atRelease, 0);
        EXPECT_EQ(cut(), atRelease);

        const auto saw = FindFirst<ChainSawMachine>();
        const auto offPose = [&] {
            return Distance(saw->object->LocalPosition(), saw->cutStartPosition->LocalPosition());
        };
        game.Press(kThumb);
        game.Wait(0.1f);
        EXPECT_GT(offPose(), 1e-3f);
        game.Wait(0.12f);
        EXPECT_LT(offPose(), 1e-4f) << "in its cutting pose in 0.2 s";
        game.Wait(0.3f);
        EXPECT_TRUE(blade->fireParticles->IsActive()) << "sparks while it cuts";
        game.Await("the 250th piece", [&] {
            EXPECT_EQ(game.IsTicked(), cut() >= 250) << cut();
            return cut() >= 250;
        });
        // Each chip is knocked back and out to the saw's side.
        float sideways = 0;
        for (const auto& piece : pieces) sideways += piece->Position().x - piece->Parent()->Position().x;
        game.Wait(2);
        float after = 0;
        for (const auto& piece : pieces) after += piece->Position().x - piece->Parent()->Position().x;
        EXPECT_GT((after - sideways) * (blade->right ? 1 : -1), 0);
        EXPECT_GT(Angle(blade->tree->Up(), kUp), 45);
        EXPECT_EQ(game.Ticks(), 1);
        EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
    }
}

TEST(TreeFelling, TheBarIsFullAfterExactly250Contacts) {
    for (const int level : {20, 26}) {
        SCOPED_TRACE(level);
        Cutting game(level);
        const auto blade = FindFirst<TriggerDetection>(Include::Hidden);
        const auto piece = FindWithTag("TreePiece")->Get<Collider>();
        for (int contact = 1; contact < 250; ++contact) blade->OnTriggerEnter(piece);
        EXPECT_LT(blade->fillBar->fillAmount, 1);
        blade->OnTriggerEnter(piece);
        EXPECT_EQ(blade->fillBar->fillAmount, 1);
        // Each contact knocks the piece back by 0.5 and out to the saw's side, by 1.2 to the left or 0.5 to the right.
        game.Step();
        const Ref<Body> chip = piece->object->Get<Body>();
        EXPECT_NEAR(chip->velocity.x * chip->mass / 250, blade->left ? -1.2f : 0.5f, 0.02f);
        EXPECT_NEAR(chip->velocity.z * chip->mass / 250, -0.5f, 0.02f);
    }
}

// The moose struggles fast from the start. Each press swings the axe; each swing that lands jolts heavy with the
// axe's sound, shakes the camera and throws chips. The last lays the moose down with confetti, the axe goes, the task
// is ticked and "Level3" follows 2 s later.
Storyboard AxeFilm(int groups) {
    Storyboard film = {{"the moose struggles", Anytime(), {Triggered("moose", "Hit"), SpeedOf("moose", 10)}}};
    for (int group = 1; group <= groups; ++group) {
        const std::string name = "swing " + std::to_string(group);
        film.push_back({name, Anytime(), {Pressed(), BoolSet("Axe", "Cutting", true)}});
        film.push_back(
            {name + " lands",
             Anytime(),
             {Felt(100), Heard("axe_hit"), Played("Chips"), Tweened("Main Camera", "shake position").Valued(0.1f)}});
    }
    film.push_back(
        {"cleared",
         Within(0, 0.02),
         {Triggered("moose", "Lay"), Played("Confetti"), Heard("confetti"), PathEnds(Hidden("Axe"), "Axe"), Ticked()}});
    film.push_back({"the moose lies still", Within(0, 0.05), {SpeedOf("moose", 1)}});
    film.push_back({"the completion scene", Within(1.95, 2), {Loaded("Level3")}});
    return film;
}

TEST(Axe, EachTapCutsOneCaneAndTheLastEndsTheLevel) {
    Cutting game(23);
    const auto axe = FindFirst<BranchCutterManager>();
    const Storyboard film = AxeFilm(static_cast<int>(axe->branchesArray.size()));
    EXPECT_EQ(axe->mooseAnim->speed, 10) << "it struggles";
    for (const auto& cane : axe->branchesArray) {
        game.Wait(1.5f);
        EXPECT_EQ(game.Ticks(), 0);
        EXPECT_FALSE(cane->pieces.front()->Get<Body>());
        game.Tap(kThumb);
        game.Await(
            "the blow", [&] { return static_cast<bool>(cane->pieces.front()->Get<Body>()); }, 1);
    }
    EXPECT_EQ(game.Ticks(), 1);
    game.Wait(0.5f);
    EXPECT_EQ(axe->mooseAnim->speed, 1);
    EXPECT_EQ(axe->mooseAnim->CurrentState(), "Sleep") << "it lies down";
    EXPECT_NEAR(game.SecondsUntil(Cutting::IsInCompletionStage), 1.5, kTwoFrames);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
}

// Held, the saw flies to the branch and the camera leans after it; 3 s there fell the branch. Two branches on, the
// controls rest for 2 s and the camera glides to its second view, from which it leans twice as far after the saw.
Storyboard ClearingFilm(const ChainsawController& saw, const CuttingManager& clearing) {
    const std::string camera = saw.cameraTransform->name;
    const auto leaning = [&](int branch) {
        const bool second = branch >= ChainsawController::kFirstBranchOfSecondView;
        const Vec3 from = (second ? saw.cameraPoint2 : saw.cameraPoint1)->Position();
        return MoveTowards(from, saw.points.at(branch)->Position(), (second ? 2 : 1) * saw.camMoveDistance);
    };
    Storyboard film;
    for (int branch = 1; branch <= std::ssize(clearing.branches); ++branch) {
        const std::string name = "branch " + std::to_string(branch);
        film.push_back({name + ": the camera leans after the saw", Anytime(), {CameraAt(camera, leaning(branch))}});
        film.push_back(
            {name + " falls", Anytime(), {Enabled(clearing.branches.at(branch - 1)->Path(), "MeshCollider")}});
        if (branch == 2) {
            film.push_back({"the controls rest", Within(0, 1.9), {}, {CameraAt(camera, saw.cameraPoint2->Position())}});
            // It glides there at its own speed, from about the first viewpoint, rather than jumping.
            const double glide =
                Distance(saw.cameraPoint1->Position(), saw.cameraPoint2->Position()) / clearing.camSpeed;
            film.push_back({"the camera glides to its second view",
                            Within(0.1 + glide / 2, INFINITY),
                            {CameraAt(camera, saw.cameraPoint2->Position())}});
        }
    }
    return film;
}

TEST(ChainsawClearing, AddsUpTimeAtABranchMovesTheCameraAndEnds) {
    Cutting game(51);
    const auto clearing = CuttingManager::instance;
    const auto saw = clearing->chainsawController;
    const Storyboard film = ClearingFilm(*saw, *clearing);
    game.ForgetPerceived();
    const auto reachBranch = [&] {
        game.Press(kThumb);
        game.Await("the saw to arrive", [&] { return saw->IsCutting(); });
    };
    const auto finishBranch = [&] {
        reachBranch();
        const double seconds = game.SecondsUntil([&] { return saw->pointIndex == 0; });
        game.Release();
        return seconds;
    };
    reachBranch();
    game.Wait(2);
    game.Release();
    game.Wait(1);
    EXPECT_NEAR(finishBranch(), 1, kTwoFrames);
    EXPECT_NEAR(finishBranch(), 3, kTwoFrames);

    game.Press(kThumb);
    EXPECT_NEAR(game.SecondsUntil([&] { return clearing->camAnimationPlaying; }), 2, 2 * kTwoFrames);
    EXPECT_EQ(saw->pointIndex, 0);
    game.Release();
    game.Await(
        "the second view", [&] { return !clearing->camAnimationPlaying; }, 2);
    EXPECT_EQ(clearing->cameraTransform->Position(), clearing->cameraPoint2->Position());

    finishBranch();
    EXPECT_EQ(game.Ticks(), 0);
    finishBranch();
    game.Hold(kThumb, 2);
    EXPECT_EQ(game.Ticks(), 1);
    EXPECT_EQ(Prefs::GetInt("level"), 52);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
}

TEST(CuttingRescues, AFingerThatKeepsLiftingStillWins) {
    for (const int level : {20, 42, 51, 57, 62}) {
        Cutting game(level);
        for (int press = 0; press < 60 && !game.IsTicked(); ++press) {
            game.Hold(kThumb, press % 2 ? 0.1f : 1.2f);
            game.Wait(0.1f);
        }
        EXPECT_EQ(game.Ticks(), 1) << level;
    }
}

}  // namespace
}  // namespace tolvo::rescue
