/*
 * Drives one band-aid through two stages, told apart by `controllingBandAid`. While it is true,
 * `Update` turns drags over the band-aid into animation time; once `Peel` clears it, a press on
 * the wound calls `StickOn`, which reports to `BandAidManager` and ends all input here. Colliders
 * are switched along with the stages, so the ray under the pointer meets the right target.
 */
#include "rescue/dressing/bandaid_controller.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "rescue/dressing/band_aid_manager.h"

namespace tolvo::rescue {
namespace {

// From here on the backing comes off by itself.
constexpr float kPeeledEnough = 0.8f;

}  // namespace

void BandaidController::Start() {
    // With the speed at 0, the clip moves only when `Peel` plays it at a given time.
    bandAidAnim->speed = 0;
    startingCollider->SetEnabled(true);
    bandAidCollider->SetEnabled(false);
    woundCollider->SetEnabled(false);
    tapHelper->Hide();
    // Measured in screen units, like the pointer, so a full peel takes the same share of the
    // picture on any display.
    bandAidWidth = Distance(Vec2(myCamera->WorldToScreen(referencePoint1->Position())),
                            Vec2(myCamera->WorldToScreen(referencePoint2->Position())));
}

void BandaidController::Update() {
    if (done) return;
    if (Input::Pressed()) {
        if (!controllingBandAid && PointerIsOn(woundTag)) StickOn();
        // Without this, the first held frame would count the jump from the previous touch as a
        // drag.
        previousPos = Input::Position();
    }
    if (Input::Released()) PlaySound(&SoundManager::StopSound);
    if (!Input::Held() || !controllingBandAid || !PointerIsOn(bandAidTag)) return;
    if (startingCollider->IsEnabled()) TakeHold();
    Peel();
}

bool BandaidController::PointerIsOn(const std::string& tag) const {
    const auto hit = Physics::Raycast(myCamera->ScreenPointToRay(Input::Position()));
    return hit && hit->collider->object->tag == tag;
}

void BandaidController::TakeHold() {
    startingCollider->SetEnabled(false);
    bandAidCollider->SetEnabled(true);
    arrows->Hide();
}

void BandaidController::Peel() {
    const float down = previousPos.y - Input::Position().y;
    previousPos = Input::Position();
    // Moving up does not undo the peel, and as `previousPos` has already followed the finger, the
    // next move down counts at once.
    if (down <= 0) return;
    ContinuesHaptic();
    // For a width of 400, a drag of 100 adds 0.25, and the threshold of 0.8 is reached after 320.
    normalizedTime = Clamp01(normalizedTime + down / bandAidWidth);
    if (normalizedTime < kPeeledEnough) return bandAidAnim->Play("Peel", 0, normalizedTime);
    controllingBandAid = false;
    bandAidCollider->SetEnabled(false);
    woundCollider->SetEnabled(true);
    bandAidAnim->speed = 1;
    tapHelper->Show();
}

void BandaidController::StickOn() {
    mainAnim->SetBool("On", true);
    done = true;
    tapHelper->Hide();
    BandAidManager::instance->BandAidApplied();
}

}  // namespace tolvo::rescue
