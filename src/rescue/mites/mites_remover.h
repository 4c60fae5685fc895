// Tweezers that are dragged onto each mite and then onto the object named "Tray". Every mite that is dropped there
// ticks a task, and the last one ends the level.
#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/input/drag_to_move.h"
#include "rescue/common/haptic_pulse.h"

namespace tolvo::rescue {

class MitesRemover : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    void MakeTheParent();
    void SetParent();
    void StopHaptic() { connectFlag = false; }
    void OnDropingAnimComplete();
    void WorkDone();
    void LoadLevel();
    void ContinuesHaptic() { haptic.Run(); }

    Ref<Animator> anim;
    Ref<Object> triggerTrans;           // Hidden at every drop.
    Ref<Object> parentTempParentTrans;  // Holds the mite.
    Ref<Object> confeteeObj;
    Ref<Object> tray;
    Ref<Object> idlePosition;  // Where the tweezers jump when they grab.
    std::vector<Ref<Object>> objectsToDisable;
    std::vector<Ref<Object>> objectsToEnable;
    int noOfMites = 0;

    bool connectFlag = false;
    Ref<Object> selectedMiteTrans;

private:
    void OnCreate() override;
    void Update() override;
    void Grab(Ref<Object> mite);
    void Drop();
    void HideHints();

    Ref<DragToMove> lean;
    HapticPulse haptic{HapticTypes::HeavyImpact, &SoundManager::Beep};
};

}  // namespace tolvo::rescue
