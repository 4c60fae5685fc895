/*
 * A spin is charged first, its prize is drawn next, and only then does the wheel turn, so the ten
 * seconds of motion show a result already fixed. CheckStars picks the currency and keeps it in the
 * static stateSpins, SpinsBT::SetStarsCount charges in that currency, and FinishSpin pays the
 * prize and picks again. The wheel's angle is tracked through numberItem and isfirst, which must
 * agree with its real rotation.
 */
#include "frontend/spins.h"

#include "frontend/all_panel.h"
#include "frontend/buy_coins_controller.h"
#include "frontend/panels.h"
#include "platform/base/random.h"
#include "platform/render/particle_system.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

constexpr std::string_view kStarsKey = "totalStars";
// A player with exactly 15 coins is refused; the coin price is taken from 16 up.
constexpr int kCoinsNeeded = Spins::kPrice + 1;
constexpr int kRolls = 100;
constexpr float kSpinSeconds = 10;
constexpr float kWholeTurns = 11;
// The sparks die down with the wheel: from each moment of the spin they live so many seconds.
constexpr float kFullSparkLife = 2;
constexpr std::array<std::pair<float, float>, 3> kSparkLives{{{5, 1.5f}, {6, 1}, {7, 0.5f}}};

constexpr float kBeckonEvery = 7;
constexpr float kBeckonSeconds = 3;
constexpr Vec3 kBeckonTurn{0, 0, -1080};

int Stars() {
    return Prefs::GetInt(kStarsKey);
}

}  // namespace

// Takes each segment's chance off the roll until the rest fits: 34 loses 20, then 10, and the 4
// left is under 5, which gives segment 2. The chances add up to 100, so a roll of 100 would run
// past the table and make at() throw.
int Spins::SegmentOf(int roll) {
    int segment = 0;
    while (roll >= kPrizes.at(segment).chance) roll -= kPrizes[segment++].chance;
    return segment;
}

void Spins::ShowSpins() {
    SetDim(panel, true);
    spinsobj->Show();
    Slide(spinsobj, kZero);
    ResetSpins();
    CheckStars();
}

// The rotation and both fields go back together, because the next spin works out its turn from
// them.
void Spins::ResetSpins() {
    numberItem = 0;
    isfirst = false;
    obj->SetLocalRotation(kNoRotation);
}

void Spins::CheckStars() {
    stateSpins = Stars() >= kPrice ? Cost::Stars : Cost::Coins;
    spinsText->sprite = texts[stateSpins == Cost::Stars ? 0 : 1];
    SetTexts();
}

void Spins::SetTexts() {
    starsText->text = std::to_string(Stars());
    ShowCoins(CoinsText);
}

void Spins::spin() {
    if (!allpanel->spinsbt->SetStarsCount()) {
        HideSpins();
        allpanel->buyCoinsController->Show_BuyCoinsPanel();
        return;
    }
    const int oldnumberitem = std::exchange(numberItem, SegmentOf(Random().Range(0, kRolls)));
    const float lead = std::exchange(isfirst, true) ? 0 : kFirstSegmentAngle;
    // The turn is relative to where the wheel stands. A first spin to segment 2 takes 23 + 3960 +
    // 90 = 4073 degrees, 113 past whole turns; going on to segment 0 takes 3960 - 90 = 3870 and
    // ends at 23 again.
    const float degrees = lead + 360 * kWholeTurns + kSegmentAngle * (numberItem - oldnumberitem);
    tween::Spin(obj, {0, 0, -degrees}, kSpinSeconds).Eased(Ease::OutCubic).OnComplete(this, &Spins::FinishSpin);

    SetSparkLife(kFullSparkLife);
    for (const auto& [moment, life] : kSparkLives) After(moment, [this, seconds = life] { SetSparkLife(seconds); });
    btn_control_spn->SetEnabled(true);
    // Both buttons stay off until FinishSpin, so numberItem still names this spin's prize when it
    // is paid.
    SetSpinning(true);
}

void Spins::SetSpinning(bool spinning) {
    for (const Ref<ParticleSystem>& sparks : spins_effect) sparks->object->SetActive(spinning);
    spinsbtn->interactable = closebtn->interactable = !spinning;
}

void Spins::SetSparkLife(float seconds) {
    for (const Ref<ParticleSystem>& sparks : spins_effect) sparks->settings.lifetime = Vec2(seconds);
}

void Spins::FinishSpin() {
    SetSpinning(false);
    // Paid before CheckStars, which redraws the balances.
    AddRewards();
    CheckStars();
    const Prize& prize = kPrizes.at(numberItem);
    iconsRewarded->sprite = icons.at(numberItem);
    iconsRewarded->object->Get<ui::Element>()->SetSize(iconsRewarded->sprite.PixelSize());
    quantity->text = fmt::format("Check it out! You've received +{} {} {}", prize.amount, prize.name, prize.unit);
    EffectPanel->Show();
}

// The amount counts for coins only. A booster prize adds one piece, and kEveryBooster adds one of
// each of the three, the 3 in its message.
void Spins::AddRewards() {
    const Prize& prize = kPrizes.at(numberItem);
    if (prize.kind == Prize::kCoins) AddToWallet(prize.amount);
    for (const int booster : {kRowBreaker, kColumnBreaker, kBreaker}) {
        if (prize.kind == booster || prize.kind == Prize::kEveryBooster) AddBoosters(booster, 1);
    }
}

void Spins::HideSpins() {
    tween::Cancel(obj);
    SlideAway(spinsobj, kAbove);
    panel->Hide();
}

void SpinsBT::Start() {
    starsCount->text = std::to_string(Stars());
    StartRoutine(Beckon());
}

Routine SpinsBT::Beckon() {
    for (;;) {
        co_await Seconds(kBeckonEvery);
        tween::Spin(spins, kBeckonTurn, kBeckonSeconds).Eased(Ease::OutCubic);
    }
}

void SpinsBT::ShowSpins() {
    allpanel->spins->ShowSpins();
}

// The stars branch does not look at the balance again and relies on CheckStars having run since it
// last changed. Before the first CheckStars the state is None and the charge is refused.
bool SpinsBT::SetStarsCount() {
    if (Spins::stateSpins == Spins::Cost::Stars) {
        starsCount->text = std::to_string(Prefs::AddInt(kStarsKey, -Spins::kPrice));
    } else if (Spins::stateSpins == Spins::Cost::Coins && Coins() >= kCoinsNeeded) {
        Pay(Spins::kPrice);
        ShowCoins(allpanel->buyCoinsController->CoinNumbers);
    } else {
        return false;
    }
    allpanel->spins->SetTexts();
    return true;
}

}  // namespace tolvo::frontend
