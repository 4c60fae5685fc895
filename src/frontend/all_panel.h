// The level map's side menu, on the object that slides in. It has four tabs, which the buttons name "getcoin", "shop",
// "reward" and anything else for the settings. Its invite list waits for a social login that the game does not have.
#pragma once

#include <array>
#include <map>

#include "platform/ui/controls.h"

namespace tolvo::frontend {

class AllButton;
class BuyCoinsController;
class SizeScroll;
class Spins;
class SpinsBT;

class AllPanel : public Component {
public:
    enum Highlight { kDailyReward, kFreeCoins, kShop, kSettings };
    static constexpr int kMostFriends = 26;

    void OnClickButton(std::string name);
    void SButtonBG(int i);
    // `panel` says whether the dim layer stays.
    void CloseButton(bool panel);
    void CloseButtonbg2();
    void CloseButtonOther(Ref<Object> obj);

    void InviteFriends(bool value);
    void SetupInvite() { count = 0; }
    void SellectAll();
    void SendButton();
    void LoadFriendImgFromID(Sprite texture, int i);
    static std::string getDataValueForKey(const std::map<std::string, std::string>& dictionary, const std::string& key);

    Ref<Object> getCoinFree, shop, dailyReward, Setting;
    Ref<ui::Text> title;
    std::array<Ref<Object>, 4> allButtongBg;  // By `Highlight`.
    Ref<Object> firstPanel;                   // The dim layer.
    Ref<ui::Element> sidePPos;                // Where the menu stands when it is in.
    Ref<Object> getCoin, bg, _start;          // Scaled along with the menu.
    Ref<Object> bg2, popupStart;
    Ref<ui::Element> combo;
    Ref<Object> loginfb, invitefb, hideInvitefb;

    Ref<SizeScroll> sizeScroll;
    Ref<SpinsBT> spinsbt;
    Ref<Spins> spins;
    Ref<BuyCoinsController> buyCoinsController;
    Ref<AllButton> allButton;

    Ref<Object> invitePanel, friendListBoard;
    Template friendItem;  // Its children 2 to 4 carry a picture, a name and a toggle.
    Ref<ui::Toggle> selectAll;
    std::array<std::string, kMostFriends> friendName, friendIDsFromFB;
    std::vector<std::string> listToSend;
    int count = 0;

    bool isShow = false;
    std::string savedName;  // The tab opened last.

private:
    void Start() override;
    void FitToScreen();
    void ShowSocialButtons(bool inviting);
    void HideObjectTarget();

    Ref<Object> CurrentObjActive, switchButtonBg;
    Vec3 posSidePanel, posBG;
    std::vector<Ref<Object>> friendList;
    std::vector<Ref<ui::Toggle>> friendToggle;
};

// Places kept for the social features, which do nothing.
class FBInvitePanel : public Component {};
class PrePlayBg : public Component {};
struct FBRequest {
    static void RequestChallenge() {}
};

}  // namespace tolvo::frontend
