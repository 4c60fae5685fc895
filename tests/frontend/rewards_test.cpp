// The booster shop, the lucky wheel and the daily reward.
#include "frontend/add_coins.h"
#include "frontend/all_panel.h"
#include "frontend/buy_coins_controller.h"
#include "frontend/daily_rewarded_controller.h"
#include "frontend/front_end.h"
#include "frontend/panels.h"
#include "frontend/spins.h"
#include "platform/audio/audio.h"
#include "platform/render/particle_system.h"
#include "platform/services/calendar.h"
#include "platform/services/format.h"
#include "platform/time/time.h"

namespace tolvo::frontend {
namespace {

// In seconds, the unit that Calendar::Pin is given.
constexpr int kHour = 3600;

// Coins come first, then the boosters in the order of their type numbers 1 to 3. Claim and the
// wheel's table of gains index into this order, so it must not change alone.
std::array<int, 4> Holdings() {
    return {Coins(), Boosters(kRowBreaker), Boosters(kColumnBreaker), Boosters(kBreaker)};
}

// One visit walks through refusal, purchase, a repeated purchase and the free coins page, so each
// amount follows from the one before. With 25 coins, offer 6 at 45 is too dear and offer 3 at 10
// is not.
TEST(Shop, ItRefusesWhatTheCoinsDoNotReachAndSellsTheRest) {
    Visitor player;
    Prefs::SetInt("coins", 25);
    player.OpenMap();
    player.Taps({"Shop"});
    // Read while the menu is open: closing the confirmation must bring it back exactly here.
    const Vec3 menuIn = FindFirst<AllPanel>()->object->Position();
    player.Mark("offer 6");
    player.Taps({"Offer6"});
    EXPECT_TRUE(player.SeesText("You don't have enough coins!"));
    EXPECT_FALSE(player.Reaches("Buy"));
    player.Mark("close");
    player.Taps({"Close"});
    player.Mark("offer 3");
    player.Taps({"Offer3"});
    player.Mark("buy");
    player.Taps({"Buy"});
    // 25 less the price of 10.
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(Prefs::GetInt("numberitem3"), 1);
    EXPECT_TRUE(player.SeesText("Are you sure to buy a item?"));
    // The menu makes way for the confirmation and keeps the map dimmed; closing the confirmation brings the shop
    // tab back; a purchase leaves the confirmation up.
    const Storyboard shop = {
        {"offer 6", Anytime(), {Marked("offer 6")}},
        {"too dear",
         Within(0, 0.2),
         {Clicked(), Tweened("Canvas/SideMenu", "move").Valued(0.25f), Shown("Canvas/Confirmation"),
          Slid("Canvas/Confirmation", kZero, 0.25f), Texted("Confirmation", "You don't have enough coins!"),
          Hidden("Confirmation/Buy")},
         {Disabled("Canvas/Panel", "Image")}},
        {"close", Anytime(), {Marked("close")}},
        {"back to the shop",
         Within(0, 0.2),
         {Clicked(), Slid("Canvas/SideMenu", menuIn, 0.25f), Shown("SideMenu/Shop"),
          Slid("Canvas/Confirmation", kAbove, 0.25f)}},
        {"put away", At(0.25), {Hidden("Canvas/Confirmation")}},
        {"offer 3", Anytime(), {Marked("offer 3")}},
        {"affordable",
         Within(0, 0.2),
         {Clicked(), Slid("Canvas/Confirmation", kZero, 0.25f), Texted("Confirmation", "Are you sure to buy a item?"),
          Shown("Confirmation/Buy"), Hidden("Confirmation/Free coins"), Hidden("Confirmation/Buy coins")}},
        {"buy", Anytime(), {Marked("buy")}},
        {"bought",
         Within(0, 0.2),
         {Clicked(), Texted("Confirmation", "15")},
         {Tweened("Canvas/Confirmation", "move"), Hidden("Canvas/Confirmation")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), shop), "");
    // The confirmation is still up, so Buy works again: 15 becomes 5. That no longer covers
    // another 10, and the same popup now refuses.
    player.Taps({"Buy"});
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(player.SeesText("You don't have enough coins!"));

    Prefs::SetInt("coins", 1200);
    player.Taps({"Close", "Offer4", "Buy"});
    // 1200 less 90 leaves 1110. Offer 4 brought five row breakers, and the two breakers are from
    // the purchases of offer 3 above.
    EXPECT_EQ(Holdings(), (std::array{1110, 5, 0, 2}));
    EXPECT_TRUE(player.SeesText("1,110"));
    player.Taps({"Close"});
    player.Mark("free coins");
    player.Taps({"getcoin"});
    EXPECT_EQ(
        CheckStoryboard(player.Perceived(),
                        {{"free coins", Anytime(), {Marked("free coins")}},
                         {"its balance", Within(0, 0.2), {Shown("SideMenu/FreeCoins"), Texted("FreeCoins", "1,110")}}}),
        "");
    EXPECT_EQ(player.FindButton("Rate the game")->text, "10");
    EXPECT_EQ(player.FindButton("Watch a video")->text, "2");
    player.Taps({"Rate the game", "Watch a video"});
    EXPECT_FALSE(player.Reaches("Rate the game"));
    // Neither tap has changed the balance, although the first button is gone.
    EXPECT_EQ(Coins(), 1110);
    // The map is opened anew to show that the button stays away because of what was stored, not
    // because of the old screen's state.
    player.OpenMap();
    player.Taps({"Shop"});
    EXPECT_FALSE(player.Reaches("Invite")) << "without a social login";
    player.Taps({"getcoin"});
    EXPECT_FALSE(player.Reaches("Rate the game")) << "once rated, for good";
}

// Each offer is tried one coin short and then with its exact price, so both sides of the limit are
// covered.
TEST(Shop, EachOfferHasItsPriceAndAddsItsBoosters) {
    struct Case {
        int itemType, price, booster, count;
    };
    for (const auto [itemType, price, booster, count] : {Case{1, 20, kRowBreaker, 1},
                                                         {2, 20, kColumnBreaker, 1},
                                                         {3, 10, kBreaker, 1},
                                                         {4, 90, kRowBreaker, 5},
                                                         {5, 90, kColumnBreaker, 5},
                                                         {6, 45, kBreaker, 5}}) {
        SCOPED_TRACE(itemType);
        Visitor player;
        Prefs::SetInt("coins", price - 1);
        player.OpenMap();
        // Joins name and number, giving Offer1 to Offer6, the names of the buttons.
        const std::string offer = LevelKey("Offer", itemType);
        player.Taps({"Shop"});
        EXPECT_EQ(player.FindButton(offer)->text, std::to_string(price));
        player.Taps({offer.c_str()});
        EXPECT_TRUE(player.SeesText("You don't have enough coins!"));
        // The balance changes behind the open popup, which has already refused. Closing it and
        // tapping the offer again makes the shop compare anew.
        Prefs::SetInt("coins", price);
        player.Taps({"Close", offer.c_str(), "Buy"});
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Boosters(booster), count);
        // The sum over the three kinds equals the count as well, so no other booster has been
        // added along with the right one.
        EXPECT_EQ(Boosters(kRowBreaker) + Boosters(kColumnBreaker) + Boosters(kBreaker), count);
    }
}

// The stored balance and the labels are checked apart: the first is complete before any time has
// run, the second only catch up. A reward of 99 is still counted up, while 100 shows at once.
TEST(CoinReward, ItIsPaidAtOnceAndCountedUpOnEveryTaggedLabelIfItIsSmall) {
    struct Case {
        int before;
        bool isAdd;
        int value;
        float after;
        const char* counted;
        const char* own;  // The label tagged "ownCoins" is told only where there is counting.
    };
    // The moments in mid-count show the pace: 10 coins stand at 4 after 0.22 s, and 4 coins at 2
    // after 0.3 s. With isAdd false the coins are paid and the own label is told, but the balance
    // labels stay empty.
    for (const Case& reward : {Case{0, true, 10, 0.22f, "4", "10"},
                               {0, true, 10, 1, "10", "10"},
                               {0, true, 4, 0.3f, "2", "4"},
                               {0, true, 2, 0.23f, "1", "2"},
                               {0, false, 10, 1, "", "10"},
                               {10, true, 1500, 0, "1,510", ""},
                               {0, true, 99, 2, "99", "99"},
                               {0, true, 100, 0, "100", ""},
                               {4, true, 150, 0, "154", ""}}) {
        SCOPED_TRACE(fmt::format("{} + {} after {} s", reward.before, reward.value, reward.after));
        Engine engine;
        Prefs::SetInt("coins", reward.before);
        // Two labels share the tag, so an update that reached only the first one found would fail.
        const auto labels = {Create({}, "Balance").Tagged("textcoins").Add<ui::Text>(),
                             Create({}, "Other").Tagged("textcoins").Add<ui::Text>()};
        const auto own = Create({}, "Own").Tagged("ownCoins").Add<ui::Text>();
        Create({}, "Reward").Add<AddCoins>()->AddReward(reward.isAdd, reward.value);
        // Checked before the engine runs a single frame, so the payment cannot hang on the
        // counting being finished.
        EXPECT_EQ(Coins(), reward.before + reward.value);
        engine.Run(reward.after);
        for (const Ref<ui::Text>& label : labels) EXPECT_EQ(label->text, reward.counted);
        EXPECT_EQ(own->text, reward.own);
    }
}

TEST(Wheel, EachRollHasItsSegment) {
    // Each number is the first roll of its segment, and the closing 100 marks the end of the last.
    // Segment 2 owns rolls 30 to 34, five in a hundred, and segment 0 owns 0 to 19.
    const std::vector<int> firstRolls{0, 20, 30, 35, 45, 65, 85, 90, 100};
    for (int segment = 0; segment < 8; ++segment) {
        EXPECT_EQ(Spins::SegmentOf(firstRolls[segment]), segment);
        // The last roll before the next segment begins; with the first one it pins both edges.
        EXPECT_EQ(Spins::SegmentOf(firstRolls[segment + 1] - 1), segment);
    }
}

// Three balances show the order of payment: 15 coins and 14 stars buy nothing, 16 coins without
// stars spin and leave 1, and with 15 stars as well the coins stay untouched.
TEST(Wheel, ASpinTakesStarsFirstAndOtherwiseNeedsSixteenCoins) {
    struct Case {
        int coins, stars, coinsLeft, starsLeft;
        bool spins;
    };
    for (const Case& spin : {Case{15, 14, 15, 14, false}, {16, 0, 1, 0, true}, {16, 15, 16, 0, true}}) {
        Visitor player;
        Prefs::SetInt("coins", spin.coins);
        Prefs::SetInt("totalStars", spin.stars);
        player.OpenMap();
        player.Taps({"Wheel", "Spin"});
        EXPECT_EQ(Coins(), spin.coinsLeft);
        EXPECT_EQ(Prefs::GetInt("totalStars"), spin.starsLeft);
        EXPECT_EQ(player.SeesText("Lucky Spin"), spin.spins);
        // Close is out of reach while the wheel turns, so it is reachable only where the spin was
        // refused.
        EXPECT_EQ(player.Reaches("Close"), !spin.spins);
        // The coin page is not open here, so it is looked for among the hidden objects too; its
        // number must still be right.
        EXPECT_EQ(FindFirst<BuyCoinsController>(Include::Hidden)->CoinNumbers->text, std::to_string(spin.coinsLeft));
    }
}

// Thirty stars pay for exactly two spins. The film is written ahead of each spin and compared once
// at the end, which is why the claimed beat is added before the wheel has turned.
TEST(Wheel, EachSpinForStarsTakesFifteenFromWhatIsLeft) {
    Visitor player;
    Prefs::SetInt("totalStars", 30);
    player.OpenMap();
    player.Mark("open");
    player.Taps({"Wheel"});
    const auto wheel = FindFirst<Spins>();
    // Reads the sparks' lifetime afresh at every call, so it can be followed while the wheel
    // turns.
    const auto sparkLife = [&] { return wheel->spins_effect.at(0)->settings.lifetime.x; };
    int segment = 0;
    // The wheel drops in; each spin lights the sparks and turns the wheel for ten seconds, then shows the prize.
    // The cost's picture tells stars while fifteen are left, and coins after.
    const std::string cost = wheel->spinsText->object->Path();
    Storyboard film = {{"open", Anytime(), {Marked("open")}},
                       {"the wheel",
                        Within(0, 0.2),
                        {Shown("LuckySpin/Dim"), Shown("LuckySpin/Spins"), Slid("LuckySpin/Spins", kZero, 0.25f),
                         Pictured(cost, wheel->texts[0])}}};
    // A new wheel has an extra 23 degrees to turn before its first rest. The second spin starts
    // from such a rest, so its lead is 0.
    for (const auto& [left, lead] : {std::pair(15, 23), {0, 0}}) {
        SCOPED_TRACE(left);
        const std::string spin = fmt::format("spin to {}", left);
        player.Mark(spin);
        film.push_back({spin, Anytime(), {Marked(spin)}});
        film.push_back({"turning",
                        Within(0, 0.2),
                        {Shown("Spins/Sparks").Every(0, 2),
                         Sign{.kind = Kind::Motion, .subject = "Spins/Wheel", .what = "tween"}.Valued(10)},
                        {Shown("LuckySpin/Prize")}});
        film.push_back({"the prize",
                        At(10),
                        {Hidden("Spins/Sparks").Every(0, 2), Shown("LuckySpin/Prize"),
                         Texted("LuckySpin/Prize", "Check it out! You've received +")}});
        if (left < 15) film.back().seen.push_back(Pictured(cost, wheel->texts[1]));
        film.push_back({"claimed", Anytime(), {Hidden("LuckySpin/Prize")}});
        player.TapButton("Spin");
        // The stars are taken at the tap, ten seconds before the prize is known, and both counters
        // on screen show it right away.
        EXPECT_EQ(Prefs::GetInt("totalStars"), left);
        EXPECT_EQ(FindFirst<SpinsBT>()->starsCount->text, std::to_string(left));
        EXPECT_EQ(wheel->starsText->text, std::to_string(left));
        // The wheel turns ten whole turns and one, and from the last segment to the new one; the sparks die down.
        float turned = 0;
        float angle = wheel->obj->LocalEulerAngles().z;
        std::map<int, float> lives;
        // Steps frame by frame and adds up the turning. The Euler angle starts over at each full
        // circle, so only small differences between neighbouring frames can be summed to more than
        // 360 degrees.
        const auto follow = [&](double seconds) {
            for (const double begin = Time::Now(); Time::Now() - begin < seconds;) {
                player.Step();
                turned += DeltaAngle(angle, wheel->obj->LocalEulerAngles().z);
                angle = wheel->obj->LocalEulerAngles().z;
                // The key is the elapsed time rounded to whole seconds, and try_emplace keeps the
                // first reading of each. The short second run starts again at key 0, which is
                // taken, and so changes nothing.
                lives.try_emplace(static_cast<int>(Time::Now() - begin + 0.5), sparkLife());
            }
        };
        // 9.9 s and then 0.2 s set the checks on either side of the ten-second end: the buttons
        // are locked before it and free after it.
        follow(9.9);
        EXPECT_FALSE(wheel->EffectPanel->IsActive());
        EXPECT_FALSE(wheel->closebtn->interactable);
        EXPECT_FALSE(wheel->spinsbtn->interactable);
        EXPECT_TRUE(wheel->btn_control_spn->IsEnabled()) << "the pointer swings";
        follow(0.2);
        EXPECT_TRUE(wheel->EffectPanel->IsActive());
        EXPECT_TRUE(wheel->closebtn->interactable);
        EXPECT_TRUE(wheel->spinsbtn->interactable);
        // 3960 is eleven turns of 360, and each segment is 45 wide. A second spin from segment 2
        // to segment 5 turns 3960 + 135 = 4095; a first spin to segment 3 turns 23 + 3960 + 135 =
        // 4118.
        EXPECT_NEAR(-turned, lead + 3960 + 45 * (wheel->numberItem - segment), 0.5f);
        segment = wheel->numberItem;
        // Only seconds 5 to 8 are fixed, falling by 0.5 each; the other readings may be what they
        // are.
        EXPECT_THAT(lives, testing::IsSupersetOf({std::pair(5, 2.f), {6, 1.5f}, {7, 1.f}, {8, 0.5f}}));
        player.TapButton("Claim");
    }
    // No stars are left, so the next spin would be paid in coins.
    EXPECT_EQ(Spins::stateSpins, Spins::Cost::Coins);
    EXPECT_EQ(CheckStoryboard(player.Perceived(), film), "");
}

TEST(Wheel, ItsButtonTurnsItsIconEverySevenSeconds) {
    Visitor player;
    player.OpenMap();
    const Ref<Object> icon = FindFirst<SpinsBT>()->spins;
    const float rest = icon->LocalEulerAngles().z;
    // Compared through the angle difference, so an icon that has come round whole turns counts as
    // being at rest.
    const auto still = [&] { return std::abs(DeltaAngle(icon->LocalEulerAngles().z, rest)) < 0.01f; };
    // Waits until a given time since the scene loaded rather than for a length of time, so the
    // waits before it do not add up to a drift.
    const auto at = [&](float seconds) { player.Wait(seconds - Time::SinceSceneLoad()); };
    for (const float start : {7.f, 14.f}) {
        at(start - 0.2f);
        EXPECT_TRUE(still());
        at(start + 0.2f);
        EXPECT_FALSE(still());
        // Three whole turns, easing out: halfway through the icon has come 945 degrees round.
        at(start + 1.5f);
        // 945 degrees of the 1080 are seven eighths, what a cubic ease-out reaches at half time.
        // Turned the negative way, -945 is the same as 135 after three full circles are added.
        EXPECT_NEAR(DeltaAngle(rest, icon->LocalEulerAngles().z), 135, 6);
        at(start + 3.1f);
        EXPECT_TRUE(still());
    }
}

// The prize is read off the wheel's picture and not from its own result, so a wheel that stops on
// one prize and pays another fails.
TEST(Wheel, SpinAfterSpinRestsOnThePrizeThatIsPaid) {
    // In the order of Holdings; places not written are zero, so {5} means five coins and no
    // boosters.
    const std::array<std::array<int, 4>, 8> gains{
        {{5}, {0, 0, 1}, {50}, {0, 1}, {10}, {0, 0, 0, 1}, {0, 1, 1, 1}, {20}}};
    const std::array<std::string, 8> kTexts{"5 Coins ",  "1 Column Breaker item", "50 Coins ", "1 Row Breaker item",
                                            "10 Coins ", "1 Breaker item",        "3  items",  "20 Coins "};
    Visitor player;
    // Enough for all hundred spins at 15 coins, 1500 in all, even if the prizes brought no coins.
    Prefs::SetInt("coins", 2000);
    player.OpenMap();
    player.Taps({"Wheel"});
    std::set<int> seen;
    // Ends as soon as each of the eight segments has come up, and gives up after a hundred spins.
    for (int spin = 0; spin < 100 && seen.size() < gains.size(); ++spin) {
        player.TapButton("Spin");
        // Taken after the tap, so the price of the spin is already off and only the prize is still
        // to come.
        std::array expected = Holdings();
        player.Wait(10.5f);
        const auto wheel = FindFirst<Spins>();
        const auto height = [](Ref<Object> segment) { return segment->Child(0)->Position().y; };
        // The pointer is at the top, so the winning segment is the one whose first child stands
        // highest on the screen.
        const int underPointer = std::ranges::max(wheel->obj->Children(), {}, height)->SiblingIndex();
        seen.insert(underPointer);
        for (int i = 0; i < 4; ++i) expected[i] += gains[underPointer][i];
        // Asserted, because after one wrong payment the later rounds would say little.
        ASSERT_EQ(Holdings(), expected) << "segment " << underPointer;
        // Segment 0 rests at -23 and each further one 45 lower, so segment 3 rests at -158.
        EXPECT_NEAR(DeltaAngle(wheel->obj->LocalEulerAngles().z, -23 - 45 * underPointer), 0, 0.1f);
        EXPECT_EQ(wheel->CoinsText->text, WithThousands(Coins()));
        EXPECT_EQ(wheel->quantity->text, "Check it out! You've received +" + kTexts[underPointer]);
        player.TapButton("Claim");
        // The wheel opened again starts from its rest.
        if (spin % 3 == 2) player.Taps({"Close", "Wheel"});
    }
    EXPECT_EQ(seen.size(), gains.size());
}

// Shared by the tests that depend on the date: a player whose clock starts at a fixed moment, a
// way to move that clock, and a claim that checks its own payment.
class DailyCalendar : public testing::Test {
protected:
    // Counts from the fixed start and not from the present moment, so a smaller or negative number
    // sets the clock back. The short wait lets the screen take in the new time.
    void GoTo(int hoursAfterStart) {
        Calendar::Pin(start + hoursAfterStart * kHour);
        player.Wait(0.1f);
    }
    // Checks that the day pays what its code says, or else what is given.
    void Claim(int day, std::optional<std::array<int, 4>> gain = {}) {
        // Codes are stored from day0 while buttons count from Day1. The code is read before the
        // tap, so the payment is held to what was stored when the day was on show.
        const int code = Prefs::GetInt(LevelKey("day", day - 1));
        std::array expected = Holdings();
        if (gain) {
            for (int i = 0; i < 4; ++i) expected[i] += (*gain)[i];
        } else {
            // Up to 10 the code is an amount of coins. Above that, the tens digit is the booster's
            // place in Holdings: 21 adds one at index 2. at() throws for a tens digit beyond the
            // boosters.
            code <= 10 ? expected[0] += code : expected.at(code / 10) += 1;
        }
        EXPECT_TRUE(player.SeesText("Today's Bonus"));
        // Empties the list of started sounds, so the one found below can only come from this
        // claim.
        Audio::TakeStarted();
        player.TapButton(LevelKey("Day", day).c_str());
        EXPECT_EQ(Holdings(), expected);
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains("puzzle_reward"));
        // Counts the claimed days and returns to 0 after the fifth.
        EXPECT_EQ(Prefs::GetInt("datecount"), day % 5);
    }

