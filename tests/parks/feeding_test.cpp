#include "parks/animal_manager.h"
#include "parks/bowl_parts.h"
#include "parks/feed_animal_control.h"
#include "parks/feeding_canvas.h"
#include "parks/feeding_manager.h"
#include "parks/park_visit.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "playtest/game_view.h"
#include "shell/level_manager.h"

namespace tolvo::parks {
namespace {

using Feeding = ParkVisit;
constexpr Vec2 kThumb{380, 250};

TEST_F(Feeding, AnEnclosureTakesTwoUpgradesOfFiftyCoins) {
    const struct {
        int coins, stages, coinsLeft, stagesAfter;
        const char* label;
    } cases[] = {{120, 0, 70, 1, "UPGRADE\n Level 2"},
                 {120, 1, 70, 2, "UPGRADE\nlevel Max"},
                 {49, 0, 49, 0, "UPGRADE\n Level 1"},
                 {120, 3, 120, 3, "UPGRADE\nlevel Max"}};
    for (const auto& row : cases) {
        Open("FeedingPark", {{"coins", row.coins}, {"islandLevel0", row.stages}});
        player->TapButton("Animal0");
        player->TapButton("Upgrade");
        EXPECT_EQ(Prefs::GetInt("coins"), row.coinsLeft);
        EXPECT_EQ(Prefs::GetInt("islandLevel0"), row.stagesAfter);
        EXPECT_TRUE(player->SeesText(row.label)) << row.label;
    }
    player->TapButton("Back");
    player->Await("the level", [] { return static_cast<bool>(shell::LevelManager::instance); });
}

// The glide takes a little over a second, and waits a second unless a new animal has come.
TEST_F(Feeding, TheCameraGlidesToTheHungryAnimal) {
    const auto glided = [] { return AnimalManager::Instance && AnimalManager::Instance->IsGlideOver(); };
    for (const auto& [animals, seconds] : {std::pair{3, 1 + 1 / 0.9}, {4, 1 / 0.9}}) {
        Prefs::SetInt("AnimalsUnlocked", animals);
        player->Load("FeedingPark");
        EXPECT_NEAR(SecondsUntil(glided), seconds, 0.05) << animals;
    }
    EXPECT_EQ(Lighting::Current().shadowDistance, 600);
    player->Drag({100, 500}, {450, 420}, 0.3f);
    player->Wait(2);
    EXPECT_NEAR(Camera::Main()->object->Position().x, 9, 0.41) << "the row comes back to the middle";
}

TEST_F(Feeding, OnlyTheHungryAnimalCanBeFedAndItKeepsItsNameForTheRun) {
    Open("FeedingPark", {{"AnimalsUnlocked", 1}});
    Open("FeedingPark", {{"AnimalsUnlocked", 3}});
    ASSERT_EQ(AnimalManager::Instance->index, 2) << "the newest is the hungry one";
    player->Wait(1);
    player->Tap(player->Locate(AnimalManager::Instance->spawnParent->Child(1)) + Vec2(0, 40));
    player->Wait(1);
    EXPECT_EQ(AnimalManager::Instance->selectedLevelIndex, 1);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 118, 1);
    EXPECT_FALSE(Reaches("Feed"));
    player->TapButton("Close");
    player->Wait(0.6f);
    EXPECT_EQ(Camera::Main()->orthographicSize, 136);

    player->TapButton("Animal2");
    Rename("Bruno");
    player->TapButton("Feed");
    EXPECT_EQ(Prefs::GetInt("FeedingLevel"), 2);
    EXPECT_NEAR(SecondsUntil([] { return Scenes::Current() == "FeedingLevel"; }), 1.25, 0.15);
    EXPECT_TRUE(player->SeesText("Bruno"));

