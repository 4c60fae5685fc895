/*
 * Reacts to whatever the drill tip enters, first freeing the touched body and then testing the
 * name for the finish. The finish reaches into the shared `SabertoothCutter` to stop its descent
 * and change its sounds, so that instance must exist before the first contact.
 */
#include "rescue/drill/cutting_collision_detection.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/services/log.h"
#include "rescue/drill/sabertooth_cutter.h"

namespace tolvo::rescue {

void CuttingCollisionDetection::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> touched = other->object;
    if (const auto piece = touched->Get<Body>()) {
        // A kinematic body ignores forces; clearing the flag hands the piece over to gravity and
        // collisions.
        piece->isKinematic = false;
        const Ref<Object> sparks = SabertoothCutter::instance->sparkParticle;
        sparks->SetPosition(touched->Position());
        sparks->Get<ParticleSystem>()->Play();
    }
    if (touched->name.find("CompleteTrigger") != std::string::npos) BreakThrough(touched);
}

void CuttingCollisionDetection::BreakThrough(Ref<Object> trigger) {
    // `exchange` returns the old value, so only the first contact passes and the level is finished
    // once.
    if (std::exchange(through, true)) return;
    const auto drill = SabertoothCutter::instance;
    // With the flag down, `Update` stops lowering the drill and `SwitchOff` leaves the sounds
    // alone.
    drill->startCutting = false;
    drill->EndCutting();
    // Pieces that the tip never touched come loose here too.
    for (const auto& piece : drill->bone->GetAllInChildren<Body>()) piece->isKinematic = false;
    LogError("Level Up Sabertooth");
    drill->drillIdle->Stop();
    drill->drillRunning->Stop();
    drill->drillOff->Play();
    trigger->Hide();
    StartRoutine(TickAndLeave());
}

}  // namespace tolvo::rescue
