// The patient's reactions to what the player does. They bring a close-up to life and hold no rule of any game.
#pragma once

#include <functional>

#include "art/creatures/creature.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {

// Sad at first; screws its eyes shut and trembles while it is worked on; beams and wags its head once it is healed.
class Patient : public Component {
public:
    art::Creature body;
    std::optional<Vec3> headPose;  // Without one the head stays as it is held.
    Node hearts;
    std::function<bool()> isWorkedOn;
    std::function<bool()> isHealed;

private:
    void Update() override;
    void Cheer();

    float wince = 0;
    float sinceHealed = -1;
};

}  // namespace tolvo::scenes
