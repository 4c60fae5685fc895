// What the front end adds to a board: tutorials, tips and shop; and the whole way from the home screen to a win.
#include "board/grid.h"
#include "board/music_controller.h"
#include "board/tile_spawner.h"
#include "board/touch_input_handler.h"
#include "frontend/buy_coins_controller.h"
#include "frontend/click_item.h"
#include "frontend/coin_controller.h"
#include "frontend/front_end.h"
#include "frontend/lv1_introduce.h"
#include "frontend/panels.h"
#include "frontend/purse.h"
#include "frontend/tip_controller.h"
#include "levels/character_script.h"
#include "levels/game_manager.h"
#include "levels/load_mode_game.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "playtest/board_player.h"
#include "playtest/game_view.h"
#include "turns/map_controller.h"

namespace tolvo::frontend {
namespace {

using namespace match3;

bool Swaps(Visitor& player, Ref<Grid> from, Ref<Grid> to) {
    const int moves = GameManager::MOVE;
    player.Drag(player.Locate(from->object), player.Locate(to->object), 0.15f);
    return player.WaitFor([&] { return GameManager::MOVE < moves; }, 1);
}

bool Swaps(Visitor& player, int from, int to) {
    return Swaps(player, Board().gridList.at(from), Board().gridList.at(to));
}

// The tutorial's square stands on the first cell, and every 0.75 s on the other.
void ExpectBlinksBetween(Visitor& player, int first, int second) {
    const Ref<Object> square = Driver().introduce->Get<Lv1Introduce>()->square;
    const auto on = [&](int cell) {
        return Distance(square->Position(), Board().gridList.at(cell)->object->Position()) < 0.01f;
    };
    EXPECT_TRUE(square->IsActive());
    EXPECT_TRUE(on(first));
    ASSERT_TRUE(player.WaitFor([&] { return !on(first); }, 1));
    for (const auto& [now, next] : {std::pair(second, first), {first, second}}) {
        EXPECT_TRUE(on(now));
        player.Wait(0.7f);
        EXPECT_TRUE(on(now));
        EXPECT_TRUE(player.WaitFor([&] { return !on(now); }, 0.1f));
        EXPECT_TRUE(on(next));
    }
}

bool MakesAMove(Visitor& player) {
    player.AwaitBoard();
    const playtest::Swap swap = playtest::RankSwaps().at(0);
    return Swaps(player, swap.from, swap.to);
}

TEST(FrontEnd, FromTheCampaignThroughTwoLevelsAndBackWithTheSameCoins) {
    Visitor player;
    Prefs::SetInt("coins", 340);
    Prefs::SetInt("CurrentLevel", 7);
    player.Boot();
    playtest::SolveLevel(player);
    player.TapButton("NoThanks");
    player.TapButton("Park", 20);
    player.Await("the care centre", [] { return Scenes::Current() == "SafariPark"; });
    const int coins = Coins();
    player.Taps({"Puzzles"});
    player.Mark("home");
    player.Taps({"Play"});
    const Ref<ClickItem> button = FindObject("1")->Get<ClickItem>();
    const Sprite orderIcon = button->order_fulfillment;
    player.Mark("map");
    player.Taps({"1"});
    player.Mark("play");
    player.Taps({"Play"});
    player.AwaitBoard();
    const std::vector<Sound>& clips = MusicController::music->musicClips;
    const std::string homeMusic = clips.at(0).Name();
    const Sign boardMusic = Sign{.kind = Kind::Sound, .what = "play"}.Where(
        [&](const Entry& entry) { return entry.subject == clips.at(1).Name() || entry.subject == clips.at(2).Name(); },
        "a board's music");
    const Storyboard road = {
        {"home", Anytime(), {Loaded("Home")}},
        {"at home", Anytime(), {Marked("home")}},
        {"Play", Within(0, 0.5), {Clicked(), Shown("Canvas/Loading")}, {Loaded("MapLevel")}},
        {"the map", Anytime(), {Loaded("MapLevel"), Heard(homeMusic)}},
        {"map", Anytime(), {Marked("map")}},
        {"level 1",
         Anytime(),
         {Clicked(), Enabled("Canvas/Panel", "Image"), Pictured("LevelPopup/Panel/Disc/Image", orderIcon),
          Texted("LevelPopup/Panel/Text", "Complete Order!"), Slid("LevelPopup/Panel", kZero, 0.25f)}},
        {"Play", Anytime(), {Marked("play")}},
        {"down", Anytime(), {Clicked(), SlidOff("LevelPopup/Panel", false, 0.25f)}},
        {"loading", At(0.25), {Hidden("Canvas/LevelPopup"), Shown("Canvas/Loading")}},
        {"the board", Anytime(), {Loaded("GamePlay"), boardMusic}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), road), "");
    player.Taps({"Continue", "Continue"});
    ASSERT_TRUE(Swaps(player, 10, 3));
    playtest::SolveBoard(player);
    player.Wait(3);
    EXPECT_TRUE(player.SeesText("Best your score: " + std::to_string(Contance::SCORE)));
    EXPECT_TRUE(Driver().popupGame->star1->IsActive());

