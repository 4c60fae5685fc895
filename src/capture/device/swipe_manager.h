// Sorts a drag into one of eight directions. It looks at the pointer only when it is polled, and counts only drags
// whose press it saw.
#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace tolvo::capture {

enum class Swipes { None, Up, Down, Left, TopLeft, BottomLeft, Right, TopRight, BottomRight };

class SwipeManager : public Component {
public:
    static inline Ref<SwipeManager> instance;
    static inline Swipes direction = Swipes::None;  // Of the swipe under way.

    void SwipeDetection();

    float minSwipeLength = 200;  // Pixels.
    bool swiped = false;         // Never cleared.

private:
    void OnEnable() override { instance = this; }
    void Classify(Vec2 currentSwipe);

    std::optional<Vec2> fingerStart;
};

}  // namespace tolvo::capture
