/*
 * Flips a turtle at its first press and tells its listeners; a separate counter fires `onComplete`
 * once when its count reaches `total`.
 */
#include "rescue/turtles/turtle_click.h"

#include "platform/animation/animator.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr Vec3 kUpright{180, 0, 0};

}  // namespace

void TurtleClick::Start() {
    _animator = object->GetInChildren<Animator>();
}

void TurtleClick::OnPointerDown(const PointerEvent&) {
    // Reads the old flag and sets it in one step, so later presses do nothing.
    if (std::exchange(done, true)) return;
    shell::HapticFeedback::Generate(shell::UIFeedbackType::ImpactHeavy);
    anim->Show();
    PlaySound(&SoundManager::TurtleFlip);
    object->SetEulerAngles(kUpright);
    // Raised last, so listeners find the turtle already upright.
    onFlipped();
}

void TurtleClick::OpenAndWalk() {
    _animator->SetTrigger("Open");
    _animator->SetBool("Walk", true);
}

void TurtleClick::Swim() {
    _animator->SetTrigger("Swim");
}

void TurtleClick::WaterSound() {
    PlaySound(&SoundManager::TurtleInWater);
}

void TurtlesCounter::IncreaseCount() {
    // With a total of 3, the first two calls return here and the third completes. Once done, the
    // count no longer rises.
    if (done || ++current != total) return;
    done = true;
    onComplete();
}

}  // namespace tolvo::rescue
