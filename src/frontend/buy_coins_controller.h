// The panel of coin packs. It shows the balance and sells nothing: the game has no store.
#pragma once

#include "platform/ui/graphics.h"

namespace tolvo::match3 {
class PopupGame;
}

namespace tolvo::frontend {

class AllPanel;

class BuyCoinsController : public Component {
public:
    void Show_BuyCoinsPanel();
    void Hide_BuyCoinsPanel();
    void MoveFirstPost();

    Ref<Object> BuyCoinsPanel;
    Ref<Object> Panel;  // The dim layer.
    Ref<ui::Text> CoinNumbers, otherCoinNumbers;
    Ref<match3::PopupGame> popupGame;  // On the board only.
    Ref<AllPanel> allPanel;            // On the map only.

private:
    void OnCreate() override;

    Vec3 firstPos;
};

}  // namespace tolvo::frontend
