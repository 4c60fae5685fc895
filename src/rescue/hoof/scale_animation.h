// Swells and shrinks its object evenly, to draw the eye to a hint.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class ScaleAnimation : public Component {
public:
    void StopAnimation();

    float changeFactor = 0.1f;
    float speed = 0.1f;  // Swellings or shrinkings a second.

private:
    void OnCreate() override;
    void Update() override;

    float initialScale = 1;
    float scaleFactor = 0;
    float dir = 1;
};

}  // namespace tolvo::rescue
