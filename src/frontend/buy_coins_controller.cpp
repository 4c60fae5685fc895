/*
 * Slides the coin-pack panel in and out around a remembered resting place, and on the board hands
 * back to the offer of more moves if that was open beneath.
 */
#include "frontend/buy_coins_controller.h"

#include "frontend/all_panel.h"
#include "frontend/coin_controller.h"
#include "frontend/panels.h"
#include "frontend/purse.h"
#include "levels/popup_game.h"

namespace tolvo::frontend {

void BuyCoinsController::OnCreate() {
    ShowCoins(CoinNumbers);
    ShowCoins(otherCoinNumbers);
}

void BuyCoinsController::Show_BuyCoinsPanel() {
    ShowCoins(otherCoinNumbers);
    PlayClick();
    // A call while the panel is already showing keeps the old place; a position read in mid-slide
    // would later be restored as the resting one.
    if (!IsShown(BuyCoinsPanel)) firstPos = BuyCoinsPanel->Position();
    // The offer of more moves has dimmed the board already.
    if (!popupGame || !IsShown(popupGame->dialogBuyMove)) SetDim(Panel, true);
    DropIn(BuyCoinsPanel);
}

void BuyCoinsController::Hide_BuyCoinsPanel() {
    PlayClick();
    SetDim(Panel, false);
    Vec3 exit = popupGame ? Vec3(firstPos.x, -firstPos.y, 0) : kBelow;
    if (ReturnToOffer(popupGame)) exit = kAbove;
    Slide(BuyCoinsPanel, exit).OnComplete(this, &BuyCoinsController::MoveFirstPost);
    if (allPanel && allPanel->popupStart) allPanel->popupStart->Hide();
}

// Runs once the slide has ended, so the next opening reads the resting place again.
void BuyCoinsController::MoveFirstPost() {
    BuyCoinsPanel->SetPosition(firstPos);
    BuyCoinsPanel->Hide();
}

}  // namespace tolvo::frontend