    Launch();
    Open("FeedingLevel");
    EXPECT_TRUE(player->SeesText("Bear"));
}

TEST_F(Feeding, TheBowlFillsOnlyWhileHeldAndPaysOnce) {
    Open("FeedingLevel", {{"FeedingLevel", 6}, {"coins", 250}});
    const auto game = FeedAnimalControl::instance;
    EXPECT_EQ(game->animalIndex, 0);
    EXPECT_EQ(FeedingCanvas::instance->levelText->text, "Level 1");
    EXPECT_EQ(FeedingCanvas::instance->levelBonusTxt->text, "+100");
    player->Hold(kThumb, 1);
    EXPECT_EQ(game->index, 0) << "the bowl is not there yet";
    player->Wait(1);
    player->Hold(kThumb, 1);
    const int dropped = game->index;
    EXPECT_GT(dropped, 0);
    player->Wait(3);
    EXPECT_EQ(game->index, dropped);

    player->Press(kThumb);
    player->Await("the last piece", [&] { return game->done; });
    player->Release();
    EXPECT_NEAR(SecondsUntil([] { return FeedingCanvas::instance->panel_LC->IsActive(); }), 3.5, 0.1);
    EXPECT_EQ(game->levelUI->bar->fillAmount, 1);
    EXPECT_EQ(game->animals[0].animalAnimator->CurrentState(), "Celebrate");
    for (const Ref<Object>& piece : game->animals[0].foodParent->Children()) {
        EXPECT_LT(Distance(piece->Position(), game->bowl->targetPos), 0.85f) << "it missed the bowl";
    }

    player->TapButton("Collect");
    player->Tap(player->FingerPosition());
    std::set<std::string> bonus;
    player->Await(
        "the count",
        [&] {
            bonus.insert(FeedingCanvas::instance->levelBonusTxt->text);
            return player->SeesText("350") && player->SeesText("00");
        },
        2);
    EXPECT_TRUE(bonus.contains("49") && bonus.contains("25")) << "the bonus counts down from 50";
    AwaitScene("FeedingPark");
    EXPECT_EQ(Prefs::GetInt("coins"), 350);
}

TEST_F(Feeding, TheBowlGameRestartsByItselfAndLeadsBackUnpaid) {
    Open("FeedingLevel", {{"FeedingLevel", 12}});
    EXPECT_EQ(Lighting::Current().shadowDistance, 40);
    const Vec3 bowlAt = FeedAnimalControl::instance->bowl->object->Position();
    player->Wait(0.4f);
    EXPECT_EQ(FeedAnimalControl::instance->bowl->object->Position(), bowlAt) << "the bowl comes a second in";
    player->Wait(0.2f);
    EXPECT_NE(FeedAnimalControl::instance->bowl->object->Position(), bowlAt);
    player->Hold(kThumb, 2.4f);
    // The bar eases towards what has fallen and takes the last hundredth in one step.
    FeedingUI& bar = *FeedAnimalControl::instance->levelUI;
    bar.bar->fillAmount = 0;
    bar.SetFillVal(0.5f);
    float before = 0;
    while (bar.bar->fillAmount < 0.5f) {
        before = bar.bar->fillAmount;
        player->Step();
    }
    EXPECT_GT(before, 0.485f);
    ASSERT_GT(FeedAnimalControl::instance->index, 0);
    player->TapButton("Restart");
    EXPECT_EQ(Scenes::Current(), "FeedingLevel");
    EXPECT_EQ(FeedAnimalControl::instance->index, 0);
    player->TapButton("Back");
    AwaitScene("FeedingPark");
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
}

TEST_F(Feeding, TheParrotIsFedByHoldingAndNotByTapping) {
    Prefs::SetInt("level", 25);
    player->Boot();
    const auto game = FindFirst<FeedingManager>();
    for (int tap = 0; tap < 8; ++tap) player->Hold(kThumb, game->spawnDelay * 0.7f);
    player->Hold(kThumb, game->spawnDelay * 3.6f);
    player->Wait(2);
    EXPECT_EQ(game->curCount, 3);
    EXPECT_EQ(shell::LevelManager::instance->TasksDone(), 0);

    player->Press(kThumb);
    player->Await(
        "the chick's fruit", [&] { return game->animalAnim2->CurrentState() == "Swallow"; }, 2);
    player->Await("the tenth", [&] { return game->curCount >= 10; });
    player->Step();
    EXPECT_TRUE(game->done) << "the tenth fills the parrot";
    player->Wait(6);
    player->Release();
    EXPECT_FALSE(FindObject("Morsel")) << "a full parrot is thrown nothing more";
    player->TapButton("NoThanks");
    EXPECT_EQ(shell::LevelManager::instance->TasksDone(), 1);
    EXPECT_EQ(Prefs::GetInt("level"), 26);
}

}  // namespace
}  // namespace tolvo::parks
