// The head-up display of the bowl game. It stands in for the campaign's level canvas there, with a wallet, a
// checklist, the two end panels and the counting up of a reward.
#pragma once

#include <vector>

#include "platform/ui/graphics.h"
#include "shell/tasks.h"

namespace tolvo::parks {

class FeedingCanvas : public Component {
public:
    static inline Ref<FeedingCanvas> instance;
    static constexpr int kReward = 100;

    // The first call, which is its own, only primes the checklist.
    void OnTaskComplete();
    void LevelComplete();
    void LevelFailed();
    void DisableLC() { panel_LC->Hide(); }
    void AddCoinsAnimation(int noOfCoinsToAdd, float duration);
    void Restart() {}
    void LoadSceneAfterWait() {}

    Ref<Object> panel_LC, panel_LF, loading, tickTrans, TaskUI;
    Ref<ui::Text> coinText, levelText, levelBonusTxt;
    std::vector<Ref<ui::Image>> taskImg;  // The checklist's slots; each one's parent is its frame.
    std::vector<shell::Tasks> tasks;      // Only the first is shown.

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    Routine Tick();
    Routine CountCoins(int amount, float duration);

    int tickIndex = 0;
    int taskCount = 0;
};

}  // namespace tolvo::parks
