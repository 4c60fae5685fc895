/*
 * The base class turns presses into suction and counts the mites, while the two derived classes
 * supply the marker on the target and the ending. The marker follows a ray cast from the nozzle
 * while the screen is held. Once done is set, neither input nor triggers have any effect.
 */
#include "rescue/mites/nozzle.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "rescue/mites/mites.h"
#include "rescue/surgery/operation_manager.h"

namespace tolvo::rescue {
namespace {

constexpr float kTurnTime = 0.2f;
constexpr float kMarkerRate = 500;
constexpr float kLeaveDelay = 2;

}  // namespace

void Nozzle::Start() {
    myAudio = object->Get<AudioSource>();
    myAudio->Stop();
    vacuumParticles->SetEnabled(false);
}

void Nozzle::Update() {
    if (done) return;
    if (Input::Pressed()) SetSucking(true);
    if (Input::Released()) SetSucking(false);
    if (Input::Held()) CheckTarget();
}

void Nozzle::SetSucking(bool sucking) {
    // Enabling the component starts the stream, and disabling it stops the stream and clears its
    // particles.
    vacuumParticles->SetEnabled(sucking);
    sucking ? myAudio->Play() : myAudio->Stop();
    tween::RotateLocalTo(pipeTrans, sucking ? pressedPos : staticPos, kTurnTime);
    SetMarkerShown(sucking);
}

void Nozzle::CheckTarget() {
    if (const auto hit = Physics::Raycast({rayOrign->Position(), rayOrign->Forward()}))
        SetCitcleCoordinates(hit->point);
}

void Nozzle::SetCitcleCoordinates(Vec3 point) {
    Marker()->SetPosition(Lerp(Marker()->Position(), point, Time::Delta() * kMarkerRate));
}

void Nozzle::OnTriggerEnter(Ref<Collider> other) {
    if (done) return;
    if (other->object->tag == "Mites") SuckIn(other->object);
    // This test follows any contact, whatever its tag, so a nozzle that starts with a count of 0
    // finishes at the first thing it touches.
    if (noOfMites != 0) return;
    done = true;
    OnLastMite();
}

void Nozzle::SuckIn(Ref<Object> mite) {
    PlaySound(&SoundManager::Miest);
    Vibrate(HapticTypes::HeavyImpact);
    --noOfMites;
    mite->SetParent(object);
    const auto flight = mite->Get<Mites>();
    // The point must be set before Init, which returns at once without one.
    flight->followPoint = enteringPoint;
    flight->Init();
}

void Pipe::WorkDone() {
    targetArea->Hide();
    OperationManager::instance->OnMitesCollectionComplete();
}

void SucktionPipe::LC() {
    myAudio->SetEnabled(false);
    done = true;
    // Update no longer sees the release once done is set, so the suction is shut off here.
    SetSucking(false);
    Celebrate(confetti);
    TickTask();
    After(kLeaveDelay, &SucktionPipe::LoadNextScene);
}

void SucktionPipe::LoadNextScene() {
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
