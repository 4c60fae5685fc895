// The component behind a `Creature`: it owns the bone objects, and lays blinking and whatever the scene holds
// (a raised paw, an open mouth, a mood) over the motion that the animator plays.
#pragma once

#include "art/creatures/breed.h"
#include "art/creatures/creature.h"

namespace tolvo::art {

class CreatureRig : public Component {
public:
    CreatureRig(std::shared_ptr<Breed> breed, Motion resting);

    void GrowBones();
    Clip MakeClip(std::string name, Motion motion);
    // Poses the bones anew for the moment last shown, without waiting for the animator.
    void Refresh();
    // An empty `degrees` lets go.
    void Hold(Bone bone, std::optional<Vec3> degrees, float seconds);

    const std::shared_ptr<Breed> breed;
    const Motion resting;
    Detail detail = Detail::Normal;  // Of the mesh it was dressed in.
    Per<Bone, Node> bones;
    Per<Spot, Node> points;
    std::vector<std::pair<Motion, std::string>> twins;  // The states that booleans lead into.
    Per<Bone, float> growth{};                          // The share by which each is drawn larger.
    Eyes eyes = Eyes::Auto;
    Mood mood = Mood::Auto;
    bool still = false;

private:
    struct Grip {
        Quat rotation = kNoRotation;
        Quat target = kNoRotation;
        float weight = 0;
        float targetWeight = 0;
        float secondsLeft = 0;
    };

    void Update() override;
    Posture PostureAt(Motion motion, float seconds) const;
    void ShowFeelings(Posture& posture) const;
    Per<Bone, BonePose> PoseAt(Motion motion, float seconds);

    Per<Bone, Grip> grips;
    float quirk;  // 0 to 1, so that a herd does not breathe and blink in step.
    float age = 0;
    Motion shownMotion;
    float shownSeconds = 0;
};

}  // namespace tolvo::art
