#include <limits>

#include "parks/safari_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "shell/character_unlock_manager.h"
#include "shell/coin_effects.h"
#include "shell/environment_ui.h"
#include "shell/films.h"
#include "shell/level_complete.h"
#include "shell/level_leadger.h"
#include "shell/level_three.h"
#include "shell/pelmora_game_constants.h"
#include "shell/practice_level.h"
#include "shell/unlock_item_manager.h"

namespace tolvo::shell {
namespace {

constexpr double kTwoFrames = 0.04;

Ref<Object> RevealedAnimal() {
    const auto reveal = CharacterUnlockManager::instance;
    return reveal && reveal->AnimalParent->ChildCount() > 0 ? reveal->AnimalParent->Child(0) : nullptr;
}

// The bar on screen, as its numbers with a star for each green circle and brackets for the pointer.
std::string WorldBar() {
    const auto bar = FindFirst<EnvironmentUI>();
    std::string drawn;
    for (const auto& circle : bar->levelCircles) {
        const std::string number = circle->object->GetInChildren<ui::Text>()->text;
        const bool pointed = std::abs(circle->object->Position().x - bar->pointer->Position().x) < 1;
        drawn += (pointed ? "[" + number + "]" : number) + (circle->sprite == bar->greenCircle ? "* " : " ");
    }
    return drawn + fmt::format("{:.1f}", bar->fillBar->fillAmount);
}

// The model on the reveal's stand, which shows in its own studio.
playtest::Sign Staged(const std::string& species) {
    return {.kind = Journal::Kind::Motion, .subject = "AnimalStudio/Stand/" + species, .says = species + " staged"};
}

// The completion stage from its first frame: the animal wakes; 1.5 s on, confetti and the win booked, which takes
// the checklist away; 1 s later the fanfare and the ribbon; 0.5 s later the reward panel with its offer and the world
// bar, whose step 1.1 s on lights the won level's circle 0.2 s later; the reveal shows 0.3 s after the step, and the
// animal 0.3 s after that.
Storyboard CompletionFilm(const char* offer, const char* otherOffer, const std::string& species) {
    using namespace playtest;
    return {
        {"the completion scene", Anytime(), {Loaded("Level3")}},
        {"the animal wakes", Within(0, 0.02), {Heard("wake_up")}},
        {"confetti, and the win booked",
         At(1.5),
         {Itself(Shown("Completion/Effect")), Heard("confetti"), Itself(Hidden("Screen/Tasks"))}},
        {"the fanfare", At(1), {Heard("level_up"), Itself(Shown("Canvas/Ribbon"))}},
        {"the reward panel",
         At(0.5),
         {Itself(Shown("RewardPanel")), Itself(Shown(offer)), Itself(Shown("RewardPanel/WorldBar"))},
         {Itself(Shown(otherOffer))}},
        {"the world bar's step", At(1.1 + 0.2), {Pictured("RewardPanel/WorldBar/Circle1", "shell/level_won")}},
        {"the reveal", At(0.3 - 0.2), {Itself(Shown("AnimalReveal"))}},
        {"the rescued animal",
         At(0.3),
         {Itself(Shown("AnimalReveal/Spotlight")), Itself(Shown("AnimalReveal/Ribbon")),
          Itself(Shown("AnimalReveal/Animal")), Staged(species)}},
    };
}

enum class Choice { NoThanks, DoubleCoins, NewWorld };

// A choice on the reward panel: its click, with the reward panel's click and the coin sound when coins fly, and the
// no-thanks button gone when a video is asked for; 0.4 s later the count-up and its coin sound, which runs for 1 s
// to the new total while the double-coins label counts down to 00 (a video in between holds them back); 1.5 s later the
// panel and the canvas go, and the next level opens with its number.
Storyboard ChoiceFilm(Choice choice, bool video, const std::string& total, const std::string& nextScene,
                      int nextLevel) {
    using namespace playtest;
    const bool coinsFly = choice != Choice::NewWorld;
    std::vector<Sign> chosen = {Released(), Clicked()};
    std::vector<Sign> quiet;
    if (choice != Choice::NoThanks) chosen.push_back(Itself(Hidden("RewardPanel/NoThanks")));
    // While the video plays the game's clock stands still and its sounds wait for it to close.
    if (video) chosen.push_back({.kind = Kind::Sound, .subject = "coin", .what = "resume", .says = "coin resumed"});
    for (const char* clip : {"button_reward", "coin"}) (coinsFly ? chosen : quiet).push_back(Heard(clip));
    Storyboard film = {
        {"the reward panel", Anytime(), {Itself(Shown("RewardPanel"))}},
        {"the choice", Anytime(), chosen, quiet},
        {"the credit", At(0.4), {Heard("coin")}},
    };
    if (coinsFly) {
        film.push_back(
            {"counted up", At(1), {Reads("Wallet/Text", total), Reads("DoubleCoins/Face/Text", "GET 2X! 00")}});
    } else {
        film.push_back({"counted up, to the same total", Within(0, 1), {}, {Texted("Wallet/Text", "")}});
    }
    film.push_back({"the canvas goes", At(1.5), {Itself(Hidden("RewardPanel"))}});
    // At once when the preload is ready; a choice made as the panel opened waits for its load a few frames.
    film.push_back({"the next level", Within(0, 0.1), {Loaded(nextScene)}});
    film.push_back({"its number", Within(0, 0.05), {Reads("Screen/Text", fmt::format("Level {}", nextLevel))}});
    return film;
}

TEST(Completion, RunsToItsTimetableAndBooksTheAnimalWithTheWin) {
    PracticeGame game;
    game.Wait(2.1f);
    game.TapButton("Leave");
    ASSERT_EQ(Scenes::Current(), "Level3");
    game.Step();
    const auto at = [&, start = Time::Now()](const std::function<bool()>& event) {
        game.Await("the event", event);
        return Time::Now() - start;
    };
    const auto expectOneWin = [] {
        for (const char* key : {"level", "InfiniteLevel", "CircularLevel", "AnimalsUnlocked"}) {
            EXPECT_EQ(Prefs::GetInt(key), 1) << key;
        }
    };
    EXPECT_EQ(Lighting::Current().shadowDistance, 25);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("wake_up"));
    EXPECT_NEAR(at([] { return Prefs::GetInt("level") != 0; }), 1.5, kTwoFrames);
    expectOneWin();
    EXPECT_TRUE(Pelmora::GameConstants::NewAnimalUnlock);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("confetti"));
    const auto ribbon = FindFirst<LevelThree>()->LevelClear;
    EXPECT_NEAR(at([&] { return ribbon->IsActive(); }), 2.5, kTwoFrames);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("level_up"));
    EXPECT_NEAR(at([&] { return game.FindButton("NoThanks").has_value(); }), 3.0, kTwoFrames);
    EXPECT_NEAR(at([] { return Prefs::GetFloat("fillBar") > 0; }), 4.1, kTwoFrames);
    EXPECT_NEAR(at([] { return !!RevealedAnimal(); }), 4.7, kTwoFrames);
    EXPECT_EQ(RevealedAnimal()->LocalPosition(), Vec3(0, -0.38f, 0));
    EXPECT_NEAR(RevealedAnimal()->LocalEulerAngles().y, 160, 0.01);
    // The bar takes two seconds to fill its fifth.
    EXPECT_NEAR(at([] { return LevelManager::instance->envUi->fillBar->fillAmount > 0.19f; }), 6.0, 0.05);
    EXPECT_NEAR(at([] { return !!LevelManager::instance->asyncOperation; }), 6.7, kTwoFrames);
    game.Wait(5);
    EXPECT_EQ(Scenes::Current(), "Level3");
    expectOneWin();
    EXPECT_EQ(CheckStoryboard(game.Perceived(), CompletionFilm("Offers/DoubleCoins", "Offers/NewWorld", "tiger")), "");
    FindFirst<LevelThree>()->SetEnabled(false);
    EXPECT_EQ(Lighting::Current().shadowDistance, 130);

    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();
    game.Step();
    EXPECT_EQ(CheckStoryboard(game.Perceived(), ChoiceFilm(Choice::NoThanks, false, "100", "Dart Sniper", 2)), "");
}

