#include "parks/safari_manager.h"
#include "shell/character_unlock_manager.h"
#include "shell/coin_effects.h"
#include "shell/environment_ui.h"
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
    EXPECT_NEAR(at([] { return Prefs::GetInt("level") != 0; }), 1.5, kTwoFrames);
    expectOneWin();
    EXPECT_TRUE(Pelmora::GameConstants::NewAnimalUnlock);
    EXPECT_NEAR(at([&] { return game.FindButton("NoThanks").has_value(); }), 3.0, kTwoFrames);
    EXPECT_NEAR(at([] { return Prefs::GetFloat("fillBar") > 0; }), 4.1, kTwoFrames);
    EXPECT_NEAR(at([] { return !!RevealedAnimal(); }), 4.7, kTwoFrames);
    EXPECT_NEAR(at([] { return !!LevelManager::instance->asyncOperation; }), 6.7, kTwoFrames);
    game.Wait(5);
    EXPECT_EQ(Scenes::Current(), "Level3");
    expectOneWin();
}

TEST(Completion, TheLastLevelWrapsTheCampaign) {
    PracticeGame game({{"level", 69}, {"InfiniteLevel", 69}, {"CircularLevel", 44444}});
    game.Win();
    EXPECT_FALSE(game.FindButton("Restart"));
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
    for (const auto& [variant, revealed, shown] :
         {std::tuple{2, 0, true}, {2, 2, true}, {2, 3, false}, {0, 0, false}}) {
        PracticeGame game({{"level", 2}, {"ItemsWeapons", revealed}}, {.variant = variant});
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
    game.TapButton("DoubleCoins");
    EXPECT_EQ(Time::Scale(), 0);
    game.Await("the credit", [] { return Prefs::GetInt("coins") != 1000; });
    EXPECT_EQ(Prefs::GetInt("coins"), 1200);
    EXPECT_TRUE(game.SeesText("1,000"));
    EXPECT_FALSE(game.FindButton("NoThanks"));
    game.Wait(0.5f);
    EXPECT_TRUE(game.SeesText("1,100"));
    game.Wait(1.9f);
    EXPECT_TRUE(game.SeesText("1,200"));
    EXPECT_TRUE(game.SeesText("GET 2X! 00"));
    EXPECT_TRUE(FindAll<Coins_animationScript>().empty());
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

TEST(Failure, SkipNeedsAVideo) {
    PracticeGame game({}, {.videos = false});
    game.TapButton("Lose");
    game.TapButton("SkipLevel");
    EXPECT_EQ(Prefs::GetInt("level"), 0);
    EXPECT_TRUE(game.FindButton("NoThanks"));
}

TEST(WorldBar, FillsOverFiveWinsAndStartsTheNextWorldGrey) {
    PracticeGame game;
    game.Wait(1.5f);
    EXPECT_EQ(WorldBar(), "[1] 2 3 4 5 0.0");
    game.WinAndGoOn();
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

}  // namespace
}  // namespace tolvo::shell
