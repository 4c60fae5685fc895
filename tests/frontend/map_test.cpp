// The home screen, the level map and its side menu.
#include <filesystem>
#include <fstream>

#include "board/music_controller.h"
#include "board/sound_controller.h"
#include "frontend/all_panel.h"
#include "frontend/click_item.h"
#include "frontend/front_end.h"
#include "frontend/home_controller.h"
#include "frontend/panels.h"
#include "frontend/size_scroll.h"
#include "platform/animation/clip_player.h"
#include "platform/services/outside.h"
#include "platform/storage/assets.h"
#include "platform/storage/json_asset.h"
#include "platform/storage/temporary_folder.h"
#include "platform/time/time.h"
#include "shell/loading_screen.h"
#include "shell/small/ambience.h"
#include "turns/game_play_controller.h"

namespace tolvo::frontend {
namespace {

using match3::Contance;
using match3::MusicController;
using match3::SoundController;

// The list is held against the map files themselves. List entries count from 0 and files from 1,
// so level 1 is At(0) and its file ends in 1.
TEST(LevelMap, TheListNamesTheModeOfEachLevelFile) {
    Engine engine;
    const LevelList list(Assets::Read("_New/LevelList.json"));
    // Asserted, because the loop below runs to the list's own count: an empty list would pass it
    // without one comparison.
    ASSERT_EQ(list.Count(), match3::CustomLevelManager::kLevelCount);
    for (int level = 1; level <= list.Count(); ++level) {
        const Json file = Assets::ReadJson(fmt::format("_New/MapOskerra{}.json", level));
        EXPECT_EQ(list.At(level - 1).mode, file["data"]["level"][0]["mode"]) << level;
        EXPECT_EQ(list.At(level - 1).numericId, level);
    }
    // An entry that is not an object still takes its place, so the level after it is At(1), and a
    // numericId written as the string "3" reads as the number 3.
    EXPECT_EQ(LevelList(R"({"data": {"level": [7, {"numericId": "3"}]}})").At(1).numericId, 3);
    // A root that is an array gives an empty list instead of an error.
    EXPECT_EQ(LevelList("[]").Count(), 0);
}

// With nothing won, taps on levels 2 and 5 must leave the popup shut, which shows as Play being
// out of reach. Only then is level 1 tapped, since an open popup would make that check worthless.
TEST(LevelMap, OnAFreshMapOnlyTheFirstLevelOpens) {
    Visitor player;
    player.OpenMap();
    player.Taps({"2", "5"});
    EXPECT_FALSE(player.Reaches("Play"));
    player.Taps({"1"});
    EXPECT_TRUE(player.SeesText("Complete Order!"));
    // The mode is stored for a locked level too: the tap on 5 opened nothing, yet its mode is
    // there.
    EXPECT_EQ(Prefs::GetString("ModeLevel5"), "boss_battle");
    // The open popup covers the map, so the level's own button is out of reach until Close.
    EXPECT_FALSE(player.Reaches("1"));
    player.Taps({"Close"});
    EXPECT_TRUE(player.Reaches("1"));
}

TEST(LevelMap, AWonLevelsPlateTellsWhetherItHasAllThreeStars) {
    Visitor player;
    player.HasWon(5);
    // The counts are written after HasWon, so they hold whatever it stores, and before the map
    // opens. Levels 4 and 5 get 0 and 4, one on each side of the 1 to 3 that a win can give.
    for (const auto& [level, stars] : {std::pair(1, 3), {2, 2}, {3, 1}, {4, 0}, {5, 4}}) {
        Prefs::SetInt(LevelKey("NumberStar", level), stars);
    }
    player.OpenMap();
    // The popup's star row too; a count that no win gives lights none.
    for (const auto& [level, lit] : {std::pair(2, 2), {5, 0}}) {
        // c_str() points into a temporary string that lives to the end of the whole statement, so
        // the pointer holds while Taps runs.
        player.Taps({std::to_string(level).c_str()});
        const auto popup = FindFirst<LevelPopup>();
        // With a lit count of 2, stars 0 and 1 are on and star 2 is off; with 0, all three are
        // off.
        for (int star = 0; star < 3; ++star) EXPECT_EQ(popup->stars[star]->IsActive(), star < lit) << level;
        player.Taps({"Close"});
    }
    // The count of 4 stored for level 5 lights nothing on the map either.
    EXPECT_FALSE(FindObject("5")->Get<ClickItem>()->star1->IsActive());
    const auto map = FindFirst<SizeScroll>();
    const auto plate = [](int level) { return FindObject(std::to_string(level))->Get<ClickItem>()->plate; };
    // Three stars give level 1 a sprite from badge; levels 2 to 4, with fewer, take theirs from
    // Played. Its argument is the index of the mode, not the level, which is why boss level 4 asks
    // for 1.
    EXPECT_EQ(plate(1)->sprite, map->badge[0]);  // An order level.
    EXPECT_EQ(plate(2)->sprite, map->Played(2));
    EXPECT_EQ(plate(3)->sprite, map->Played(3));
    EXPECT_EQ(plate(4)->sprite, map->Played(1));
    // Level 6 is open as the next one but not won, so its plate is there and fully transparent.
    EXPECT_EQ(plate(6)->color.a, 0) << "not won";
    EXPECT_TRUE(FindObject("1")->Get<ClickItem>()->star3->IsActive());
    EXPECT_FALSE(FindObject("2")->Get<ClickItem>()->star3->IsActive());
}

// The spinner is followed through two halves of the map's first second: it must be turning in the
// first and have stopped by the end of the second.
TEST(LevelMap, TheSpinnerTurnsThroughTheMapsFirstSecondOnly) {
    Visitor player;
    player.OpenMap();
    const auto spinner = FindFirst<shell::LoadingEffect>();
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->loading);
    const float angle = spinner->rotAngle;
    player.Wait(0.5f);
    // Half a second at 300 degrees a second makes 150, negative because the angle falls. The
    // tolerance of 10 is a thirtieth of a second of turning.
    EXPECT_NEAR(spinner->rotAngle - angle, -150, 10);
    player.Wait(0.5f);
    EXPECT_FALSE(spinner->loading);
    EXPECT_FALSE(SizeScroll::isload);
}

// The next level must follow from the wins alone. The stored hlevel agrees with them in most
// cases, but in two it is 57, and the map must still open on level 1 with none won and on 11 with
// ten won.
TEST(LevelMap, ItOpensOnTheNextLevelWhateverTheHighestWon) {
    struct Case {
        int won, stored, next;
    };
    // Twelve wins are the upper end: the map has twelve buttons, so the next level stays at 12
    // instead of becoming 13.
    for (const auto [won, stored, next] :
         {Case{0, 0, 1}, {7, 7, 8}, {8, 8, 9}, {9, 9, 10}, {12, 12, 12}, {0, 57, 1}, {10, 57, 11}}) {
        SCOPED_TRACE(fmt::format("{} won, {} stored", won, stored));
        Visitor player;
        player.HasWon(won);
        // Set after HasWon, so that the case's own value is the one the map finds.
        Prefs::SetInt("hlevel", stored);
        player.OpenMap();
        for (const Ref<ClickItem>& button : FindAll<ClickItem>()) {
            const bool isNext = button->Number() == next;
            // Every button is checked, not just the next one, so a second badge or a second
            // enlarged plate would fail too.
            EXPECT_EQ(button->badge->object->IsActive(), isNext);
            EXPECT_EQ(button->plate->object->LocalScale(), isNext ? Vec3(1.3f, 1.3f, 0) : kOne);
            if (isNext) {
                EXPECT_FLOAT_EQ(button->badge->color.a, 0.5f);
            }
        }
        // From the ninth level on the map is scrolled to put the next one 365 below its group's top.
        const Ref<Object> button = FindObject(std::to_string(next));
        const float anchored = FindFirst<SizeScroll>()->object->Get<ui::Element>()->AnchoredPosition().y;
        // The button's offset lies within its group and the group's within the map, so the two are
        // added. The sign turns because the map moves up to bring a lower button into place.
        const float centred = -(button->Get<ui::Element>()->AnchoredPosition().y +
                                button->Parent()->Get<ui::Element>()->AnchoredPosition().y + 365);
        // With 57 stored, the case of ten wins meets neither branch: its scroll position is left
        // open, while its badge, its buttons and the reach of level 11 are still checked.
        if (stored == won && next >= 9) {
            EXPECT_NEAR(anchored, centred, 0.5f);
        } else if (next < 9) {
            // Below the ninth level the map must not sit at the centring position; more than 1
            // away is enough to tell.
            EXPECT_GT(std::abs(anchored - centred), 1);
        }
        EXPECT_EQ(FindAll<ClickItem>().size(), 12u);
        EXPECT_TRUE(player.Reaches(std::to_string(next)));
    }
}

// One popup serves all four modes, so each round opens it for another level and checks that text,
// icon and stored mode have changed with it. Four wins are needed to have level 4 open.
TEST(LevelMap, ThePopupTellsEachModesGoalAndGoesAwayInAThirdOfASecond) {
    Visitor player;
    player.HasWon(4);
    player.OpenMap();
    for (const auto& [level, mode, goal] : {std::tuple(1, "order_fulfillment", "Complete Order!"),
                                            {2, "clear_juice", "Clear all the Crackers!"},
                                            {3, "popsicle", "Find all the popsicles!"},
                                            {4, "boss_battle", "Splat the Boss!"}}) {
        SCOPED_TRACE(level);
        // Signs from the round before are dropped, so each storyboard is compared with its own
        // popup only.
        player.ForgetPerceived();
        player.Taps({std::to_string(level).c_str()});
        EXPECT_TRUE(player.SeesText(goal));
        EXPECT_EQ(Contance::MODE, mode);
        // Held in a reference, so that it can still be asked whether it is active once it has
        // gone.
        const Ref<Object> popup = FindFirst<LevelPopup>()->object;
        player.Mark("close");
        player.TapButton("Close");
        // The slide out takes 0.35 s, so the popup is still active after 0.3 s and gone after 0.4
        // s.
        player.Wait(0.3f);
        EXPECT_TRUE(popup->IsActive());
        player.Wait(0.1f);
        EXPECT_FALSE(popup->IsActive());
        // Each mode has its own icon in the popup; the dim layer stays, but no longer darkens.
        const Ref<ClickItem> button = FindObject(std::to_string(level))->Get<ClickItem>();
        // Pairs each mode with the sprite on the level's own button, which the popup's picture
        // must equal. at() below throws for a mode that has no entry.
        const std::map<std::string, Sprite> icons{{"order_fulfillment", button->order_fulfillment},
                                                  {"boss_battle", button->boss_battle},
                                                  {"clear_juice", button->clear_juice},
                                                  {"popsicle", button->popsicle}};
        // In a beat, the first list holds the signs that must be seen and the second those that
        // must be absent: the dim panel loses its image on Close but must not be hidden.
        const Storyboard popupFilm = {
            {"the tap",
             Anytime(),
             {Clicked(), Enabled("Canvas/Panel", "Image"), Pictured("LevelPopup/Panel/Disc/Image", icons.at(mode)),
              Texted("LevelPopup/Panel/Text", goal), Slid("LevelPopup/Panel", kZero, 0.25f)}},
            {"close", Anytime(), {Marked("close")}},
            {"Close",
             Anytime(),
             {Clicked(), Disabled("Canvas/Panel", "Image"), Slid("LevelPopup/Panel", kAbove, 0.35f)},
             {Hidden("Canvas/Panel")}},
            {"gone", At(0.35), {Hidden("Canvas/LevelPopup")}},
        };
        EXPECT_EQ(CheckStoryboard(player.Perceived(), popupFilm), "");
    }
}

TEST(LevelMap, ADragScrollsWithoutOpeningAndAQuickSecondTapShowsThatLevel) {
    Visitor player;
    player.HasWon(3);
    Prefs::SetInt("NumberStar2", 3);
    player.OpenMap();
    // The drag starts over an open level, so a press that moves must not count as a tap on it.
    const Vec2 start = player.FindButton("2")->position;
    player.Drag(start + Vec2(0, 20), start - Vec2(0, 20), 1);
    player.Wait(1);
    EXPECT_FALSE(player.Reaches("Play"));
    // The drag covers 40 downwards; the button must have followed for more than 30 of them.
    EXPECT_LT(player.FindButton("2")->position.y, start.y - 30);

    player.Taps({"2"});
    player.TapButton("Close");
    // 0.15 s falls inside the 0.35 s slide of the closing popup, so the tap on level 3 comes while
    // the popup of level 2 is still on its way out.
    player.Wait(0.15f);
    player.Tap(player.Locate(FindObject("3")));
    player.Wait(1);
    EXPECT_TRUE(player.SeesText("Find all the popsicles!"));
    // Level 2 was given three stars, so a star lit here would be left over from its popup.
    EXPECT_FALSE(FindFirst<LevelPopup>()->stars[0]->IsActive());
    // The popup has been opened twice, and the rows must not have piled up: five, not ten.
    EXPECT_EQ(FindAll<LeaderboardObjCtr>().size(), 5u);
}

// The map is given a list of thirty levels of its own, then paged past the twelve it starts with.
// The loading functions are called directly, so the test does not depend on a scroll gesture.
TEST(LevelMap, PagingNumbersItsButtonsAndReadsEachOnesFinishUnderTheNumberBefore) {
    // Declared before the Visitor and so destroyed after it: the folder outlives the player that
    // reads from it.
    const TemporaryFolder assets;
    std::filesystem::create_directories(assets.path + "/_New");
    Json list = Json::array();
    // Modes repeat every four levels: level 21 gets kModes[1] and level 28 kModes[0]. The checks
    // below use the same remainder.
    for (int level = 1; level <= 30; ++level) list.push_back({{"numericId", level}, {"mode", kModes[level % 4]}});
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the Visitor starts.
    std::ofstream(assets.path + "/_New/LevelList.json") << Json{{"data", {{"level", list}}}}.dump();

    Visitor player({.assetOverrides = assets.path});
    player.HasWon(19);
    player.OpenMap();
    const auto map = FindFirst<SizeScroll>();
    // Raises the map's limit to the length of the list before more levels are asked for.
    map->maxLevel = 30;
    map->LoadMoreData();
    EXPECT_EQ(map->ItemAdd.size(), 12u);
    map->LoadPreData();
    player.Wait(1.1f);
    EXPECT_EQ(map->object->ChildCount(), 4);
    EXPECT_EQ(Prefs::GetInt("LevelEnd"), 30);
    // Level 30 sits in slot 2 of the first group, so slot 3 would be level 31, past the limit, and
    // is hidden.
    EXPECT_FALSE(map->object->Child(0)->Child(3)->IsActive());

    const auto button = [](int level) { return FindObject(std::to_string(level))->Get<ClickItem>(); };
    EXPECT_EQ(button(30)->object, map->object->Child(0)->Child(2));
    for (int level = 19; level <= 30; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(button(level)->Number(), level);
        EXPECT_EQ(button(level)->modeIcon->sprite, map->Unplayed(level % 4));
        EXPECT_EQ(Prefs::GetString(LevelKey("ModeLevel", level)), kModes[level % 4]);
    }
    // Nineteen levels are won, yet button 20 wears a played plate because it reads the win of 19.
    // Button 21 reads that of 20, which is not won, and stays transparent.
    EXPECT_EQ(button(20)->plate->sprite, map->Played(0));
    EXPECT_EQ(button(21)->plate->color.a, 0);
}

// The tabs are tapped in one visit and the film grows with them, to be compared once at the end.
// Each tab's beat depends on the page that the tab before it left open.
TEST(SideMenu, EachTabHasItsTitleAndHighlight) {
    Visitor player;
    player.OpenMap();
    const auto menu = FindFirst<AllPanel>();
    // The menu's target when it slides in, read from its marker object before the first tap.
    const Vec3 slidIn = menu->sidePPos->object->Position();
    // The first tab slides the menu in over the dim layer; the others only change what it shows. Every tab clicks
    // twice.
    Storyboard film = {{"the map", Anytime(), {Loaded("MapLevel")}}};
    std::string before = "FreeCoins";
    for (const auto& [tab, title, highlight, page] : {std::tuple("Daily", "Daily Reward", 0, "DailyReward"),
                                                      {"getcoin", "Free Coins", 1, "FreeCoins"},
                                                      {"shop", "Shop", 2, "Shop"},
                                                      {"setting", "Setting", 3, "Setting"}}) {
        SCOPED_TRACE(tab);
        player.Mark(tab);
        player.Taps({tab});
        EXPECT_EQ(menu->title->text, title);
        // All four highlights are checked for each tab, so the one of the tab before must have
        // gone out.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(menu->allButtongBg[i]->IsActive(), i == highlight) << i;
        film.push_back({tab, Anytime(), {Marked(tab)}});
        Beat shown{fmt::format("{} shown", tab),
                   Within(0, 0.1),
                   {Clicked().Every(0, 2), Shown(fmt::format("SideMenu/{}", page)),
                    Texted("SideMenu/Ribbon/Text", title), Shown("SideMenu/Tabs/Plate")}};
        if (highlight == 0) {
            shown.seen.push_back(Enabled("Canvas/Panel", "Image"));
            shown.seen.push_back(Slid("Canvas/SideMenu", slidIn, 0.25f));
        } else {
            // A later tab must hide the page shown before it, and the menu must not move a second
            // time.
            shown.seen.push_back(Hidden(fmt::format("SideMenu/{}", before)));
            shown.absent.push_back(Tweened("Canvas/SideMenu", "move"));
        }
        film.push_back(shown);
        before = page;
    }
    EXPECT_EQ(CheckStoryboard(player.Perceived(), film), "");
}

// Each way is a row of taps that leaves something different open, from nothing at all to a page
// reached from the confirmation. One press of the back key must both close it and bring up the
// quit popup.
TEST(BackKey, OnePressClosesWhatIsOpenAndAsksToQuit) {
    const std::vector<std::vector<const char*>> ways{
        {}, {"1"}, {"Settings"}, {"Shop", "Offer6"}, {"Shop", "Offer6", "Buy coins"}, {"Shop", "Offer6", "Free coins"}};
    for (const auto& way : ways) {
        // back() on an empty vector is undefined, so the way without taps is named separately.
        SCOPED_TRACE(way.empty() ? "nothing" : way.back());
        Visitor player;
        player.OpenMap();
        // Read while the menu is still closed: this is where it must slide back to.
        const Vec3 slidOut = FindFirst<AllPanel>()->object->Position();
        for (const char* button : way) player.Taps({button});
        player.Mark("back");
        player.Back();
        // Longer than the slowest slide here, 0.35 s, so everything has come to rest before No is
        // tapped.
        player.Wait(0.6f);
        player.Mark("no");
        player.Taps({"No"});
        // What was open leaves as its own close would take it, and the quit popup drops in over the dim layer.
        Beat closing{"closing", Within(0, 0.1), {Shown("Canvas/Quit"), Slid("Canvas/Quit", kZero, 0.25f)}};
        const std::string last = way.empty() ? "" : way.back();
        // The closing beat gets the slide that belongs to what was open. The ways ending in Buy
        // coins and Free coins add none and are held to the quit popup and the checks after it.
        if (last == "1") closing.seen.push_back(Slid("LevelPopup/Panel", kAbove, 0.35f));
        if (last == "Settings") closing.seen.push_back(Slid("Canvas/SideMenu", slidOut, 0.25f));
        if (last == "Offer6") closing.seen.push_back(Slid("Canvas/Confirmation", kAbove, 0.25f));
        const Storyboard quit = {
            {"back", Anytime(), {Marked("back")}},
            closing,
            {"no", Anytime(), {Marked("no")}},
            {"No", Within(0, 0.1), {Disabled("Canvas/Panel", "Image"), Slid("Canvas/Quit", kAbove, 0.25f)}},
            {"gone", At(0.25), {Hidden("Canvas/Quit")}},
        };
        EXPECT_EQ(CheckStoryboard(player.Perceived(), quit), "");
        EXPECT_FALSE(player.Reaches("Close"));
        EXPECT_TRUE(player.Reaches("1")) << "a dim layer was left";
        // No only puts the popup away. The second press below finds nothing open, and Yes then
        // sets the wish to quit.
        EXPECT_FALSE(Device::WantsToQuit());
        player.Back();
        player.Taps({"Yes"});
        EXPECT_TRUE(Device::WantsToQuit());
    }
}

TEST(Settings, AStoredOffHoldsAndEachSwitchHasItsOwnDefault) {
    Visitor player;
    // Stored before the map opens, so the music has to start muted and the stored OFF has to
    // survive the start.
    Prefs::SetString("MUSIC", "OFF");
    player.OpenMap();
    EXPECT_TRUE(MusicController::music->audioSource->mute);
    EXPECT_EQ(Prefs::GetString("MUSIC"), "OFF");
    // Nothing was stored for the effects, so this value is their default.
    EXPECT_EQ(Prefs::GetString("SOUND"), "ON");

    // The button on show names the present state, and tapping it changes to the other: MusicOff
    // turns the music on.
    player.Taps({"Settings", "MusicOff"});
    EXPECT_FALSE(MusicController::music->audioSource->mute);
    player.TapButton("SoundOn");
    // The choice is stored at the tap, but the mute follows only between 0.15 s and 0.25 s later.
    EXPECT_EQ(Prefs::GetString("SOUND"), "OFF");
    EXPECT_FALSE(SoundController::sound->audioSource->mute) << "the click is heard first";
    player.Wait(0.15f);
    EXPECT_FALSE(SoundController::sound->audioSource->mute);
    player.Wait(0.1f);
    EXPECT_TRUE(SoundController::sound->audioSource->mute);
    EXPECT_TRUE(player.Reaches("SoundOff"));

    // Closed before the mute, the panel leaves the effects on until it next starts.
    player.TapButton("SoundOff");
    // Turning the effects on has no such delay: they are heard right after the tap.
    EXPECT_FALSE(SoundController::sound->audioSource->mute);
    EXPECT_EQ(Prefs::GetString("SOUND"), "ON");
    player.TapButton("SoundOn");
    player.Back();
    // 0.3 s is past the moment of the mute, so it has been dropped with the panel and is not
    // merely late.
    player.Wait(0.3f);
    EXPECT_EQ(Prefs::GetString("SOUND"), "OFF");
    EXPECT_FALSE(SoundController::sound->audioSource->mute);
    player.OpenMap();
    player.Taps({"Settings"});
    // The stored OFF takes hold now that the panel has started again.
    EXPECT_TRUE(SoundController::sound->audioSource->mute);
}

// The marks split the signs into stretches, so that the click of one switch cannot stand in for
// that of another in the storyboard.
TEST(Home, ItsMusicPlaysItsSwitchesAnswerAndTheBackKeyLeadsBackToTheCampaign) {
    Visitor player;
    player.Load("Home");
    player.Step();
    EXPECT_EQ(Time::TargetFrameRate(), 75);
    player.Taps({"Settings"});
    player.Mark("music");
    player.Taps({"MusicOn", "MusicOff"});
    player.Mark("sound");
    player.TapButton("SoundOn");
    // Outlasts the 0.2 s mute, so SoundOff is on show when it is tapped.
    player.Wait(0.6f);
    player.Mark("sound on");
    player.Taps({"SoundOff"});
    player.Back();
    player.Wait(0.6f);
    // The home screen plays clip 0, read here by name to be found among the sounds heard.
    const std::string homeMusic = MusicController::music->musicClips.at(0).Name();
    const Storyboard home = {
        {"the home screen", Anytime(), {Loaded("Home"), Heard(homeMusic)}},
        {"music off", Anytime(), {Marked("music"), Clicked(), Hidden("MusicOn"), Shown("MusicOff")}},
        {"music on", Anytime(), {Clicked(), Hidden("MusicOff"), Shown("MusicOn")}},
        // The tap's own click is heard; the effects fall silent, and the switch turns, a fifth of a second later.
        {"sound", Anytime(), {Marked("sound")}},
        {"sound off", Anytime(), {Clicked()}},
        {"muted", At(0.2), {Hidden("SoundOn"), Shown("SoundOff")}},
        {"sound on", Anytime(), {Marked("sound on"), Hidden("SoundOff"), Shown("SoundOn")}},
        {"the back key", Anytime(), {Slid("Settings", kAbove, 0.25f)}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), home), "");
    EXPECT_FALSE(player.Reaches("MusicOn"));
    EXPECT_TRUE(player.Reaches("Play")) << "a dim layer was left";
    // With the panel closed, the same key now leaves the home screen, and the home music must stop
    // on the way.
    player.Back();
    player.Await("a level", [] { return Scenes::CurrentBuildIndex() == -1; });
    EXPECT_FALSE(MusicController::music->audioSource->IsPlaying());
}

