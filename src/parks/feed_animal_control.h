// The bowl game, for the animal that was chosen in the feeding park. A bowl slides in, and while a finger is down the
// food drops into it piece by piece; after the last the animal celebrates and the `FeedingCanvas` offers the reward.
#pragma once

#include <vector>

#include "parks/animal_data.h"
#include "parks/bowl_parts.h"
#include "platform/physics/body.h"
#include "platform/render/particle_system.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::parks {

struct FeedInfo {
    Ref<Animator> animalAnimator;
    Ref<Object> foodParent;  // Its pieces are kinematic bodies, with renderer and collider off.
    Ref<Object> environment;
    int numberOfIdles = 1;
    float foodInterval = 0;
    float soundDelay = 0;
    Sound clearSound;
    Ref<ui::Text> signBoard;
};

class FeedAnimalControl : public Component {
public:
    static inline Ref<FeedAnimalControl> instance;
    // By the number of the animal in the park.
    static constexpr std::array kEnclosures{1, 5, 2, 3, 7, 9, 0, 8, 4, 6};

    // The chosen animal's, or `animalIndex` if the saved choice is no animal.
    int ChosenEnclosure() const;
    void SetBowlReached(bool reached);
    void PlayAnimalAnimation();
    void Restart();
    // To call every frame, for a steady throb.
    void ContinuesHaptic() { haptic.Run(); }

    std::vector<FeedInfo> animals;  // By enclosure; only the chosen one has to be filled in.
    int animalIndex = 0;
    Ref<AnimalData> animalData;
    Ref<FeedingUI> levelUI;
    Ref<BowlMovement> bowl;
    Ref<ParticleSystem> confetti;
    Sound bowlSwish;

    bool bowlInPlace = false;
    bool done = false;
    int index = 0;  // Pieces dropped.

private:
    void OnCreate() override;
    void Start() override;
    void BringBowl();
    void DropPiece();
    Routine Serve();
    const FeedInfo& Enclosure() const { return animals.at(animalIndex); }

    std::vector<Ref<Body>> foodPieces;
    rescue::HapticPulse haptic{shell::HapticTypes::HeavyImpact};
};

}  // namespace tolvo::parks
