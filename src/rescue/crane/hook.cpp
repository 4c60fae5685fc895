/*
 * Draws the plumb line and looks below the hook with a ray. The ray's result both lights the
 * marker and recolours the dots. Dropping sets a flag that ends the looking; hiding the line is a
 * separate call.
 */
#include "rescue/crane/hook.h"

#include "platform/physics/body.h"
#include "platform/physics/physics.h"

namespace tolvo::rescue {
namespace {

constexpr float kPlumbLength = 30;
constexpr float kShrinkPerDot = 0.015f;

}  // namespace

Routine CraneLifter_DotedLine::Active_cor() {
    float sizeReduceFactor = 0;
    for (const Ref<Object>& dot : dots) {
        co_await NextFrame();
        dot->Show();
        const Vec3 scale = dot->LocalScale();
        // Height is taken from width, and the loss grows by 0.015 a dot: the first keeps its full
        // width, the third loses 0.03.
        dot->SetLocalScale(Vec3(scale.x, scale.x, scale.z) - sizeReduceFactor);
        sizeReduceFactor += kShrinkPerDot;
    }
}

Routine CraneLifter_DotedLine::UpdateLine_cor(bool isOut) {
    for (const Ref<Object>& dot : dots) {
        co_await Seconds(drawTime);
        dot->Get<MeshRenderer>()->material = isOut ? red : green;
    }
}

void CraneLifter_DotedLine::StopDraw() {
    for (const Ref<Object>& dot : dots) dot->Hide();
}

void CraneLifter_Hook::HighLightMarker() {
    if (isDroped) return;
    const auto hit = Physics::Raycast({rayOrigin->Position(), -kUp}, kPlumbLength);
    const bool overMarker = hit && hit->collider->object->tag == "dropMarker";
    // The first marker found is kept, so that it can be unlit when the ray moves off it.
    if (overMarker && !targetMarker) targetMarker = hit->collider->object->Get<CraneLifter_Marker>();
    if (targetMarker) targetMarker->highlight->SetActive(overMarker);
    dotedline->Draw(!overMarker);
}

void CraneLifter_Hook::Drop() {
    isDroped = true;
    object->SetParent({});
    if (const auto hinge = object->Get<Hinge>()) hinge->Destroy();
}

void CraneLifter_DropObjectReplacer::Replace() {
    orignalObj->Hide();
    repObj->Show();
}

}  // namespace tolvo::rescue