    player.Taps({"Next"});
    EXPECT_TRUE(MakesAMove(player));
    EXPECT_EQ(Contance::MODE, "clear_juice");
    player.Taps({"Pause", "Menu"});
    EXPECT_TRUE(FindObject("1")->Get<ClickItem>()->star1->IsActive());
    EXPECT_TRUE(FindObject("2")->Get<ClickItem>()->badge->object->IsActive());

    player.Taps({"Campaign"});
    player.Await("a level", [] { return Scenes::CurrentBuildIndex() == -1; });
    EXPECT_FALSE(MusicController::music->audioSource->IsPlaying());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 7);
}

TEST(FrontEnd, NextAfterTheLastLevelLeadsToTheMap) {
    Visitor player;
    player.HasWon(11);
    player.PlayLevel(12);
    Driver().popupGame->Win();
    player.Wait(1);
    player.Taps({"Next"});
    EXPECT_EQ(Scenes::Current(), "MapLevel");
}

TEST(Tutorial, TheOrderTutorialEndsWithTheMatchItAsksFor) {
    Visitor player;
    player.PlayLevel(1);
    const Ref<Object> bubble = Driver().loadModeGame->listGoalCurrent.at(0)->Bg_item;
    const Vec3 size = bubble->LocalScale();
    player.TapButton("Continue");
    EXPECT_TRUE(player.SeesText("Customer orders appear here! Banana needs 3 bananas to fill his juice order."));
    // It swells to 1.35 times its size in 0.35 s, and back.
    std::pair<double, float> widest{0, 0};
    for (const double begin = tolvo::Time::Now(); tolvo::Time::Now() - begin < 0.6;) {
        player.Step();
        widest = std::max(widest, {tolvo::Time::Now() - begin, bubble->LocalScale().x / size.x},
                          [](auto a, auto b) { return a.second < b.second; });
    }
    EXPECT_NEAR(widest.second, 1.35f, 0.01f);
    EXPECT_NEAR(widest.first, 0.35, 0.05);
    player.Mark("second tap");
    player.Taps({"Continue"});
    EXPECT_EQ(bubble->LocalScale(), size);
    EXPECT_TRUE(player.SeesText("Make this match to fill Banana's order."));
    ExpectBlinksBetween(player, 10, 3);
    player.Mark("third tap");
    Driver().introduce->Get<Lv1Introduce>()->Click();  // Nothing more, whatever taps the overlay.
    ExpectBlinksBetween(player, 3, 10);
    const Storyboard tutorial = {
        {"the overlay", Anytime(), {Shown("Canvas/Tutorial"), Hidden("Tutorial/Image")}},
        {"first tap",
         Anytime(),
         {Clicked(), Tweened(bubble->Path(), "scale").Valued(0.35f), Hidden("Tutorial/Shade"),
          Texted("TextBox/Text", "Customer orders appear here!")}},
        {"second tap", Anytime(), {Marked("second tap")}},
        {"the match asked for",
         Anytime(),
         {Clicked(), Shown("Tutorial/Shade"), Hidden("Tutorial/Continue"),
          Texted("TextBox/Text", "Make this match to fill Banana's order."), Shown("Tutorial/Image")}},
        {"third tap", Anytime(), {Marked("third tap")}},
        {"only a click", Within(0, 0.05), {Clicked()}, {Texted("TextBox/Text", ""), Hidden("Tutorial/Image")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), tutorial), "");
    for (const playtest::Swap& swap : playtest::RankSwaps()) {
        const bool elsewhere = swap.from->object->layer == kGridLayer && swap.to->object->layer == kGridLayer;
        EXPECT_FALSE(elsewhere && Swaps(player, swap.from, swap.to));
    }
    ASSERT_TRUE(Swaps(player, 10, 3));
    player.Step();
    EXPECT_FALSE(Driver().introduce->IsActive());
    EXPECT_TRUE(MakesAMove(player));
}

