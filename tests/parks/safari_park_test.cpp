/*
 * Plays the SafariIslands scene through its buttons and checks what it saves, shows and sounds:
 * building islands stage by stage, naming an animal, and revealing a new one. The fixture reaches
 * the live objects through SafariManager::Instance and taps the upgrade button wherever it is on
 * screen. Expected timelines are storyboards, compared with what the player has perceived since
 * its log was last cleared. Reveal builds the one for a new animal out of the loaded scene, and a
 * test may append its own beats to it.
 */
#include "parks/island_manager.h"
#include "parks/park_visit.h"
#include "parks/safari_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "playtest/storyboard.h"
#include "shell/level_manager.h"
#include "shell/small/movers.h"

namespace tolvo::parks {
namespace {

class SafariPark : public ParkVisit {
protected:
    // Looked up on each call, because every Open loads the scene again and a kept reference could
    // outlive its manager.
    static SafariManager& Park() { return *SafariManager::Instance; }
    // A stage counts only when it is active and its first child is at full scale, so one still
    // growing in is left out.
    static int StagesShown(int island) {
        return static_cast<int>(std::ranges::count_if(
            FindAll<IslandManager>().at(island)->object->Children(),
            [](auto stage) { return stage->IsActive() && Approximately(stage->Child(0)->LocalScale(), kOne); }));
    }
    void Upgrade() {
        player->Tap(player->Locate(Park().UpgradeBtn->object));
        // Outlasts the half second before the build and the second and a half before the panels
        // return, as well as the two seconds a completed island takes to hand over.
        player->Wait(2.1f);
    }
    void OpenAfterARestart(const Keys& keys) {
        player->Boot();
        // NewAnimal is a static, not a saved key, so no entry in keys can set it. It is set after
        // the boot and before the scene loads, in time for the reveal.
        SafariManager::NewAnimal = true;
        Open("SafariIslands", keys);
    }
};

TEST_F(SafariPark, IslandsAreBuiltInOrderAndStayBuilt) {
    Open("SafariIslands", {{"AnimalsUnlocked", 2}, {"coins", 700}});
    EXPECT_EQ(Park().spawnParent->ChildCount(), 2);
    EXPECT_FALSE(Reaches("Next"));
    // A stage costs 150. Three presses complete the first island, the fourth only moves on to the
    // second and is free, and the fifth builds there: 700 - 4 * 150 = 100 coins, with four
    // upgrades bought and "Level 5" offered next.
    for (int press = 0; press < 5; ++press) Upgrade();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetInt("selectedindex"), 1);
    EXPECT_TRUE(player->SeesText("UPGRADE\n Level 5"));
    // The 100 coins left are short of the next 150.
    EXPECT_EQ(Park().UpgradeBtn->sprite, Park().upgradeImgOff);
    EXPECT_EQ(std::pair(StagesShown(0), StagesShown(1)), std::pair(3, 1));

