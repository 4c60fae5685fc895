/*
 * Opens a panel and remembers it in objectTarget, which both closing methods then slide away, so
 * one must have been opened first.
 */
#include "frontend/coin_controller.h"

#include "frontend/all_panel.h"
#include "frontend/panels.h"
#include "frontend/purse.h"
#include "levels/popup_game.h"

namespace tolvo::frontend {
namespace {

constexpr float kShopCloseSeconds = 0.35f;

}  // namespace

void CoinController::MoveDown(int chooseObject) {
    PlayClick();
    // Any argument other than kShopPanel opens the coins panel.
    objectTarget = chooseObject == kShopPanel ? Shopsss : Coinsss;
    if (CoinBg && objectTarget == Coinsss) SetDim(CoinBg, true);
    DropIn(objectTarget);
}

void CoinController::MoveUp() {
    PlayClick();
    Slide(Bg2, kZero);
    SlideAway(objectTarget, kAbove);
}

void CoinController::MoveDown() {
    PlayClick();
    if (CoinBg) CoinBg->Hide();
    SlideAway(objectTarget, ReturnToOffer(popupGame) ? kAbove : kBelow);
    // On the board Bg2 stays where it is; the rest belongs to the map, where allPanel is set.
    if (popupGame) return;
    Slide(Bg2, kZero);
    if (allPanel->popupStart) allPanel->popupStart->Hide();
}

void ShopController::OnEnable() {
    ShowCoins(ownCoins);
}

void ShopController::Close() {
    Slide(object, kAbove, kShopCloseSeconds).OnComplete(this, &ShopController::SetActive);
}

// Acts as well as answers: a true result means the offer is already sliding back, and the caller
// only picks its own exit.
bool ReturnToOffer(Ref<match3::PopupGame> popupGame) {
    if (!popupGame || !IsShown(popupGame->dialogBuyMove)) return false;
    popupGame->_Coins();
    Slide(popupGame->dialogBuyMove, kZero);
    return true;
}

}  // namespace tolvo::frontend
