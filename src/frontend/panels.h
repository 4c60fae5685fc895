// How the front end's panels come and go. Their canvases stand in front of a camera that shows 10 world units from top
// to bottom, so a panel 11 units from the middle is out of sight.
#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace tolvo::frontend {

inline constexpr Vec3 kAbove{0, 11, 0};
inline constexpr Vec3 kBelow{0, -11, 0};
inline constexpr float kSlideSeconds = 0.25f;

void PlayClick();

// Takes over from the slide that the panel is in, whose completion is dropped.
Tween Slide(Ref<Object> panel, Vec3 to, float seconds = kSlideSeconds, Ease ease = Ease::OutBack);
// Shows the panel and brings it from above to the middle.
void DropIn(Ref<Object> panel);
// Hides the panel when it arrives, or at once if it has been put aside already.
void SlideAway(Ref<Object> panel, Vec3 to);

// A dim layer darkens and blocks only while its image is on.
void SetDim(Ref<Object> dim, bool on);
inline bool IsShown(const Ref<Object>& panel) {
    return panel && panel->IsActive();
}

// Turns its dim layer off once none of the panels that use it is left, by whatever way they went.
class DimLayer : public Component {
public:
    std::vector<Ref<Object>> panels;

private:
    void LateUpdate() override;
};

}  // namespace tolvo::frontend
