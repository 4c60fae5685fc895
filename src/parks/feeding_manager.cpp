/*
 * Turns a held finger into a stream of food and ends the game once enough has been eaten. `Update`
 * throws only between `Spawn`, which sets `perform`, and `Finish`, which sets `done`. Throwing
 * does not add to `curCount`; `IncreaseCount` does, so food still in flight brings the end no
 * nearer.
 */
#include "parks/feeding_manager.h"

#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "shell/haptics.h"

namespace tolvo::parks {
namespace {

void Launch(const Template& food, bool tumbled) {
    const Node piece = Instantiate(food);
    piece->SetRotation(kNoRotation);
    piece->Show();
    if (!tumbled) return;
    const auto angle = [] { return static_cast<float>(Random().Range(0, 360)); };
    piece->Child(0)->SetEulerAngles({angle(), angle(), angle()});
}

void Gulp(Ref<Animator> animal) {
    shell::HapticFeedback::Generate(shell::UIFeedbackType::ImpactLight);
    if (animal) animal->SetTrigger("Close");
}

}  // namespace

void FeedingManager::Start() {
    if (progressSlider) progressSlider->maxValue = static_cast<float>(reqCount);
}

void FeedingManager::Update() {
    // This stands before the early return so that the bar goes on gliding to its final value after
    // the game is done.
    if (progressSlider) {
        const auto eaten = static_cast<float>(curCount);
        progressSlider->SetValue(Lerp(progressSlider->Value(), eaten, sliderFillSpeed * Time::Delta()));
    }
    if (!perform || done) return;
    if (curCount >= reqCount) return Finish();
    if (!Input::Held()) {
        // Letting go discards the time gathered so far, so a new press waits the full `spawnDelay`
        // before its first piece.
        curDelay = 0;
    } else if (curDelay < spawnDelay) {
        curDelay += Time::Delta();
    } else {
        curDelay = 0;
        Throw();
    }
}

void FeedingManager::Finish() {
    for (const Ref<Animator>& animal : {animalAnim, animalAnim2}) {
        if (animal) animal->SetBool("Closed", true);
    }
    delayAndWin->Show();
    done = true;
}

void FeedingManager::Throw() {
    if (animalAnim) animalAnim->SetTrigger("Open");
    Launch(foodItem, randomAngle);
    if (spawnSecond) After(Random().Range(0.f, spawnDelay / 2), [this] { Launch(foodItem2, true); });
}

void FeedingManager::IncreaseCount() {
    ++curCount;
    Gulp(animalAnim);
}

void FeedingManager::CloseAnimal_2() {
    Gulp(animalAnim2);
}

}  // namespace tolvo::parks