    Launch();
    // No keys are passed, so the stages and the selected island can come only from the save.
    Open("SafariIslands");
    EXPECT_EQ(std::pair(StagesShown(0), StagesShown(1)), std::pair(3, 1));
    EXPECT_NEAR(player->Locate(Park().spawnPositions[1]).x, kScreenWidth / 2, 5);
    player->TapButton("Next");
    player->Wait(0.2f);
    EXPECT_TRUE(shell::LevelManager::instance);
}

TEST_F(SafariPark, TheLabelCountsUpgradesUpToTheThirtySeventh) {
    // The label names the upgrade on offer, one more than those bought: 36 gives "Level 37" with a
    // price, while 37 leaves nothing to sell and hides the price.
    for (const auto& [bought, label, priced] : {std::tuple{36, "UPGRADE\n Level 37", true}, {37, "Level Max", false}}) {
        Open("SafariIslands", {{"AnimalsUnlocked", 1}, {"LevelIsland", bought}});
        EXPECT_TRUE(player->SeesText(label)) << bought;
        EXPECT_EQ(Park().currencyValue->IsActive(), priced) << bought;
    }
}

TEST_F(SafariPark, ACompletedIslandCostsNothingAndHandsOverToTheNextTwoSecondsLater) {
    Open("SafariIslands", {{"AnimalsUnlocked", 2}, {"coins", 500}, {"islandLevel0", 3}});
    player->Tap(player->Locate(Park().UpgradeBtn->object));
    // This wait and the 0.2 s one below fall on either side of the two second mark, at 1.9 and 2.1
    // s.
    player->Wait(1.9f);
    EXPECT_EQ(Camera::Main()->object->LocalPosition(), Park().spawnPositions[0]->Position() + Vec3(0, 0, 108));
    EXPECT_EQ(Prefs::GetInt("selectedindex"), 0);
    player->Wait(0.2f);
    EXPECT_EQ(Prefs::GetInt("selectedindex"), 1);
    EXPECT_EQ(Prefs::GetInt("coins"), 500);
}

TEST_F(SafariPark, TheBoatsSailWithTheBreezeRoundCirclesOutAtSea) {
    Open("SafariIslands");
    const auto boats = FindAll<shell::MotionImp>();
    ASSERT_EQ(boats.size(), 15u);
    std::vector<Vec3> starts;
    for (const auto& boat : boats) starts.push_back(boat->object->Position());
    std::vector<float> farthest(boats.size());
    // A sample each second can miss the exact far side of the circle, so the largest distance may
    // fall a little short of 1.2 * 2 * 3.9 = 9.36. The bounds of 8.5 and 9.5 leave room for that.
    for (int second = 0; second < 30; ++second) {
        player->Wait(1);
        for (size_t i = 0; i < boats.size(); ++i) {
            farthest[i] = std::max(farthest[i], Distance(boats[i]->object->Position(), starts[i]));
        }
    }
    // Across the circle and no farther: its diameter is 1.2 * 2 units of a set enlarged 3.9 times.
    for (const float distance : farthest) EXPECT_THAT(distance, testing::AllOf(testing::Gt(8.5f), testing::Lt(9.5f)));
}

TEST_F(SafariPark, HastyPressesPayForNothingThatIsNotBuilt) {
    // At 150 a stage, 200 coins pay for one and leave 50. With 5000 the limit is the island's
    // three stages, not the purse: 5000 - 450 = 4550.
    const struct { int coins, stages, coinsLeft; } cases[] = {{200, 1, 50}, {5000, 3, 4550}};
    for (const auto& expected : cases) {
        Prefs::DeleteAll();
        Open("SafariIslands", {{"AnimalsUnlocked", 1}, {"coins", expected.coins}});
        for (int press = 0; press < 30; ++press) {
            player->Tap(player->Locate(Park().UpgradeBtn->object));
            player->Wait(0.1f);
        }
        // Lets a build started by one of the last presses finish before the save is read.
        player->Wait(3);
        EXPECT_EQ(Prefs::GetInt("islandLevel0"), expected.stages);
        EXPECT_EQ(Prefs::GetInt("islandLevel1"), 0);
        EXPECT_EQ(Prefs::GetInt("coins"), expected.coinsLeft);
    }
}

TEST_F(SafariPark, AnyNameSurvivesARelaunch) {
    // The second name mixes multibyte letters with quotes, a percent sign and braces, which must
    // come back as plain text and not act as formatting.
    const std::string names[] = {"Rajah", "Żółć 虎 '\"%s{}", std::string(500, 'W'), ""};
    Open("SafariIslands", {{"AnimalsUnlocked", 1}});
    for (const std::string& name : names) {
        Rename(name);
        Launch();
        Open("SafariIslands");
        // The "unset" default tells a name saved as empty from one that was never saved. On screen
        // the empty name gives way to "Tiger".
        EXPECT_EQ(Prefs::GetString("AnimalName0", "unset"), name);
        EXPECT_TRUE(player->SeesText(name.empty() ? "Tiger" : name));
        // The tag then shows the default name, so a film looking for the empty one would not
        // match.
        if (name.empty()) continue;
        // The island's tag carries the name from the first frame of the visit.
        using namespace playtest;
        const Storyboard film = {
            {"the park", Anytime(), {Loaded("SafariIslands")}},
            {"the tag",
             Within(0, 0.05),
             {Texted("Island/Tag", "")
                  .Where([&](const Entry& entry) { return entry.detail == name; }, "with the name")}}};
        EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "") << name;
    }
    player->TapButton("Back");
    AwaitScene("SafariPark");
}

using namespace playtest;

// The reveal of the newest of `animals`, from its rules: as the park opens, the interface hidden and the drag camera
// off, the camera turned to the newest animal with a field of view of 26, 20 from five animals and 16 from nine, its
// sound and the confetti; the animal's call a second and a half later, the camera's three own tweens after as long
// again, and the park's panel a second after that.
Storyboard Reveal(int animals, float fieldOfView) {
    // Names are read from the live park, so the scene must be open, with at least one animal:
    // child animals - 1 is the newest.
    const SafariManager& park = *SafariManager::Instance;
    const std::string newest = park.spawnParent->Child(animals - 1)->name + "/Call";
    const Sign framed = CameraMoved("Main Camera")
                            .Where([=](const Entry& entry) { return entry.value == fieldOfView; },
                                   fmt::format("a field of view of {}", fieldOfView));
    // Each beat is timed from the one before, so the panel is due 1.5 + 1.5 + 1 = 4 s after the
    // opening. The last list of a beat holds what must not happen in it, which keeps Canvas/Main
    // hidden until the end.
    return {
        {"the park", Anytime(), {Loaded("SafariIslands")}},
        {"the reveal",
         Within(0, 0.1),
         {Hidden("Canvas/Main"), Disabled("Main Camera", "DragCamera"), framed, Heard(park.newAnimalSound.Name()),
          Shown(park.confetii->name)},
         {Shown("Canvas/Main")}},
        {"the newest calls", At(1.5), {Enabled(newest, "PlaySoundDelay")}, {Shown("Canvas/Main")}},
        {"the camera is handed back",
         At(1.5),
         {Enabled("Main Camera", "DragCamera"), Tweened("Main Camera", "move local"),
          Tweened("Main Camera", "rotate local"), Tweened("Main Camera", "field")},
         {Shown("Canvas/Main")}},
        {"the park opens", At(1), {Shown("Canvas/Main")}},
    };
}

