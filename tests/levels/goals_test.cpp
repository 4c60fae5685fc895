/*
 * Checks what fills a level's goals and how that looks: customers' orders, the heart meter,
 * crackers, popsicles, and the score bar with its ribbon. A test mostly plays one swap on a small
 * drawn board, or calls a goal's method directly, then waits in game time and reads counts,
 * pictures and flags. Waits tend to stop just before and just after a moment, so a changed
 * duration in the game shows up here. Storyboards then check the same events as the player
 * perceives them, with each scene's time taken from the scene before it.
 */
#include "board/board_fixture.h"
#include "board/popsicle.h"
#include "levels/clear_juice_script.h"
#include "levels/count_star_level.h"
#include "levels/heart_fill.h"
#include "levels/popsicle_controller.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"
#include "playtest/storyboard.h"

namespace tolvo::match3 {
namespace {

using namespace playtest;

Sign Exactly(Sign sign, const std::string& text) {
    return sign.Where([=](const Entry& entry) { return entry.detail == text; }, "exactly");
}
// Narrows a tween's sign to one target and one duration, within a thousandth. What `to` means
// depends on the tween: a place for "move" and "path", a size for "scale", an amount added for
// "scale add", and degrees for "spin". The formatted text names the condition.
Sign Goes(Sign sign, Vec3 to, float seconds) {
    return sign.Where(
        [=](const Entry& entry) {
            return Distance(entry.vector, to) < 1e-3f && std::abs(entry.value - seconds) < 1e-3f;
        },
        fmt::format("to ({}, {}, {}) in {} s", to.x, to.y, to.z, seconds));
}

// Swapping 2_0 with 3_0 clears three red; the blue on top keep a move on the board.
constexpr char kThreeRed[] = "b b . b / . . . . / r r . r";

// Builds a level whose goals follow the order of the list, which is the order customers queue in.
// Pairs in a list, unlike a map, let a colour appear twice, as with {"red", 1} and {"red", 4}.
std::string Orders(std::initializer_list<std::pair<const char*, int>> orders) {
    Json level;
    for (const auto& [color, count] : orders) {
        level["goals"].push_back({{"object_type", "match_object"}, {"color", color}, {"value", count}});
    }
    return level.dump();
}

TEST(Orders, PiecesGoToTheFirstCustomerWhoStillWantsThemAndFillTheHeart) {
    TestBoard board(kThreeRed, Orders({{"green", 3}, {"red", 1}, {"red", 4}}));
    // A copy, so that the indices keep meaning the same customers after a served one leaves the
    // game's own list.
    const auto customers = Driver().loadModeGame->listGoalCurrent;
    const auto glass = customers[2]->Glass->Child(0)->Get<ui::Image>();
    board.Swap({3, 0}, {2, 0});
    EXPECT_EQ(customers[2]->txtvalue->text, "4") << "the count changes when the pieces arrive";

    board.player.Wait(4);
    // Green wants none of the three reds. The first red completes the order for one, and the other
    // two go to the order for four, leaving 2. The heart counts pieces over all orders: 3 of 3 + 1
    // + 4 = 8.
    EXPECT_TRUE(customers[1]->finish);
    EXPECT_FALSE(customers[1]->Glass->IsActive());
    EXPECT_EQ(customers[2]->txtvalue->text, "2");
    EXPECT_EQ(glass->sprite, Driver().loadModeGame->glass_red.at(2));
    EXPECT_NEAR(FindFirst<HeartFill>()->fillImage->fillAmount, 3 / 8.f, 0.01f);
    EXPECT_FALSE(Contance::GAME_WIN);
}

TEST(Orders, TheWaitingCustomerTakesOverTheSpotAndGlassOfAServedOne) {
    // Three customers fit at the counter, so blue and yellow wait, which is the 2 shown. The red
    // order for three is the one a single swap serves.
    TestBoard board(kThreeRed, Orders({{"green", 9}, {"red", 3}, {"green", 9}, {"blue", 5}, {"yellow", 5}}));
    const auto goals = Driver().loadModeGame;
    EXPECT_EQ(goals->txtgoal->text, "2");
    const auto served = goals->listGoalCurrent.at(1);
    const Vec3 servedAt = served->skeAnimation->object->Position();
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(1.1f);
    // The served customer has left the list and the newcomer joined at its end, so index 2 is now
    // blue, although it takes over spot 1.
    const auto next = goals->listGoalCurrent.at(2);
    EXPECT_EQ(next->object->name, "Goal blue");
    EXPECT_FALSE(next->actived);
    // Offers a blue piece while the customer is still walking, which must leave its order
    // untouched.
    goals->CheckHaveOrder("blue", TestBoard::Piece({0, 2}));
    EXPECT_EQ(next->value, 5) << "a customer takes nothing before it has reached the counter";

    float fastest = 0;
    board.player.Await(
        "the next customer",
        [&, last = next->object->Position()]() mutable {
            // Keeps the highest speed of any frame, because frames in which it stands, or covers
            // just the rest of the way, would pull an average below five.
            fastest = std::max(fastest, Distance(next->object->Position(), last) / Time::Delta());
            last = next->object->Position();
            return next->actived;
        },
        3);
    EXPECT_NEAR(fastest, 5, 0.1) << "it walks in at five units a second";
    EXPECT_EQ(next->object->Position(), goals->pos->Child(1)->Position());
    EXPECT_EQ(next->Glass, goals->Glasses[1]);
    // The glass is reused, so its picture must be back to the original and show nothing of the
    // reds it held before.
    EXPECT_EQ(next->Glass->Child(0)->Get<ui::Image>()->sprite, goals->originGlass);
    EXPECT_EQ(goals->tempGoal->Child(0)->name, "Goal yellow");
    EXPECT_EQ(goals->txtgoal->text, "1");
    board.player.Wait(3);
    EXPECT_EQ(served->skeAnimation->object->Position(), servedAt) << "the served customer stays";
    EXPECT_TRUE(served->Bg_item->IsActive() && served->itemFinish->IsActive());
    EXPECT_FALSE(served->textnumber->IsActive());
}

TEST(Orders, ACoconutsBlueIsNotCountedButItsOtherColoursAre) {
    TestBoard board("K k . . / b b . b / r r . r", Orders({{"blue", 5}, {"red", 5}}));
    LoadModeGame& goals = *Driver().loadModeGame;
    const auto customers = goals.listGoalCurrent;
    // The two pieces in the top row, drawn K and k, are offered as blue and refused. The same K
    // offered as red counts, and so does an ordinary blue from the row below, so both orders drop
    // from 5 to 4.
    goals.CheckHaveOrder("blue", TestBoard::Piece({0, 2}));
    goals.CheckHaveOrder("blue", TestBoard::Piece({1, 2}));
    EXPECT_EQ(customers[0]->value, 5);
    goals.CheckHaveOrder("red", TestBoard::Piece({0, 2}));
    goals.CheckHaveOrder("blue", TestBoard::Piece({0, 1}));
    EXPECT_EQ((std::array{customers[0]->value, customers[1]->value}), (std::array{4, 4}));
    // A flight takes a second; this lets the pieces land before the board is taken down.
    board.player.Wait(1.1f);
}

// Yogurt has no flight of its own, and borrows that of the purple fruit.
TEST(Orders, YogurtFliesAsAPurpleFruitDoes) {
    TestBoard board("j . . . / b b . b / r r . r",
                    R"({"goals": [{"object_type": "yogurt", "value": 3}, {"object_type": "match_object",
                                   "color": "purple", "value": 3}]})");
    LoadModeGame& goals = *Driver().loadModeGame;
    const auto customers = goals.listGoalCurrent;
    goals.CheckHaveOrder("yogurt", TestBoard::Piece({0, 2}));
    goals.CheckHaveOrder("purple", TestBoard::Piece({1, 2}));
    // Reads the picture on the first piece flying to a customer, which must be the same for both.
    const auto picture = [](Ref<CharacterScript> customer) {
        return customer->listEffect.at(0)->FindChild("Item")->Get<SpriteRenderer>()->sprite;
    };
    EXPECT_EQ(picture(customers[0]), picture(customers[1]));
    board.player.Wait(1.1f);
}