// A rescue whose scene ends it this way: its last tick, its events, the tyre let fall, and "Level3" 2 s later.
TEST(Completion, ASceneThatEndsTheLevelTicksTheLastTaskAndLeavesForTheCompletionScene) {
    PracticeGame game;
    Ref<LevelComplete> ending;
    Build([&] {
        const Node root = Create({}, "Ending");
        ending = root.Add<LevelComplete>();
        ending->girafeeAnim = root.Add<Animator>();
        ending->confetti = Create(root, "Confetti").Hidden();
        const Node tyre = Create(root, "Tyre");
        tyre.Add<SphereCollider>()->SetEnabled(false);
        tyre.Add<Body>()->isKinematic = true;
        ending->tyre = tyre;
    });
    int raised = 0;
    ending->onCompleteEvents.Add([&] { ++raised; });
    Audio::TakeStarted();
    ending->LevelClear();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(ending->girafeeAnim->IsEnabled());
    EXPECT_TRUE(ending->tyre->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(ending->tyre->Get<Body>()->isKinematic);
    EXPECT_TRUE(ending->confetti->IsActive());
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("confetti"));
    EXPECT_NEAR(game.SecondsUntil([] { return Scenes::Current() == "Level3"; }), 2, 0.05);
    EXPECT_EQ(LevelManager::instance->TasksDone(), 1);
    const Storyboard film = {
        {"the animal is saved",
         Anytime(),
         {Itself(playtest::Shown("Ending/Confetti")), playtest::Heard("confetti"), Itself(playtest::Shown("Tick"))}},
        {"the completion scene", At(2), {playtest::Loaded("Level3")}},
    };
    EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
}

