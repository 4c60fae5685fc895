/*
 * Shows whether the current balance covers one item's price, swapping the buy button for the two
 * ways to get coins, and on closing gives the view back to what lay beneath.
 */
#include "frontend/bg2_controller.h"

#include "frontend/all_panel.h"
#include "frontend/panels.h"
#include "frontend/purse.h"
#include "platform/scene/scene.h"

namespace tolvo::frontend {
namespace {

constexpr int kGamePlayBuildIndex = 3;  // "GamePlay".

}  // namespace

void Bg2Controller::SetPriceItem(int price) {
    priceItem = price;
    checkPriceItem();
}

void Bg2Controller::checkPriceItem() {
    // A balance equal to the price is enough: 30 coins buy an item for 30.
    const bool affordable = Coins() >= priceItem;
    ShowCoins(ownCoins);
    testtt->text = affordable ? "Are you sure to buy a item?" : "You don't have enough coins!";
    buyButton->SetActive(affordable);
    getFreeCoinsBT->SetActive(!affordable);
    buyCoinsBT->SetActive(!affordable);
}

void Bg2Controller::CloseButton(bool isOtherBT) {
    PlayClick();
    if (!isOtherBT && IsShown(StartPopup)) {
        Slide(StartPopup, kZero);
    } else if (!isOtherBT && allPanel) {
        // The map has no StartPopup to slide back, so the menu is opened again under its saved
        // name.
        allPanel->OnClickButton(allPanel->savedName);
    } else {
        SetDim(panel, false);
    }
    // On the puzzle's own board the shop stays without its dim layer once the confirmation has gone.
    if (!isOtherBT && Scenes::CurrentBuildIndex() == kGamePlayBuildIndex) panel->Hide();
    SlideAway(object, kAbove);
}

}  // namespace tolvo::frontend
