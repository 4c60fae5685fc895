// The stitching. A thread is laid through the stitches; then a finger that moves up the screen draws a handle down the
// wound, from `endPoint` to `startPoint`, and the stitches and the wound's first blend shape close behind it.
// Local and world heights are compared with each other, so all of it needs an unscaled, upright parent at height 0.
#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace tolvo::Halvick {

class StitchModule : public Component {
public:
    // How far along the way from `a` to `b` the point lies, in 0..1.
    static float InverseLerp(Vec3 a, Vec3 b, Vec3 value);

    void HandleFingerUpdate(const Finger& finger);
    void OnFingreUp(const Finger& finger);

    float delay = 0;  // Between the steps in which the thread is laid.
    std::vector<Ref<Object>> AllPoints;
    std::vector<Ref<Object>> JointPoints;
    Ref<LineRenderer> lineRenderer;
    Ref<Object> helperObject;
    Ref<MeshRenderer> woundRenderer;
    Ref<Object> startPoint;
    Ref<Object> endPoint;
    float movementSpeed = 1;  // Units for each pixel and each second of frame time.
    Vec3 closedStitchScale = kOne;

    bool takeInputNow = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Routine DrawThread();
    void RedrawThread();
    void MoveHandle(float step);
    bool HandleHasArrived() const;
    int ClosingStitch() const;
    void TightenStitches();
    void CloseStitches(int count);
    void FinishIfClosed();

    float maxDistance = 0;
    std::vector<Vec3> startScaleOfStitchs;
};

}  // namespace tolvo::Halvick