// From the first frame of the completion stage there is no restart to throw the saved animal away with.
TEST(Completion, TheRestartGoesAsSoonAsTheAnimalIsSaved) {
    PracticeGame game;
    game.TapButton("Win");
    game.Step();
    EXPECT_FALSE(game.FindButton("Restart"));
}

TEST(Completion, TheSecondCounterRunsUpTo44444) {
    PracticeGame game({{"CircularLevel", 44443}});
    game.WinAndGoOn();
    EXPECT_EQ(Prefs::GetInt("CircularLevel"), 44444);
}

TEST(Completion, TheLastLevelWrapsTheCampaign) {
    PracticeGame game({{"level", 69}, {"InfiniteLevel", 69}, {"CircularLevel", 44444}});
    game.Win();
    EXPECT_FALSE(FindObject("Restart"));
    game.Wait(2);
    EXPECT_EQ(Prefs::GetInt("level"), 0);
    EXPECT_EQ(Prefs::GetInt("InfiniteLevel"), 70);
    EXPECT_EQ(Prefs::GetInt("CircularLevel"), 0);
    EXPECT_EQ(RevealedAnimal()->name, "giraffe");
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();
    game.Step();
    EXPECT_TRUE(game.SeesText("Level 71"));
}

// In the weapons variant the completion stage opens by showing the next weapon in its own studio; claiming it clicks
// and puts the panel, the studio and the weapon away. Elsewhere no gear shows before the reward panel.
Storyboard WeaponFilm(const std::string& weapon) {
    using namespace playtest;
    const Beat win = {"the win", Anytime(), {Enabled("Completion", "LevelThree")}};
    if (weapon.empty()) return {win, {"no gear", Within(0, 3.1), {}, {Shown("WeaponPanel")}}};
    const std::vector<const char*> parts = {"WeaponPanel", "WeaponStudio/Camera", "WeaponStudio/Light"};
    std::vector<Sign> shown = {Itself(Shown("Stand/" + weapon))}, hidden = {Itself(Hidden("Stand/" + weapon))};
    for (const char* part : parts) {
        shown.push_back(Itself(Shown(part)));
        hidden.push_back(Itself(Hidden(part)));
    }
    hidden.push_back(Clicked());
    return {win, {"new gear", Within(0, 0.05), shown}, {"claimed", Later(), hidden}};
}

