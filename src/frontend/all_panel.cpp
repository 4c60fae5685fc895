/*
 * Slides the side menu in and out, switches its tabs and manages the invite list. OnClickButton
 * turns a button's name into a Tab, swaps the visible panel and slides the menu in unless isShow
 * says it is there already; CloseButton sends it back to the place recorded in Start. The invite
 * rows are tracked in two parallel lists, friendList and friendToggle, which LoadFriendImgFromID
 * fills and HideObjectTarget empties together.
 */
#include "frontend/all_panel.h"

#include "frontend/panels.h"
#include "frontend/purse.h"
#include "frontend/size_scroll.h"
#include "platform/render/camera.h"
#include "turns/game_play_controller.h"

namespace tolvo::frontend {
namespace {

constexpr float kMapLiftPerShrink = 450;
constexpr Vec2 kComboSize{0, 140};
// Children of a friend's row.
constexpr int kPicture = 2, kName = 3, kToggle = 4;

struct Tab {
    // A pointer to member, so TabNamed needs no AllPanel object; OnClickButton applies it to
    // `this`.
    Ref<Object> AllPanel::*panel;
    const char* title;
    AllPanel::Highlight highlight;
};

Tab TabNamed(std::string_view name) {
    if (name == "getcoin") return {&AllPanel::getCoinFree, "Free Coins", AllPanel::kFreeCoins};
    if (name == "shop") return {&AllPanel::shop, "Shop", AllPanel::kShop};
    if (name == "reward") return {&AllPanel::dailyReward, "Daily Reward", AllPanel::kDailyReward};
    return {&AllPanel::Setting, "Setting", AllPanel::kSettings};
}

}  // namespace

void AllPanel::Start() {
    // Runs before the positions are recorded because it moves the menu: posSidePanel must hold the
    // scaled place for CloseButton to return to.
    FitToScreen();
    posSidePanel = object->Position();
    posBG = bg2->LocalPosition();
    for (const Ref<Object>& tab : {getCoinFree, shop, dailyReward, Setting}) tab->Hide();
    // OnClickButton hides CurrentObjActive without a null check, so it needs a panel from the
    // start.
    CurrentObjActive = getCoinFree;
}

void AllPanel::FitToScreen() {
    const float scale = match3::GamePlayController::LayoutScale(Camera::Main()->Aspect());
    for (const Ref<Object>& scaled : {getCoin, bg, _start, object}) scaled->SetLocalScale(Vec3(scale));
    // Positions are multiplied in place, so a second run would scale them twice.
    for (const Ref<ui::Element>& moved : {object->Get<ui::Element>(), sidePPos}) {
        moved->SetAnchoredPosition(moved->AnchoredPosition() * scale);
    }
    const Ref<ui::Element> map = sizeScroll->object->Parent()->Get<ui::Element>();
    // At a scale of 0.8 the map's offset grows by 90 units (0.2 times 450); at 1 it stays put.
    map->SetAnchoredPosition(map->AnchoredPosition() + Vec2(0, (1 - scale) * kMapLiftPerShrink));
}

void AllPanel::OnClickButton(std::string name) {
    combo->SetSize(kComboSize);
    savedName = name;
    PlayClick();
    CurrentObjActive->Hide();

    const Tab tab = TabNamed(name);
    CurrentObjActive = this->*tab.panel;
    title->text = tab.title;
    SButtonBG(tab.highlight);
    CurrentObjActive->Show();
    if (tab.highlight == kSettings) ShowSocialButtons(name == "invite");

    if (isShow) return;
    SetDim(firstPanel, true);
    Slide(object, sidePPos->object->Position(), kSlideSeconds, Ease::InBack);
    isShow = true;
}

// One of the three buttons shows in each case: loginfb when logged out, otherwise hideInvitefb
// while inviting and invitefb when not.
void AllPanel::ShowSocialButtons(bool inviting) {
    loginfb->SetActive(!IsLoggedIn());
    invitefb->SetActive(IsLoggedIn() && !inviting);
    hideInvitefb->SetActive(IsLoggedIn() && inviting);
    if (IsLoggedIn() && inviting) InviteFriends(true);
}

void AllPanel::SButtonBG(int i) {
    PlayClick();
    if (switchButtonBg) switchButtonBg->Hide();
    switchButtonBg = allButtongBg.at(i);
    switchButtonBg->Show();
}

void AllPanel::CloseButton(bool panel) {
    PlayClick();
    SetDim(firstPanel, panel);
    Slide(object, posSidePanel);
    for (const Ref<Object>& open : {switchButtonBg, CurrentObjActive, popupStart, invitePanel}) {
        if (open) open->Hide();
    }
    isShow = false;
}

void AllPanel::CloseButtonbg2() {
    Slide(object, posBG);
    isShow = false;
}

void AllPanel::CloseButtonOther(Ref<Object> obj) {
    Slide(obj, kAbove).OnComplete(this, &AllPanel::HideObjectTarget);
}

void AllPanel::HideObjectTarget() {
    invitePanel->SetPosition(kAbove);
    // The exchange empties friendList before the rows are destroyed, so the field never holds a
    // dead row. The toggles belong to those rows and have to go too.
    for (const Ref<Object>& row : std::exchange(friendList, {})) row->Destroy();
    friendToggle.clear();
    SetupInvite();
    ShowSocialButtons(false);
}

void AllPanel::InviteFriends(bool value) {
    PlayClick();
    value ? DropIn(invitePanel) : invitePanel->Hide();
}

void AllPanel::SellectAll() {
    PlayClick();
    for (const Ref<ui::Toggle>& toggle : friendToggle) toggle->SetOn(selectAll->IsOn());
}

void AllPanel::SendButton() {
    PlayClick();
    listToSend.clear();
    // Row numbers pair the toggles with friendIDsFromFB, so rows must be loaded in friend order,
    // starting at 0. With rows 0 and 2 ticked, listToSend gets the IDs at 0 and 2.
    for (std::size_t row = 0; row < friendToggle.size(); ++row) {
        if (friendToggle[row]->IsOn()) listToSend.push_back(friendIDsFromFB.at(row));
    }
}

void AllPanel::LoadFriendImgFromID(Sprite texture, int i) {
    const Node row = Instantiate(friendItem, friendListBoard).At(kZero).Scaled(1);
    row->Child(kPicture)->Get<ui::Image>()->sprite = std::move(texture);
    row->Child(kName)->Get<ui::Text>()->text = friendName.at(i);
    friendToggle.push_back(row->Child(kToggle)->Get<ui::Toggle>());
    friendList.push_back(row);
    ++count;
}

std::string AllPanel::getDataValueForKey(const std::map<std::string, std::string>& dictionary, const std::string& key) {
    // The contains test keeps at() from throwing on a missing key.
    return dictionary.contains(key) ? dictionary.at(key) : "";
}

}  // namespace tolvo::frontend
