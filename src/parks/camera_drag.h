// The feeding park's camera, on the object that carries the `DragCamera`. It closes in on a selected animal, drifts
// back to the middle of the row after a drag, and dives through a fade into the bowl game.
#pragma once

#include "platform/ui/controls.h"

namespace tolvo::parks {

class CameraDrag : public Component {
public:
    static constexpr float kRowX = 9;
    static constexpr float kWideSize = 136;
    static constexpr float kCloseSize = 118;

    void GetLevel(int levelNo);
    void GetZoomPoint(Ref<Object> zoomPointAnimal) { zoomPoint = zoomPointAnimal->Position(); }
    void AnimalZoom();

    Ref<Camera> cam;
    Ref<ui::Image> fade;
    Ref<ui::Button> feedBtn;

private:
    void Update() override;
    void Dive();
    void Approach();
    void ZoomOut();
    void Realign();

    Vec3 zoomPoint;
    bool zoom = false;
    bool stop = false;  // The approach runs.
    bool release = false;
    bool once = false;
    // How far the dive, the approach and the zoom-out have got, and the pull of the realignment.
    float duration = 0;
    float timeSet = 0;
    float backtime = 0;
    float align = 0;
};

}  // namespace tolvo::parks
