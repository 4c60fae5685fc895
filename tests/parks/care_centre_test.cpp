/*
 * Plays the care centre through its buttons, as a player would, and checks the scene and the
 * stored progress afterwards. Progress lives in Prefs, which outlast a restart by Launch: tests
 * seed keys through Open, win or lose a board, and read the keys back. A won board adds a heart to
 * the animal whose turn it is, the third heart releases it, and AnimalHeartGame then moves on to
 * the next animal. Where timing matters, the tests measure seconds or compare what the player
 * perceived with a storyboard.
 */
#include <climits>

#include "board/board_fixture.h"
#include "board/music_controller.h"
#include "levels/custom_level_manager.h"
#include "levels/game_manager.h"
#include "levels/map_building.h"
#include "levels/popup_game.h"
#include "parks/animal_index.h"
#include "parks/care_center_manager.h"
#include "parks/park_visit.h"
#include "platform/animation/animator.h"
#include "platform/input/drag_camera.h"
#include "platform/physics/navigation.h"
#include "platform/services/outside.h"
#include "playtest/storyboard.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"

namespace tolvo::parks {
namespace {

using playtest::IsBoardLive;
using testing::ElementsAre;

constexpr float kFrame = 1.f / 60;

class CareCentre : public ParkVisit {
protected:
    static CareCenterManager& Centre() { return *CareCenterManager::instance; }
    // The indices come in the order of the scene's children, so ElementsAre also checks the order
    // in which the animals were placed.
    static std::vector<int> Models() {
        std::vector<int> indices;
        for (const auto& animal : Centre().animalParent->GetAllInChildren<AnimalIndex>())
            indices.push_back(animal->index);
        return indices;
    }
    // Sums the filled hearts over all the slots, so a result of 1 means a single lit heart in the
    // whole centre. A slot whose heart panel is hidden adds nothing, even if its sprites are
    // filled.
    static int LitHearts() {
        int lit = 0;
        for (const Ref<Object>& slot : Centre().slot) {
            if (!slot->Child(0)->IsActive()) continue;
            for (int i = 0; i < 3; ++i)
                lit += slot->Child(0)->Child(1)->Child(i)->Get<ui::Image>()->sprite == Centre().filledHeart;
        }
        return lit;
    }

