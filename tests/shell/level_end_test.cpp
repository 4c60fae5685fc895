#include <limits>

#include "parks/safari_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "shell/character_unlock_manager.h"
#include "shell/coin_effects.h"
#include "shell/environment_ui.h"
#include "shell/level_complete.h"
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

TEST(Completion, RunsToItsTimetableAndBooksTheAnimalWithTheWin) {
    PracticeGame game;
    game.Wait(1);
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
    FindFirst<LevelThree>()->SetEnabled(false);
    EXPECT_EQ(Lighting::Current().shadowDistance, 130);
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
        if (shown) {
            EXPECT_TRUE(LevelManager::instance->unlockItemManager->items[revealed]->IsActive());
            game.TapButton("Claim");
        }
        game.TapButton("NoThanks");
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

TEST(Reward, WithoutAVideoDoubleCoinsDoesNothingButANewWorldOpens) {
    PracticeGame game({{"level", 3}}, {.videos = false});
    game.Win();
    game.TapButton("DoubleCoins");
    game.Wait(5);
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();

    game.Win();
    EXPECT_FALSE(game.FindButton("DoubleCoins"));
    game.TapButton("NewWorld");
    game.SecondsUntilNextScene();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST(Reward, TheRedesignedFifthLevelsOfferDoubleCoins) {
    for (const int level : {24, 39, 59}) {
        PracticeGame game({{"level", level}}, {.variant = 1});
        game.Win();
        EXPECT_TRUE(game.FindButton("DoubleCoins")) << level;
        EXPECT_FALSE(game.FindButton("NewWorld")) << level;
    }
}

TEST(Failure, RetryReopensTheLevelAndSkipAdvancesOnlyItsNumber) {
    PracticeGame game({{"level", 69}, {"InfiniteLevel", 69}});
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

TEST(WorldBar, FillsOverFiveWinsAndStartsTheNextWorldGrey) {
    PracticeGame game;
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "[1] 2 3 4 5 0.0");
    game.Win();
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();
    game.Wait(0.55f);
    EXPECT_EQ(WorldBar(), "[1]* 2 3 4 5 0.2");
    game.Wait(0.6f);
    EXPECT_EQ(WorldBar(), "1* [2] 3 4 5 0.2");
    game.TapButton("Restart");
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "1* [2] 3 4 5 0.2");

    for (int level = 1; level < 4; ++level) game.WinAndGoOn();
    game.Wait(3);
    game.Win();
    game.Wait(3.2f);
    EXPECT_EQ(WorldBar(), "1* 2* 3* 4* [5]* 1.0");
    game.TapButton("NoThanks");
    game.SecondsUntilNextScene();
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "[6] 7 8 9 10 0.0");
    EXPECT_EQ(Prefs::GetInt("next"), 2);
    game.WinAndGoOn();
    EXPECT_EQ(WorldBar(), "6* [7] 8 9 10 0.2");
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
