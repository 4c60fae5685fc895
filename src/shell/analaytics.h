// Tells the publisher when a level starts, is won or is lost. The number sent is the count of wins plus one, so it
// never wraps with the campaign. The other hooks mark moments that are not reported at present.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::shell {

class Analaytics : public Component {
public:
    static inline Ref<Analaytics> instance;

    void OnPlayAnalytics();
    void LevelCompleteAnalytics();
    void LevelFailAnalytics();

    void Match3AnimalUnlocked() {}
    void Match3GameStarted() {}
    void Match3Back() {}
    void Match3Completed() {}
    void BackToJungle() {}
    void LevelSafariButton() {}
    void LevelSafariUpgradeButton() {}
    void OnUpgradeEnv() {}
    void HealingAnalytics() {}
    void OnPlayFeedingLevel(int /*levelIndex*/) {}
    void OnPlayFeedingLevelGamePlay(int /*levelIndex*/) {}
    void Review() {}

private:
    void OnCreate() override;
};

}  // namespace tolvo::shell