TEST(Tutorial, TheBossTutorialCheersTheFirstMatchAndHandsTheBoardBack) {
    Visitor player;
    player.HasWon(3);
    player.PlayLevel(4);
    player.Wait(1);
    player.Mark("first tap");
    player.Taps({"Continue"});
    EXPECT_TRUE(player.SeesText("Make this match to start splatting that cat!"));
    const Ref<Object> box = FindObject("TextBox");
    EXPECT_EQ(box->LocalPosition(), Vec3(0, -76, 0));
    ExpectBlinksBetween(player, 45, 52);
    // The boss's goal has stopped pulsing.
    const Ref<Object> goal = Driver().loadModeGame->Goal_Boss;
    const Vec3 size = goal->LocalScale();
    for (int frame = 0; frame < 30; ++frame) {
        player.Step();
        EXPECT_EQ(goal->LocalScale(), size);
    }
    player.Mark("match");
    ASSERT_TRUE(Swaps(player, 45, 52));
    player.Step();
    EXPECT_EQ(box->LocalPosition(), kZero);
    EXPECT_TRUE(player.SeesText("Keep it up! Drop his meter to zero before you're out of moves!"));
    player.Mark("last tap");
    player.Taps({"Continue"});
    EXPECT_TRUE(Driver().isTurnHelp);
    const Storyboard tutorial = {
        {"the overlay", Anytime(), {Shown("Canvas/Tutorial"), Hidden("Tutorial/Image")}},
        {"first tap", Anytime(), {Marked("first tap")}},
        {"the match asked for",
         Anytime(),
         {Clicked(), Hidden("Tutorial/Continue"),
          Texted("TextBox/Text", "Make this match to start splatting that cat!"), Shown("Tutorial/Image")}},
        {"match", Anytime(), {Marked("match")}},
        {"cheered",
         Anytime(),
         {Texted("TextBox/Text", "Keep it up!"), Shown("Tutorial/Continue"), Hidden("Tutorial/Image")}},
        {"last tap", Anytime(), {Marked("last tap")}},
        {"handed back", Anytime(), {Clicked(), Hidden("Canvas/Tutorial")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), tutorial), "");
    EXPECT_TRUE(MakesAMove(player));
}

class WonBoard : public testing::Test {
protected:
    WonBoard() {
        player.HasWon(4);
        Prefs::SetInt("swapTutorial", 1);
        player.PlayLevel(4);
    }

    // How far a panel has risen a tenth of a second after its Close is tapped.
    float RiseOnClosing(Ref<Object> panel) {
        const float from = panel->Position().y;
        player.TapButton("Close");
        player.Wait(0.1f);
        return panel->Position().y - from;
    }

    Visitor player;
};

const std::array<std::string, TipController::kPages> kTipTexts{
    "A square match makes a Rocket. It turns a piece of the same color into a Blaster!",
    "Match over the crackers to feed the Dog!",
    "Combine power-ups for a more powerful explosion!",
    "Clear ice to find popsicles for the penguins!",
    "Match fruit next to muffins to serve them!",
    "Match fruit next to a cow to serve milk!",
    "Match 3 times next to a bush to grow more fruit!",
    "Match 3 bees to create honey. Match over honey to serve it.",
    "Make a match to unlock fruits!",
    "Match coconuts to create a drink. Match drinks to serve!",
    "ice Cubes turn into whatever pieces you match next to them!",
    "Jam spreads across the board and covers pieces! Match next to jam to clear it!",
    "Match adjacent to the Fruit Pie with all available colors!",
    "Every turn, the Color Changer transform any fruit over it!"};

