#include "parks/safari_manager.h"
#include "platform/services/outside.h"
#include "platform/storage/assets.h"
#include "platform/storage/temporary_folder.h"
#include "scenes/shell/level_stage.h"
#include "scenes/stagecraft.h"
#include "shell/adds_manager.h"
#include "shell/films.h"
#include "shell/haptics.h"
#include "shell/practice_level.h"
#include "shell/small/movers.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<bool> TickedSlots() {
    std::vector<bool> ticked;
    for (const auto& slot : LevelManager::instance->taskImg) {
        if (slot->object->Parent()->IsActiveSelf()) ticked.push_back(!slot->object->IsActiveSelf());
    }
    return ticked;
}

// The canvas in play: the objective and the world bar as the level opens; a press hides the settings button and the
// cross-promotion, and from two seconds on swaps the objective for the checklist, the first task highlighted. A
// finished task's tick shows, flies to its slot a second later in 0.75 s, and there crosses the task out and swells
// the slot's frame to 1.25 and back, 0.5 s each way.
Storyboard CanvasFilm(const LevelManager& canvas) {
    using namespace playtest;
    const Vec3 firstSlot = canvas.taskImg[0]->object->Position();
    const auto frameTo = [](float scale) {
        return Itself(Tweened("Slots/Task1", "scale"))
            .Valued(0.5f)
            .Where([=](const Entry& entry) { return entry.vector.x == scale; }, fmt::format("to {}", scale));
    };
    const Sign swapped[] = {Itself(Hidden("Briefing/WorldBar")), Itself(Hidden("Objectives")), Itself(Shown("Tasks"))};
    return {
        {"the level opens", Anytime(), {Loaded("Dart Sniper")}},
        {"its objective",
         Within(0, 0.02),
         {Itself(Shown("Briefing/WorldBar")), Reads("Objectives/Text", scenes::CurrentLevelRow().objective),
          Reads("Screen/Text", "Level 1"), Reads("Wallet/Text", "0")}},
        {"a press in the first two seconds",
         Within(0, 2),
         {Pressed(), Itself(Hidden("Screen/Settings")), Hidden("CrossPromo")},
         {swapped[0], swapped[1], swapped[2]}},
        {"another, still within them", Within(0.05, 2), {Pressed()}, {swapped[0], swapped[1], swapped[2]}},
        {"a press after them",
         Within(0.05, 0.5),
         {Pressed(), swapped[0], swapped[1], swapped[2], Pictured("Task1/Image", "tasks/dart_selected"),
          Pictured("Task2/Image", "tasks/dart"), Pictured("Task3/Image", "tasks/cutter")}},
        {"a task done", Later(), {Itself(Shown("TickHome/Tick"))}},
        {"its tick flies",
         At(1),
         {Itself(Tweened("TickHome/Tick", "move"))
              .Valued(0.75f)
              .Where([=](const Entry& entry) { return Distance(entry.vector, firstSlot) < 1; }, "to the first slot")}},
        {"and lands", At(0.75), {Itself(Hidden("TickHome/Tick")), Itself(Hidden("Task1/Image")), frameTo(1.25f)}},
        {"the frame settles", At(0.5), {frameTo(1)}},
    };
}

TEST(LevelCanvas, APressAfterTwoSecondsSwapsTheObjectiveForTheChecklistAndATaskIsTicked) {
    PracticeGame game;
    const auto canvas = LevelManager::instance;
    game.Tap(kEmptySpace);
    EXPECT_TRUE(canvas->Objectives->IsActive());
    EXPECT_FALSE(game.FindButton("Settings"));
    game.Wait(1.7f);
    game.Tap(kEmptySpace);
    EXPECT_TRUE(canvas->Objectives->IsActive());
    game.Wait(0.2f);
    game.Tap(kEmptySpace);
    EXPECT_FALSE(canvas->Objectives->IsActive() || canvas->envBarMM->IsActive());
    EXPECT_TRUE(canvas->TaskUI->IsActive());
    game.TapButton("Task");
    game.Wait(2.5f);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), CanvasFilm(*canvas)), "");
}

TEST(LevelCanvas, OnlyTheTowerLevelsShowTheirObjectiveLate) {
    const std::set<int> towers = {4, 9, 14, 24, 29, 34, 44, 49, 64};
    for (const int level : {0, 4, 9, 14, 19, 24, 29, 34, 39, 44, 49, 54, 59, 64, 69}) {
        PracticeGame game({{"level", level}});
        const double late = towers.contains(level) ? 2.7 : 0;
        EXPECT_NEAR(game.SecondsUntil([] { return LevelManager::instance->Objectives->IsActive(); }), late, 0.05)
            << level;
        EXPECT_TRUE(LevelManager::instance->envBarMM->IsActive()) << level;
    }
}

