/*
 * Plays one round of the bowl game, from the saved choice of animal to the reward panel.
 * `OnCreate` settles the enclosure and gathers its food; `Start` schedules the bowl and starts the
 * `Serve` routine, which runs the round. Serving has no effect until `SetBowlReached` sets
 * `bowlInPlace`. `index` is both the next piece to drop and the number already dropped, so it
 * drives the fill bar and ends the loop.
 */
#include "parks/feed_animal_control.h"

#include "parks/feeding_canvas.h"
#include "parks/visit.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"
#include "rescue/common/feedback.h"
#include "shell/level_manager.h"

namespace tolvo::parks {
namespace {

using namespace shell;

constexpr float kShadowDistance = 40;
constexpr float kBowlDelay = 1;
constexpr float kSwishDelay = 0.75f;
constexpr float kCelebrationTime = 2;

bool IsAnimal(int choice) {
    return choice >= 0 && choice < std::ssize(FeedAnimalControl::kEnclosures);
}

}  // namespace

// A saved choice of 1 gives enclosure 5, while -1 or 10 lies outside the table and leaves
// `animalIndex` as it was set.
int FeedAnimalControl::ChosenEnclosure() const {
    const int choice = LevelManager::FeedingLevel();
    return IsAnimal(choice) ? kEnclosures[choice] : animalIndex;
}

void FeedAnimalControl::OnCreate() {
    Lighting::Current().shadowDistance = kShadowDistance;
    instance = this;
    // This has to come first, because `Enclosure()` looks up `animalIndex` in the lines below.
    animalIndex = ChosenEnclosure();
    if (const int choice = LevelManager::FeedingLevel(); IsAnimal(choice)) {
        Enclosure().signBoard->text = animalData->animals.at(choice).animalName;
    }
    Enclosure().environment->Show();
    foodPieces = Enclosure().foodParent->GetAllInChildren<Body>();
}

void FeedAnimalControl::Start() {
    Enclosure().animalAnimator->object->Show();
    After(kBowlDelay, &FeedAnimalControl::BringBowl);
    if (const int choice = LevelManager::FeedingLevel(); IsAnimal(choice)) {
        Report(&Analaytics::OnPlayFeedingLevelGamePlay, choice + 1);
    }
    StartRoutine(Serve());
}

void FeedAnimalControl::BringBowl() {
    bowl->StartMoving();
    After(kSwishDelay, [this] { PlayClip(bowlSwish); });
    levelUI->OnTap();
}

void FeedAnimalControl::SetBowlReached(bool reached) {
    levelUI->ActivateGameplayUI();
    bowlInPlace = reached;
}

Routine FeedAnimalControl::Serve() {
    while (index < std::ssize(foodPieces)) {
        // The wait precedes the check, so input counts only if it is held at the end of an
        // interval; a tap between two checks drops nothing.
        co_await Seconds(Enclosure().foodInterval);
        if (bowlInPlace && Input::Held()) DropPiece();
    }
    Enclosure().animalAnimator->SetInteger("Idle", 0);
    Enclosure().animalAnimator->SetBool("Celebrate", true);
    After(Enclosure().soundDelay, [this] { PlayClip(Enclosure().clearSound); });
    done = true;
    co_await Seconds(kCelebrationTime);
    FeedingCanvas::instance->LevelComplete();
    levelUI->DeactivateUI();
    confetti->Play();
    rescue::PlaySound(&SoundManager::Confetee);
}

void FeedAnimalControl::DropPiece() {
    rescue::Vibrate(HapticTypes::HeavyImpact);
    // The index moves on before the bar is set, so the third of 12 pieces fills it to 0.25.
    const Ref<Body> piece = foodPieces[index++];
    piece->object->Get<MeshRenderer>()->SetEnabled(true);
    piece->object->Get<Collider>()->SetEnabled(true);
    piece->isKinematic = false;
    levelUI->SetFillVal(static_cast<float>(index) / static_cast<float>(foodPieces.size()));
}

void FeedAnimalControl::PlayAnimalAnimation() {
    // The upper bound is exclusive, hence the + 1: three idles give 1, 2 or 3, but not the 0 that
    // `Serve` sets for the celebration.
    Enclosure().animalAnimator->SetInteger("Idle", Random().Range(1, Enclosure().numberOfIdles + 1));
}

void FeedAnimalControl::Restart() {
    if (LevelManager::instance) return LevelManager::instance->Begining();
    PlayClick();
    Scenes::Reload();
}

}  // namespace tolvo::parks
