/*
 * Splits the felling between physics callbacks and `Update`. The callbacks free the pieces, set
 * `cutting` and raise the fill bar; `Update` reads both, showing the sparks during a held cut and
 * calling `Fell` when the bar is full. The bar's `fillAmount` is itself the count of cut pieces,
 * so anything else that writes it changes the progress.
 */
#include "rescue/felling/trigger_detection.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/designed_tween.h"
#include "platform/ui/graphics.h"
#include "rescue/common/feedback.h"
#include "shell/level_three.h"

namespace tolvo::rescue {
namespace {

constexpr float kPiecesToFell = 250;
constexpr Vec3 kBackPush{0, 0, -0.5f};
constexpr Vec3 kForwardPush{0, 0, 0.2f};
constexpr Vec3 kLeftPush{-1.2f, 0, 0};
constexpr Vec3 kRightPush{0.5f, 0, 0};

}  // namespace

void TriggerDetection::Vibrate() {
    // The qualifier is needed, as the member of the same name hides the free function.
    rescue::Vibrate(HapticTypes::HeavyImpact);
}

void TriggerDetection::OnTriggerEnter(Ref<Collider> other) {
    const std::string& tag = other->object->tag;
    if (tag == "Player") pingPongMover->Show();
    if (tag == "Tree") EnterTree();
    if (tag == "TreePiece") Cut(other->object);
}

void TriggerDetection::OnTriggerExit(Ref<Collider> other) {
    if (other->object->tag != "TreePiece") return;
    cutting = false;
    drillOff->Play();
    drillSound->Stop();
}

void TriggerDetection::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag == "Tree") poofParticles->Show();
}

void TriggerDetection::Update() {
    if (Input::Released()) fireParticles->Hide();
    if (Input::Held() && cutting) fireParticles->Show();
    // The fill is tested first, so `once` is set only when the bar is full, and `Fell` runs in a
    // single frame although the bar stays full.
    if (fillBar->fillAmount >= 1 && !std::exchange(once, true)) Fell();
}

void TriggerDetection::EnterTree() {
    for (const auto& hidden : objectToDisbale) hidden->Hide();
    for (const auto& shown : objectToEnableOne) shown->Show();
    fireParticles->Show();
}

// Each call adds one piece to the bar: at 0.4 the product with 250 rounds to 100, and 101 / 250
// gives 0.404.
void TriggerDetection::Cut(Ref<Object> piece) {
    // The list needs at least one entry, since `at` throws on an empty vector.
    objectToDisbale.at(0)->Hide();
    drillSound->Play();
    const auto body = piece->Get<Body>();
    // Must come before the push below, because a kinematic body takes no impulse.
    body->isKinematic = false;
    // Makes the piece solid, so that it can land on things instead of passing through them.
    piece->Get<MeshCollider>()->isTrigger = false;
    cutting = true;
    // Counted in whole pieces, as a running sum of fractions would fall just short of 1.
    fillBar->fillAmount = Clamp01((std::round(fillBar->fillAmount * kPiecesToFell) + 1) / kPiecesToFell);
    body->AddForce(Push(), ForceMode::Impulse);
}

Vec3 TriggerDetection::Push() const {
    // The set directions add up: back with left gives (-1.2, 0, -0.5), and back with forward
    // leaves -0.3 along z. With none set, the piece just drops.
    return (back ? kBackPush : kZero) + (forward ? kForwardPush : kZero) + (left ? kLeftPush : kZero) +
           (right ? kRightPush : kZero);
}

void TriggerDetection::Fell() {
    TickTask();
    levelThree->SetEnabled(true);
    fillBar->object->Parent()->Hide();
    completeCam->object->Show();
    tree->Get<DesignedTween>()->Play();
    drill->Stop();
    drillSound->Stop();
    chainSaw->Hide();
}

}  // namespace tolvo::rescue
