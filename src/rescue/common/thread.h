// A surgeon's thread, which is laid through its stitch points a little at a time.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {
class LineRenderer;
}

namespace tolvo::rescue {

// Waits `stepDelay` after every step, and `pointDelay` more before it goes on from the next point. The thread stops a
// little short of the last one.
Routine LayThread(Ref<LineRenderer> thread, std::vector<Ref<Object>> points, float stepDelay, float pointDelay = 0);

}  // namespace tolvo::rescue