// A tower level's objective comes back beside the checklist; it stays there through the level's end until a press,
// and that press brings back no checklist.
TEST(LevelCanvas, AtTheEndOnlyAPressClearsTheObjectiveAndTheChecklistStaysAway) {
    PracticeGame game({{"level", 24}});
    const auto canvas = LevelManager::instance;
    game.Wait(2.3f);
    game.Tap(kEmptySpace);
    EXPECT_FALSE(canvas->Objectives->IsActive());
    game.Await("the objective again", [&] { return canvas->Objectives->IsActive(); });
    canvas->LevelComplete();
    game.Await("the reward panel", [&] { return canvas->panel_LC->IsActive(); });
    EXPECT_TRUE(canvas->Objectives->IsActive() && canvas->envBarMM->IsActive());
    EXPECT_FALSE(canvas->TaskUI->IsActive());
    game.Tap(kEmptySpace);
    EXPECT_FALSE(canvas->Objectives->IsActive() || canvas->envBarMM->IsActive() || canvas->TaskUI->IsActive());
}

// The marker flies to its slot and home again, and the slot's frame swells once as it is ticked.
TEST(LevelCanvas, EachTickFliesToItsSlotAndHomeAndPulsesItsFrame) {
    PracticeGame game;
    const auto canvas = LevelManager::instance;
    const auto frame = [&](int slot) { return canvas->taskImg[slot]->object->Parent()->LocalScale().x; };
    for (int tick = 0; tick < 2; ++tick) {
        game.TapButton("Task");
        game.Wait(1.2f);
        EXPECT_TRUE(canvas->tickTrans->IsActiveSelf());
        EXPECT_NE(canvas->tickTrans->LocalPosition(), kZero);
        float widest = 0;
        for (int frames = 0; frames < 120; ++frames, game.Step()) widest = std::max(widest, frame(tick));
        EXPECT_FALSE(canvas->tickTrans->IsActiveSelf());
        EXPECT_EQ(canvas->tickTrans->LocalPosition(), kZero);
        EXPECT_NEAR(widest, 1.25f, 0.01f);
        EXPECT_NEAR(frame(tick), 1, 0.01f);
    }
}

TEST(LevelCanvas, ARestartWipesTheScreenAndOpensTheLevelAfresh) {
    PracticeGame game({{"level", 3}});
    parks::SafariManager::NewAnimal = false;
    const int loads = Scenes::LoadCount();
    game.TapButton("Restart");
    EXPECT_TRUE(FindObject("Loading"));
    EXPECT_EQ(Scenes::LoadCount(), loads + 1);
    game.Wait(1);
    EXPECT_FALSE(FindObject("Loading"));
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(FindAll<LevelManager>().size(), 1);
    EXPECT_FALSE(parks::SafariManager::NewAnimal);
    const Storyboard film = {{"restarted", Anytime(), {playtest::Released(), Clicked(), LoadingOverlay()}},
                             {"the level afresh", Within(0, 0.05), {playtest::Loaded("Dart Sniper")}}};
    EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
}

TEST(LevelCanvas, OverlappingAndSurplusTicksAllCount) {
    PracticeGame game({{"level", 50}});
    const auto canvas = LevelManager::instance;
    EXPECT_EQ(canvas->taskImg[0]->sprite, canvas->tasks[50].SelectedImages[0]);
    game.TapButton("Task");
    game.Wait(0.4f);
    game.TapButton("Task");
    game.Wait(1);
    EXPECT_THAT(TickedSlots(), ElementsAre(false, false, false));
    game.Wait(2);
    EXPECT_THAT(TickedSlots(), ElementsAre(true, true, false));

    for (int extra = 0; extra < 8; ++extra) game.TapButton("Task");
    game.Wait(3);
    EXPECT_THAT(TickedSlots(), ElementsAre(true, true, true));
    EXPECT_EQ(canvas->taskCount, 10);
}