// Customers come a fifth of a second apart and their glasses half a second after them; a piece flies for a second,
// and the glass rings a tenth before it lands; a served customer's glass goes a second later when nobody waits.
TEST(Orders, TheQueueAndTheFlightsKeepTheirTimes) {
    std::vector<double> arrivals;
    // Zero stands for not seen yet; the loop below goes on until this has a time or three seconds
    // have passed.
    double glassShown = 0;
    {
        // The customers arrive right after the scene loads, so this part starts the board itself
        // and looks at it frame by frame. The inner block ends this player and its folder before
        // the second board is built.
        const TemporaryFolder folder;
        TestBoard::WriteLevel(folder.path, 1, kThreeRed, Orders({{"red", 3}, {"green", 9}, {"blue", 9}}));
        playtest::Player player({.assetOverrides = folder.path});
        Prefs::SetInt("swapTutorial", 1);
        playtest::StartBoard(player, 1, 1);
        player.Step();
        for (std::size_t seen = 0; (seen < 3 || glassShown == 0) && Time::SinceSceneLoad() < 3; player.Step()) {
            // Notes at most one arrival per frame. Two customers coming together would leave fewer
            // than three times and fail the size check below.
            if (Driver().loadModeGame->listGoalCurrent.size() > seen) arrivals.push_back(Time::SinceSceneLoad());
            seen = Driver().loadModeGame->listGoalCurrent.size();
            if (glassShown == 0 && Driver().loadModeGame->Glasses[0]->IsActive()) glassShown = Time::SinceSceneLoad();
        }
    }
    // An assertion that ends the test, because the lines after it index all three times.
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.2, 0.01);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.2, 0.01);
    EXPECT_NEAR(glassShown - arrivals[0], 0.5, 0.02) << "the glass comes half a second after its customer";

    TestBoard board(kThreeRed, Orders({{"red", 3}, {"green", 9}}));
    const auto customer = Driver().loadModeGame->listGoalCurrent.at(0);
    const Vec3 glass = customer->Glass->Child(0)->Position();
    Audio::TakeStarted();
    board.Swap({3, 0}, {2, 0});
    // Returns the seconds until something happens, giving up after three. The result is only as
    // fine as a frame, hence the tolerances of 0.02 s below.
    const auto until = [&](const std::function<bool()>& happened) {
        const double start = Time::Now();
        board.player.Await("it", happened, 3);
        return Time::Now() - start;
    };
    // The order's value drops as soon as a piece is assigned to it, while the text waits for the
    // landing. That makes this the start of the flight: the ring follows at 0.9 s, the new count
    // at 1.0 s and the glass leaves at 2.0 s.
    until([&] { return customer->value < 3; });
    bool rang = false;
    // Each look empties the list of started sounds, so `rang` has to remember a ring once it was
    // seen.
    EXPECT_NEAR(until([&] { return rang |= std::ranges::count(Audio::TakeStarted(), "puzzle_glass") > 0; }), 0.9, 0.02);
    EXPECT_NEAR(until([&] { return customer->txtvalue->text != "3"; }), 0.1, 0.02);
    EXPECT_NEAR(until([&] { return !customer->Glass->IsActive(); }), 1, 0.02);
    // Lets the cheer run out, since the film's last scene is the walk that follows it.
    board.player.Wait(customer->timeWin);

    // The order's film: customers walking in a fifth of a second apart, the glass with its sound half a second after
    // the first, the bubble at the counter; the reds flying into the glass for a second, its ring a tenth before they
    // land, the served mark, the bubble's pulse and the cheer; the glass going a second later, and the walk in place.
    const Storyboard film = {
        {"the first walks in", Anytime(), {Animated("Goal red/Character", "walk"), Tweened("Orders/Goal red", "move")}},
        {"the second", playtest::At(0.2), {Animated("Goal green/Character", "walk")}},
        {"the first glass",
         playtest::At(0.3),
         {Shown("Glasses/Glass"), Heard("puzzle_order"), Animated("Glasses/Glass", "StartAnimation")}},
        {"at the counter",
         Anytime(),
         {Animated("Goal red/Character", "idle"), Shown("Goal red/Bubble"),
          Pictured("Goal red/Bubble/Icon", "fruit/red"), Exactly(Texted("Goal red/Bubble/Count", ""), "3")}},
        {"three reds fly",
         Anytime(),
         {Goes(Tweened("Effects/Flyer", "path"), {glass.x, glass.y + 0.25f, 0}, 1).Every(0, 3)}},
        {"the glass rings", playtest::At(0.9), {Heard("puzzle_glass")}},
        {"served",
         playtest::At(0.1),
         {Animated("Glasses/Glass", "Glass_animation"), Shown("Goal red/Bubble/Tick"), Hidden("Goal red/Bubble/Count"),
          Animated("Goal red/Character", "win"), Goes(Tweened("Goal red/Bubble", "scale add"), Vec3(0.2f), 0.25f)}},
        {"the glass goes", playtest::At(1), {Hidden("Glasses/Glass")}},
        {"it walks where it stands", Anytime(), {Animated("Goal red/Character", "walk")}},
    };
    // The scenes chain: the glass comes 0.3 s after the second customer, which is 0.2 s after the
    // first, giving half a second. The three reds must start together and end a quarter of a unit
    // above the glass's picture.
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

