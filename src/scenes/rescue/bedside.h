// The patient's reactions to what the player does. They bring a close-up to life and hold no rule of any game.
#pragma once

#include <functional>

#include "art/creatures/creature.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {

// Sad at first; screws its eyes shut and trembles while it is worked on; beams and wags its head once it is healed,
// and lets down a leg that it held out, taking along whatever was put on that leg.
class Patient : public Component {
public:
    static constexpr float kLegDownTime = 0.5f;

    art::Creature body;
    std::optional<Vec3> headPose;  // Without one the head stays as it is held.
    Node hearts;
    std::function<bool()> isWorkedOn;
    std::function<bool()> isHealed;

    std::optional<art::Bone> heldLeg;        // The upper bone of a leg held out, whose two lower ones are held too.
    art::Bone legCarrier = art::Bone::Body;  // The bone of that leg on which the work was done.
    std::vector<Node> onLeg;
    bool letsLegDownWhenHealed = true;

    // Lets the held leg down now, and for good.
    void LetLegDown();

private:
    void Update() override;
    void Cheer();

    float wince = 0;
    float sinceHealed = -1;
};

}  // namespace tolvo::scenes
