// The arrow keys as the axes "Horizontal" and "Vertical", each -1, 0 or 1.
// The window keeps them up to date; without one they rest at 0.
#pragma once

#include "platform/base/math.h"

namespace tolvo::Input {

inline Vec2& KeyAxes() {
    static Vec2 axes;
    return axes;
}

}  // namespace tolvo::Input
