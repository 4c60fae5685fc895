// The five cards of the daily reward, three above and two below.
#include "frontend/daily_rewarded_controller.h"
#include "frontend/purse.h"
#include "scenes/frontend/kit.h"

namespace tolvo::scenes::front {
namespace {

using namespace art::puzzle;
using namespace frontend;

constexpr Vec2 kCardSize{120, 160};
// Cards of 120 x 160 at these centres leave 7 units between neighbours above, and 8 below and
// between the rows.
constexpr std::array<Vec2, DailyRewardedController::kDays> kCardPlaces{
    {{-127, 84}, {0, 84}, {127, 84}, {-64, -84}, {64, -84}}};

// The border keeps 28 units at each edge from being stretched, so the corners hold their shape
// when the card takes another size.
Sprite Card(Palette palette) {
    return Drawing("map/card", palette).WithBorder(Vec4(28));
}

// Fills place `day` in each of the controller's arrays. The card, the reward's picture and the
// texts start empty, for the controller to fill.
void AddDay(Node page, Ref<DailyRewardedController> calendar, int day) {
    const auto card = art::PictureButton(page, {}, kCardSize).At(kCardPlaces.at(day));
    // Days count from 0 in the code and from 1 in the name: the button "Day1" asks for reward 0.
    calendar->allBT[day] =
        card.Named("Day" + std::to_string(day + 1)).OnClick(calendar, &DailyRewardedController::GetReward, day);
    calendar->textReward[day] = art::Label(card, "", 19).At({0, 55}).Sized({108, 42});
    calendar->textReward[day]->style.lineSpacing = 0.95f;
    calendar->bg[day] = art::Plate(card, {102, 96}, kWhite, 16).At({0, -16});
    calendar->starsEffect[day] = art::Sunburst(card, 150).At({0, -16});
    calendar->smallIreward[day] = art::Picture(card, {}, {74, 74}).At({0, -14});
    calendar->rewardNumber[day] = art::Label(card, "", 28).At({28, -44}).Sized({46, 38});
    calendar->lockImage[day] = art::Icon(card, "lock", 34).At({-36, -48});
    calendar->rewarded[day] = art::Icon(card, "tick", 76).At({0, -14});
}

}  // namespace

Ref<DailyRewardedController> DailyCalendar(Node page) {
    const auto calendar = page.Add<DailyRewardedController>();
    // kCardPlaces has kDays entries, so a change in the number of days needs new places too.
    for (int day = 0; day < DailyRewardedController::kDays; ++day) AddDay(page, calendar, day);
    calendar->iReward = {art::IconSprite("coins"), BoosterIcon(kRowBreaker), BoosterIcon(kColumnBreaker),
                         BoosterIcon(kBreaker)};
    // These are the three faces that a card can wear; AddDay gives it none.
    calendar->cReward = Card(kGreen);
    calendar->disableImage = Card(kBlue);
    calendar->normalImage = Card(kBiscuit);
    calendar->_coins = Wallet(page).At({0, 204});
    art::Icon(page, "clock", 40).At({-140, -202});
    calendar->timeText = art::Writing(page, "", 26).At({30, -202}).Sized({280, 40}).Aligned(Align::Start);
    return calendar;
}

}  // namespace tolvo::scenes::front