TEST(Completion, OnlyTheWeaponsVariantRevealsGearAndOnlyWhileThereIsSome) {
    for (const auto& [level, variant, revealed, shown] : {std::tuple{2, 2, 0, true},
                                                          {6, 2, 2, true},
                                                          {19, 2, 1, true},
                                                          {19, 2, 3, false},
                                                          {2, 0, 0, false},
                                                          {3, 2, 0, false}}) {
        PracticeGame game({{"level", level}, {"ItemsWeapons", revealed}}, {.variant = variant});
        game.Win();
        ASSERT_EQ(game.FindButton("Claim").has_value(), shown);
        EXPECT_EQ(Prefs::GetInt("ItemsWeapons"), revealed + shown);
        const auto& items = LevelManager::instance->unlockItemManager->items;
        const std::string weapon = shown ? items[revealed]->name : "";
        if (shown) {
            EXPECT_TRUE(items[revealed]->IsActive());
            game.TapButton("Claim");
        }
        game.TapButton("NoThanks");
        EXPECT_EQ(CheckStoryboard(game.Perceived(), WeaponFilm(weapon)), "") << level << " " << variant;
    }
}

TEST(Reward, ThreeQuickTapsPayOnceAndTheNextLevelStillOpens) {
    PracticeGame game;
    game.Win();
    const Vec2 button = game.FindButton("NoThanks").value().position;
    game.Tap(button);
    const double tapped = Time::Now();
    game.Tap(button);
    game.Tap(button);
    game.TapButton("DoubleCoins");
    game.SecondsUntilNextScene();
    EXPECT_NEAR(Time::Now() - tapped, 2.95, 0.1);
    game.Step();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetInt("Once"), 1);
    EXPECT_EQ(FindAll<LevelManager>().size(), 1);
    EXPECT_TRUE(game.SeesText("Level 2"));
}

TEST(Reward, DoubleCoinsStoresAtOnceAndCountsUpAfterTheVideo) {
    PracticeGame game({{"coins", 1000}});
    game.Win();
    EXPECT_TRUE(game.SeesText("GET 2X!"));
    game.TapButton("DoubleCoins");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::IsPaused());
    game.Await("the credit", [] { return Prefs::GetInt("coins") != 1000; });
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(Prefs::GetInt("coins"), 1200);
    EXPECT_TRUE(game.SeesText("1,000"));
    EXPECT_THAT(std::stoi(LevelManager::instance->levelBonusTxt->text.substr(std::size("GET 2X! ") - 1)),
                testing::AllOf(testing::Ge(190), testing::Le(200)));
    EXPECT_FALSE(game.FindButton("NoThanks"));
    game.Wait(0.5f);
    EXPECT_TRUE(game.SeesText("1,100"));
    game.Wait(1.9f);
    EXPECT_TRUE(game.SeesText("1,200"));
    EXPECT_TRUE(game.SeesText("GET 2X! 00"));
    EXPECT_TRUE(FindAll<Coins_animationScript>().empty());
    game.SecondsUntilNextScene();
    game.Step();
    EXPECT_EQ(CheckStoryboard(game.Perceived(), ChoiceFilm(Choice::DoubleCoins, true, "1,200", "Dart Sniper", 2)), "");
}

// A panel whose scene registers no no-thanks button still pays, and a full wallet stays full.
TEST(Reward, AVideoWithNoNoThanksButtonToHideStillPaysAndTheWalletStopsAtItsTop) {
    PracticeGame game({{"coins", std::numeric_limits<int>::max() - 50}});
    game.Win();
    LevelManager::instance->tempNothanks = nullptr;
    game.TapButton("DoubleCoins");
    game.SecondsUntilNextScene();
    EXPECT_EQ(Prefs::GetInt("coins"), std::numeric_limits<int>::max());
}

