// The two steps of the dentist's game: it counts the tartar that is ground off, then grows the filling, and ends the
// level.
#pragma once

#include "platform/render/sprite.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class CleaningManager : public Component {
public:
    // With this many pieces left, they all fall off together.
    static constexpr int kLoosePieces = 19;
    static inline Ref<CleaningManager> instance;

    void Grinding();
    void Filling();
    void FastForward();
    void WorkDone();
    void LoadLevel();
    void ContinuesHaptic();

    Ref<Object> teethPiecesParentTrans;
    Ref<Object> grinder;  // Its first child takes `toolTexture` and so becomes the filler.
    Ref<Object> cavity;
    Ref<Object> confetee;
    Sprite toolTexture;
    int noOfPieces = 0;

    bool grindingDoneFlag = false;
    bool fillingFlag = false;  // The level is won.

private:
    void OnCreate() override { instance = this; }

    HapticPulse haptic{HapticTypes::HeavyImpact, &SoundManager::TeethGrinder};
};

}  // namespace tolvo::rescue
