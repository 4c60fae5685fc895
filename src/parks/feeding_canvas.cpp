/*
 * Fills in the labels of the bowl game's display when it starts, and swaps the checklist for an
 * end panel when the round is over.
 */
#include "parks/feeding_canvas.h"

#include "platform/services/format.h"
#include "shell/wallet.h"

namespace tolvo::parks {
namespace {

constexpr float kPanelDelay = 1.5f;
constexpr float kBonusCountedFrom = 50;

// Half the share left reads 25, and the full share 50.
std::string BonusLabel(float shareLeft) {
    return TwoDigits(RoundToInt(kBonusCountedFrom * shareLeft));
}

}  // namespace

void FeedingCanvas::Start() {
    levelText->text = "Level 1";
    coinText->text = WithThousands(shell::Coins());
    levelBonusTxt->text = "+" + std::to_string(kReward);
    loading->Hide();
    OnTaskComplete();
}

void FeedingCanvas::LevelComplete() {
    TaskUI->Hide();
    taskCount = 0;
    // `FeedAnimalControl` starts its confetti right after this call, so the delay lets it show
    // before the panel.
    After(kPanelDelay, [this] { panel_LC->Show(); });
}

void FeedingCanvas::LevelFailed() {
    panel_LC->Hide();
    panel_LF->Show();
}

void FeedingCanvas::AddCoinsAnimation(int noOfCoinsToAdd, float duration) {
    StartRoutine(CountReward(noOfCoinsToAdd, duration, BonusLabel));
}

}  // namespace tolvo::parks
