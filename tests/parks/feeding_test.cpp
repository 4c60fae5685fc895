#include "parks/animal_manager.h"
#include "parks/bowl_parts.h"
#include "parks/feed_animal_control.h"
#include "parks/feeding_canvas.h"
#include "parks/feeding_manager.h"
#include "parks/park_visit.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "playtest/game_view.h"
#include "playtest/storyboard.h"
#include "shell/level_manager.h"

namespace tolvo::parks {
namespace {

using Feeding = ParkVisit;
using namespace playtest;
constexpr Vec2 kThumb{380, 250};
constexpr int kHeavy = 100;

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
        player->ForgetPerceived();
        player->TapButton("Upgrade");
        EXPECT_EQ(Prefs::GetInt("coins"), row.coinsLeft);
        EXPECT_EQ(Prefs::GetInt("islandLevel0"), row.stagesAfter);
        EXPECT_TRUE(player->SeesText(row.label)) << row.label;

        // Every press clicks and thumps; a paid one rings, and the animal calls and sparkles.
        const AnimalManager& park = *AnimalManager::Instance;
        const std::string animal = park.spawnParent->Child(0)->name;
        const std::vector<Sign> paid = {Heard("confetti"), Heard(park.upgradeLevel.Name()),
                                        Enabled(animal + "/Call", "PlaySoundDelay"),
                                        Played(animal + "/" + park.spawnParent->Child(0)->Child(1)->name)};
        const bool pays = row.coinsLeft < row.coins;
        const Storyboard film = {
            {"the press", Anytime(), {Released(), Heard("button"), Felt(kHeavy)}},
            {"what it buys", Within(0, 0.1), pays ? paid : std::vector<Sign>{}, pays ? std::vector<Sign>{} : paid}};
        EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "") << row.label;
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
    player->Press({100, 500});
    for (int step = 1; step <= 10; ++step) {
        player->Move({100 + 35.f * step, 500 - 8.f * step});
        player->Wait(0.03f);
    }
    player->Wait(1);
    EXPECT_GT(std::abs(Camera::Main()->object->Position().x - 9), 0.4f) << "a held finger keeps the row where it is";
    player->Release();
    player->Wait(2);
    EXPECT_NEAR(Camera::Main()->object->Position().x, 9, 0.41) << "the row comes back to the middle";
}

TEST_F(Feeding, OnlyTheHungryAnimalCanBeFedAndItKeepsItsNameForTheRun) {
    Open("FeedingPark", {{"AnimalsUnlocked", 1}});
    player->ForgetPerceived();
    Open("FeedingPark", {{"AnimalsUnlocked", 3}});
    ASSERT_EQ(AnimalManager::Instance->index, 2) << "the newest is the hungry one";
    const std::string hungry = AnimalManager::Instance->spawnParent->Child(2)->name;
    const std::string effect = AnimalManager::Instance->spawnParent->Child(2)->Child(0)->name;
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

    // A new animal is the hungry one at once: it sparkles, plays its tween and calls while the camera glides to it
    // for a little over a second with the dragging off. Feed clicks, thumps and fades the park out for a second and
    // a quarter into the bowl game.
    const Sign fading = Tinted(
        "Fade", [](const Entry& entry) { return entry.value > 0.95f; }, "nearly opaque");
    const Storyboard film = {
        {"the park", Anytime(), {Loaded("FeedingPark")}},
        {"the hungry one",
         Within(0, 0.1),
         {Played(hungry + "/" + effect), Tweened(hungry, "scale"), Enabled(hungry + "/Call", "PlaySoundDelay"),
          Disabled("Main Camera", "DragCamera")}},
        {"the glide ends", Within(1.05, 1.2), {Enabled("Main Camera", "DragCamera")}},
        {"Feed", Anytime(), {Felt(kHeavy)}},
        {"its click", Within(0, 0), {Heard("button"), Disabled("Main Camera", "DragCamera")}},
        {"faded", Within(1.1, 1.3), {fading}},
        {"the bowl game", Within(0, 0.1), {Loaded("FeedingLevel")}},
    };
    EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "");

    // Fed, the newest animal is no longer new: the next visit waits its second for a hungry one.
    player->Load("FeedingPark");
    EXPECT_NEAR(SecondsUntil([] { return AnimalManager::Instance && AnimalManager::Instance->IsGlideOver(); }),
                1 + 1 / 0.9, 0.05);

    Launch();
    Open("FeedingLevel");
    EXPECT_TRUE(player->SeesText("Bear"));
}

