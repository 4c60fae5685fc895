// Shows off the next weapon after certain levels, in the weapons test variant only.
// A weapon counts as revealed once it is shown, whether the player claims it or not.
#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::ui {
class Button;
}

namespace tolvo::shell {

class UnlockItemManager : public Component {
public:
    void EnableItem();
    void Claim();
    void Skip();
    void BtnEnable(Ref<ui::Button> button);
    void BtnDisable(Ref<ui::Button> button);

    Ref<Object> itemCamera, light;
    std::vector<Ref<Object>> items;  // In the order they are revealed.
    // They set the claim button up, with a video to offer and without.
    Event<> ClaimBtnActionAdAva, ClaimBtnActionNoAdAva;
};

}  // namespace tolvo::shell