// Level 4 comes first as the boss board; the six other boards must between them play both clip 1
// and clip 2.
TEST(Music, ABossBoardPlaysTheLastClipOthersABoardClipAndAWinPlaysOnceABoard) {
    Visitor player;
    player.HasWon(4);
    std::set<int> played;
    player.OpenMap();
    for (const int level : {4, 1, 2, 3, 5, 1, 2}) {
        SCOPED_TRACE(level);
        player.Taps({std::to_string(level).c_str(), "Play"});
        player.AwaitBoard();
        const Ref<AudioSource> source = MusicController::music->audioSource;
        const std::vector<Sound>& clips = MusicController::music->musicClips;
        // A clip that is not in the list gives the list's size, which neither expectation below
        // accepts.
        const int clip = static_cast<int>(std::ranges::find(clips, source->clip) - clips.begin());
        if (level == 4) {
            EXPECT_EQ(clip, std::ssize(clips) - 1);
        } else {
            EXPECT_THAT(clip, testing::AnyOf(1, 2));
            played.insert(clip);
        }
        match3::Driver().soundWin();
        EXPECT_EQ(source->clip, MusicController::music->Win);
        // The volume serves as a marker: a win music started over would set it anew, so an
        // unchanged 0.01 shows that the second call did nothing.
        source->volume = 0.01f;
        match3::Driver().soundWin();
        EXPECT_EQ(source->volume, 0.01f) << "the win music started again";
        player.Taps({"Pause", "Menu"});
        player.Await("the map", [] { return Scenes::Current() == "MapLevel"; });
        player.Wait(0.5f);
    }
    // Six plays of ordinary boards must have brought up both clips, so the choice cannot be stuck
    // on one.
    EXPECT_EQ(played.size(), 2u);
}

