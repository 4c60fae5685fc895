// The booster shop: six offers, numbered from 1, each of which is confirmed on a `Bg2Controller`.
// It stands on the board, and as a tab of the map's side menu.
#pragma once

#include <array>

#include "frontend/purse.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class AllPanel;

class PopupStartController : public Component {
public:
    struct Offer {
        int booster;
        int count;
        int price;
    };
    static constexpr std::array<Offer, 6> kOffers{{{kRowBreaker, 1, 20},
                                                   {kColumnBreaker, 1, 20},
                                                   {kBreaker, 1, 10},
                                                   {kRowBreaker, 5, 90},
                                                   {kColumnBreaker, 5, 90},
                                                   {kBreaker, 5, 45}}};

    void ShowBg2(int itemType);
    void BuyButtonClick();
    void ButtonExitBg2();
    void SetActive() { bg2->Hide(); }

    // The offer chosen last, in whichever shop.
    static inline Offer chosen = kOffers[0];

    Ref<Object> bg2, bg2Panel;  // The confirmation and its dim layer.
    Ref<ui::Text> numberItem1, numberItem2, numberItem3;
    Ref<ui::Text> row1Price, column1Price, breaker1Price, row5Price, column5Price, breaker5Price;
    Ref<ui::Text> ownCoins, textCoins;
    Ref<Object> inviteButton;
    Ref<AllPanel> allPanel;  // On the map only.
    Ref<Object> PopupStart;  // Elsewhere, the panel that makes room for the confirmation.

private:
    void OnEnable() override;
    void ShowHoldings() const;
};

class ShopSidePanel : public PopupStartController {};

}  // namespace tolvo::frontend
