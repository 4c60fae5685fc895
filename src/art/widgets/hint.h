// The hand that shows a gesture over and over, with one short line near the bottom of the screen.
// A hint fills its canvas and never blocks the pointer; show and hide its object. An empty line shows the hand alone.
#pragma once

#include <functional>

#include "art/widgets/widget.h"

namespace tolvo::art {

// Where the fingertip goes: an offset from the centre of the hint's parent, or wherever the main camera shows an
// object or a world point just now.
class HintSpot {
public:
    HintSpot(float x, float y) : HintSpot(Vec2{x, y}) {}
    HintSpot(Vec2 offset);
    HintSpot(Ref<Object> target, Vec3 localOffset = {});
    template <std::derived_from<Ref<Object>> Handle>
    HintSpot(const Handle& target) : HintSpot(Ref<Object>(target), Vec3{}) {}
    static HintSpot InWorld(Vec3 point);

    Vec2 In(const ui::Element& frame) const { return locate(frame); }

private:
    std::function<Vec2(const ui::Element&)> locate;
};

// The part is the line's text; its plate is the child "Line", should it have to move.
Widget<ui::Text> HintLine(Place place, std::string line);  // With no hand.
Widget<ui::Text> TapHint(Place place, std::string line, HintSpot spot = {0, -120});
Widget<ui::Text> HoldHint(Place place, std::string line, HintSpot spot = {0, -120});
Widget<ui::Text> DragHint(Place place, std::string line, HintSpot from, HintSpot to);
// Held down, to and fro between two spots: aiming, rubbing, sawing.
Widget<ui::Text> RubHint(Place place, std::string line, HintSpot from = {-110, -120}, HintSpot to = {110, -120});
Widget<ui::Text> CircleHint(Place place, std::string line, HintSpot center = {0, 0}, float radius = 90);

}  // namespace tolvo::art
