// The heart meter of an order level. It fills as the customers' counts fall, and when the level is won a full heart
// takes its place and flies up the screen.
#pragma once

#include <vector>

#include "platform/ui/graphics.h"

namespace tolvo::match3 {

class CharacterScript;

class HeartFill : public Component {
public:
    void AddToTotal(Ref<CharacterScript> cs);
    void MoveToCenter();

    bool handleFilling = true;
    float fillSpeed = 3;
    Ref<ui::Image> fillImage;
    Ref<Object> waveImage;
    Vec2 wavePos;  // The wave's height when empty and when full.
    Ref<Object> animatingHeart;

    std::vector<Ref<CharacterScript>> csz;
    float totalVal = 0;
    float currentValue = 0;
    bool filled = false;

private:
    void Update() override;

    float ServedShare() const;
};

}  // namespace tolvo::match3