Sign Times(Sign sign, int count) {
    return sign.Every(0, count);
}

TEST_F(WonBoard, TheTipsBlockSwapsUntilTheLastPageIsTurned) {
    const playtest::Swap swap = playtest::RankSwaps().at(0);
    const Tween boardsOwn = tween::After(Board().object, 1000, [] {});
    player.ForgetPerceived();
    player.Taps({"Tips"});
    EXPECT_EQ(Board().touchInputHandler->touchInputMask, LayerBit(kUiLayer));
    EXPECT_FALSE(Swaps(player, swap.from, swap.to));
    const std::array<Sprite, TipController::kPages> titles = FindFirst<TipController>()->titles;
    std::vector<std::string> texts;
    for (int page = 1; page <= TipController::kPages; ++page) {
        const auto book = FindFirst<TipController>();
        texts.push_back(book->texts->text);
        const bool bare = std::ranges::none_of(book->items, [](auto item) { return item->object->IsActive(); });
        EXPECT_TRUE(page == 1 || bare) << "page " << page << " began with pieces of the page before";
        player.Wait(8);
        player.Mark(fmt::format("after page {}", page));
        player.Taps({"Next"});
    }
    EXPECT_THAT(texts, testing::ElementsAreArray(kTipTexts));
    EXPECT_FALSE(FindFirst<TipController>());
    EXPECT_EQ(Board().touchInputHandler->touchInputMask, LayerBit(kGridLayer));
    EXPECT_TRUE(boardsOwn.IsRunning());

    // The first page's demonstration: a square of four makes the rocket, which turns a fifth piece into a blaster.
    const TileSpawner& pieces = *Board().tileSpawner;
    Storyboard book = {
        {"open",
         Anytime(),
         {Shown("Canvas/Tips"), Pictured("Tips/Panel/Image", titles[0]), Texted("Tips/Panel/Text", kTipTexts[0]),
          Slid("Tips/Panel", kZero, 0.55f)}},
        {"laid out", At(0.65), {Times(Shown("Demo/Image"), 5), Pictured("Demo/Image", pieces.matchObjectSprite.at(4))}},
        {"the slide", At(1), {Tweened("Demo/Image", "move").Valued(0.35f)}},
        {"the square bursts", At(0.45), {Times(Hidden("Demo/Image"), 4)}},
        {"the rocket", At(0.25), {Shown("Demo/Rocket")}},
        {"it flies",
         At(0.35),
         {Tweened("Demo/Rocket", "move").Valued(0.55f), Tweened("Rocket/", "scale").Valued(0.15f)}},
        {"a blaster",
         At(0.55),
         {Hidden("Demo/Rocket"), Pictured("Demo/Image", pieces.rowBreakerSprite.at(4)),
          Tweened("Demo/Image", "spin").Valued(0.45f)}},
    };
    // Each page has its own title picture and sentence.
    for (int page = 2; page <= TipController::kPages; ++page) {
        book.push_back({fmt::format("page {}", page), Anytime(), {Marked(fmt::format("after page {}", page - 1))}});
        book.push_back({fmt::format("turned to {}", page),
                        Within(0, 0.2),
                        {Clicked(), Pictured("Tips/Panel/Image", titles[page - 1]),
                         Texted("Tips/Panel/Text", kTipTexts[page - 1])}});
    }
    book.push_back({"after the last", Anytime(), {Marked("after page 14")}});
    book.push_back({"closing", Within(0, 0.2), {Clicked(), Hidden("Tips/Dim"), SlidOff("Tips/Panel", false, 0.55f)}});
    book.push_back({"closed", At(0.55), {Hidden("Canvas/Tips")}});
    EXPECT_EQ(CheckStoryboard(player.Perceived(), book), "");
    EXPECT_TRUE(MakesAMove(player));
}