TEST_F(SafariPark, TheRevealFramesTheNewestAnimalByHowManyThereAre) {
    // Four is the last count with the widest view; five and eight are the two ends of the middle
    // band.
    for (const auto& [animals, fieldOfView] : {std::pair{4, 26.f}, {5, 20.f}, {8, 20.f}}) {
        SCOPED_TRACE(animals);
        Prefs::DeleteAll();
        OpenAfterARestart({{"AnimalsUnlocked", animals}});
        // With the half second spent in Open this makes 4.1 s, just past the final beat.
        player->Wait(3.6f);
        EXPECT_EQ(CheckStoryboard(player->Perceived(), Reveal(animals, fieldOfView)), "");
        player->ForgetPerceived();
    }
}

TEST_F(SafariPark, TheFirstRevealOffersAnUpgradeThatNobodyIsRefused) {
    OpenAfterARestart({{"AnimalsUnlocked", 9}, {"coins", 40}, {"LevelIsland", 4}});
    EXPECT_EQ(Camera::Main()->fieldOfView, 16);
    EXPECT_EQ(Park().confetii->Position(), Park().slots[8]->Position() + Vec3(0, 2, 0));
    EXPECT_NEAR(player->Locate(Park().spawnParent->Child(8)).x, kScreenWidth / 2, 1);
    // The panel is due at 4 s, and Open has already used half a second.
    EXPECT_NEAR(SecondsUntil([&] { return Reaches("Upgrade"); }), 3.5, 0.1);
    player->Step();
    EXPECT_TRUE(player->SeesText("100"));
    // The 40 coins are fewer than the 100 asked, yet this first offer goes through and the purse
    // stops at 0 instead of going negative. The next price is the usual 150.
    Upgrade();
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    EXPECT_EQ(Prefs::GetInt("LevelIsland"), 5);
    EXPECT_EQ(Prefs::GetInt("FirstTime"), 5);
    EXPECT_TRUE(player->SeesText("150"));
    EXPECT_FALSE(SafariManager::NewAnimal);

    // The upgrade: the camera to the island in 0.4 s with a click, the build's sound half a second later with the
    // island's next stage growing in, and the panels back a second and a half after that.
    const Vec3 island = Park().spawnPositions[0]->Position() + Vec3(0, 0, 108);
    // The log still holds the reveal, so its beats come first and those of the upgrade follow.
    Storyboard film = Reveal(9, 16);
    film.push_back(
        {"upgrade",
         Anytime(),
         {Released(), Heard("button"),
          Tweened("Main Camera", "move local")
              .Where([&](const Entry& entry) { return entry.value == 0.4f && Approximately(entry.vector, island); },
                     "to the island in 0.4 s")}});
    film.push_back(
        {"built",
         At(0.5),
         {Heard(Park().upgradeSound.Name()), Shown("Island/Stages/Stage"), Tweened("Stages/Stage/Piece", "scale")},
         {Shown("Canvas/Naming")}});
    // Its pieces each grow in once, one after another.
    film.push_back({"grown", Within(0.6, 1.4), {}, {Tweened("Stages/Stage/Piece", "scale")}});
    // The 0.1 s follows a window that closes at 1.4 s, which makes the second and a half after the
    // build.
    film.push_back({"browsing again", At(0.1), {Shown("Canvas/Naming")}});
    EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "");
}

TEST_F(SafariPark, WithNoAnimalThereIsNothingToRevealOrBuild) {
    OpenAfterARestart({{"coins", 500}});
    // Half a second in, a reveal would still be hiding the interface, so finding the button shows
    // that none is playing.
    ASSERT_TRUE(Reaches("Upgrade"));
    Upgrade();
    EXPECT_EQ(Prefs::GetInt("coins"), 500);
    EXPECT_TRUE(Reaches("Next"));
}

TEST_F(SafariPark, AnAnnouncedAnimalIsShownAndTheLevelFollowsByItself) {
    // The 70 is deliberately large: UnlockedAnimal must still end at 13.
    OpenAfterARestart({{"AnimalsUnlocked", 70}, {"NewCharacterUnlockedPref", 1}});
    EXPECT_EQ(Prefs::GetInt("UnlockedAnimal"), 13);
    EXPECT_TRUE(player->SeesText("New animal!"));
    player->Await(
        "the level", [] { return static_cast<bool>(shell::LevelManager::instance); }, 5);
    // The announcement is used up by being shown.
    EXPECT_EQ(Prefs::GetInt("NewCharacterUnlockedPref"), 0);
}

}  // namespace
}  // namespace tolvo::parks
