// One level's button on the map, and the popup that it fills in. A level opens once the one before it is finished.
#pragma once

#include <array>

#include "platform/tween/designed_tween.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {

// The parts of the popup. Its object also carries the `LeaderBoardController`.
class LevelPopup : public Component {
public:
    Ref<Object> panel;
    Ref<ui::Text> number, goal;
    Ref<ui::Image> modeIcon;
    std::array<Ref<Object>, 3> stars;
};

class ClickItem : public Component {
public:
    void Click();
    void ShowStar(int numberstar);
    void ChangeMode(const std::string& mode);
    int Number() const;

    Ref<ui::Image> modeIcon, plate;
    Ref<ui::Text> solevel;  // The button's level is whatever this says.
    Ref<Object> star1, star2, star3;
    Ref<ui::Image> badge;
    Sprite effect;
    DesignedTween::Recipe animEff;
    Sprite order_fulfillment, boss_battle, clear_juice, popsicle;  // For the popup.

    // Set by the map.
    Ref<Object> bg;
    bool isNext = false;

private:
    void OnCreate() override;
    void Start() override;
    void showBadge();
    void ShowP_Star(int count) const;

    Ref<Object> panel1;
};

}  // namespace tolvo::frontend