TEST_F(WonBoard, TheRocketMakesABlasterAndTheCrackerSwapMakesTwoRowsOfThree) {
    player.Taps({"Tips"});
    const auto book = FindFirst<TipController>();
    player.Wait(0.65f + 1 + 0.45f + 0.25f + 0.35f + 0.55f + 0.1f - 0.6f);
    EXPECT_EQ(book->items.at(4)->sprite, Board().tileSpawner->rowBreakerSprite.at(4)) << "a red row breaker";
    EXPECT_FALSE(book->rocket_red->IsActive());

    player.Taps({"Next"});
    player.Wait(0.65f + 1 + 0.35f + 0.1f - 0.6f);
    std::map<int, std::set<const void*>> rows;
    for (int piece = 9; piece <= 14; ++piece) {
        const Ref<ui::Image> item = book->items.at(piece);
        EXPECT_FALSE(item->object->IsActive()) << piece << " has not burst";
        const Vec3 place = item->object->Position();
        rows[static_cast<int>(std::lround((place.y - TipController::OriginPos.y) / TipController::distance))].insert(
            item->sprite.picture.get());
    }
    ASSERT_THAT(rows, testing::SizeIs(2));
    for (const auto& [row, sprites] : rows) EXPECT_THAT(sprites, testing::SizeIs(1)) << "row " << row;
}

// The ice page: the match clears its row and the ice under it, and the popsicles that drop clear the row below.
TEST_F(WonBoard, TheIcePageClearsTheMatchedRowThenTheRowBelowAndLeavesTheTopIce) {
    player.Taps({"Tips", "Next"});
    const auto book = FindFirst<TipController>();
    // The page before: the row breaker lands on the column breaker, and both give way to the two beams.
    player.Taps({"Next"});
    player.Wait(0.65f + 0.45f + 1 + 0.35f + 0.1f - 0.6f);
    EXPECT_FALSE(book->items.at(0)->object->IsActive());
    EXPECT_FALSE(book->items.at(1)->object->IsActive());
    EXPECT_TRUE(book->row->IsActive());
    EXPECT_TRUE(book->column->IsActive());
    player.Taps({"Next"});
    const auto shown = [&] {
        std::set<int> pieces;
        for (int piece = 0; piece < 15; ++piece) {
            if (book->items.at(piece)->object->IsActive()) pieces.insert(piece);
        }
        return pieces;
    };
    player.Wait(0.65f + 1 + 0.45f + 0.1f - 0.6f);
    EXPECT_EQ(shown(), (std::set<int>{0, 1, 2, 6, 7, 8, 12, 13, 14}));
    player.Wait(0.55f);
    EXPECT_EQ(shown(), (std::set<int>{6, 7, 8}));
    EXPECT_TRUE(book->ice_cream->IsActive());
    EXPECT_GT(book->ice_cream->LocalScale().x, 0.46f) << "the popsicle grows";
}

