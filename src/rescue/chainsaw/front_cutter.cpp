/*
 * Matches what the blade touches by parts of its name, hiding some objects and letting one kind
 * end the sawing.
 */
#include "rescue/chainsaw/front_cutter.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "rescue/chainsaw/chain_saw_cutter.h"

namespace tolvo::rescue {
namespace {

constexpr float kLevelUpDelay = 1.5f;

void FreeGoat(ChainSawCutter& saw) {
    // Swapping the flag lets only the first contact through, so the branch gets one `Body` and the
    // level-up is scheduled once.
    if (!std::exchange(saw.isPlay, false)) return;
    saw.simpleDrill->Stop();
    saw.drilling->Stop();
    saw.drillOff->Play();
    saw.particles->Get<ParticleSystem>()->Stop();
    saw.LevelUp(kLevelUpDelay);
    saw.goatRunCameraPos->Show();
    saw.chainSawBackPos->Show();
    saw.goatRB->isKinematic = false;
    // Detached, the goat falls free of whatever its former parent does.
    saw.goatRB->object->SetParent({});
    saw.goatStuckBranch->Add<Body>();
    saw.goatStuckBranch->SetParent({});
}

}  // namespace

void FrontCutter::OnTriggerEnter(Ref<Collider> other) {
    const std::string& name = other->object->name;
    if (name.find("cutting area") != std::string::npos) other->object->Hide();
    if (name.find("Level Up Trigger") != std::string::npos) FreeGoat(*ChainSawCutter::instance);
}

}  // namespace tolvo::rescue
