// The panel that confirms a booster purchase, or says that the coins do not reach. It stays open for another purchase.
#pragma once

#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class AllPanel;

class Bg2Controller : public Component {
public:
    void SetPriceItem(int price);
    void checkPriceItem();
    // Its own button passes false and returns to the shop; the back key passes true.
    void CloseButton(bool isOtherBT);
    void HideBg2() { object->Hide(); }

    Ref<ui::Text> ownCoins, testtt;
    Ref<Object> buyButton, getFreeCoinsBT, buyCoinsBT;
    Ref<Object> StartPopup;  // The shop's panel, on the board.
    Ref<AllPanel> allPanel;  // The shop's menu, on the map.
    Ref<Object> panel;       // The dim layer.
    int priceItem = 0;
};

}  // namespace tolvo::frontend