TEST_F(Feeding, TheBowlFillsOnlyWhileHeldAndPaysOnce) {
    Prefs::SetInt("FeedingLevel", 6);
    Prefs::SetInt("coins", 250);
    player->Load("FeedingLevel");
    const auto game = FeedAnimalControl::instance;
    const FeedInfo& pen = game->animals.at(game->ChosenEnclosure());
    const float interval = pen.foodInterval;
    player->Wait(0.5f);
    EXPECT_EQ(game->animalIndex, 0);
    EXPECT_EQ(FeedingCanvas::instance->levelText->text, "Level 1");
    EXPECT_EQ(FeedingCanvas::instance->levelBonusTxt->text, "+100");
    player->Hold(kThumb, 1);
    EXPECT_EQ(game->index, 0) << "the bowl is not there yet";
    player->Wait(1);
    player->Hold(kThumb, 1);
    const int dropped = game->index;
    EXPECT_GT(dropped, 0);
    Player::Mark("let go");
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

    // The HUD opens on the first level and the purse. A second in the bowl comes, its swish 0.75 s later; in place, it
    // brings the help and the bar, and a held finger drops a piece with a thump at every interval, nothing while it is
    // up; the last sets the animal celebrating with its sound, and two seconds later the interface goes with confetti
    // and the reward panel follows 1.5 s after with its bonus. Collected, the purse counts up to its new sum in a
    // second with the coin sound, while the bonus counts down from 50.
    const Sign drop = Felt(kHeavy);
    const FeedingCanvas& hud = *FeedingCanvas::instance;
    const std::string purse = hud.coinText->object->Path(), bonusText = hud.levelBonusTxt->object->Path();
    const auto says = [](const std::string& text, const std::string& what) {
        return Texted(text, what).Where([=](const Entry& entry) { return entry.detail == what; }, "exactly");
    };
    const Storyboard film = {
        {"the game", Anytime(), {Loaded("FeedingLevel")}},
        {"the HUD", Within(0, 0.02), {says(hud.levelText->object->Path(), "Level 1"), says(purse, "250")}},
        {"the swish", playtest::At(1.75), {Heard(game->bowlSwish.Name())}},
        {"the bowl in place", Anytime(), {Shown("Canvas/Help"), Shown("Canvas/Bar"), Disabled("Bowl", "BowlMovement")}},
        {"held", Anytime(), {drop.Every(interval, 3), Enabled("Food/Piece", "MeshRenderer")}},
        {"let go", Anytime(), {Marked("let go")}},
        {"up", Within(0, 2.9), {}, {drop}},
        {"held again", Anytime(), {drop.Every(interval, 3)}},
        {"the last piece", Anytime(), {BoolSet(pen.animalAnimator->object->name, "Celebrate", true)}},
        {"its call", playtest::At(pen.soundDelay), {Heard(pen.clearSound.Name())}},
        {"done",
         playtest::At(2 - pen.soundDelay),
         {Hidden("Canvas/Help"), Hidden("Canvas/Bar"), Played(game->confetti->object->name), Heard("confetti")}},
        {"the reward", playtest::At(1.5), {Shown(hud.panel_LC->name), says(bonusText, "+100")}},
        {"collected", Anytime(), {Heard("coin"), says(bonusText, "49")}},
        {"counted", Within(0.95, 1.05), {says(purse, "350"), says(bonusText, "00")}},
    };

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
    EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "");
}

TEST_F(Feeding, TheBowlGameRestartsByItselfAndLeadsBackUnpaid) {
    // A choice past the ten enclosures keeps the one the scene was made with.
    Open("FeedingLevel", {{"FeedingLevel", 10}});
    const int made = FeedAnimalControl::instance->animalIndex;
    Open("FeedingLevel", {{"FeedingLevel", 12}});
    EXPECT_EQ(FeedAnimalControl::instance->animalIndex, made);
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
    const float delay = game->spawnDelay;
    Player::Mark("taps");
    for (int tap = 0; tap < 8; ++tap) player->Hold(kThumb, game->spawnDelay * 0.7f);
    Player::Mark("hold");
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

    // Short taps throw nothing; a hold opens the beak and throws at every delay, each morsel eaten closes it, and the
    // tenth shuts it for good with the win shown, after which nothing is thrown.
    const std::string parrot = game->animalAnim->object->name;
    const Storyboard film = {
        {"its light haptic vibrates nothing", Anytime(), {}, {AnyVibration()}},
        {"taps", Anytime(), {Marked("taps")}},
        {"the hold", Anytime(), {Marked("hold")}, {Triggered(parrot, "Open")}},
        {"a throw", Within(delay * 0.9, delay * 1.1), {Triggered(parrot, "Open"), Tweened("Morsel", "jump")}},
        {"another", playtest::At(delay), {Triggered(parrot, "Open")}},
        {"and another", playtest::At(delay), {Triggered(parrot, "Open")}},
        {"eaten", Anytime(), {Triggered(parrot, "Close")}},
        {"full", Anytime(), {BoolSet(parrot, "Closed", true), Shown(game->delayAndWin->name)}},
        {"and no more", Within(0, 5), {}, {Triggered(parrot, "Open"), Tweened("Morsel", "jump")}},
    };
    EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "");
    player->TapButton("NoThanks");
    EXPECT_EQ(shell::LevelManager::instance->TasksDone(), 1);
    EXPECT_EQ(Prefs::GetInt("level"), 26);
}

}  // namespace
}  // namespace tolvo::parks
