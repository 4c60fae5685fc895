// The puma's swollen eye, which takes a number of dabs to soothe. The scene binds its taps to `IncreaseCount` and
// `ScaleDown`, and leads `onDoneEvents` on to `LoadNextScene`.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::ui {
class Slider;
}

namespace tolvo::rescue {

class PumaEye : public Component {
public:
    void IncreaseCount();
    void ScaleDown();
    void LoadNextScene();

    Ref<Object> target;
    float decreasePerTurn = 0.05f;  // It is added to the scale, so only a negative one shrinks.
    float sliderSpeed = 10;
    Event<> onDoneEvents;
    int reqCount = 20;
    int curCount = 0;
    Ref<ui::Slider> slider;

private:
    void Start() override;
    void Update() override;
};

}  // namespace tolvo::rescue
