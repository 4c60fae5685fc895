/*
 * Sells boosters in two steps: ShowBg2 records the offer in `chosen` and opens the confirmation,
 * and BuyButtonClick then charges for whatever `chosen` holds. The holdings are redrawn on
 * enabling and after each purchase.
 */
#include "frontend/popup_start_controller.h"

#include "frontend/all_panel.h"
#include "frontend/bg2_controller.h"
#include "frontend/panels.h"
#include "platform/services/log.h"

namespace tolvo::frontend {

void PopupStartController::OnEnable() {
    // The labels must stand in the order of kOffers, because the two are matched by index.
    const std::array labels{row1Price, column1Price, breaker1Price, row5Price, column5Price, breaker5Price};
    for (std::size_t offer = 0; offer < kOffers.size(); ++offer) {
        if (labels[offer]) labels[offer]->text = std::to_string(kOffers[offer].price);
    }
    ShowHoldings();
    if (inviteButton) inviteButton->SetActive(IsLoggedIn());
    // The back key may have closed the shop while this was aside.
    if (PopupStart) PopupStart->SetLocalPosition(kZero);
}

void PopupStartController::ShowHoldings() const {
    numberItem1->text = std::to_string(Boosters(kRowBreaker));
    numberItem2->text = std::to_string(Boosters(kColumnBreaker));
    numberItem3->text = std::to_string(Boosters(kBreaker));
    ShowCoins(ownCoins);
    ShowCoins(textCoins);
}

void PopupStartController::ShowBg2(int itemType) {
    PlayClick();
    // Offers count from 1: 4 picks kOffers[3], five row breakers for 90 coins. A number outside 1
    // to 6 throws before anything moves.
    chosen = kOffers.at(itemType - 1);
    if (IsShown(PopupStart)) {
        Log("111");
        Slide(PopupStart, kBelow);
    } else if (allPanel) {
        allPanel->CloseButton(true);
    }
    bg2->Get<Bg2Controller>()->SetPriceItem(chosen.price);
    SetDim(bg2Panel, true);
    DropIn(bg2);
}

void PopupStartController::BuyButtonClick() {
    PlayClick();
    Log("coins: {}     price: {}", Coins(), chosen.price);
    // A purse that holds exactly the price is enough.
    if (Coins() >= chosen.price) {
        Log("buy");
        Pay(chosen.price);
        AddBoosters(chosen.booster, chosen.count);
        ShowHoldings();
        // Comes after the payment, so that the confirmation checks the price against the coins
        // that are left.
        bg2->Get<Bg2Controller>()->checkPriceItem();
    } else if (allPanel) {
        allPanel->OnClickButton("getcoin");
        Slide(bg2, kBelow);
    }
}

void PopupStartController::ButtonExitBg2() {
    // The panel is hidden only on arrival, so its way out can be seen.
    Slide(bg2, kAbove).OnComplete(this, &PopupStartController::SetActive);
}

}  // namespace tolvo::frontend
