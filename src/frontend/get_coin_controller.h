// The Free Coins panel, and the video adapter meant to serve it. Its rate and video buttons show amounts that nothing
// grants, as the game has neither a store page nor these advertisers.
#pragma once

#include <vector>

#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class GetCoinController : public Component {
public:
    void RateButton();
    void ShowVungle();
    void ShowAdcolony() { ShowVungle(); }
    void ShowAdMerrow() { ShowVungle(); }
    void LoginFacebook() {}

    Ref<Object> rate, loginfbbt, inviteButton;
    Ref<ui::Text> textCoins, rate_Coins;
    std::vector<Ref<ui::Text>> watchVideo_Coins;

private:
    void OnCreate() override { rate->Show(); }
    void OnEnable() override;
};

class GetCoinSidePanel : public GetCoinController {
    void Start() override;
};

class AdconlonyController : public Component {
public:
    void SetDelegate() {}
    void Initialize() {}
    void PlayV4VCAd(const std::string& /*zone*/, bool /*prePopup*/, bool /*postPopup*/) {}
    void OnVideoFinished(bool /*ad_was_shown*/) {}
    void OnV4VCResult(bool /*success*/, const std::string& /*name*/, int /*amount*/) {}
    void OnAdAvailabilityChange(bool available, const std::string& zone_id);

    std::string appID_Android, zoneID_Android, appID_IOS, zoneID_IOS;
    std::string appID, zoneID, versionGame;

private:
    void OnCreate() override;

    Ref<Object> videoButton;  // Remembered, because a search by tag does not find it while it is hidden.
};

}  // namespace tolvo::frontend
