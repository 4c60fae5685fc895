// The score bar. Every award of points passes through it: it adds them to the level's score, fills the bar towards the
// three star thresholds and lights their markers. The stars that are saved are the win dialog's business.
#pragma once

#include "platform/ui/graphics.h"

namespace tolvo::match3 {

class CountStarLevel : public Component {
public:
    // The shares of the bar below the first threshold, and between the first and the second.
    static constexpr float kFirstBand = 0.35f;
    static constexpr float kSecondBand = 0.35f;

    void CountStar(int score);
    void callScore() {}
    // Counts the ribbon's text up to the score.
    Routine ScoreIncrease();

    Ref<Object> star1, star2, star3;
    Ref<ui::Image> ProgressStar;
    int countScore = 0;
    bool s1 = false, s2 = false, s3 = false;  // Whether each marker has sounded.

private:
    void ShowRibbon();
    void AdvanceBar(int points);
};

}  // namespace tolvo::match3
