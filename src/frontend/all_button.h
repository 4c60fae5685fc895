// The level map's back key: one press closes whatever is open and asks whether to quit the game.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::frontend {

class AllPanel;
class Bg2Controller;
class CoinController;
class SizeScroll;

class AllButton : public Component {
public:
    void MoveIn_Popup(Ref<Object> obj);
    void MoveOut_Popup(Ref<Object> obj);
    void Quit_Yes();

    Ref<Object> Popup_Quit;
    Ref<Object> coinPanle, bg_2, playPopup;
    Ref<CoinController> coinController;
    Ref<Bg2Controller> bg2Controller;
    Ref<SizeScroll> sizeScroll;
    Ref<AllPanel> allPanel;

private:
    void Update() override;
};

}  // namespace tolvo::frontend