    // Must stay above player: members are initialised in the order of their declaration, and the
    // player's clock is set from this one.
    const std::int64_t start = *Calendar::Parse("2026-01-31T10:00:00");
    Visitor player{{.clock = start}};
};

// Follows the first day from open to claimed, then moves the clock about to find when the second
// one opens.
TEST_F(DailyCalendar, TheNextDayOpensAfterTwentyFourHoursAndNeverTwice) {
    player.OpenMap();
    EXPECT_TRUE(FindObject("RewardBadge"));
    player.Taps({"Daily"});
    EXPECT_TRUE(player.SeesText("Time: 00h 00m 00s"));
    // Opening the screens has taken some time; the clock goes back to the start, so the claim is
    // stored at exactly ten o'clock.
    GoTo(0);
    // Today's day is open and glows; each day to come is locked under its own number; a claimed day is greyed.
    const auto calendar = FindFirst<DailyRewardedController>();
    // The five labels are enough to derive the rest: lock, glow, tint and button picture must all
    // agree with the one state that a day's label tells.
    const auto expectLayout = [&](const std::array<std::string, 5>& labels) {
        for (int day = 0; day < 5; ++day) {
            SCOPED_TRACE(day);
            const bool claimed = labels[day] == "Received", today = labels[day] == "Today's Bonus";
            EXPECT_EQ(calendar->textReward[day]->text, labels[day]);
            EXPECT_EQ(calendar->lockImage[day]->IsActive(), !claimed && !today);
            EXPECT_EQ(calendar->starsEffect[day]->IsActive(), today);
            EXPECT_EQ(calendar->bg[day]->color, claimed ? Color(0.5f, 0.5f, 0.5f, 1) : kWhite);
            EXPECT_EQ(calendar->allBT[day]->object->Get<ui::Image>()->sprite, claimed ? calendar->normalImage
                                                                              : today ? calendar->cReward
                                                                                      : calendar->disableImage);
        }
    };
    expectLayout({"Today's Bonus", "Day 2", "Day 3", "Day 4", "Day 5"});
    player.Mark("claim");
    Claim(1);
    player.Step();
    // Today's day glows until it is claimed; the claim is heard, marks the day received and puts the badge away.
    const auto path = [](const Ref<Object>& object) { return object->Path(); };
    const Storyboard claim = {
        {"today", Anytime(), {Texted(path(calendar->textReward[0]->object), "Today's Bonus"), Shown("RewardBadge")}},
        {"claim", Anytime(), {Marked("claim")}},
        {"received",
         Within(0, 0.2),
         {Heard("puzzle_reward"), Texted(path(calendar->textReward[0]->object), "Received"),
          Shown(path(calendar->rewarded[0])), Hidden(path(calendar->starsEffect[0])), Hidden("RewardBadge"),
          Texted("", "Time: 23h 59m 60s")}},
    };
    EXPECT_EQ(CheckStoryboard(player.Perceived(), claim), "");
    expectLayout({"Received", "Day 2", "Day 3", "Day 4", "Day 5"});
    EXPECT_EQ(Prefs::GetString("PlayDate"), "2026-01-31T10:00:00");
    // A full day ahead is written as 23h 59m 60s, not as 24h.
    EXPECT_TRUE(player.SeesText("Time: 23h 59m 60s"));
    EXPECT_FALSE(FindObject("RewardBadge"));

    EXPECT_TRUE(player.SeesText("Received"));

    // Fifteen hours on it is already the next date, and the next month, but the day stays shut
    // until 24 hours have passed. A clock set back to one hour after the claim, or to two days
    // before the start, shuts it again.
    for (const auto& [hours, open] : {std::pair(15, false), {23, false}, {24, true}, {1, false}, {-48, false}}) {
        GoTo(hours);
        EXPECT_EQ(player.Reaches("Day2"), open) << hours;
        EXPECT_FALSE(player.Reaches("Day1"));
    }
}

