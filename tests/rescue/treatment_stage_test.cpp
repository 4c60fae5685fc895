#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/services/outside.h"
#include "platform/ui/element.h"
#include "rescue/dressing/band_aid_manager.h"
#include "rescue/hoof/horse_shoe.h"
#include "rescue/mites/mites_remover.h"
#include "rescue/mites/nozzle.h"
#include "rescue/tools/bolt_cutter.h"
#include "rescue/tools/syring.h"
#include "rescue/treatment/level_two.h"
#include "rescue/treatment/nail_trigger.h"
#include "rescue/treatment_fixture.h"
#include "scenes/rescue/bedside.h"
#include "scenes/stagecraft.h"

namespace tolvo::rescue {
namespace {

using namespace playtest;

constexpr Vec2 kLeft{-150, 0};
constexpr Vec2 kDown{0, -150};
constexpr Vec2 kUpwards{0, 150};

struct Case {
    int level;
    int ticks;
};

// A tool that the player drags onto the wound glides there in 0.6 s and clicks into place; a pull to the hint's side
// then buzzes heavy every 0.2 s until the object pops out, with confetti and the tick, and "Level3" a second later.
Storyboard PullFilm(int level, int variant) {
    const bool upwards = variant == 0 && level == 3;
    Storyboard film;
    if (level == 3) {
        film.push_back({"the hint", Anytime(), {Texted("Tutorial/Hint", "Remove the Stick")}});
        film.push_back({"the pliers are taken over",
                        Anytime(),
                        {Disabled("Pliers", "DragToMove"), Enabled("Pliers", "Animator")}});
    } else {
        film.push_back({"the tweezers are taken over",
                        Anytime(),
                        {Hidden("Tweezer/Loose"), Disabled("Tweezer", "DragToMove"), Enabled("Tweezer", "Animator"),
                         TweenedTo("Tweezer", "rotate local", {363, -195, 151})}});
    }
    std::vector<Sign> placed = {Heard("button"), PathEnds(Shown("TutorialHand"), "TutorialHand"),
                                PathEnds(Hidden("Tutorial"), "Hints/Tutorial"),
                                Texted("TutorialHand", upwards ? "Pull up and hold" : "Pull left and hold")};
    // The stick's hand hint loses its first part, so that only the upward one shows when the pull is upwards.
    if (level == 3) placed.push_back(PathEnds(Hidden("TutorialHand/Hint"), "TutorialHand/Hint"));
    std::vector<Sign> unseen;
    if (upwards) unseen.push_back(Texted("TutorialHand", "Pull left and hold"));
    film.push_back({"on the wound", Within(0.55, 0.6), placed, unseen});
    film.push_back({"pulled", Anytime(), {Felt(100).Every(0.2, 3), PathEnds(Hidden("TutorialHand"), "TutorialHand")}});
    film.push_back(
        {"out", Anytime(), {Heard("nail_pop"), Enabled("Wound", "itwana"), Confetti(), Heard("confetti"), Ticked()}});
    film.push_back({"the completion scene", At(1), {Loaded("Level3")}});
    return film;
}

// Shut from the start; the first pull opens it with a heavy jolt that comes back every 1.3 s (the 0.2 s countdown
// loses one frame a tenth of a second); the paw comes out a second later, the open trap drops a second after that.
Storyboard BearTrapFilm(int variant) {
    return {
        {"shut",
         Anytime(),
         {Entered("Trap", "Close"),
          Texted("Hints/Hint", variant == 0 ? "Drag down to open the trap" : "Drag left to open the trap")}},
        {"pulled open", Anytime(), {Felt(100).Every(1.3, 3), Heard("trap_unlock"), Triggered("Trap", "Open")}},
        {"the paw comes out", At(1), {Triggered("Paw", "Move"), Confetti(), Heard("confetti")}},
        {"the open trap drops", At(1), {Disabled("Trap", "Animator")}},
        {"ticked", At(0.3), {Ticked()}},
        {"the completion scene", At(1), {Loaded("Level3")}},
    };
}

// The cutter glides onto the ring and sets to work 0.4 s later with a light buzz; its cut breaks the ring.
const Storyboard kRing = {
    {"the cutter is taken over", Anytime(), {Disabled("ring", "BoxCollider"), Disabled("Cutter", "DragToMove")}},
    {"it sets to work", At(0.4), {BoolSet("BoltCutters", "Play", true)}},
    {"it arrives on the ring without a click", Within(0, 0.4), {}, {Heard("button")}},
    {"buzzing", Within(0, 0.6), {Felt(40).Every(0.2, 3)}},
    {"the ring breaks",
     Anytime(),
     {Enabled("ring", "Animator"), Heard("ring_cutting"), Felt(100), Confetti(), Heard("confetti")}},
    {"ticked", At(1), {Ticked()}},
    {"the completion scene", At(1), {Loaded("Level3")}},
};

// Each grab clicks and jolts, and buzzes heavy for 2.5 s while the tweezers hold still; each drop in the dish ticks.
Storyboard TweezersFilm(int mites) {
    Storyboard film = {{"pressed, the tweezers close", Anytime(), {Pressed(), BoolSet("Tweezers", "Down", true)}}};
    for (int mite = 1; mite <= mites; ++mite) {
        const std::string name = "mite " + std::to_string(mite);
        film.push_back({name + " grabbed", Anytime(), {Triggered("Tweezers", "Grab")}});
        film.push_back({name + ": a click and a jolt, then a buzz while held",
                        Within(0, 2.45),
                        {Heard("button"), Felt(100), Disabled("Tweezers", "DragToMove"), Felt(100).Every(0.2, 10)}});
        std::vector<Sign> free = {Enabled("Tweezers", "DragToMove")};
        if (mite == 1) free.push_back(Shown("Dish"));  // It stays on.
        film.push_back({name + ": the tweezers are free", At(2.5), free});
        if (mite == 1) {
            film.push_back({"let go, they open", Anytime(), {Released(), BoolSet("Tweezers", "Down", false)}});
        }
        film.push_back({name + " dropped", Anytime(), {Triggered("Tweezers", "Drop")}});
        film.push_back({name + " in the dish", Within(0, 0.02), {Felt(100), Heard("button"), Ticked()}});
    }
    film.push_back({"done", At(1), {Confetti(), Heard("confetti")}});
    film.push_back({"the completion scene", At(1.5), {Loaded("Level3")}});
    return film;
}

// The blade buzzes while a finger is down; cut open, the nozzle takes over; sucked clean, the stitching, whose hint
// comes 3 s later; stitched, confetti and "Level3" a second later.
Storyboard SurgeryFilm(int mites, Vec3 tipped) {
    return {
        {"cutting", Anytime(), {Pressed(), Heard("blade").Every(0.2, 3), Felt(40).Every(0.2, 3)}},
        {"cut open",
         Anytime(),
         {Silenced("blade"), PathEnds(Hidden("Blade"), "Bench/Blade"), Hidden("CutMarker"),
          PathEnds(Shown("Pipe"), "Front/Pipe"), Ticked()}},
        {"sucking", Anytime(), {Heard("suction"), TweenedTo("Pipe/Pipe", "rotate local", tipped)}},
        {"every mite in", Anytime(), {Heard("mite_suck").Every(0, mites)}},
        {"sucked clean", Anytime(), {PathEnds(Hidden("Pipe"), "Front/Pipe"), Shown("Stitching")}},
        {"the stitching hint", At(3), {PathEnds(Shown("Instructions/Hint"), "Instructions/Hint")}},
        {"stitched", Anytime(), {Confetti(), Heard("confetti")}},
        {"the completion scene", At(1), {Loaded("Level3")}},
    };
}

// Sprayed, the wound shrinks with a heavy buzz at each touch of the spray; shrunk, the can goes, the camera moves in
// and the bandage comes; 1.2 s later holding rolls it on, which ends the level.
const Storyboard kSprayAndBandage = {
    {"spraying", Anytime(), {Felt(100).Every(0, 5)}},
    {"the wound has shrunk",
     Anytime(),
     {Ticked(), PathEnds(Shown("Winding"), "Limb/Winding"), Hidden("SprayCan"), Tweened("Main Camera", "move by")}},
    {"the bandage step",
     Within(1.2, INFINITY),
     {Pressed(), Heard("bandage_roll"), SpeedOf("Winding", 1), Felt(100).Every(0.2, 3)}},
    {"bandaged", Anytime(), {PathEnds(Hidden("Winding"), "Limb/Winding"), Confetti(), Heard("confetti")}},
    {"the completion scene", At(1), {Loaded("Level3")}},
};

// Grinding buzzes heavy with the grinder's sound; the tartar off, a tick, the confetti sound and the cavity; the
// filling buzzes too, and filled the tool goes with confetti.
const Storyboard kTeeth = {
    {"before the first touch", Within(0, 1), {}, {Enabled("AirStream", "VacuumParticles")}},
    {"grinding",
     Anytime(),
     {Pressed(), Enabled("AirStream", "VacuumParticles"), Heard("spray"), Heard("teeth_grinder"), Felt(100)}},
    {"the tartar is off", Anytime(), {Ticked(), Heard("confetti"), Shown("Cavity/Filling")}},
    {"filling", Anytime(), {Heard("teeth_grinder"), Felt(100)}},
    {"filled", Anytime(), {Ticked(), PathEnds(Hidden("Grinder"), "Grinder"), Confetti(), Heard("confetti")}},
    {"the completion scene", At(1), {Loaded("Level3")}},
};

// Scraping sounds while the finger is down; each piece off is a heavy jolt and a spray of drops. Clean, the pick
// gives way to the shoe with a dust burst and a pop; fitted, the camera is punched with a thud, then confetti.
const Storyboard kHoof = {
    {"scraping", Anytime(), {Pressed(), Enabled("Pick", "AudioSource")}},
    {"a piece knocked off", Anytime(), {Felt(100), Played("Pick/Particles")}},
    {"clean",
     Anytime(),
     {PathEnds(Hidden("Pick"), "Front/Pick"), PathEnds(Shown("Horseshoe"), "Horseshoe"), Shown("PlacementHint"),
      PathEnds(Played("Particles"), "Front/Particles"), Heard("nail_pop"), Texted("Hints/Hint", "Drag to Place"),
      Ticked()}},
    {"the shoe slides in", Within(1.5, 5), {Enabled("Horseshoe", "HorseShoeHandler")}},
    {"fitted", Anytime(), {Enabled("Horseshoe", "Animator")}},
    {"pressed home", At(0.5), {Tweened("Main Camera", "punch position"), Heard("body_hit"), Felt(100), Ticked()}},
    {"celebrated", At(1), {Heard("confetti")}},
    {"the completion scene", At(1), {Loaded("Level3")}},
};

// An animator's state shown at a normalised time, as a finger scrubs it.
Sign Scrubbed(std::string animator, std::string state) {
    const Sign sign{.kind = Journal::Kind::Motion, .subject = std::move(animator), .what = "play"};
    return sign.Where([=](const Journal::Entry& entry) { return entry.detail == state && entry.value > 0; }, state);
}

// Each band-aid is peeled by a downward drag with a light buzz and the blade's sound; peeled, the tap hint; tapped on
// the wound it sticks with a thud, and as it settles the camera is punched, chips fly and the task is ticked. The
// second comes after the first, and confetti half a second after the second settles.
Storyboard BandAidFilm() {
    Storyboard film;
    for (const std::string name : {"the first band-aid", "the second band-aid"}) {
        film.push_back({name + " peeled", Anytime(), {Scrubbed("Peeling", "Peel"), Heard("blade"), Felt(40)}});
        film.push_back({name + ": the backing is off",
                        Anytime(),
                        {SpeedOf("Peeling", 1), PathEnds(Shown("Hints/Hint"), "Hints/Hint")}});
        film.push_back(
            {name + " stuck on",
             Anytime(),
             {BoolSet("Plaster", "On", true), PathEnds(Hidden("Hints/Hint"), "Hints/Hint"), Heard("body_hit")}});
        film.push_back(
            {name + " settled",
             Anytime(),
             {Played("Particles")
                  .Where([](const Journal::Entry& entry) { return entry.subject == "Particles"; }, "the impact"),
              Tweened("Main Camera", "punch position"), Ticked()}});
        if (film.size() == 4)
            film.push_back({"the second comes", Within(0, 1.5), {PathEnds(Shown("BandAid"), "BandAid")}});
    }
    film.push_back({"celebrated", At(0.5), {Confetti(), Heard("confetti")}});
    film.push_back({"the completion scene", Anytime(), {Loaded("Level3")}});
    return film;
}

// Empty for a level whose film is held elsewhere.
Storyboard FilmOf(int level, int variant) {
    switch (level) {
        case 0:
        case 46:
        case 54: return kRing;
        case 1:
        case 3: return PullFilm(level, variant);
        case 2: return BearTrapFilm(variant);
        case 11: return kSprayAndBandage;
        case 12: return kHoof;
        case 13: return kTeeth;
        case 14: return TweezersFilm(FindFirst<MitesRemover>()->noOfMites);
        case 30: return BandAidFilm();
        case 24: {
            const Ref<Pipe> pipe = FindFirst<Pipe>(Include::Hidden);
            return SurgeryFilm(pipe->noOfMites, pipe->pressedPos);
        }
        default: return {};
    }
}

class EveryTreatment : public testing::TestWithParam<Case> {};

TEST_P(EveryTreatment, IsFinishedThroughThePointerWithItsTicks) {
    for (const int variant : {0, 2}) {
        SCOPED_TRACE(variant);
        Treatment game(GetParam().level, variant);
        const Storyboard film = FilmOf(GetParam().level, variant);
        game.PlayOut();
        EXPECT_EQ(game.Ticks(), GetParam().ticks);
        if (!film.empty()) {
            EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
        }
    }
}

constexpr Case kCases[] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {8, 1},  {9, 1},  {10, 1},
                           {11, 3}, {12, 2}, {13, 2}, {14, 3}, {15, 1}, {16, 1}, {18, 1}, {21, 3}, {22, 1}, {24, 3},
                           {28, 1}, {29, 1}, {30, 2}, {32, 3}, {36, 4}, {37, 1}, {41, 1}, {44, 1}, {46, 1}, {47, 1},
                           {48, 1}, {49, 3}, {54, 1}, {56, 2}, {58, 2}, {59, 3}, {64, 1}, {67, 1}};

INSTANTIATE_TEST_SUITE_P(Campaign, EveryTreatment, testing::ValuesIn(kCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(Stage, CastsShadowsAsFarAsItsLevelAsks) {
    for (const auto& [level, distance] : {std::pair{4, 5.f}, {8, 3.f}, {10, 10.f}, {1, 10.f}, {0, 10.f}}) {
        SCOPED_TRACE(level);
        Treatment game(level);
        EXPECT_EQ(Lighting::Current().shadowDistance, distance);
    }
}

// The bear lifts its paw out of the open jaws before it lets it down.
TEST(Stage, AnOfferedLegGoesDownOnceHealedWithWhatIsOnIt) {
    for (const int level : {0, 2, 4, 9, 11, 12}) {
        SCOPED_TRACE(level);
        Treatment game(level);
        const Ref<scenes::Patient> patient = FindFirst<scenes::Patient>();
        ASSERT_TRUE(patient->heldLeg);
        const art::Creature animal = patient->body;
        const Ref<Object> paw = animal.BoneNode(*patient->heldLeg + 2);
        const Ref<Object> carrier = animal.BoneNode(patient->legCarrier);
        const Ref<Object> onLeg = patient->onLeg.empty() ? carrier : patient->onLeg.front();
        const Vec3 heldAt = paw->Position();
        const float legLength = Distance(heldAt, animal.BoneNode(*patient->heldLeg)->Position());
        std::optional<Vec3> fixedAt;
        float highest = heldAt.y;
        float last = heldAt.y;
        float drift = 0;
        Create({}, "Watcher").Add<scenes::EachFrame>([&] {
            if (!patient->hearts->IsActive()) return;
            if (!fixedAt) fixedAt = carrier->ToLocal(onLeg->Position());
            drift = std::max(drift, Distance(carrier->ToLocal(onLeg->Position()), *fixedAt));
            highest = std::max(highest, paw->Position().y);
            last = paw->Position().y;
        });
        game.PlayOut();
        ASSERT_TRUE(fixedAt);
        EXPECT_LT(drift, 0.001f) << "what was put on the leg stays on it";
        EXPECT_LT(last, heldAt.y - 0.2f * legLength);
        EXPECT_EQ(highest > heldAt.y + 0.1f * legLength, level == 2);
    }
}

bool Healed() {
    const Ref<scenes::Patient> patient = FindFirst<scenes::Patient>();
    return patient && patient->hearts->IsActive();
}

bool SecondPlasterOn() {
    return BandAidManager::instance && BandAidManager::instance->bandAidsDone == 2;
}

bool ShoeFitted() {
    const Ref<HorseShoeHandler> shoe = FindFirst<HorseShoeHandler>(Include::Hidden);
    return shoe && shoe->object->Get<Animator>()->IsEnabled();
}

struct Ending {
    int level;
    bool (*since)();
    float lastTick;  // Seconds after `since`; NaN where the scene decides.
    float leaving;
};

// Measured from the moment the patient is healed (the confetti), or from another that the game's rules count from.
TEST(Stage, EveryGameTicksAndLeavesOnTime) {
    constexpr float kNone = NAN;
    const Ending endings[] = {
        {1, Healed, 0, 1},
        {0, Healed, 1, 2},
        {4, Healed, 1, 2},
        {9, Healed, 0, 1},
        {8, Healed, 0, 2},
        {14, Healed, -1, 1.5f},
        {24, Healed, 0, 1},
        {11, Healed, 0, 1},
        {13, Healed, 0, 1},
        {12, Healed, -1, 1},
        {12, ShoeFitted, 0.5f, 2.5f},
        {30, Healed, -0.5f, kNone},
        {30, SecondPlasterOn, kNone, 2.5f},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.level);
        Treatment game(ending.level);
        std::optional<double> since, left;
        double lastTick = NAN;
        int ticks = 0;
        const Node watcher = Create({}, "Watcher");
        watcher->KeepAcrossScenes();
        watcher.Add<scenes::EachFrame>([&] {
            if (!since && ending.since()) since = Time::Now();
            if (shell::LevelManager::instance && std::exchange(ticks, game.Ticks()) != game.Ticks()) {
                lastTick = Time::Now();
            }
            if (!left && Treatment::IsOver()) left = Time::Now();
        });
        game.PlayOut();
        game.Wait(0.1f);
        watcher->Destroy();
        ASSERT_TRUE(since && left);
        if (!std::isnan(ending.lastTick)) {
            EXPECT_NEAR(lastTick - *since, ending.lastTick, 0.04);
        }
        if (!std::isnan(ending.leaving)) {
            EXPECT_NEAR(*left - *since, ending.leaving, 0.04);
        }
    }
}

// Under the control variant the bear trap opens downwards and the stick and the elephants' nails come out upwards.
TEST(Pull, GoesTheWayOfItsLevelAndVariant) {
    const std::tuple<int, int, Vec2> pulls[] = {
        {1, 0, kLeft}, {3, 0, kUpwards}, {48, 0, kUpwards}, {67, 0, kUpwards}, {48, 2, kLeft}, {44, 0, kLeft},
    };
    for (const auto& [level, variant, way] : pulls) {
        SCOPED_TRACE(level);
        Treatment game(level, variant);
        AttachPullTool(game);
        for (const Vec2& wrong : {kLeft, kUpwards, kDown}) {
            if (wrong == way) continue;
            PullBy(game, wrong);
            game.Wait(0.3f);
            game.Release();
        }
        EXPECT_EQ(LevelTwo::instance->thorn->LocalPosition(), kZero);
        PullBy(game, way);
        game.Wait(0.3f);
        game.Release();
        EXPECT_GT(Length(LevelTwo::instance->thorn->LocalPosition()), 0.2f);
    }
}

bool OpensTrap(Treatment& game, Vec2 drag) {
    PullBy(game, drag);
    game.Release();
    return LevelTwo::instance->levelComplete;
}

TEST(BearTrap, OpensDownwardsUnderTheControlVariantAndEndsOnTime) {
    Treatment game(2);
    EXPECT_TRUE(game.SeesText("Drag down to open the trap"));
    EXPECT_FALSE(OpensTrap(game, kLeft));
    EXPECT_FALSE(OpensTrap(game, {0, -90}));
    std::vector<int> pulses;
    Device::Vibrated().Add([&](int milliseconds) { pulses.push_back(milliseconds); });
    game.Press({270, 400});
    game.Move(Vec2{270, 400} + kDown);
    ASSERT_TRUE(LevelTwo::instance->levelComplete);
    EXPECT_NEAR(game.SecondsUntil([] { return LevelTwo::instance->confetti->IsActive(); }), 1, 0.04)
        << "a second after the trap opens";
    EXPECT_NEAR(game.SecondsUntil([&] { return game.Ticks() == 1; }), 1.3, 0.04);
    EXPECT_NEAR(game.SecondsUntil(Treatment::IsOver), 1, 0.04);
    // At the pull, and then from calls every 0.1 s that each count one frame towards the 0.2 s period.
    EXPECT_EQ(pulses, std::vector({100, 100, 100}));
}

TEST(BearTrap, OpensOnlyLeftwardsOtherwise) {
    Treatment game(2, 2);
    EXPECT_TRUE(game.SeesText("Drag left to open the trap"));
    EXPECT_FALSE(OpensTrap(game, kDown));
    EXPECT_TRUE(OpensTrap(game, kLeft));
}

TEST(Pull, IsMeasuredFromWhereTheFingerWasWhenTheToolGripped) {
    Treatment game(3);
    const Ref<LevelTwo> two = LevelTwo::instance;
    const auto pulled = [&] { return Length(two->thorn->LocalPosition()); };
    EXPECT_TRUE(game.SeesText("Drag to \n Remove the Stick"));
    BringTool(game, two->tuser->Child(0), two->triggerObj);
    game.Wait(1.5f);
    ASSERT_TRUE(two->sticked);
    EXPECT_TRUE(game.SeesText("Pull up and hold"));
    EXPECT_EQ(pulled(), 0);

    game.Move(game.FingerPosition() + kUpwards);
    const float before = pulled();
    game.Wait(0.5f);
    EXPECT_NEAR(pulled() - before, 0.4f, 0.001f);
    game.Release();
    const float released = pulled();
    game.Wait(1);
    EXPECT_EQ(pulled(), released);
    EXPECT_EQ(game.Ticks(), 0);
}

TEST(Pull, AThornAnswersOnlyToTheLeft) {
    Treatment game(1);
    AttachPullTool(game);
    PullBy(game, kUpwards);
    game.Wait(1);
    EXPECT_EQ(LevelTwo::instance->thorn->LocalPosition(), kZero);
}

TEST(Pull, RunsWithoutAnOnboardingOverlayForItsLevel) {
    Treatment game(1);
    LevelTwo::instance->onBoarding.clear();
    game.PlayOut();
    EXPECT_EQ(game.Ticks(), 1);
}

TEST(Ring, TappingWhileTheCutterWorksStillTicksOnce) {
    Treatment game(5);
    const Ref<LevelTwo> two = LevelTwo::instance;
    const auto ring = two->ring->Get<NailTrigger>();
    EXPECT_TRUE(ring->spike.at(1)->IsActive());
    BringTool(game, two->cutter, two->ring);
    game.Release();
    game.Await("the cutter works", [&] { return ring->attachedFlag; });
    game.Tap({270, 400});
    EXPECT_FALSE(ring->attachedFlag);
    game.Wait(0.4f);
    EXPECT_FALSE(two->confetti->IsActive()) << "the tap itself ends nothing";
    game.Await("the end", Treatment::IsOver);
    EXPECT_EQ(game.Ticks(), 1);
}

TEST(Ring, OnThePlainRingLevelsATapLeavesTheCutterAtWork) {
    Treatment game(54);
    const Ref<LevelTwo> two = LevelTwo::instance;
    const auto ring = two->ring->Get<NailTrigger>();
    std::optional<double> taken, working;
    Create({}, "Watcher").Add<scenes::EachFrame>([&] {
        if (!taken && !ring->object->Get<Collider>()->IsEnabled()) taken = Time::Now();
        if (!working && ring->attachedFlag) working = Time::Now();
    });
    BringTool(game, two->cutter, two->ring);
    game.Release();
    game.Await("the cutter works", [&] { return ring->attachedFlag; });
    ASSERT_TRUE(taken && working);
    EXPECT_NEAR(*working - *taken, 0.4, 0.03) << "it sets to work 0.4 s after it is taken";
    game.Tap({270, 400});
    EXPECT_TRUE(ring->attachedFlag);
}

TEST(Ring, ACutLeftBeforeItsLastTwentiethLeavesTheRingWhole) {
    Treatment game(46);
    const Ref<LevelTwo> two = LevelTwo::instance;
    const Ref<Animator> cutting = FindFirst<BoltCutter>(Include::Hidden)->object->Get<Animator>();
    BringTool(game, two->cutter, two->ring);
    game.Release();
    game.Await("most of the cut",
               [&] { return cutting->CurrentState() == "Play" && cutting->NormalizedTime() > 0.9f; });
    cutting->Play("Done");
    game.Wait(2.5f);
    EXPECT_FALSE(two->confetti->IsActive());
    EXPECT_EQ(game.Ticks(), 0);
}

// Dropped on the wound it glides into place; it injects while held, and the injection stops with the finger.
const Storyboard kSyringe = {
    {"dropped on the wound", Anytime(), {Released(), Enabled("Syring", "Syring")}},
    {"a press while it glides", Anytime(), {Pressed()}},
    {"the press starts nothing", Within(0, 0.3), {}, {Heard("injection"), Felt(100)}},
    {"held through the arrival",
     Anytime(),
     {SpeedSet("Syring", 1), SpeedSet("Wound", 1), Heard("injection"), Felt(100)}},
    {"let go", Anytime(), {Released()}},
    {"everything stops with the finger",
     Within(0, 0.02),
     {SpeedSet("Syring", 0), SpeedSet("Wound", 0), Silenced("injection")}},
    {"still while let go", Within(0, 4.5), {}, {Felt(100), Heard("injection"), SpeedSet("Syring", 1)}},
    {"held again", Anytime(), {Pressed(), SpeedSet("Syring", 1), Heard("injection"), Felt(100).Every(0.2, 3)}},
    {"let go again", Anytime(), {Released(), SpeedSet("Syring", 0)}},
    {"still again", Within(0, 4.5), {}, {Felt(100), Heard("injection")}},
    {"held to the end", Anytime(), {Pressed(), Heard("injection")}},
    {"done", Anytime(), {Confetti(), Heard("confetti"), Disabled("Syring", "Syring")}},
    {"ticked", At(1), {Ticked()}},
    {"the completion scene", At(1), {Loaded("Level3")}},
};

TEST(Syringe, InjectsOnlyWhileHeldOnceInPlace) {
    Treatment game(4);
    game.ForgetPerceived();
    const auto syringe = FindFirst<Syring>();
    BringTool(game, syringe->object, FindObject("Wound"));
    game.Release();
    game.Press({270, 400});
    ASSERT_FALSE(syringe->canInject);
    EXPECT_FALSE(syringe->pressedFlag) << "a press during the glide";
    game.Await("the syringe in place", [&] { return syringe->canInject; });
    EXPECT_TRUE(syringe->pressedFlag) << "held through the arrival";
    game.Release();
    EXPECT_FALSE(syringe->pressedFlag);
    game.Wait(5);
    game.Hold({270, 400}, 1.5f);
    game.Wait(5);
    EXPECT_TRUE(syringe->IsEnabled());
    game.Hold({270, 400}, 1);
    EXPECT_FALSE(syringe->IsEnabled());
    game.Await("the completion scene", Treatment::IsOver);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), kSyringe), "");
}

}  // namespace

}  // namespace tolvo::rescue
