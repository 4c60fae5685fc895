// The crane's hook and its aids to aiming: a dotted plumb line that turns green over the drop marker, and the marker,
// which lights up. The scene decides when they look.
#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace tolvo::rescue {

class CraneLifter_Marker : public Component {
public:
    Ref<Object> highlight;
};

// Appears dot by dot, each smaller than the last.
class CraneLifter_DotedLine : public Component {
public:
    // Runs red down the line if the hook `isOut` of the marker, else green.
    void Draw(bool isOut) { StartRoutine(UpdateLine_cor(isOut)); }
    void StopDraw();

    Material red;
    Material green;
    std::vector<Ref<Object>> dots;
    float drawTime = 0;

private:
    void Start() override { StartRoutine(Active_cor()); }
    Routine Active_cor();
    Routine UpdateLine_cor(bool isOut);
};

class CraneLifter_Hook : public Component {
public:
    // Looks straight down for the marker.
    void HighLightMarker();
    // Comes off the crane.
    void Drop();

    Ref<Object> rayOrigin;
    Ref<CraneLifter_Marker> targetMarker;
    Ref<CraneLifter_DotedLine> dotedline;
    bool isDroped = false;
};

class CraneLifter_DropObjectReplacer : public Component {
public:
    void Replace();

    Ref<Object> orignalObj;
    Ref<Object> repObj;
};

}  // namespace tolvo::rescue