// Without a video the panel dims the offer's film icon as it opens, and a tap on double coins does nothing at all.
Storyboard UnavailableVideoFilm() {
    using namespace playtest;
    const auto dimmed = [](const Journal::Entry& entry) { return entry.value < 1; };
    return {
        {"the reward panel", Anytime(), {Itself(Shown("RewardPanel")), Tinted("DoubleCoins/Face/Icon", dimmed, "dim")}},
        {"double coins", Later(), {Released()}},
        {"nothing comes of it", Within(0, 5), {}, {Clicked(), Heard("coin"), Itself(Hidden("RewardPanel/NoThanks"))}},
    };
}

TEST(Reward, WithoutAVideoDoubleCoinsDoesNothingButANewWorldOpens) {
    PracticeGame game({{"level", 3}}, {.videos = false});
    game.Win();
    game.TapButton("DoubleCoins");
    game.Wait(5);
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), UnavailableVideoFilm()), "");
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();

    game.ForgetPerceived();
    game.Win();
    EXPECT_FALSE(game.FindButton("DoubleCoins"));
    game.TapButton("NewWorld");
    game.SecondsUntilNextScene();
    game.Step();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), ChoiceFilm(Choice::NewWorld, false, "100", "Dart Sniper", 3)), "");
}

TEST(Reward, TheRedesignedFifthLevelsOfferDoubleCoins) {
    for (const int level : {24, 39, 59}) {
        PracticeGame game({{"level", level}}, {.variant = 1});
        game.Win();
        EXPECT_TRUE(game.FindButton("DoubleCoins")) << level;
        EXPECT_FALSE(game.FindButton("NewWorld")) << level;
    }
}

// A lost level: the failure panel at once. Trying again clicks and opens the level's first scene afresh, with no
// loading overlay; skipping,
// with a video, takes the retry button away, clicks and opens the next level's, counted as the same level.
Storyboard FailureFilm(const std::string& scene, const std::string& nextScene, const std::string& number) {
    using namespace playtest;
    return {
        {"lost", Anytime(), {Released(), Itself(Shown("FailurePanel"))}},
        {"try again", Later(), {Released(), Clicked(), Loaded(scene)}, {LoadingOverlay()}},
        {"its number", Within(0, 0.05), {Reads("Screen/Text", number)}},
        {"lost again", Later(), {Itself(Shown("FailurePanel"))}},
        {"skipped", Later(), {Released(), Itself(Hidden("FailurePanel/Panel/NoThanks")), Clicked(), Loaded(nextScene)}},
        {"its number", Within(0, 0.05), {Reads("Screen/Text", number)}},
    };
}

TEST(Failure, RetryReopensTheLevelAndSkipAdvancesOnlyItsNumber) {
    PracticeGame game({{"level", 69}, {"InfiniteLevel", 69}});
    const auto catalogue = StaticSceneFlow::Load("current");
    game.TapButton("Lose");
    game.TapButton("NoThanks");
    EXPECT_EQ(Prefs::GetInt("level"), 69);
    EXPECT_TRUE(parks::SafariManager::NewAnimal);

    game.TapButton("Lose");
    game.TapButton("SkipLevel");
    game.Wait(1.2f);
    EXPECT_EQ(Prefs::GetInt("level"), 0);
    EXPECT_TRUE(game.SeesText("Level 70"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(FindAll<LevelManager>().size(), 1);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), FailureFilm(catalogue->animals[69].levelName,
                                                            catalogue->animals[0].levelName, "Level 70")),
              "");
}