TEST(Orders, AMuffinPlateIsFramedAndFilledOnItsOwn) {
    TestBoard board(kThreeRed, R"({"goals": [{"object_type": "muffin", "value": 4},
                                             {"object_type": "match_object", "color": "red", "value": 3}]})");
    LoadModeGame& goals = *Driver().loadModeGame;
    const auto plate = goals.Glasses[0], glass = goals.Glasses[1];
    EXPECT_FLOAT_EQ(plate->LocalPosition().y, -100);
    EXPECT_FLOAT_EQ(plate->Child(0)->LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(glass->LocalPosition().y, -84.3f);
    const auto muffins = goals.listGoalCurrent.at(0);
    // Sets the count by hand, as if one of four muffins had arrived. A glass changes its own
    // picture as it fills; a plate keeps its picture and shows the first muffin on a child of its
    // own.
    muffins->value = 3;
    muffins->UpgradeGlass();
    EXPECT_TRUE(plate->Child(1)->IsActive());
    EXPECT_EQ(plate->Child(1)->Get<ui::Image>()->sprite, goals.muffin_obj.at(0));
    EXPECT_EQ(plate->Child(0)->Get<ui::Image>()->sprite, goals.muffinPlate);
}

TEST(Orders, TheHeartHidesItsWaveOnceFullAndFliesUpTwoSecondsAfterTheWin) {
    TestBoard board(kThreeRed);
    HeartFill& heart = *FindFirst<HeartFill>();
    board.player.ForgetPerceived();
    heart.handleFilling = false;
    heart.fillImage->fillAmount = 1;
    board.player.Step();
    // The fill drops back after having been full, and the wave must stay hidden all the same.
    heart.fillImage->fillAmount = 0.5f;
    board.player.Step();
    EXPECT_FALSE(heart.waveImage->IsActive());

    heart.MoveToCenter();
    const Vec3 start = heart.animatingHeart->LocalPosition();
    // The heart waits for 2 s and flies for 1.5 s. At 1.95 s it must not have moved, and at 1.95 +
    // 1.6 = 3.55 s it must have arrived.
    board.player.Wait(1.95f);
    EXPECT_EQ(heart.animatingHeart->LocalPosition(), start);
    board.player.Wait(1.6f);
    EXPECT_EQ(heart.animatingHeart->LocalPosition(), Vec3(0, 500, 0));

    // The meter gives way to the flying heart, which waits two seconds and rises and grows for one and a half.
    const std::string flying = heart.animatingHeart->Path();
    const Storyboard film = {
        {"full", Anytime(), {Hidden(heart.waveImage->Path())}},
        {"the win",
         Anytime(),
         {Hidden(heart.object->Path())
              .Where([&](const Entry& entry) { return entry.subject == heart.object->Path(); }, "the meter itself"),
          Shown(flying)}},
        {"it flies",
         playtest::At(2),
         {Goes(Tweened(flying, "move local"), {0, 500, 0}, 1.5f),
          Goes(Tweened(flying, "scale add"), Vec3(1.5f), 1.5f)}},
    };
    // The extra condition on the meter's own path makes sure that it was hidden itself, and not
    // merely something else the sign would accept.
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

TEST(Crackers, TheLastToArriveWinsTheLevel) {
    for (const int layers : {1, 2}) {
        // Both crackers lie in the row the swap clears, and one clear takes one layer from each
        // cell. With one layer in the second cell the count goes from 2 to 0 and the level is won;
        // with two it goes from 3 to 1 and play continues.
        TestBoard board(kThreeRed, fmt::format(R"({{"mode": "clear_juice", "layers": {{"10": {{
            "0_0": {{"type": "cracker", "data": 1}}, "1_0": {{"type": "cracker", "data": {}}}}}}}}})",
                                               layers));
        board.Swap({3, 0}, {2, 0});
        // A cracker pops for 0.1 s and flies for 0.9 s, so at 0.9 s the count is still the old
        // one, and at 1.1 s both have landed.
        board.player.Wait(0.9f);
        EXPECT_EQ(Driver().clearJuice->countCrack->text, std::to_string(layers + 1));
        board.player.Wait(0.2f);
        EXPECT_EQ(Driver().clearJuice->countCrack->text, std::to_string(layers - 1));
        // A cell's last cracker leaves no picture behind; one with a layer left shows that one.
        EXPECT_FALSE(board.Cell({0, 0})->dynamicRender->sprite);
        EXPECT_EQ(static_cast<bool>(board.Cell({1, 0})->dynamicRender->sprite), layers > 1);
        EXPECT_EQ(Contance::GAME_WIN, layers == 1);
        if (layers > 1) continue;
        const auto goal = Driver().clearJuice;
        EXPECT_EQ(goal->plate->Get<SpriteRenderer>()->sprite, goal->plateImg.back()) << "a full plate";
        const Vec3 standing = goal->object->Position();
        // The landing at about 1.0 s plus a second of cheering puts the departure at 2.0 s. The
        // checks fall at 1.85 and 2.15 s.
        board.player.Wait(0.75f);
        EXPECT_EQ(goal->object->Position(), standing) << "the dog cheers for a second before it leaves";
        board.player.Wait(0.3f);
        EXPECT_LT(goal->object->Position().x, standing.x);

        // Each cracker swells out of its cell, spins and shrinks on its way to the plate, and is eaten there; the
        // last empties the bubble, and a second later the dog walks off at a unit a second.
        const Vec3 plate = goal->plate->Position();
        const Storyboard film = {
            {"crackers pop out", Anytime(), {Goes(Tweened("Effects/Flyer", "scale"), Vec3(0.7f), 0.1f).Every(0, 2)}},
            {"they fly",
             playtest::At(0.1),
             {Goes(Tweened("Effects/Flyer", "spin"), {0, 0, 360}, 0.5f),
              Goes(Tweened("Effects/Flyer", "scale"), Vec3(0.4f), 1),
              Goes(Tweened("Effects/Flyer", "path"), plate, 0.9f)}},
            {"eaten",
             playtest::At(0.9),
             {Animated("Crackers/Character", "eat"), Animated("Plate", "StartAnimation"),
              Hidden("Crackers/Wish/Bubble"), Animated("Crackers/Character", "win")}},
            {"off it goes",
             playtest::At(1),
             {Hidden("Stand/Plate"), Animated("Crackers/Character", "walk"),
              Goes(Tweened("Crackers/Character", "move"), {-10, standing.y, 0}, 10 + standing.x)}},
        };
        // The walk's duration is the distance to x = -10 at one unit a second: a dog standing at x
        // = 2 would take 12 s.
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
    }
}