// The park button comes with the end of a game's intro once a level's coins have been counted, with its badge while a
// rescued animal waits to be healed. Any press but one on it hides it; a tap on it clicks and opens the park.
Storyboard ParkButtonFilm() {
    using namespace playtest;
    return {
        {"the first level's intro is over", Anytime(), {Marked("first intro")}},
        {"the next level", Anytime(), {Loaded("Dart Sniper")}, {Itself(Shown("Park"))}},
        {"its intro is over", Anytime(), {Itself(Shown("Park")), Itself(Shown("Badge"))}},
        {"a press elsewhere", Later(), {Pressed(), Itself(Hidden("Park"))}},
        {"the intro over again", Later(), {Itself(Shown("Park"))}},
        {"a tap on it", Later(), {Clicked(), Itself(Hidden("Park")), Loaded("SafariPark")}},
    };
}

TEST(LevelCanvas, TheParkButtonShowsFromTheSecondLevelOnAndHidesForAnyPressButOneOnIt) {
    PracticeGame game;
    Scenes::Register("SafariPark", [](Scene&) {});
    game.TapButton("Intro");
    game.Step();
    EXPECT_FALSE(game.FindButton("Park"));
    playtest::Player::Mark("first intro");
    game.WinAndGoOn();
    game.TapButton("Intro");
    ASSERT_TRUE(game.FindButton("Park"));
    game.Tap(kEmptySpace);
    EXPECT_FALSE(game.FindButton("Park"));

    game.Wait(2);
    game.TapButton("Intro");
    game.Hold(game.FindButton("Park").value().position, 0.5f);
    EXPECT_EQ(Scenes::Current(), "SafariPark");
    EXPECT_EQ(CheckStoryboard(game.Perceived(), ParkButtonFilm()), "");
}

TEST(LevelCanvas, TheBadgeShowsWhileAnimalsWaitUnlessHeartsAreOff) {
    for (const auto& [healed, variant, shown] : {std::tuple{2, 0, true}, {3, 0, false}, {2, 3, false}}) {
        PracticeGame game({{"Once", 1}, {"AnimalHeartGame", healed}, {"AnimalsUnlocked", 3}}, {.variant = variant});
        game.TapButton("Intro");
        EXPECT_EQ(LevelManager::instance->notificationObj->IsActive(), shown) << healed << " " << variant;
    }
}

// The panel's film, on the player's clock since the game's has stopped. Each toggle shows what it stores and clicks
// as it is switched, and the click goes quiet as soon as the effects are off; closing sets each toggle to what is
// stored again, which leaves every one of them as it is.
Storyboard SettingsFilm() {
    using namespace playtest;
    return {
        {"opened", Later(), {Clicked(), Itself(Shown("SettingsPanel")), Hidden("CrossPromo")}},
        {"music off", Later(), {Hidden("Music/On"), Clicked()}},
        {"effects off, silently", Later(), {Hidden("Effects/On")}, {Clicked()}},
        {"vibration off", Later(), {Hidden("Vibration/On")}, {Clicked()}},
        {"vibration on", Later(), {Shown("Vibration/On")}, {Clicked()}},
        {"closed",
         Later(),
         {Itself(Hidden("SettingsPanel")), Shown("CrossPromo")},
         {Clicked(), Shown("Music/On"), Shown("Effects/On"), Hidden("Vibration/On")}},
    };
}

// After a relaunch the panel opens on what was stored: music and effects off, vibration on.
Storyboard ReopenedSettingsFilm() {
    using namespace playtest;
    return {
        {"opened on what is stored",
         Later(),
         {Itself(Shown("SettingsPanel")), Hidden("Music/On"), Hidden("Effects/On")},
         {Clicked(), Hidden("Vibration/On")}},
        {"effects on, with a click", Later(), {Shown("Effects/On"), Clicked()}},
        {"closed", Later(), {Clicked(), Itself(Hidden("SettingsPanel"))}, {Hidden("Vibration/On")}},
    };
}