// Every line that the game logs while it lives.
class LogLines {
public:
    LogLines() {
        SetLogListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { SetLogListener({}); }
    std::vector<std::string> lines;
};

// What each ending asks of the advertiser, and the level events of a player who has won 75 levels.
TEST(EndPanels, AskForTheirOwnVideosAndReportTheLevelCountedFromOne) {
    using Flow = std::function<void(PracticeGame&)>;
    const auto tap = [](std::vector<const char*> buttons) {
        return [=](PracticeGame& game) {
            for (const char* button : buttons) game.TapButton(button);
        };
    };
    const auto winAndTap = [&](const char* button) {
        return [=](PracticeGame& game) { game.Win(), tap({button})(game); };
    };
    for (const auto& [level, variant, flow, wanted] : std::initializer_list<std::tuple<int, int, Flow, const char*>>{
             {0, 0, winAndTap("DoubleCoins"), "ads: rewarded video for End_Level_Winnings"},
             {0, 0, winAndTap("DoubleCoins"), "publisher: level 76 completed"},
             {0, 0, winAndTap("DoubleCoins"), "publisher: level 76 started"},
             {4, 0, winAndTap("NewWorld"), "ads: rewarded video for New_World"},
             {0, 0, winAndTap("NoThanks"), "ads: interstitial"},
             {0, 0, tap({"Lose"}), "publisher: level 76 failed"},
             {0, 0, tap({"Lose", "SkipLevel"}), "ads: rewarded video for Skip_Level"},
             {0, 0, tap({"Lose", "NoThanks"}), "ads: interstitial"},
             {2, 2, winAndTap("Claim"), "ads: rewarded video for Claim_Item"},
         }) {
        const LogLines log;
        PracticeGame game({{"level", level}, {"InfiniteLevel", 75}}, {.variant = variant});
        game.Wait(5.5f);  // Until the first interstitial has loaded.
        flow(game);
        game.Wait(0.1f);
        EXPECT_THAT(log.lines, testing::Contains(wanted)) << level;
    }
}

// The events count the levels won in 64 bits, so the last one before the stored number overflows is still counted on.
TEST(EndPanels, ReportALevelPastTheLargestStoredNumber) {
    const LogLines log;
    PracticeGame game({{"InfiniteLevel", std::numeric_limits<int>::max()}});
    game.TapButton("Lose");
    game.Wait(0.1f);
    EXPECT_THAT(log.lines, testing::Contains("publisher: level 2147483648 failed"));
}

// Without a video the skip button shows that it is out of reach, and does nothing.
TEST(Failure, SkipNeedsAVideo) {
    PracticeGame game({}, {.videos = false});
    game.TapButton("Lose");
    std::vector<Color> colors;
    for (const auto& graphic : FindObject("SkipLevel")->GetAllInChildren<ui::Graphic>())
        colors.push_back(graphic->color);
    EXPECT_THAT(colors, testing::Contains(LevelManager::instance->disableColor));
    game.TapButton("SkipLevel");
    EXPECT_EQ(Prefs::GetInt("level"), 0);
    EXPECT_TRUE(game.FindButton("NoThanks"));
}

// The bar of the level after a won one lights the won levels' circles at once, and 0.6 s on moves its pointer on to
// the level's circle in 0.5 s. A restart shows it again standing still.
Storyboard NextLevelBarFilm(float secondSlot) {
    using namespace playtest;
    const Sign pointer = Itself(Tweened("Briefing/WorldBar/Pointer", "move local"));
    return {
        {"the next level", Anytime(), {Loaded("Dart Sniper")}},
        {"its bar, the won level lit", Within(0, 0.05), {Pictured("Briefing/WorldBar/Circle1", "shell/level_won")}},
        {"the pointer moves on",
         At(0.6),
         {pointer.Valued(0.5f).Where([=](const Entry& entry) { return entry.vector.x == secondSlot; }, "to slot 2")}},
        {"a restart", Later(), {Loaded("Dart Sniper")}},
        {"the bar again, standing", Within(0, 1.5), {}, {pointer}},
    };
}

// The reward bar of a world's last level lights its fifth circle 1.3 s after the panel opens. The next level's bar
// starts grey, and 0.6 s on shows the next world's picture, numbers its circles on and moves the pointer to the first.
Storyboard NewWorldBarFilm(const std::string& picture) {
    using namespace playtest;
    std::vector<Sign> grey;
    for (int circle = 1; circle <= kLevelsPerWorld; ++circle) {
        grey.push_back(Pictured(fmt::format("Briefing/WorldBar/Circle{}", circle), "shell/level_open"));
    }
    return {
        {"the reward panel", Anytime(), {Itself(Shown("RewardPanel"))}},
        {"the world's last circle", At(1.3), {Pictured("RewardPanel/WorldBar/Circle5", "shell/level_won")}},
        {"the next world's first level", Anytime(), {Loaded("Dart Sniper")}},
        {"its bar, grey", Within(0, 0.05), grey, {Pictured("Briefing/WorldBar/Circle", "shell/level_won")}},
        {"the new world",
         At(0.6),
         {Pictured("Briefing/WorldBar/NextWorld", picture), Reads("Briefing/WorldBar/Circle1/Text", "6"),
          Reads("Briefing/WorldBar/Circle5/Text", "10"), Itself(Tweened("Briefing/WorldBar/Pointer", "move local"))}},
    };
}

TEST(WorldBar, FillsOverFiveWinsAndStartsTheNextWorldGrey) {
    PracticeGame game;
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "[1] 2 3 4 5 0.0");
    game.Win();
    game.ForgetPerceived();
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();
    game.Wait(0.55f);
    EXPECT_EQ(WorldBar(), "[1]* 2 3 4 5 0.2");
    game.Wait(0.6f);
    EXPECT_EQ(WorldBar(), "1* [2] 3 4 5 0.2");
    game.TapButton("Restart");
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "1* [2] 3 4 5 0.2");
    const auto bar = FindFirst<EnvironmentUI>();
    EXPECT_EQ(CheckStoryboard(game.Perceived(), NextLevelBarFilm(bar->pointerPositions[1]->LocalPosition().x)), "");

    for (int level = 1; level < 4; ++level) game.WinAndGoOn();
    game.Wait(3);
    game.ForgetPerceived();
    game.Win();
    game.Wait(3.2f);
    EXPECT_EQ(WorldBar(), "1* 2* 3* 4* [5]* 1.0");
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "[6] 7 8 9 10 0.0");
    EXPECT_EQ(Prefs::GetInt("next"), 2);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), NewWorldBarFilm(FindFirst<EnvironmentUI>()->environmentImg[2].Name())),
              "");
    game.WinAndGoOn();
    EXPECT_EQ(WorldBar(), "6* [7] 8 9 10 0.2");
}