// A lying popsicle lands half a cell below the goal, at a depth of 1.
Vec3 LyingLanding(Vec3 item) {
    return {item.x, item.y - 0.5f, 1};
}

TEST(Popsicles, OnlyThoseWithNoIceLeftAreCollected) {
    // The swap clears cells 0 to 2 of the bottom row and peels their ice. That frees the lying
    // popsicle, which covers 0_0 and 1_0. The upright one covers 2_1 and 2_0 and still has ice on
    // 2_1, so it has to stay.
    TestBoard board(kThreeRed, R"({"mode": "popsicle", "layers": {
        "4": {"0_0": {"type": "popsicle", "data": "set_2x1"}, "2_1": {"type": "popsicle", "data": "set_1x2"}},
        "8": {"0_0": {"type": "ice"}, "1_0": {"type": "ice"}, "2_0": {"type": "ice"}, "2_1": {"type": "ice"}}}})");
    const auto goal = Driver().popsicleControll;
    EXPECT_TRUE(TestBoard::Cell({2, 0})->hasPopsicle) << "it is named by its top cell and sits on its bottom one";
    // Holds its own reference, because the goal's list drops the popsicle once it is collected and
    // the checks below still need it.
    const Ref<Popsicle> lying = goal->popsicleList.at(0);
    EXPECT_EQ(lying->render->sprite, goal->popsicleSprites.at(1));
    board.Swap({3, 0}, {2, 0});
    board.player.Await("the freed popsicle", [&] { return lying->collected; });
    // It flies from 0.2 to 0.7 s after being freed, so at 0.73 s it has just landed but is not yet
    // eaten. The next wait brings the total to 1.0 s, past the 0.8 s at which it is eaten and
    // counted.
    board.player.Wait(0.73f);
    EXPECT_TRUE(Approximately(lying->render->object->LocalScale(), Vec3(1, 0.5f, 1)))
        << "a long one flies half as high";
    EXPECT_LT(Distance(lying->object->Position(), LyingLanding(goal->item->Position())), 1e-3f)
        << "it has landed by the counter, its picture hanging from its higher corner";
    board.player.Wait(0.27f);
    EXPECT_EQ(goal->countPopsicle->text, "1");
    EXPECT_EQ(goal->popsicleList.size(), 1u);
    EXPECT_FALSE(Contance::GAME_WIN);

    // Freed, it sparkles, swells and dips, lies flat; 0.2 s later it flies with its sound to the penguin, which eats
    // it 0.8 s after it was freed while the bubble gulps, and goes back to waiting.
    const Storyboard film = {
        {"freed",
         Anytime(),
         {Played("Effects/Blast"), Goes(Tweened("Cell/Popsicle", "scale"), Vec3(1.2f), 0.1f),
          Tweened("Cell/Popsicle", "move"), Goes(Tweened("Popsicle/Picture", "scale"), {1, 0.5f, 1}, 0.7f),
          Tweened("Popsicle/Picture", "rotate local")}},
        {"it flies",
         playtest::At(0.2),
         {Heard("puzzle_popsicle"), Goes(Tweened("Cell/Popsicle", "scale"), kOne, 0.5f),
          Goes(Tweened("Cell/Popsicle", "move"), LyingLanding(goal->item->Position()), 0.5f)}},
        {"eaten",
         playtest::At(0.6),
         {Animated("Popsicles/Character", "eat"), Goes(Tweened("Wish/Bubble", "scale"), Vec3(0.7f), 0.1f)},
         {Animated("Popsicles/Character", "win")}},
        {"gulped", playtest::At(0.1), {Goes(Tweened("Wish/Bubble", "scale"), kOne, 0.1f)}},
        {"and waits for the next", Within(0, 2), {Looping(Animated("Popsicles/Character", "idle"))}},
    };
    // The film allows the penguin up to two seconds to return to waiting, so the recording has to
    // run that long.
    board.player.Wait(2);
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

