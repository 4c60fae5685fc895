// Eases its object towards a local position: in y while the pointer is held, and on the chosen axes from a left swipe
// until the next release.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
struct Swipe;
}

namespace tolvo::capture {

class SwipeLogger : public Component {
public:
    void LeftSwipe() { moveToTight = true; }
    void RightSwipe() { moveToRight = true; }
    void UpSwipe() {}
    void DownSwipe() {}
    void Restart();

    Vec3 targetPos;
    float speed = 0;  // The share of the way that it covers in a second.
    bool xAxis = false;
    bool yAxis = false;
    bool zAxis = false;

    bool moveToTight = false;
    bool moveToRight = false;
    bool once = false;  // A sideways swipe has been completed.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSwipe(const Swipe& swipe);
    void Approach(Vec3 axes);
};

}  // namespace tolvo::capture