// Only the first bar of a game stands still at the first level: when the campaign comes round to it again, its bar's
// pointer steps on 0.6 s in as after any won level.
TEST(WorldBar, OnlyTheGamesFirstBarStandsStillAtTheFirstLevel) {
    PracticeGame game;
    game.Wait(1.5f);
    LevelLeadger::SetLevel(kLevelCount - 1);
    game.TapButton("Restart");
    game.Wait(1.5f);
    game.ForgetPerceived();
    game.WinAndGoOn();
    ASSERT_EQ(Prefs::GetInt("level"), 0);
    const Storyboard film = {
        {"the first level again", Anytime(), {playtest::Loaded("Dart Sniper")}},
        {"the pointer steps on", At(0.6), {Itself(playtest::Tweened("Briefing/WorldBar/Pointer", "move local"))}},
    };
    EXPECT_EQ(CheckStoryboard(game.Perceived(), film), "");
}

TEST(WorldBar, TheLastWorldsPictureIsFollowedByTheFirst) {
    PracticeGame game;
    const int last = std::ssize(FindFirst<EnvironmentUI>()->environmentImg) - 1;
    for (const auto& [key, value] : {std::pair{"next", last}, {"pointerLevel", 4}, {"isMainMenu", 0}}) {
        Prefs::SetInt(key, value);
    }
    game.TapButton("Restart");
    game.Wait(1.5f);
    const auto bar = FindFirst<EnvironmentUI>();
    EXPECT_EQ(Prefs::GetInt("next"), 0);
    EXPECT_EQ(bar->nextEnv->sprite, bar->environmentImg[0]);
}

}  // namespace
}  // namespace tolvo::shell