// The last claim was at nine and the start is at ten, so one hour has passed when the map opens.
// The pin to 23 hours later makes it exactly 24.
TEST_F(DailyCalendar, TheBadgeLooksEveryTenSecondsAndItsRingPulses) {
    Prefs::SetString("PlayDate", "2026-01-31T09:00:00");
    player.OpenMap();
    EXPECT_FALSE(FindObject("RewardBadge"));
    Calendar::Pin(start + 23 * kHour);
    // The badge may have looked just before the pin, so the wait allows a whole round of ten
    // seconds and a little more.
    EXPECT_TRUE(player.WaitFor([] { return static_cast<bool>(FindObject("RewardBadge")); }, 10.1f));
    const Ref<Object> ring = FindFirst<NotifyRwd>()->circle;
    float widest = 0;
    std::vector<double> restarts;  // A quarter of a second apart.
    for (float time = 0; time < 1; time += 0.02f) {
        const float before = ring->LocalScale().x;
        player.Wait(0.02f);
        widest = std::max(widest, ring->LocalScale().x);
        // The ring only grows within a pulse, so a scale below the one before it marks a new
        // start.
        if (ring->LocalScale().x < before) restarts.push_back(Time::Now());
    }
    EXPECT_NEAR(widest, 0.55f, 0.01f);
    // Asserted, because the next line reads the first and last entries and divides by the number
    // of gaps between them.
    ASSERT_GE(restarts.size(), 3u);
    EXPECT_NEAR((restarts.back() - restarts.front()) / (restarts.size() - 1), 0.25, 0.02);
}