// The animation is sampled every quarter of a second for twelve seconds, 48 times, and the names
// are gathered in a set, so their order does not matter.
TEST(Home, TheWaitingPandaNibblesPacesAndComesBackToItsPlace) {
    Visitor player;
    player.Load("Home");
    player.Wait(0.1f);
    const auto panda = FindFirst<shell::Character>();
    ASSERT_TRUE(panda);
    // Taken before the panda sets out, to measure its return against.
    const Vec3 place = panda->object->Position();
    std::set<std::string> played;
    for (float time = 0; time < 12; time += 0.25f) {
        player.Wait(0.25f);
        played.insert(panda->object->Get<Skeleton2D>()->AnimationName());
    }
    // Compared as a whole set: a missing animation fails, and so does an unexpected fourth.
    EXPECT_EQ(played, (std::set<std::string>{"normal", "eating", "walking"}));
    EXPECT_LT(Distance(panda->object->Position(), place), 0.01f);
}

// The picture is always letterboxed to 9:16, where both rules give 1.
TEST(Home, TheBackgroundGrowsAndTheSideMenuShrinksWithTheScreensWidth) {
    // 0.5625 is 9:16, the width divided by the height, and is exact in binary, so plain equality
    // holds.
    EXPECT_EQ(HomeController::BackgroundScale(0.5625f), 1);
    // At 3:4 the two rules part by the same amount, 0.23 up for the background and 0.23 down for
    // the menu's layout.
    EXPECT_FLOAT_EQ(HomeController::BackgroundScale(0.75f), 1.23f);
    EXPECT_EQ(match3::GamePlayController::LayoutScale(0.5625f), 1);
    EXPECT_FLOAT_EQ(match3::GamePlayController::LayoutScale(0.75f), 0.77f);
}

}  // namespace
}  // namespace tolvo::frontend