TEST(Settings, FreezeTheSceneAndAreKeptAcrossARelaunch) {
    const TemporaryFolder save;
    {
        PracticeGame game({}, {.saveFolder = save.path});
        Time::SetScale(0.5f);
        const auto crossPromotion = AddsManager::instance->crossPromo;
        EXPECT_TRUE(crossPromotion->IsActive());
        game.ForgetPerceived();
        game.TapButton("Settings");
        const double frozenAt = Time::Now();
        EXPECT_FALSE(game.FindButton("Restart") || game.FindButton("Win"));
        for (const char* toggle : {"Music", "Effects", "Vibration", "Vibration"}) game.TapButton(toggle);
        EXPECT_EQ(Time::Now(), frozenAt);
        game.TapButton("Privacy");
        EXPECT_TRUE(game.SeesText(Assets::Read("privacy.txt")));
        game.Tap(kEmptySpace);
        EXPECT_FALSE(game.SeesText(Assets::Read("privacy.txt")));
        game.TapButton("Close");
        EXPECT_EQ(CheckStoryboard(OnTheUnscaledClock(game.Perceived()), SettingsFilm()), "");
        EXPECT_EQ(Time::Scale(), 1);
        game.Tap(kEmptySpace);
        EXPECT_FALSE(crossPromotion->IsActive());
        Audio::TakeStarted();
        game.Win();
        EXPECT_THAT(Audio::TakeStarted(), IsEmpty());
    }
    PracticeGame game({}, {.saveFolder = save.path});
    game.ForgetPerceived();
    game.TapButton("Settings");
    std::vector<bool> shown;
    for (const auto& toggle : FindAll<ui::Toggle>()) shown.push_back(toggle->IsOn());
    EXPECT_THAT(shown, ElementsAre(false, false, true));
    game.TapButton("Effects");
    game.TapButton("Close");
    EXPECT_EQ(CheckStoryboard(OnTheUnscaledClock(game.Perceived()), ReopenedSettingsFilm()), "");
}

// The panel gives the time back that it took when the canvas goes while it is open, as it does when the playtest
// tool opens another scene: otherwise the next scene would stand still, with no routine, tween or body moving.
TEST(Settings, ACanvasThatGoesWhileTheyAreOpenLeavesTheNextSceneRunning) {
    for (const char* next : {"SafariPark", "Dart Sniper"}) {
        PracticeGame game;
        game.TapButton("Settings");
        ASSERT_EQ(Time::Scale(), 0);
        game.Load(next);
        game.Step();
        EXPECT_EQ(Time::Scale(), 1) << next;
    }
}

// A drag to the right turns the hoof pick backwards about its own forward axis, and a drag to the left forwards.
TEST(Feedback, TheHoofPickRocksAgainstTheDirectionOfTheDrag) {
    PracticeGame game;
    Ref<RotationControllerMud> pick;
    Build([&] {
        pick = Create({}, "Pick").Add<RotationControllerMud>();
        pick->Rotspeed = 20;
        pick->object->Add<scenes::EachFrame>([=] { pick->DragMe(); });
    });
    game.Drag({150, 500}, {350, 500});
    const float turned = pick->object->LocalEulerAngles().z;
    EXPECT_GT(turned, 180) << turned;
    EXPECT_LT(turned, 355) << turned;
}

TEST(Feedback, VibrationFollowsItsSettingAndTheOldEntryDoesNothing) {
    for (const int setting : {1, 0, 2}) {
        std::vector<int> pulses;
        PracticeGame game({{"VibrationState", setting}});
        Device::Vibrated().Add([&](int milliseconds) { pulses.push_back(milliseconds); });
        for (const int strength : {0, 1, 2}) Yorv_HapticFeedBack::Generate(static_cast<HapticTypes>(strength));
        HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
        EXPECT_EQ(pulses, setting == 1 ? std::vector({40, 80, 100}) : std::vector<int>());
        EXPECT_THAT(Audio::TakeStarted(), IsEmpty());
    }
}

TEST(Feedback, EffectsSoundOnlyWhileTheirToggleIsStoredAsOnAndCanAlwaysBeStopped) {
    for (const int setting : {1, 0, 2}) {
        PracticeGame game;
        const auto sounds = SoundManager::instance;
        sounds->PlayTruckSound();
        Prefs::SetInt("SFXState", setting);
        sounds->StopTruckSound();
        EXPECT_FALSE(sounds->actionAud->IsPlaying());
        sounds->PlayTruckSound();
        sounds->StopSound();
        EXPECT_FALSE(sounds->actionAud->IsPlaying());
        Audio::TakeStarted();
        sounds->Shoot();
        sounds->PlayOneShot(sounds->coinClip);
        EXPECT_EQ(Audio::TakeStarted().size(), setting == 1 ? 2 : 0) << setting;
    }
}

TEST(Feedback, TheTruckWaitsForSilenceAndTheRoarIsTheLevelsAnimal) {
    PracticeGame game({{"level", 69}});
    const auto sounds = SoundManager::instance;
    sounds->Roar();
    sounds->PlayTruckSound();
    sounds->StopSound();
    sounds->PlayTruckSound();
    sounds->PlayTruckSound();
    sounds->FootCleaning();
    EXPECT_THAT(Audio::TakeStarted(), ElementsAre("call_giraffe", "truck_loop"));
}

}  // namespace
}  // namespace tolvo::shell