// One without ice from the start goes with the first ice that peels anywhere.
TEST(Popsicles, OneClearFreesEveryPopsicleWithoutIce) {
    // The 2x2 popsicle named by 2_3 lies in the upper two rows, out of reach of the clear in the
    // bottom row. It must still go along when the ice on 0_0 peels, which leaves none and wins the
    // level.
    TestBoard board("b b . b / . . . . / . . . . / r r . r", R"({"mode": "popsicle", "layers": {
        "4": {"0_0": {"type": "popsicle", "data": "set_1x1"}, "2_3": {"type": "popsicle", "data": "set_2x2"}},
        "8": {"0_0": {"type": "ice"}}}})");
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(1.5f);
    EXPECT_EQ(Driver().popsicleControll->countPopsicle->text, "0");
    EXPECT_TRUE(Contance::GAME_WIN);
}

TEST(Goals, CrackersAndPopsiclesWinNothingInAnotherMode) {
    // The level names no mode. The ice over the popsicle and the cracker both lie in the row being
    // cleared, so both are set off, and the wait below outlasts their flights.
    TestBoard board(kThreeRed, R"({"layers": {"4": {"0_0": {"type": "popsicle", "data": "set_1x1"}},
        "8": {"0_0": {"type": "ice"}}, "10": {"1_0": {"type": "cracker", "data": 1}}}})");
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(3);
    EXPECT_TRUE(Driver().popsicleControll->popsicleList.empty());
    EXPECT_FALSE(Contance::GAME_WIN);
}