TEST_F(WonBoard, EachTipsFirstMoveMakesThreeInALine) {
    // And the ice cubes beside the purple match stand in a line of their own.
    const std::multimap<int, std::array<int, 3>> matches{
        {4, {9, 10, 11}}, {5, {3, 4, 5}},  {6, {0, 1, 2}},  {7, {4, 6, 7}},  {8, {7, 8, 5}},
        {9, {0, 1, 2}},   {11, {3, 4, 5}}, {11, {0, 1, 2}}, {12, {2, 3, 4}}, {13, {0, 1, 2}}};
    player.Taps({"Tips"});
    const auto book = FindFirst<TipController>();
    for (int page = 2; page <= TipController::kPages; ++page) {
        player.Taps({"Next"});
        if (!matches.contains(page)) continue;
        SCOPED_TRACE(page);
        player.Wait(0.65f + 1 + 0.45f + 0.1f - 0.6f);
        const auto [first, end] = matches.equal_range(page);
        for (auto line = first; line != end; ++line) {
            std::vector<glm::ivec2> cells;
            std::set<const void*> sprites;
            for (const int piece : line->second) {
                const Vec3 place =
                    (book->items.at(piece)->object->Position() - TipController::OriginPos) / TipController::distance;
                cells.emplace_back(std::lround(place.x), std::lround(place.y));
                sprites.insert(book->items.at(piece)->sprite.picture.get());
            }
            std::ranges::sort(cells, [](glm::ivec2 a, glm::ivec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
            const glm::ivec2 step = cells[1] - cells[0];
            EXPECT_TRUE(step == glm::ivec2(1, 0) || step == glm::ivec2(0, 1));
            EXPECT_EQ(cells[2] - cells[1], step);
            EXPECT_EQ(sprites.size(), 1u);
        }
    }
}

// While the book slides out, its own Next brings it back at the second page, and the tips button at the first.
TEST_F(WonBoard, TheTipsReopenedWhileClosingStayOpen) {
    for (const auto& [again, page] : {std::pair("Tips", 1), {"Next", 2}}) {
        SCOPED_TRACE(again);
        player.Taps({"Tips", "Next"});
        player.TapButton("Close");
        player.Tap(player.Locate(FindObject(again == std::string("Next") ? "Tips/Panel/Next" : again)));
        player.Wait(2);
        EXPECT_TRUE(player.SeesText(kTipTexts[page - 1]));
        EXPECT_EQ(Board().touchInputHandler->touchInputMask, LayerBit(kUiLayer));
        const auto book = FindFirst<TipController>();
        ASSERT_TRUE(book);
        EXPECT_NEAR(book->contents->Position().y, 0, 0.01f);
        EXPECT_TRUE(std::ranges::any_of(book->items, [](auto item) { return item->object->IsActive(); }))
            << "the demonstration plays";
        player.Taps({"Close"});
        player.Wait(0.5f);
        EXPECT_TRUE(MakesAMove(player));
    }
}

TEST_F(WonBoard, AnEmptyBoosterOpensTheShopAndEveryWayOutLeavesTheBoardPlayable) {
    Prefs::SetInt("coins", 25);
    player.ForgetPerceived();
    player.Mark("hammer");
    player.Tap(player.Locate(FindObject("Hammer")));
    player.Wait(0.6f);
    player.Mark("offer");
    player.Taps({"Offer3"});
    player.Mark("buy");
    player.Taps({"Buy"});
    player.Mark("close");
    player.Taps({"Close"});
    // The shop drops in over its dim layer; an offer sends it down for the confirmation, which stays up for another
    // purchase; closing the confirmation brings the shop back, and on this board leaves it without its dim layer.
    const Storyboard shop = {
        {"hammer", Anytime(), {Marked("hammer")}},
        {"the shop",
         Anytime(),
         {Clicked(), Enabled("CoinPanels/ShopShade", "Image"), Slid("CoinPanels/Shop", kZero, 0.25f)}},
        {"offer", Anytime(), {Marked("offer")}},
        {"the confirmation",
         Anytime(),
         {Clicked(), SlidOff("CoinPanels/Shop/", false, 0.25f), Shown("CoinPanels/Confirmation"),
          Texted("Confirmation", "Are you sure to buy a item?"), Slid("CoinPanels/Confirmation", kZero, 0.25f)}},
        {"buy", Anytime(), {Marked("buy")}},
        {"bought", Within(0, 0.2), {Clicked(), Texted("Confirmation", "15")}, {Hidden("CoinPanels/Confirmation")}},
        {"close", Anytime(), {Marked("close")}},
        {"back to the shop",
         Within(0, 0.2),
         {Clicked(), Slid("CoinPanels/Shop/", kZero, 0.25f), Hidden("CoinPanels/ShopShade"),
          Slid("CoinPanels/Confirmation", kAbove, 0.25f)}},
        {"gone", At(0.25), {Hidden("CoinPanels/Confirmation")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), shop), "");
    player.Taps({"Offer4", "Free coins"});
    // With no offer of moves to go back to, the coin panels leave downwards.
    EXPECT_LT(RiseOnClosing(FindFirst<CoinController>()->objectTarget), 0);
    player.Taps({"Buy coins"});
    EXPECT_LT(RiseOnClosing(FindFirst<BuyCoinsController>()->BuyCoinsPanel), 0);
    player.Taps({"Close"});
    player.ForgetPerceived();
    player.Mark("shut");
    player.Taps({"Close"});
    player.Wait(0.5f);
    // The shop's own Close sends it up and away in 0.35 s.
    const Storyboard shut = {
        {"shut", Anytime(), {Marked("shut")}},
        {"the shop leaves upwards", Within(0, 0.2), {Clicked(), Slid("CoinPanels/Shop", kAbove, 0.35f)}},
        {"and is gone", At(0.35), {Hidden("CoinPanels/Shop")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), shut), "");
    EXPECT_EQ(Boosters(kBreaker), 1);
    EXPECT_TRUE(MakesAMove(player));

    // The back key leaves the shop's panel where the offer sent it, below the screen: the shop brings it back.
    for (const char* last : {"Offer4", "Free coins", "Buy coins"}) {
        SCOPED_TRACE(last);
        player.AwaitBoard();
        player.Tap(player.Locate(FindObject("RowBooster")));
        player.Taps({"Offer4"});
        if (player.Reaches(last)) player.Taps({last});
        player.Back();
        player.Taps({"Continue"});
        EXPECT_TRUE(MakesAMove(player));
    }
}

TEST_F(WonBoard, TheCoinPanelsLeadBackToTheOfferOfMoves) {
    GameManager::MOVE = 1;
    ASSERT_TRUE(MakesAMove(player));
    player.Await("the offer", [&] { return player.Reaches("Free coins"); });
    player.Wait(1);
    const Ref<Object> packs = FindFirst<BuyCoinsController>(Include::Hidden)->BuyCoinsPanel;
    const Vec3 rest = packs->Position();
    player.ForgetPerceived();
    player.Mark("free coins");
    player.Taps({"Free coins"});
    player.Mark("close free coins");
    EXPECT_GT(RiseOnClosing(FindFirst<CoinController>()->objectTarget), 0) << "up, off the offer";
    player.Wait(0.5f);
    player.Mark("buy coins");
    player.Taps({"Buy coins"});
    player.Mark("close buy coins");
    EXPECT_GT(RiseOnClosing(packs), 0);
    player.Wait(0.3f);
    EXPECT_EQ(packs->Position(), rest) << "the coin packs go back where they were";
    // Each coin panel drops in over the offer of moves, and goes back up as the offer returns to the middle. The
    // coin packs darken nothing while the offer is up.
    const Storyboard coins = {
        {"free coins", Anytime(), {Marked("free coins")}},
        {"in", Within(0, 0.2), {Clicked(), Shown("CoinPanels/FreeCoins"), Slid("CoinPanels/FreeCoins", kZero, 0.25f)}},
        {"close free coins", Anytime(), {Marked("close free coins")}},
        {"out",
         Within(0, 0.2),
         {Clicked(), Slid("Dialogs/Panel/BuyMoves", kZero, 0.25f), Slid("CoinPanels/FreeCoins", kAbove, 0.25f)}},
        {"gone", At(0.25), {Hidden("CoinPanels/FreeCoins")}},
        {"buy coins", Anytime(), {Marked("buy coins")}},
        {"packs in",
         Within(0, 0.2),
         {Clicked(), Shown("CoinPanels/CoinPacks"), Slid("CoinPanels/CoinPacks", kZero, 0.25f)},
         {Enabled("CoinPanels/BuyShade", "Image")}},
        {"close buy coins", Anytime(), {Marked("close buy coins")}},
        {"packs out",
         Within(0, 0.2),
         {Clicked(), Slid("Dialogs/Panel/BuyMoves", kZero, 0.25f), Slid("CoinPanels/CoinPacks", kAbove, 0.25f)}},
        {"packs gone", At(0.25), {Hidden("CoinPanels/CoinPacks")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), coins), "");
    player.Taps({"Buy coins", "Close"});
    EXPECT_EQ(packs->Position(), rest);
    player.Taps({"Close"});
    player.Await("the loss", [] { return Driver().popupGame->dialogLose->IsActive(); });
}

}  // namespace
}  // namespace tolvo::frontend
