/*
 * Remembers where a press began and sorts the drag from there afresh at each poll while the
 * pointer is held. A release clears the start and the direction but leaves swiped set, so a caller
 * can still tell that a swipe took place.
 */
#include "capture/device/swipe_manager.h"

#include "platform/input/input.h"
#include "platform/services/log.h"

namespace tolvo::capture {
namespace {

// Angles are in half turns from the right, anticlockwise.
constexpr float kHalfSector = 0.125f;
// Left has two rows because the angle jumps from 1 to -1 there: a drag of (-300, 20) gives about
// 0.98, and (-300, -20) about -0.98.
constexpr struct {
    float middle;
    Swipes direction;
    const char* label;
} kSectors[] = {
    {0, Swipes::Right, "Right"},
    {0.25f, Swipes::TopRight, "top right"},
    {0.5f, Swipes::Up, "Up"},
    {0.75f, Swipes::TopLeft, "top left"},
    {1, Swipes::Left, "Left"},
    {-1, Swipes::Left, "Left"},
    {-0.75f, Swipes::BottomLeft, "bottom left"},
    {-0.5f, Swipes::Down, "Down"},
    {-0.25f, Swipes::BottomRight, "bottom right"},
};

}  // namespace

void SwipeManager::SwipeDetection() {
    if (Input::Pressed()) fingerStart = Input::Position();
    if (Input::Held() && fingerStart) Classify(Input::Position() - *fingerStart);
    if (Input::Released()) {
        direction = Swipes::None;
        fingerStart.reset();
    }
}

void SwipeManager::Classify(Vec2 currentSwipe) {
    // A drag pulled back under the minimum loses its direction again.
    if (Length(currentSwipe) < minSwipeLength) {
        direction = Swipes::None;
        return;
    }
    const float angle = std::atan2(currentSwipe.y, currentSwipe.x) / kPi;
    Log("{}", angle);
    for (const auto& sector : kSectors) {
        if (std::abs(angle - sector.middle) >= kHalfSector) continue;
        direction = sector.direction;
        swiped = true;
        Log("{}", sector.label);
    }
}

}  // namespace tolvo::capture