TEST(ScoreBar, FillsBandByBandAndLightsTheMarkerOfTheBandItEndsIn) {
    TestBoard board(kThreeRed);
    CountStarLevel& bar = *Board().countStar;
    // Reads the three markers at the moment of the call, in order from first to third.
    const auto lit = [&] { return std::array{bar.star1->IsActive(), bar.star2->IsActive(), bar.star3->IsActive()}; };
    Audio::TakeStarted();
    bar.CountStar(15);
    // The first band spans 1000 points and 0.35 of the bar: 0.35 * 15 / 1000 = 0.00525.
    EXPECT_FLOAT_EQ(bar.ProgressStar->fillAmount, 0.00525f);
    bar.CountStar(1985);
    EXPECT_EQ(lit(), (std::array{true, false, false}));
    // The calls add up to 15, 2000 and 3001 points. The second marker stays dark because no call
    // ended in its band; passing through it is not enough.
    bar.CountStar(1001);
    EXPECT_EQ(lit(), (std::array{true, false, true}));
    EXPECT_EQ(bar.ProgressStar->fillAmount, 1);
    // Points added to a full bar must light nothing and play nothing more.
    bar.CountStar(15);
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "puzzle_score_star"), 2) << "once for each marker lit";

    Contance::SCORE = 2000;
    // Points raise the fill from where it stands rather than setting it anew from the score: 0.5 +
    // 0.3 * 500 / 1000 = 0.65.
    bar.ProgressStar->fillAmount = 0.5f;
    bar.CountStar(500);
    EXPECT_FLOAT_EQ(bar.ProgressStar->fillAmount, 0.65f) << "the third band is three tenths of the bar";
}

