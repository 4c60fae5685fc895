// The game's one way to the advertiser, and to the publisher's cross-promotion and privacy page. Asking for a video
// returns at once and the caller grants the reward itself; while the video plays, time and sound stand still.
#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

namespace tolvo::shell {

class AddsManager : public Component {
public:
    static inline Ref<AddsManager> instance;

    // The care centre's place in its cycle of three hearts.
    static int HeartLevel() { return Prefs::GetInt("HeartLevel", 1); }
    static void SetHeartLevel(int value) { Prefs::SetInt("HeartLevel", value); }

    void ShowRewardedAdd(const std::string& addName);
    bool IsRewardedAddAvalible() const { return rewardedVideoAvailability; }
    void ShowInterstitialAdd();
    void LoadInterstitialAdd();
    void LoadBannerAdd();
    void ShowBannerAdd();
    void HideBannerAdd();
    void LoadWithDelay();
    void PrivacyPolicy();
    void PruvCrossPromoState(bool state);

    bool rewardedVideoAvailability = false;
    Ref<Object> crossPromo;  // May be empty.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RewardedVideoAdOpenedEvent() { HoldGame(true); }
    void RewardedVideoAdClosedEvent() { HoldGame(false); }
    void RewardedVideoAdRewardedEvent(std::string /*placement*/) { HoldGame(false); }
    void RewardedVideoAdShowFailedEvent(std::string /*error*/) { HoldGame(false); }
    void RewardedVideoAdEndedEvent() { HoldGame(false); }
    void RewardedVideoAvailabilityChangedEvent(bool available) { rewardedVideoAvailability = available; }
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAdClickedEvent(std::string /*placement*/) {}
    static void HoldGame(bool held);
};

// Has the publisher's cross-promotion on screen for as long as its object is shown.
class CrossPromoWidget : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo::shell