TEST(DailyRewards, ThreeRollsInFourAreFiveToTenCoinsAndTheRestOneBooster) {
    Visitor player;
    player.OpenMap();
    player.Taps({"Daily"});
    const auto calendar = FindFirst<DailyRewardedController>();
    std::map<int, int> codes;
    for (int roll = 0; roll < 200; ++roll) {
        // Each call rolls all five days, so 200 calls give 1000 codes.
        calendar->SetReward();
        for (int day = 0; day < 5; ++day) ++codes[Prefs::GetInt(LevelKey("day", day))];
    }
    // A map keeps its keys sorted, so this fixes the whole set of codes: no other code may turn
    // up, and none of these may be missing.
    EXPECT_THAT(
        codes, testing::ElementsAre(testing::Key(5), testing::Key(6), testing::Key(7), testing::Key(8), testing::Key(9),
                                    testing::Key(10), testing::Key(11), testing::Key(21), testing::Key(31)));
    const int coinDays = 1000 - codes[11] - codes[21] - codes[31];
    // Three quarters of 1000 are 750. For independent rolls the standard deviation is about 13.7,
    // so 50 leaves ample room for chance.
    EXPECT_NEAR(coinDays, 750, 50);
}

TEST_F(DailyCalendar, ACycleOfFiveIsFollowedByANewOneAcrossVisits) {
    // A date in another form must not block the first claim. Read as nine o'clock, it would lie
    // only one hour back and keep the day shut.
    Prefs::SetString("PlayDate", "31.01.2026 09:00");
    const auto codes = [] {
        std::array<int, 5> all{};
        for (int day = 0; day < 5; ++day) all[day] = Prefs::GetInt(LevelKey("day", day));
        return all;
    };
    std::array<int, 5> cycle{};
    // Seven claims, 25 hours apart, run over the end of a cycle: claim 5 is the first day of the
    // second one.
    for (int claim = 0; claim < 7; ++claim) {
        // The map is opened anew each time, so the cycle has to be carried on from what is stored.
        player.OpenMap();
        GoTo(25 * claim);
        player.Taps({"Daily"});
        // A new cycle has new rewards, and only its first day rolls them again.
        if (claim % 5 != 0) {
            // On the other days the codes must be those left by the visit before.
            EXPECT_EQ(codes(), cycle) << claim;
        } else if (claim > 0) {
            EXPECT_NE(codes(), cycle);
        }
        Claim(claim % 5 + 1);
        // Kept after the claim, so that a roll made by the claim itself is what the next visit is
        // compared with.
        cycle = codes();
    }
}

