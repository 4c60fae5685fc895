/*
 * Gives the parts of the bowl game their own behaviour and reports back to `FeedAnimalControl`.
 * The bar follows a target share frame by frame, the bowl slides until it arrives and then says
 * so, and the animator's states call the director as they are entered.
 */
#include "parks/bowl_parts.h"

#include "parks/feed_animal_control.h"
#include "parks/visit.h"
#include "platform/base/random.h"
#include "platform/time/time.h"

namespace tolvo::parks {
namespace {

constexpr float kFillRate = 2.5f;
constexpr float kFillSnap = 0.01f;

}  // namespace

void FeedingUI::ActivateGameplayUI() {
    helpOB->Show();
    barPanel->Show();
}

void FeedingUI::DeactivateUI() {
    for (const Ref<Object>& part : {helpOB, tapButton, barPanel}) part->Hide();
}

void FeedingUI::Start() {
    bar->fillAmount = barVal = 0;
    DeactivateUI();
}

void FeedingUI::Update() {
    const float eased = Lerp(bar->fillAmount, barVal, kFillRate * Time::Delta());
    // Easing alone gets ever closer without arriving, so the last hundredth is skipped. A lower
    // target is taken at once: from 0.5 to 0.2 the difference is negative.
    bar->fillAmount = barVal - eased <= kFillSnap ? barVal : eased;
}

void BowlMovement::Update() {
    if (!move) return;
    const Vec3 position = MoveTowards(object->Position(), targetPos, speed * Time::Delta());
    object->SetPosition(position);
    if (position != targetPos) return;
    move = false;
    FeedAnimalControl::instance->SetBowlReached(true);
    SetEnabled(false);
}

void FoodItemScript::OnCollisionEnter(const Collision&) {
    if (std::exchange(collided, true)) return;
    PlayClip(bowlImpactSounds.at(Random().Range(0, static_cast<int>(bowlImpactSounds.size()))));
}

// Adds a handler on every call, so a state should be watched once. "Celebrate" clears its own flag
// on entry, which keeps the flag from starting it again.
void AnimalFeedStateMachine::Watch(Ref<Animator> animator, const std::string& state) {
    Event<>& entered = animator->GetState(state).onEnter;
    if (state == "Celebrate") return entered.Add([animator] { animator->SetBool("Celebrate", false); });
    entered.Add([] { FeedAnimalControl::instance->PlayAnimalAnimation(); });
}

}  // namespace tolvo::parks
