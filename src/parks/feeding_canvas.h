// The head-up display of the bowl game. It stands in for the campaign's level canvas there, with a wallet, a
// checklist, the two end panels and the counting up of a reward.
#pragma once

#include "platform/ui/graphics.h"
#include "shell/task_canvas.h"

namespace tolvo::parks {

class FeedingCanvas : public shell::TaskCanvas {
public:
    static inline Ref<FeedingCanvas> instance;
    static constexpr int kReward = 100;

    void LevelComplete();
    void LevelFailed();
    void DisableLC() { panel_LC->Hide(); }
    void AddCoinsAnimation(int noOfCoinsToAdd, float duration);
    void Restart() {}
    void LoadSceneAfterWait() {}

private:
    void OnCreate() override { instance = this; }
    void Start() override;
};

}  // namespace tolvo::parks
