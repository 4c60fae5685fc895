// The forklift yard: lift a car off its rack and back it into the goal. It stands apart from the campaign, with a
// counter of its own that picks the layout and the environment. A failure only stops the game.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::ui {
class Joystick;
}

namespace tolvo::rescue {

class Forklifter_GameController : public Component {
public:
    static inline Ref<Forklifter_GameController> instance;

    int levelNo() const;
    void SetLevelNo(int level);

    void LevelComplete();
    void LevelFail() { gameStarted = false; }
    void OnSkipLevel();
    // Leaves for the start-up scene.
    void Restart();
    // Each keeps one child of its container, and destroys the container with the rest.
    void EnableLevel() { KeepOne(allLevels); }
    void EnableEnviroment() { KeepOne(allEnviroments); }

    Ref<Object> allLevels, allEnviroments;
    bool isTest = false;
    int testLevel = 0;
    Ref<Object> moveBack_Msg, onBoarding, confetti;
    Ref<ui::Joystick> moveHandle_Joystick, liftHandle_Joystick;
    bool gameStarted = false;

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override;

    void KeepOne(Ref<Object> container) const;
};

}  // namespace tolvo::rescue
