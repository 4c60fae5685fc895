/*
 * Plays the game from its start-up scene with bare levels and checks what a start leaves behind:
 * the scene opened, the stored numbers, the variant's flags, the banner ads and the managers. The
 * tests build their own games, often from a prepared save, and drive them by button taps, typed
 * text or scene loads. What was seen and when is compared with a storyboard, and StartUpFilm
 * supplies the one that a plain start and the variants share. The last tests work on the developer
 * tools and the catalogue directly, through the live level canvas.
 */
#include "platform/services/log.h"
#include "scenes/shell/campaign_content.h"
#include "shell/adds_manager.h"
#include "shell/character_unlock_manager.h"
#include "shell/developer_tools.h"
#include "shell/films.h"
#include "shell/level_leadger.h"
#include "shell/loading_screen.h"
#include "shell/practice_level.h"

namespace tolvo::shell {
namespace {

// The start-up scene hands over to the first scene of the level in the variant's catalogue, whose canvas turns the
// cross-promotion on and shows the level's objective and the world bar: at once, or 2.7 s on at a watch-tower level.
Storyboard StartUpFilm(const StaticSceneFlow::AnimalObj& row, bool watchTower) {
    using namespace playtest;
    // Built once, because both branches expect the same text and differ only in when it may
    // appear.
    const Sign objective = Reads("Objectives/Text", row.objective);
    Storyboard film = {{"the start-up scene", Anytime(), {Loaded("Tolvo Splash")}},
                       {"the first level", Anytime(), {Loaded(row.levelName)}}};
    if (!watchTower) {
        film.push_back({"its canvas", Within(0, 0.02), {Shown("CrossPromo"), objective, Itself(Shown("WorldBar"))}});
        return film;
    }
    // The objective must be seen hidden here first, or one shown too early would pass unnoticed;
    // the world bar does not wait for it.
    film.push_back({"its canvas, the objective held back",
                    Within(0, 0.02),
                    {Shown("CrossPromo"), Itself(Hidden("Objectives"))},
                    {Itself(Shown("WorldBar"))}});
    film.push_back({"the objective", At(2.7), {Itself(Shown("Objectives")), objective, Itself(Shown("WorldBar"))}});
    return film;
}

TEST(StartUp, AFreshInstallOpensTheFirstLevel) {
    PracticeGame game;
    game.TapButton("Intro");
    for (const char* text : {"Level 1", "0", "1", "2", "3", "4", "5"}) EXPECT_TRUE(game.SeesText(text)) << text;
    EXPECT_TRUE(game.SeesText(scenes::CurrentLevelRow().objective));
    EXPECT_FALSE(game.FindButton("Park"));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(CheckStoryboard(game.Perceived(), StartUpFilm(scenes::CurrentLevelRow(), false)), "");
}

// The predicates that the games ask, each true at its own level only; levels 5 and 64 have two, level 7 none.
TEST(Ledger, EachLevelPredicateNamesItsOwnLevel) {
    using Predicate = bool (*)();
    // Each predicate is asked at every level, not just at its own, so one that is also true
    // elsewhere fails. At level 5, for example, LionNet and BearRingTrapLevel must say yes and the
    // other twelve no.
    const std::vector<std::pair<Predicate, std::vector<int>>> predicates = {
        {LevelLeadger::TigerLevel, {0}},        {LevelLeadger::BearLevel, {2}},
        {LevelLeadger::ElephantLevel, {3}},     {LevelLeadger::LionNet, {5}},
        {LevelLeadger::BearRingTrapLevel, {5}}, {LevelLeadger::RabbitMitesLevel, {8}},
        {LevelLeadger::PandaLevel, {10}},       {LevelLeadger::MedowLark, {40}},
        {LevelLeadger::TigerL1, {46}},          {LevelLeadger::ElephantNail, {48}},
        {LevelLeadger::TigerL12, {54}},         {LevelLeadger::Goat, {64}},
        {LevelLeadger::DeerDuplicated, {64}},   {LevelLeadger::ElephantNailSnow, {67}},
    };
    PracticeGame game;
    for (int level = 0; level < kLevelCount; ++level) {
        LevelLeadger::SetLevel(level);
        for (const auto& [predicate, levels] : predicates) {
            EXPECT_EQ(predicate(), std::ranges::count(levels, level) > 0) << level;
        }
    }
}

// The variant is the index of the one flag that is set: variant 2 gives 0, 0, 1, 0. Variant 7 is
// past the end of the list, so all four must read 0, and it plays from the old catalogue.
TEST(StartUp, TheVariantSetsOneFlagAndPicksTheCatalogue) {
    const std::array flags = {"ControlVariant", "LevelRedesignVariant", "WeaponsUnlockVariant", "CancleMatch3Variant"};
    for (const auto& [variant, catalogue] :
         {std::pair{0, "current"}, {1, "full"}, {2, "old"}, {3, "old"}, {7, "old"}}) {
        // Two flags start at 1, which shows that a start clears what an earlier variant left
        // behind as well as setting its own flag.
        PracticeGame game({{"level", 24}, {"ControlVariant", 1}, {"CancleMatch3Variant", 1}}, {.variant = variant});
        for (int i = 0; i < std::ssize(flags); ++i) EXPECT_EQ(Prefs::GetInt(flags[i]), i == variant) << variant;
        EXPECT_EQ(LevelLeadger::instance->staticSceneFlow, StaticSceneFlow::Load(catalogue));
        EXPECT_EQ(Scenes::Current() == "Helicopter", variant == 1);
        // In the full catalogue the stored level 24 opens Helicopter, and the manager then counts
        // it as level 70. The film below still takes its row from index 24.
        EXPECT_EQ(LevelManager::instance->levelNo, variant == 1 ? 70 : 24);
        // The objective is due 2.7 s in, so the record has to run past that before it is compared.
        game.Wait(3);
        EXPECT_EQ(CheckStoryboard(game.Perceived(), StartUpFilm(StaticSceneFlow::Load(catalogue)->animals[24], true)),
                  "")
            << variant;
    }
}

// A win stores the number after the level played, so 1 proves that level 0 was played. Had 70 been
// taken as it stands, the win would not have led to 1. The three numbers lie just below the range,
// just above it and far outside it.
TEST(StartUp, AStoredNumberThatIsNoLevelIsPlayedAsTheFirst) {
    for (const int stored : {-1, 70, 2'000'000'000}) {
        PracticeGame game({{"level", stored}});
        game.Win();
        EXPECT_EQ(Prefs::GetInt("level"), 1);
    }
}

// A win steps the world bar on from these numbers, and the largest int has no successor, so they
// have to be brought into range before they are counted up. Whatever was stored, the circle must
// end between 1 and kLevelsPerWorld.
TEST(StartUp, AWorldBarStoredOutOfRangeStillShowsAndSteps) {
    for (const int stored : {-7, std::numeric_limits<int>::max()}) {
        PracticeGame game({{"pointerLevel", stored}, {"circleNum", stored}, {"next", stored}});
        game.Win();
        game.Wait(3);
        EXPECT_THAT(Failures(), testing::IsEmpty());
        EXPECT_THAT(Prefs::GetInt("circleNum"), testing::AllOf(testing::Ge(1), testing::Le(kLevelsPerWorld)));
    }
}

TEST(StartUp, TheAdsLoadFiveSecondsInAndShowTheBannerAgainTenSecondsLater) {
    std::vector<std::pair<double, std::string>> lines;
    // The listener is in place before the game exists, so lines logged during construction are
    // caught too.
    SetLogListener([&](LogLevel, std::string_view line) {
        if (line.starts_with("ads: banner")) lines.emplace_back(Time::UnscaledNow(), line);
    });
    PracticeGame game;
    const double start = Time::UnscaledNow();
    game.Wait(16);
    // The listener refers to the local lines, so it is removed before the assertion below can
    // leave the test early and destroy them.
    SetLogListener({});
    // The checks below index up to lines[2], hence an assertion that ends the test and not an
    // expectation that carries on.
    ASSERT_GE(lines.size(), 3);
    const auto at = [&](int i) { return lines[i].first - start; };
    EXPECT_EQ(lines[0].second, "ads: banner shown");
    EXPECT_EQ(lines[1].second, "ads: banner loaded");
    EXPECT_NEAR(at(0), 5, 0.1);
    EXPECT_NEAR(at(1), 5, 0.1);
    EXPECT_EQ(lines[2].second, "ads: banner shown");
    EXPECT_NEAR(at(2), 15, 0.1);
}

TEST(StartUp, ComingBackStartsOnceAndLeavesOneOfEverything) {
    PracticeGame game;
    const int before = Scenes::LoadCount();
    game.Load("Tolvo Splash");
    game.Wait(1);
    // Two loads are expected: the start-up scene asked for here and the one level that it opens. A
    // third would mean that the start-up ran twice.
    EXPECT_EQ(Scenes::LoadCount(), before + 2);
    EXPECT_EQ(FindAll<LevelManager>().size(), 1);
    EXPECT_EQ(FindAll<LevelLeadger>().size(), 1);
    EXPECT_EQ(FindAll<AddsManager>().size(), 1);
    EXPECT_TRUE(AddsManager::instance->rewardedVideoAvailability);
}

TEST(StartUp, TheDevelopersPanelOpensOnlyRealLevels) {
    // Level 3 stands for a refusal, since it is the level already stored: only 12 is accepted,
    // while 70, -1 and a word leave the number and the scene as they were.
    for (const auto& [typed, level] : {std::pair{"12", 12}, {"70", 3}, {"-1", 3}, {"tiger", 3}}) {
        PracticeGame game({{"level", 3}});
        game.Load("Developer");
        game.TapButton("LevelNumber");
        game.Type(typed);
        game.TapButton("Go");
        EXPECT_EQ(Prefs::GetInt("level"), level) << typed;
        EXPECT_EQ(Scenes::Current() == "Developer", level == 3) << typed;
    }
}

TEST(StartUp, TheDevelopersGridOpensTheLevelOfTheTileTapped) {
    PracticeGame game({{"level", 3}});
    game.Load("Developer");
    game.TapButton("All levels");
    // The first number of the tile's name, 42, is the level expected below.
    game.TapButton("Grid item at (42,7)");
    game.Wait(1);
    EXPECT_EQ(Prefs::GetInt("level"), 42);
    EXPECT_EQ(Scenes::Current(), StaticSceneFlow::Load("current")->animals[42].levelName);
    EXPECT_EQ(FindAll<LevelManager>().size(), 1);
}

// The bar follows the load until the puzzle opens, which is before it would show 0.89.
TEST(StartUp, TheDevelopersPanelLeadsToThePuzzleThroughTheLoadingScreen) {
    PracticeGame game;
    game.Load("Developer");
    game.TapButton("Open the puzzle");
    // The bar is fetched while the loading screen is up, and this reference keeps it at hand for
    // the loop.
    const auto bar = LoadingHandler::loading->processbar;
    std::vector<float> fills;
    // The limit of 60 frames ends the loop if the puzzle never opens; the scene check after it
    // then reports that.
    while (Scenes::Current() != "Home" && fills.size() < 60) {
        fills.push_back(bar->fillAmount);
        game.Step();
    }
    EXPECT_EQ(Scenes::Current(), "Home");
    ASSERT_FALSE(fills.empty());
    EXPECT_THAT(fills.back(), testing::AllOf(testing::Gt(0.5f), testing::Lt(0.89f)));
    // Sorted allows equal neighbours, so the bar may stand still between frames but never run
    // back.
    EXPECT_TRUE(std::ranges::is_sorted(fills));
}

TEST(DeveloperTools, SwapAndCopyTheCanvasTaskSetsAndTheRevealsAnimals) {
    PracticeGame game;
    const Ref<Object> canvas = LevelManager::instance->object->Root();
    const auto tools = canvas->Get<MiscQuell>();
    const auto& sets = LevelManager::instance->tasks;
    const auto& animals = canvas->GetInChildren<CharacterUnlockManager>(Include::Hidden)->safariAnimals->animals;
    // The pair holds copies, not references into the tables, so one, two, four and six keep the
    // names from before the tools change anything. Reading both tables at once shows that they are
    // changed together.
    const auto names = [&](int row) { return std::pair{sets[row].levelName, animals[row].name}; };
    const auto one = names(1), two = names(2), four = names(4), six = names(6);
    tools->swapA = 1;
    tools->swapB = 2;
    tools->SwitchLevels();
    EXPECT_EQ(names(1), two);
    EXPECT_EQ(names(2), one);
    tools->toCopy = 4;
    tools->toReplace = 5;
    tools->CopyAndReplace();
    EXPECT_EQ(names(5), four);
    EXPECT_EQ(names(4), four);
    // With both ends on the same row, a swap and a copy must leave that row intact.
    tools->swapA = tools->swapB = tools->toCopy = tools->toReplace = 6;
    tools->SwitchLevels();
    tools->CopyAndReplace();
    EXPECT_EQ(names(6), six);
}

// The count rises at each call, before any frame has run, so two calls in a row give 2; the scene
// is checked only after a Step.
TEST(DeveloperTools, EachJumpToTheCareCentreRescuesOneMoreAnimal) {
    PracticeGame game;
    Ref<test> jump;
    Build([&] { jump = Create({}, "Jump").Add<test>(); });
    jump->testing();
    jump->testing();
    EXPECT_EQ(Prefs::GetInt("AnimalsUnlocked"), 2);
    game.Step();
    EXPECT_EQ(Scenes::Current(), "CareCenter");
}

TEST(Catalogue, EveryLevelFitsTheCanvasAndItsAnimalCanBeShown) {
    PracticeGame game;
    const auto canvas = LevelManager::instance;
    // The canvas holds one task set more than there are levels.
    ASSERT_EQ(canvas->tasks.size(), kLevelCount + 1);
    for (const Tasks& set : canvas->tasks) {
        // A set needs at least one picture, and no more than the canvas has images to show them
        // in.
        EXPECT_THAT(set.taskImg.size(), testing::AllOf(testing::Gt(0), testing::Le(canvas->taskImg.size())));
    }
    const auto list = scenes::CampaignAnimals();
    ASSERT_EQ(list->animals.size(), kLevelCount);
    for (const Animals& animal : list->animals) EXPECT_NO_THROW(Instantiate(animal.lCanimalPrefab)) << animal.name;
}

}  // namespace
}  // namespace tolvo::shell
