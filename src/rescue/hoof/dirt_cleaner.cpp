/*
 * The pick turns touched pieces into loose bodies and reports them to HorseCleaningManager, which
 * decides when the hoof is clean.
 */
#include "rescue/hoof/dirt_cleaner.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "rescue/hoof/horse_cleaning_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kMaxLean = 30;
constexpr float kFlickForce = 100;

}  // namespace

void DirtCleaner::Update() {
    if (Input::Released()) {
        PlaySound(&SoundManager::StopSound);
        cleaningAudio->SetEnabled(false);
    }
    if (Input::Pressed()) cleaningAudio->SetEnabled(true);
    if (!Input::Held()) return;
    const Vec3 angles = object->EulerAngles();
    // A sideways move of 45 in one frame leans it 30, and a still finger sets it upright.
    object->SetEulerAngles({angles.x, angles.y, Clamp(Input::Delta().x, -kMaxLean, kMaxLean)});
}

void DirtCleaner::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> piece = other->object;
    if (piece->tag != "Pieces") return;
    ContinuesHaptic();
    drops->Play();
    // Retagging keeps a piece from counting twice. It must precede RemovedDirtPiece, which may run
    // HideLeftovers at once, and that goes by the tag.
    piece->tag = "Untagged";
    HorseCleaningManager::instance->RemovedDirtPiece();
    const auto body = piece->Get<Body>();
    body->isKinematic = false;
    body->AddForce((kUp - kRight) * kFlickForce);
    other->friction = PM_mud.friction;
    other->bounciness = PM_mud.bounciness;
}

}  // namespace tolvo::rescue
