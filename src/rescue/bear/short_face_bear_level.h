// The short-faced bear's cut. One drag lifts the glass out, a thread is laid through the stitch points, and a second
// drag draws the wound shut. Each drag ticks a task.
#pragma once

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace tolvo {
class AudioSource;
class LineRenderer;
class MeshRenderer;
}  // namespace tolvo

namespace tolvo::rescue {

class ShortFaceBearLevel : public Component {
public:
    static constexpr float kWidestOpening = 45;

    float glassSpeed = 0;   // World units for a pixel of upward travel.
    float yOffset = 0;      // How far the shard must rise.
    float stitchSpeed = 0;  // Blend weight for a pixel of upward travel.
    float stitchDelay = 0;  // Seconds between two points of the thread.
    Ref<Object> glassPiece;
    Ref<Object> stitches;
    Ref<Object> stitchTutorial;
    Ref<Object> removeGlassTutorial;
    Event<> onGlassRemoved;
    Event<> onStitched;
    Ref<MeshRenderer> woundRenderer;  // Blend shape 0 is its opening.
    std::vector<Ref<Object>> AllPoints;
    Ref<LineRenderer> lineRenderer;
    Ref<AudioSource> stitchSound;
    Ref<AudioSource> bearSound;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void HandleGlassPieceMovement(const Finger& finger);
    void GlassRemoved();
    Routine DoStitches();
    void HandleWoundStitch(const Finger& finger);
    void WoundStitched();
    Routine LoadNextScene();

    std::optional<Vec2> yLimits;
};

}  // namespace tolvo::rescue
