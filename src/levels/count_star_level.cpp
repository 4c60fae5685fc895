/*
 * Adds each award to the running score and moves the bar by the award's share of the band that the
 * new total falls in. CountStar updates `Contance::SCORE` first, as AdvanceBar chooses the band
 * from it. Once the game is won, an award also brings in the ribbon and raises the stored highest
 * level if this one is higher. ScoreIncrease is a separate routine that counts the ribbon's text
 * up frame by frame.
 */
#include "levels/count_star_level.h"

#include "board/contance.h"
#include "board/sound_controller.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tween.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kThirdBand = 0.3f;
constexpr float kRibbonSlideTime = 1;
constexpr int kFastCount = 99;
constexpr int kSlowCount = 9;
constexpr int kSlowStretch = 500;

void Light(Ref<Object> marker, bool& sounded) {
    marker->Show();
    // The marker is shown on every call, but the exchange lets the sound play only on the first.
    if (!std::exchange(sounded, true)) SoundController::sound->effStarPlay();
}

// A band of no width fills the bar.
float Share(int points, int from, int to, float band) {
    // Between 0 and 1000 with a band of 0.35, 100 points add 0.035.
    return from == to ? 1 : points / (static_cast<float>(to) - from) * band;
}

}  // namespace

void CountStarLevel::CountStar(int score) {
    Contance::SCORE += score;
    if (Contance::GAME_WIN) {
        if (Contance::NUMBER_LEVEL > Prefs::GetInt("hlevel")) Prefs::SetInt("hlevel", Contance::NUMBER_LEVEL);
        ShowRibbon();
    }
    AdvanceBar(score);
}

void CountStarLevel::ShowRibbon() {
    const Ref<Object> ribbon = Driver().scoreRibbon;
    // Starting over at every award would keep it from ever arriving.
    if (tween::IsTweening(ribbon)) return;
    ribbon->Show();
    tween::MoveTo(ribbon, kZero, kRibbonSlideTime, tween::Axes::X)
        .Eased(Ease::InBack)
        .OnComplete(this, &CountStarLevel::callScore);
}

void CountStarLevel::AdvanceBar(int points) {
    const int score = Contance::SCORE;
    const auto [first, second, third] = Contance::SCORES;
    float gain = 1;
    if (score < first) {
        gain = Share(points, 0, first, kFirstBand);
    } else if (score <= second) {
        gain = Share(points, first, second, kSecondBand);
        Light(star1, s1);
    } else if (score <= third) {
        gain = Share(points, second, third, kThirdBand);
        Light(star2, s2);
    } else {
        Light(star3, s3);
    }
    ProgressStar->fillAmount = Clamp01(ProgressStar->fillAmount + gain);
}

Routine CountStarLevel::ScoreIncrease() {
    const auto text = Driver().scoreRibbon->GetInChildren<ui::Text>(Include::Hidden);
    while (countScore < Contance::SCORE) {
        // From 0 to 700 the count takes three steps of 99 to 297, then steps of 9, the last one
        // cut from 702 to 700.
        const int step = countScore < Contance::SCORE - kSlowStretch ? kFastCount : kSlowCount;
        countScore = std::min(countScore + step, Contance::SCORE);
        text->text = std::to_string(countScore);
        co_await NextFrame();
    }
}

}  // namespace tolvo::match3
