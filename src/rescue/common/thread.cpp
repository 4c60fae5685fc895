/*
 * Grows the line by appending points between neighbouring stitches, with waits in between.
 */
#include "rescue/common/thread.h"

#include <array>

#include "platform/render/line_renderer.h"

namespace tolvo::rescue {
namespace {

// Shares of the way from one point to the next.
constexpr std::array kSteps{0.f, 0.4f, 0.8f};

}  // namespace

Routine LayThread(Ref<LineRenderer> thread, std::vector<Ref<Object>> points, float stepDelay, float pointDelay) {
    thread->points.clear();
    for (std::size_t next = 1; next < points.size(); ++next) {
        // Share 1 is left out because the next pair starts there; three stitches give six points,
        // the last at 0.8 of the second gap.
        for (const float along : kSteps) {
            thread->points.push_back(Lerp(points[next - 1]->Position(), points[next]->Position(), along));
            co_await Seconds(stepDelay);
        }
        if (pointDelay > 0) co_await Seconds(pointDelay);
    }
}

}  // namespace tolvo::rescue
