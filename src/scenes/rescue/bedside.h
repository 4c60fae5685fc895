// Two small components that bring a close-up to life and hold no rule of any game: the patient's reactions to what the
// player does, and a step that a scene wants run in every frame.
#pragma once

#include <functional>

#include "art/creatures/creature.h"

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

class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> frameStep) : step(std::move(frameStep)) {}

private:
    void LateUpdate() override { step(); }

    std::function<void()> step;
};

void HideAtFirstTouch(Node hint);

}  // namespace tolvo::scenes