TEST(DailyRewards, EachCodeReadsAsItsTypeAndQuantityAndASpoiltOneAsTenCoins) {
    // The tens digit is the type and the last digit the quantity, with 0 read as ten: 21 is one of
    // type 2, and 20 is ten of it. From 1 to 10 the code is coins, and the last four are out of
    // range.
    for (const auto [code, type, quantity] : {std::array{10, 0, 10},
                                              {5, 0, 5},
                                              {21, 2, 1},
                                              {31, 3, 1},
                                              {20, 2, 10},
                                              {30, 3, 10},
                                              {0, 0, 10},
                                              {99, 0, 10},
                                              {-5, 0, 10},
                                              {-21, 0, 10}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(DailyReward::FromCode(code).type, type);
        EXPECT_EQ(DailyReward::FromCode(code).quantity, quantity);
    }
}

TEST_F(DailyCalendar, TheDayPaysWhatItShows) {
    // Stored as if the rewards had been set already, so the screen keeps the code in day0 and does
    // not roll over it.
    Prefs::SetString("isFTSetReward", "count");
    Prefs::SetString("setrd", "true");
    Prefs::SetInt("setreward", 1);
    Prefs::SetInt("day0", 20);
    player.OpenMap();
    player.Taps({"Daily"});
    const auto calendar = FindFirst<DailyRewardedController>();
    EXPECT_EQ(calendar->Itype[0], kColumnBreaker);
    EXPECT_EQ(calendar->IQuantity[0], 10);
    EXPECT_FALSE(calendar->rewardNumber[0]->object->IsActive());
    // Called directly, past the locked button. Days count from 0 here, so 1 is tomorrow's and must
    // pay nothing.
    calendar->GetReward(1);
    EXPECT_EQ(Boosters(kColumnBreaker), 0) << "only today's day pays";
    // The gain is given because code 20 pays ten, where the rule in Claim would expect a single
    // booster.
    Claim(1, std::array{0, 0, 10, 0});
}

}  // namespace
}  // namespace tolvo::frontend