// The ribbon counts up 99 points a frame, and the last 500 of them 9 a frame.
TEST(ScoreBar, TheRibbonCountsUpFastAndSlowsForTheLastFiveHundred) {
    TestBoard board(kThreeRed);
    // The ribbon is out of sight before a win, so the search has to include hidden objects.
    const auto ribbon = Driver().scoreRibbon->GetInChildren<ui::Text>(Include::Hidden);
    Contance::SCORE = 1200;
    Board().countStar->StartRoutine(Board().countStar->ScoreIncrease());
    std::vector<int> steps;
    // Records how much the number grows whenever it changes. The frame limit ends the loop if the
    // count stalls below 1200.
    for (int shown = 0, frame = 0; shown < 1200 && frame < 200; ++frame) {
        const int now = std::stoi(ribbon->text);
        if (now != shown) steps.push_back(now - std::exchange(shown, now));
        board.player.Step();
    }
    // After seven steps 1200 - 693 = 507 points remain, still more than 500, so an eighth step of
    // 99 follows and leaves 408. That is 45 steps of 9 and a last one of 3, which must stop
    // exactly at the score.
    std::vector<int> expected(8, 99);
    expected.resize(8 + 45, 9);
    expected.push_back(3);
    EXPECT_EQ(steps, expected);
}

TEST(ScoreBar, PointsAfterAWinRaiseTheHighestLevelOnlyAndBringTheRibbonIn) {
    TestBoard board(kThreeRed);
    Contance::GAME_WIN = true;
    // A stored level of 12 is raised to 57, while 60 is already higher and must not be lowered.
    for (const auto& [stored, after] : {std::pair{12, 57}, {60, 60}}) {
        Prefs::SetInt("hlevel", stored);
        Board().countStar->CountStar(15);
        EXPECT_EQ(Prefs::GetInt("hlevel"), after) << stored;
    }
    Contance::GAME_WIN = false;
    board.player.Step();
    const Storyboard film = {
        {"the ribbon",
         Anytime(),
         {Shown("Canvas/Ribbon"), Tweened("Canvas/Ribbon", "move")
                                      .Where([](const Entry& entry) { return entry.vector.x == 0 && entry.value == 1; },
                                             "across to the middle in 1 s")}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

}  // namespace
}  // namespace tolvo::match3
