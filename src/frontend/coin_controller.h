// Slides the shop panel and the coins panel in and out, on the board and on the map.
#pragma once

#include "platform/ui/graphics.h"

namespace tolvo::match3 {
class PopupGame;
}

namespace tolvo::frontend {

class AllPanel;

class CoinController : public Component {
public:
    static constexpr int kShopPanel = 1, kCoinsPanel = 2;

    // Opens one of the two.
    void MoveDown(int chooseObject);
    // These close the one opened last: for the back key, and for the coins panel's own button.
    void MoveUp();
    void MoveDown();
    void HideOnjectTarget() { objectTarget->Hide(); }

    Ref<Object> Shopsss, Coinsss;
    Ref<Object> CoinBg;                // The coins panel's dim layer.
    Ref<Object> Bg2;                   // Comes back when a panel closes.
    Ref<match3::PopupGame> popupGame;  // On the board only.
    Ref<AllPanel> allPanel;            // On the map only.
    Ref<Object> objectTarget;
};

// On the shop panel.
class ShopController : public Component {
public:
    void Close();
    void SetActive() { object->Hide(); }
    void GetCoin() { coinController->MoveDown(CoinController::kCoinsPanel); }

    Ref<CoinController> coinController;
    Ref<ui::Text> ownCoins;

private:
    void OnEnable() override;
};

// Brings the board's offer of more moves back, if that is where the player came from.
bool ReturnToOffer(Ref<match3::PopupGame> popupGame);

}  // namespace tolvo::frontend
