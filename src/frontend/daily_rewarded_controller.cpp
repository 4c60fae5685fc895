/*
 * Rolls five rewards, stores them as codes and pays them out one at a time. Update runs dayCheck
 * every frame to compare the saved claim time with the clock; the panel is flagged for a new
 * layout only when the due state flips or rewards are rolled. SetPanel then dresses each day and
 * records what the unclaimed ones show, and GetReward pays from that record. NotifyRwd judges by
 * the same saved time, on its own timer.
 */
#include "frontend/daily_rewarded_controller.h"

#include "board/sound_controller.h"
#include "frontend/purse.h"
#include "platform/base/random.h"
#include "platform/services/calendar.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tween.h"

namespace tolvo::frontend {
namespace {

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr int kFewestCoins = 5, kMostCoins = 10;
constexpr int kDraws = 4, kCoinDraws = 3;
constexpr Color kSpent{0.5f, 0.5f, 0.5f, 1};

constexpr float kBadgeCheckSeconds = 10;
constexpr float kRingScale = 0.55f;
constexpr float kRingSeconds = 0.25f;

// Nothing if there has been no claim, or its date cannot be read. Negative after the clock was set back.
std::optional<std::int64_t> SinceLastClaim() {
    const std::optional<std::int64_t> claim = Calendar::Parse(Prefs::GetString("PlayDate"));
    return claim ? Calendar::Now() - *claim : claim;
}

// A missing or unreadable claim time counts as due, so a new player can claim at once.
bool IsDue(std::optional<std::int64_t> elapsed) {
    return !elapsed || *elapsed >= kDay;
}

// Counts down to the next full day: 3661 seconds after a claim gives 23 - 1, 59 - 1 and 60 - 1,
// shown as 22h 58m 59s.
std::string Countdown(std::optional<std::int64_t> elapsed) {
    if (!elapsed) return "Time: 00h 00m 00s";
    return fmt::format("Time: {:02}h {:02}m {:02}s", 23 - *elapsed % kDay / kHour, 59 - *elapsed % kHour / kMinute,
                       60 - *elapsed % kMinute);
}

std::string DayKey(int day) {
    return "day" + std::to_string(day);
}

DailyReward RewardOf(int day) {
    return DailyReward::FromCode(Prefs::GetInt(DayKey(day)));
}

// Three draws in four give 5 to 10 coins, the fourth a single booster; Range leaves out its upper
// bound, hence the + 1.
DailyReward RollReward() {
    if (Random().Range(0, kDraws) < kCoinDraws)
        return {DailyReward::kCoins, Random().Range(kFewestCoins, kMostCoins + 1)};
    return {Random().Range(kRowBreaker, kBreaker + 1), 1};
}

}  // namespace

DailyReward DailyReward::FromCode(int code) {
    // Ten coins spill into the type's digit, and a quantity of ten leaves a 0 in its place.
    if (code == kMostCoins) return {kCoins, kMostCoins};
    // Code 7 gives type 0 and quantity 7, code 21 gives type 2 and quantity 1, and code 0 reads as
    // ten coins.
    const int type = code / kBase;
    const int quantity = code % kBase == 0 ? kBase : code % kBase;
    // No reward has another type or takes away: a spoilt code reads as ten coins.
    if (type < kCoins || type > kBreaker || quantity < 0) return {kCoins, kMostCoins};
    return {type, quantity};
}

void DailyRewardedController::OnCreate() {
    isSetReward = Prefs::GetInt("setreward") == 1;
    // dateCount indexes the per-day arrays, so a saved value is forced into 0 to 4.
    dateCount = std::clamp(Prefs::GetInt("datecount"), 0, kDays - 1);
}

void DailyRewardedController::Start() {
    // The very first start only leaves its mark; with no claim on record yet, dayCheck does that
    // roll.
    if (Prefs::GetString("isFTSetReward", "first") == "first") return Prefs::SetString("isFTSetReward", "count");
    const bool rollAgain = dateCount == 0 && Prefs::GetString("setrd", "false") == "false";
    if (rollAgain) SetReward();
    Prefs::SetString("setrd", rollAgain ? "true" : "false");
}

void DailyRewardedController::Update() {
    dayCheck();
    if (!isSetPanel) SetPanel();
}

void DailyRewardedController::SetReward() {
    for (int day = 0; day < kDays; ++day) {
        const int code = RollReward().Code();
        Log("{}", code);
        Prefs::SetInt(DayKey(day), code);
    }
    isSetPanel = false;
}

void DailyRewardedController::dayCheck() {
    const std::optional<std::int64_t> elapsed = SinceLastClaim();
    // The exchange stores the new due state and yields the old one, so the panel is laid out again
    // only when the two differ.
    if (std::exchange(isOverDay, IsDue(elapsed)) != IsDue(elapsed)) isSetPanel = false;
    // isSetReward keeps a waiting first day from being rolled anew every frame.
    if (isOverDay && dateCount == 0 && !isSetReward) {
        Log("setReward");
        SetReward();
        isSetReward = true;
        Prefs::SetInt("setreward", 1);
    }
    timeText->text = Countdown(elapsed);
}

void DailyRewardedController::SetPanel() {
    isSetPanel = true;
    for (int day = 0; day < kDays; ++day) {
        const bool due = day == dateCount && isOverDay;
        Dress(day, day < dateCount ? DayState::Claimed : due ? DayState::Due : DayState::Coming);
    }
}

void DailyRewardedController::Dress(int day, DayState state) {
    const DailyReward reward = RewardOf(day);
    const bool claimed = state == DayState::Claimed;
    const bool due = state == DayState::Due;
    if (!claimed) {
        Log("{}", reward.quantity);
        Itype[day] = reward.type;
        IQuantity[day] = reward.quantity;
    }
    smallIreward[day]->sprite = iReward.at(reward.type);
    smallIreward[day]->color = bg[day]->color = claimed ? kSpent : kWhite;
    rewardNumber[day]->text = std::to_string(reward.quantity);
    rewardNumber[day]->object->SetActive(reward.type == DailyReward::kCoins);
    textReward[day]->text = claimed ? "Received" : due ? "Today's Bonus" : fmt::format("Day {}", day + 1);
    allBT[day]->interactable = due;
    allBT[day]->object->Get<ui::Image>()->sprite = claimed ? normalImage : due ? cReward : disableImage;
    rewarded[day]->SetActive(claimed);
    starsEffect[day]->SetActive(due);
    lockImage[day]->SetActive(state == DayState::Coming);
}

void DailyRewardedController::GetReward(int numberbutton) {
    // A second press pays nothing: the first one clears isOverDay and moves dateCount on.
    if (!isOverDay || numberbutton != dateCount) return;
    match3::SoundController::sound->rewardedPlay();
    Prefs::SetString("PlayDate", Calendar::Format(Calendar::Now()));
    // What the day shows is what it pays.
    if (Itype[dateCount] == DailyReward::kCoins) {
        AddToWallet(IQuantity[dateCount]);
    } else {
        AddBoosters(Itype[dateCount], IQuantity[dateCount]);
    }
    ShowCoins(_coins);
    // This one day is dressed directly, before dateCount moves: with isOverDay cleared below,
    // dayCheck sees no flip and asks for no new layout.
    Dress(dateCount, DayState::Claimed);

    // After the fifth day (4 + 1) % 5 gives 0, which starts the next cycle.
    dateCount = (dateCount + 1) % kDays;
    Log("dateCount{}", dateCount);
    Prefs::SetInt("datecount", dateCount);
    isSetReward = false;
    isOverDay = false;
    notifyRwd->SetShown(false);
}

void NotifyRwd::Start() {
    const auto check = [this] { SetShown(IsDue(SinceLastClaim())); };
    check();
    Every(kBadgeCheckSeconds, kBadgeCheckSeconds, check);
}

void NotifyRwd::SetShown(bool shown) {
    notifyObj->SetActive(shown);
    circle->SetActive(shown);
    // The check repeats, so a ring that is already pulsing is left alone instead of getting a
    // second loop.
    if (shown && !tween::IsTweening(circle)) tween::ScaleTo(circle, Vec3(kRingScale), kRingSeconds).Looped();
}

}  // namespace tolvo::frontend