    // Every board is then decided by one swap, which clears three red.
    void UseShortBoards(int moves, int redWanted = 3) {
        // The doubled braces are fmt's escape for single ones. A redWanted far above three, such
        // as 99, makes a board that one swap cannot win.
        const std::string level = fmt::format(
            R"({{"limit": [{{"value": {}}}], "goals": [{{"object_type": "match_object", "color": "red", "value": {}}}]}})",
            moves, redWanted);
        // The level number moves on with each win, so each file has to be replaced for a second
        // game to be short as well.
        for (int number = 1; number <= match3::CustomLevelManager::kLevelCount; ++number)
            match3::TestBoard::WriteLevel(assets.path, number, "r r . r / b b . b", level);
        // Keeps the swap tutorial away. A test that wants it has to set the key back to 0 after
        // this call.
        Prefs::SetInt("swapTutorial", 1);
    }
    // Returns as soon as the board is live, while its intro may still be running; a test that
    // reads the moves or presses Back waits for the driver to be idle first.
    void StartGame() {
        player->TapButton("Play");
        player->Await("the board", IsBoardLive);
    }
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    void WinGame() {
        StartGame();
        playtest::SolveBoard(*player);
        ASSERT_FALSE(IsBoardLive());
    }
};

using namespace playtest;

// The first rescue's two games, from the rules: the hint, its heart and Play on arrival; Play sends the camera to the
// slot with an effect, and the board comes two seconds later with the back button gone; a win sounds, shows the
// heart's effect and hands the camera back, the heart lights a second later and Play returns 1.4 s after that, now
// for a video; the video comes with the second Play, and the third heart sends the animal out 1.5 s after the win,
// the camera staying put until its thanks have been shown for four seconds.
Storyboard FirstRescue(const CareCenterManager& centre, const std::string& animal) {
    // The names come from the objects of the live scene, so this has to be called while the care
    // centre is still loaded.
    const std::string play = centre.play->name, back = centre.back->name,
                      hearts = "Slot/" + centre.slot[0]->Child(0)->name;
    const Sign lit = Pictured(hearts + "/Row", centre.filledHeart.Name());
    const Sign cameraOff = Disabled(centre._cam->name, "DragCamera"),
               cameraOn = Enabled(centre._cam->name, "DragCamera");
    const Sign won = Heard("puzzle_complete");
    // At and Within count from the beat before, so the second heart at 1 s and Play at 1.4 s put
    // Play 2.4 s after the win. The first list of a beat holds the signs that must appear, the
    // second those that must not.
    return {
        {"arrival", Anytime(), {Loaded("SafariPark")}},
        {"set-up",
         Within(0, 0.1),
         {Shown(centre.onboarding->name), Shown(hearts), lit, Shown(play), Pictured(play, centre.simpleBtn.Name())}},
        {"a press", Anytime(), {Pressed()}},
        {"Play",
         Within(0, 0.2),
         {Released(), Heard("button"), Played("Slots/Effect"), cameraOff, Hidden(play),
          Hidden(centre.onboarding->name)}},
        {"the board", At(2), {Hidden(back)}},
        {"won", Anytime(), {won, Shown(hearts + "/Row/Effects"), cameraOn, Shown(back)}},
        {"the second heart", At(1), {lit}, {Shown(play)}},
        {"Play again", At(1.4), {Shown(play), Pictured(play, centre.videoBtn.Name()), Shown(hearts + "/Explanation")}},
        {"Play for the video", Anytime(), {Released(), Texted("Video", "Here comes your reward!"), cameraOff}},
        {"the second board", At(2), {Hidden(back)}},
        {"the third heart", Anytime(), {won, Shown(hearts + "/Row/Effects"), Hidden(hearts + "/Explanation")}},
        {"it walks out", At(1.5), {Triggered(animal, "walk"), Played(animal + "/Effect"), Hidden(hearts)}, {cameraOn}},
        {"its thanks", Anytime(), {Shown(centre.ThanksDialogue->name)}, {cameraOn, Shown(play)}},
        {"nobody waits",
         At(4),
         {Hidden(centre.ThanksDialogue->name), Shown(centre.rescueBtn->name), cameraOn},
         {Shown(play)}},
    };
}

TEST_F(CareCentre, TheFirstRescueIsHealedByTwoPuzzlesAndTheCampaignGoesOn) {
    player->Boot();
    playtest::SolveLevel(*player);
    player->TapButton("NoThanks");
    player->TapButton("Park", 20);
    AwaitScene("SafariPark");
    EXPECT_FALSE(shell::LevelManager::instance);
    EXPECT_THAT(Models(), ElementsAre(0));
    EXPECT_EQ(LitHearts(), 1);
    EXPECT_TRUE(Centre().onboarding->IsActive());
    EXPECT_FALSE(Centre().videoObj->IsActive());
    // Taken now because the storyboard needs the name at the end, when the animal has left and
    // Child(0) is gone.
    const std::string animal = "Animals/" + Centre().animalParent->Child(0)->name;

    player->TapButton("Play");
    EXPECT_NEAR(SecondsUntil(IsBoardLive), 2, 0.15);
    EXPECT_FALSE(Reaches("Back") || Reaches("Islands"));
    playtest::SolveBoard(*player);
    // The heart's 1 s plus the button's 1.4 s, with three frames (0.05 s) of tolerance.
    EXPECT_NEAR(SecondsUntil([] { return Centre().play->IsActive(); }), 2.4, 3 * kFrame);
    // The level moved from 1 to 2 and the animal from one heart to two. HeartLevel 2 means that
    // the next game is the one that needs a video.
    for (const char* key : {"CurrentLevel", "AnimalHeart0", "HeartLevel"}) EXPECT_EQ(Prefs::GetInt(key), 2) << key;
    EXPECT_EQ(LitHearts(), 2);
    EXPECT_TRUE(Centre()._cam->Get<DragCamera>()->IsEnabled());
    EXPECT_TRUE(Centre().videoObj->IsActive());
    EXPECT_EQ(Centre().mainBtnImage->overrideSprite, Centre().videoBtn);

    const int swapsBefore = match3::GameManager::SPAW_TIME;
    const auto video = std::make_shared<std::string>();
    // The listener may outlive this test, so it shares ownership of the string instead of pointing
    // to a local variable.
    Ads::Video().rewarded.Add([video](const std::string& placement) { *video = placement; });
    WinGame();
    EXPECT_EQ(*video, "Third_Heart");
    EXPECT_GT(match3::GameManager::SPAW_TIME, swapsBefore) << "the second board was won without a swap";
    EXPECT_EQ(Prefs::GetInt("HeartLevel"), 0) << "every third game needs a video";
    EXPECT_NEAR(SecondsUntil([] { return Prefs::GetInt("AnimalHeartGame") == 1; }), 1.5, 3 * kFrame);
    player->Await(
        "the thanks", [&] { return player->SeesText("Thank you!"); }, 6);
    EXPECT_TRUE(player->TryLocate(Centre().animalParent->Child(0)));
    // The thanks stay for four seconds and the animal is removed after them, so this wait covers
    // both.
    player->Wait(7.2f);
    EXPECT_THAT(Models(), testing::IsEmpty());
    EXPECT_TRUE(Reaches("Rescue"));
    EXPECT_FALSE(Reaches("Play"));
    // Checked before Back unloads the scene that FirstRescue takes its names from.
    EXPECT_EQ(CheckStoryboard(player->Perceived(), FirstRescue(Centre(), animal)), "");

    player->TapButton("Back");
    AwaitScene(shell::LevelLeadger::instance->ReturnSceneName());
    EXPECT_EQ(FindAll<shell::LevelManager>().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
}

TEST_F(CareCentre, TheHintShowsOnTheFirstVisitOnly) {
    Open("CareCenter", {{"AnimalsUnlocked", 1}});
    EXPECT_TRUE(Centre().onboarding->IsActive());
    EXPECT_EQ(Centre().animalParent->Child(0)->Position(), Centre().slot[0]->Position() + Vec3(0, 0, 0.4f));
    EXPECT_EQ(Prefs::GetInt("onboardingSafari"), 1);
    // Restarts the game but keeps Prefs, so the stored onboardingSafari is what hides the hint on
    // the second visit.
    Launch();
    Open("CareCenter");
    EXPECT_FALSE(Centre().onboarding->IsActive());
}

TEST_F(CareCentre, ARescueThatAQuitGameLeavesUnannouncedStillGetsItsSlot) {
    player->Boot();
    playtest::SolveLevel(*player);
    player->TapButton("NoThanks");
    player->Await("the next level", [] { return Prefs::GetInt("Once") == 1; });
    player->Wait(1);
    // Closes the game before the park has been opened, so the next session has only the stored
    // progress from which to give the animal its slot.
    Launch();
    player->Boot();
    player->TapButton("Park", 20);
    AwaitScene("SafariPark");
    EXPECT_THAT(Models(), ElementsAre(0));
    EXPECT_EQ(LitHearts(), 1);
    EXPECT_TRUE(Reaches("Play"));
}

TEST_F(CareCentre, LeavingRightAfterAThirdHeartReleasesTheAnimalOnTheNextVisit) {
    UseShortBoards(5);
    Open("CareCenter", {{"AnimalsUnlocked", 2}, {"AnimalHeart0", 2}});
    WinGame();
    player->TapButton("Back");
    // The release comes 1.5 s after the win. Leaving this early keeps AnimalHeartGame at 0 and
    // puts the release off to the next visit.
    player->Wait(0.2f);
    ASSERT_EQ(Prefs::GetInt("AnimalHeartGame"), 0);

    // A rescue that the care centre has not heard of when the game is closed.
    Prefs::AddInt("AnimalsUnlocked", 1);
    Launch();
    Open("CareCenter");
    EXPECT_EQ(Prefs::GetInt("AnimalHeartGame"), 1);
    // Animal 0 is still among the models because it is only now walking out; animal 2 is the
    // rescue added above.
    EXPECT_THAT(Models(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(Reaches("Play"));
    player->Wait(8);
    EXPECT_NEAR(player->Locate(Centre().slot[1]).x, kScreenWidth / 2, 5);
    WinGame();
    // The first animal starts with one heart, but this one starts with none, so a single win
    // brings it to 1.
    EXPECT_EQ(Prefs::GetInt("AnimalHeart1"), 1);

    Open("CareCenter", {{"AnimalsUnlocked", 4}});
    // The default of -1 tells a key that was never written from a real slot 0.
    EXPECT_EQ(Prefs::GetInt("AnimalSlot3", -1), 0) << "the freed slot is used again";
}

TEST_F(CareCentre, EveryAnimalFindsItsWayOutAndHandsBackPlay) {
    // Each pair is an animal and the index of its exit in outWayPath, with -1 where no destination
    // is checked. Animals 9 and 10 lie on either side of the change from exit 0 to exit 1.
    for (const auto& [animal, exit] : {std::pair{9, 0}, {10, 1}, {25, 1}, {66, 1}, {70, -1}}) {
        SCOPED_TRACE(animal);
        // Without this, the slots and hearts stored by the animal before would carry over into the
        // next round.
        Prefs::DeleteAll();
        // Animals count from 0, so animal + 2 unlocked leaves exactly one after the animal under
        // test: for 9, eleven are unlocked and the last is 10. That one gives Play something to
        // come back for.
        Open("CareCenter",
             {{"AnimalsUnlocked", animal + 2}, {"AnimalHeartGame", animal}, {fmt::format("AnimalHeart{}", animal), 3}});
        if (exit >= 0) {
            EXPECT_EQ(Centre().animalParent->Child(0)->Get<NavAgent>()->Destination(),
                      Centre().outWayPath[exit]->Position());
        }
        player->Await(
            "Play", [&] { return Reaches("Play"); }, 9);
        EXPECT_EQ(Prefs::GetInt("AnimalHeartGame"), animal + 1);
        EXPECT_EQ(Prefs::GetInt("isOccupied0"), 0);
        EXPECT_TRUE(Centre()._cam->Get<DragCamera>()->IsEnabled());
    }
}

TEST_F(CareCentre, AWinOnTheLastMoveEarnsOneHeartUnderItsOwnNumber) {
    UseShortBoards(1);
    Open("CareCenter", {{"AnimalsUnlocked", 1}});
    match3::Contance::NUMBER_LEVEL = 3;  // As a visit to the map leaves it.
    StartGame();
    playtest::SolveBoard(*player);
    player->TapButton("Menu");
    // Long enough for a second award to arrive if the last move counted both as a win and as the
    // end of the game; the heart must still stand at 2.
    player->Wait(8);
    EXPECT_EQ(Scenes::Current(), "CareCenter");
    EXPECT_EQ(Prefs::GetInt("AnimalHeart0"), 2);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 2);
    EXPECT_TRUE(Prefs::Has("BestScore57"));
    EXPECT_FALSE(Prefs::Has("BestScore3") || Prefs::Has("Level3"));
    EXPECT_FALSE(match3::MusicController::music->audioSource->IsPlaying());
    EXPECT_TRUE(Reaches("Play"));
}

TEST_F(CareCentre, TheSwapTutorialShowsThreeSecondsIntoTheFirstBoardEverAndNeverAgain) {
    constexpr char kTutorial[] = "Swap two fruits to line up three";
    UseShortBoards(5);
    // Open comes after UseShortBoards, so its 0 replaces the 1 stored there.
    Open("CareCenter", {{"AnimalsUnlocked", 1}, {"swapTutorial", 0}});
    StartGame();
    EXPECT_NEAR(SecondsUntil([&] { return player->SeesText(kTutorial); }), 3, 2 * kFrame);
    EXPECT_EQ(Prefs::GetInt("swapTutorial"), 1);
    playtest::SolveBoard(*player);
    StartGame();
    // One second past the moment at which the tutorial appeared in the first game.
    player->Wait(4);
    EXPECT_FALSE(player->SeesText(kTutorial));
}

// The counter can be set by hand, or spoilt, to a number that names no file.
TEST_F(CareCentre, AnyStoredLevelPlaysOneOfTheFilesAndAWinBringsItBackInRange) {
    UseShortBoards(5);
    // The file wraps round, but the next level follows from the stored number: 15 plays file 3 and
    // yet leads to 1, not 4, because 16 is out of range. From 0 the next is 0 + 1 = 1, and INT_MAX
    // has no successor in an int and leads to 1 too.
    for (const auto& [stored, file, next] :
         {std::tuple{11, 11, 12}, {0, 12, 1}, {13, 1, 1}, {15, 3, 1}, {-4, 8, 1}, {INT_MAX, 7, 1}}) {
        SCOPED_TRACE(stored);
        Open("CareCenter", {{"AnimalsUnlocked", 1}, {"AnimalHeart0", 1}, {"HeartLevel", 1}, {"CurrentLevel", stored}});
        StartGame();
        EXPECT_EQ(FindFirst<match3::MapBuilding>()->level, file);
        player->Await("the intro", [] { return match3::Driver().IsIdle(); });
        EXPECT_EQ(match3::GameManager::MOVE, 5);
        // Two rows of four, the drawing from UseShortBoards, so the replaced level was loaded.
        EXPECT_EQ(match3::Board().gridList.size(), 8u);
        playtest::SolveBoard(*player);
        EXPECT_FALSE(IsBoardLive()) << "the board was not won";
        EXPECT_EQ(Prefs::GetInt("CurrentLevel"), next);
        EXPECT_EQ(Prefs::GetInt("AnimalHeart0"), 2);
    }
}

TEST_F(CareCentre, ALostOrQuitGameChangesNoHeartAndLeadsBack) {
    // One move against 99 wanted red cannot be won, so SolveBoard ends in a loss.
    UseShortBoards(1, 99);
    Open("SafariPark", {{"AnimalsUnlocked", 1}});
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "lost" : "quit");
        StartGame();
        if (lost) {
            playtest::SolveBoard(*player);
        } else {
            player->Await("the intro", [] { return match3::Driver().IsIdle(); });
            player->Back();
        }
        player->TapButton("Menu");
        player->Await(
            "Play", [&] { return Reaches("Play") && !IsBoardLive(); }, 3);
        EXPECT_EQ(Scenes::Current(), "SafariPark");
        EXPECT_EQ(LitHearts(), 1);
        EXPECT_FALSE(Prefs::Has("HeartLevel") || Prefs::Has("CurrentLevel"));
        EXPECT_FALSE(match3::MusicController::music->audioSource->IsPlaying());
        // Time runs at normal speed again, also after the round that left through Back in the
        // middle of a game.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(CareCentre, AVideoGameCannotStartWithoutAVideo) {
    Launch({.videos = false});
    Open("CareCenter", {{"AnimalsUnlocked", 1}, {"HeartLevel", 2}});
    // Taps the place of Play directly, as the button is visible but must not react. The wait that
    // follows is longer than the two seconds a board takes to come.
    player->Tap(player->Locate(Centre().play));
    player->Wait(3);
    EXPECT_FALSE(IsBoardLive());
    EXPECT_EQ(Centre().txt->color, Centre().disableColor);
}

TEST_F(CareCentre, WithoutThePuzzleOnlyTheAnimalsShow) {
    Launch({.variant = 3});
    Open("SafariPark", {{"AnimalsUnlocked", 2}});
    EXPECT_THAT(Models(), ElementsAre(0, 1));
    EXPECT_TRUE(player->TryLocate(Centre().animalParent->Child(0)->Child(0)));
    EXPECT_EQ(LitHearts(), 0);
    EXPECT_FALSE(Reaches("Play") || Reaches("Rescue") || Prefs::Has("onboardingSafari"));

    // The animals stand in their slots, and no hint, heart or button comes after them.
    const CareCenterManager& centre = Centre();
    const std::string hearts = "Slot/" + centre.slot[0]->Child(0)->name;
    // Gives the last beat of the film its full three seconds, in which none of the listed signs
    // may appear.
    player->Wait(3);
    const Storyboard film = {
        {"arrival", Anytime(), {Loaded("SafariPark")}},
        {"the animals",
         Within(0, 0.1),
         {Pictured("Animals/" + centre.animalParent->Child(0)->name, ""),
          Pictured("Animals/" + centre.animalParent->Child(1)->name, "")}},
        {"and nothing more",
         Within(0, 3),
         {},
         {Shown(centre.onboarding->name), Shown(hearts), Shown(centre.play->name), Shown(centre.rescueBtn->name)}},
    };
    EXPECT_EQ(CheckStoryboard(player->Perceived(), film), "");
}

TEST_F(CareCentre, AFullCentreDoublesUpAndBuildsOnlyTheAnimalsInView) {
    Open("CareCenter", {{"AnimalsUnlocked", 72}});
    // 72 unlocked animals give only 70 models: animal 69 still has a slot of its own, while 71 is
    // put in slot 0, which is already in use.
    EXPECT_EQ(Models().size(), 70u);
    EXPECT_EQ(Prefs::GetInt("AnimalSlot69"), 69);
    EXPECT_EQ(Prefs::GetInt("AnimalSlot71", -1), 0);
    for (int swipe = 0; swipe < 40; ++swipe) player->Drag({500, 600}, {40, 600}, 0.2f);
    player->Drag({100, 600}, {300, 600}, 3);
    EXPECT_TRUE(player->TryLocate(Centre().slot[69]));
    // The animators tell how many animals are really built: at most four of the 70 after scrolling
    // to the far end, and at least one, so the view is not empty.
    EXPECT_THAT(Centre().animalParent->GetAllInChildren<Animator>(),
                testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(4))));
}

TEST_F(CareCentre, EveryWayOutWorksBeforeThePreloadHasBegun) {
    player->Boot();
    const std::string level = Scenes::Current();
    const std::pair<std::string, std::string> ways[] = {
        {"Back", level},          {"Rescue", level},  {"Islands", "SafariIslands"}, {"Feeding", "FeedingPark"},
        {"Forklift", "Forklift"}, {"Puzzles", "Home"}};
    // Each round opens the park afresh and taps at once, with no wait in between, and expects the
    // new scene to be current as soon as the tap returns.
    for (const auto& [button, scene] : ways) {
        Open("SafariPark");
        player->TapButton(button);
        EXPECT_EQ(Scenes::Current(), scene);
    }
}

}  // namespace
}  // namespace tolvo::parks
