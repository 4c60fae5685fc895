// The forklift, which drives along world z by one stick and lifts its forks by the other, also while no game runs;
// and a component that leans its object the way a stick is pushed.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Body;
}

namespace tolvo::ui {
class Joystick;
}

namespace tolvo::rescue {

class Forklifter_Controller : public Component {
public:
    // Each is (minimum, maximum): the forklift's world z, and the forks' local y.
    static constexpr Vec2 kTrack{0, 12};
    static constexpr Vec2 kForkRange{2.5f, 9.5f};

    static inline Ref<Forklifter_Controller> instance;

    void PlaySyrenLights() { StartRoutine(FlashLights()); }

    Ref<Object> FrontLifter, CarSyrenRed, CarSyrenBlue;
    float speed = 0;
    float lifterspeed = 0;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Drive(float request);
    void Lift(float request);
    Routine FlashLights();

    Ref<Body> rb;
};

class Forklifter_Joystick2 : public Component {
public:
    enum class Axis { Horizontal, Verticle, Both };

    Ref<Object> onboarding;
    Ref<ui::Joystick> joystick, joystick2;
    Vec3 clampAngle;  // The largest tilts about x and about z.
    float rotateSpeed = 50;
    bool isBrisk = false;    // Follows `joystick2`, and hides the onboarding.
    Axis axis = Axis::Both;  // A note for the designer: the tilt always takes both.

private:
    void Update() override;
    void Tilt();

    bool isPress = false;
    bool once_Temp = false;
};

}  // namespace tolvo::rescue
