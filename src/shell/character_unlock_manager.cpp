/*
 * Puts the model of the animal just won on the reward panel, then asks the level manager to load
 * the next scene. The reveal is set off by a timer from OnCreate and picks the animal by the level
 * before the current one. The cards are separate and just replay their tween when shown.
 */
#include "shell/character_unlock_manager.h"

#include "parks/animal_index.h"
#include "platform/physics/navigation.h"
#include "platform/services/log.h"
#include "platform/tween/designed_tween.h"
#include "platform/ui/graphics.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"

namespace tolvo::shell {
namespace {

constexpr float kRevealDelay = 0.3f;
constexpr float kPreloadDelay = 2;
constexpr Vec3 kModelPosition{0, -0.38f, 0};
constexpr Vec3 kModelAngles{0, 160, 0};

}  // namespace

void CharacterUnlockManager::OnCreate() {
    instance = this;
    After(kRevealDelay, &CharacterUnlockManager::ShowTheCurrentCharacter);
}

void CharacterUnlockManager::ShowTheCurrentCharacter() {
    LogError("New Animal has been unlocked");
    if (AnimalParent->ChildCount() > 0) AnimalParent->Child(0)->Destroy();
    animalDisplay->Show();
    banner->Show();
    // The level has already moved on by now, so this steps back one. Adding kLevelCount first
    // keeps the sum from going negative: level 12 gives 11, and level 0 gives the last level.
    const int levelWon = (LevelLeadger::Level() + kLevelCount - 1) % kLevelCount;
    const Animals& animal = safariAnimals->animals.at(levelWon);
    const Node model = Instantiate(animal.lCanimalPrefab, AnimalParent).At(kModelPosition).Turned(kModelAngles);
    // A model that could walk stands still on the panel, and is no park animal there.
    if (const auto agent = model->Get<NavAgent>()) {
        agent->SetEnabled(false);
        if (const auto index = model->Get<parks::AnimalIndex>()) index->SetEnabled(false);
    }
    rawImage->Show();
    // The routine is started on the level manager, not on this panel.
    After(kPreloadDelay, [] { LevelManager::instance->StartRoutine(LevelManager::instance->LoadScene()); });
}

void CharacterUnlockManager::PrintData() const {
    // Reads `levelIndex`, which the reveal does not use.
    Log("{}", safariAnimals->animals.at(levelIndex).name);
}

void CharaterCard::SetMe(std::string name, Sprite displayed, Sprite card) {
    characterName->text = std::move(name);
    displayedImage->sprite = std::move(displayed);
    cardImage->sprite = std::move(card);
}

void CharaterCard::OnEnable() {
    // Zero first, so that the card does not flash at full size before the tween takes hold.
    object->SetLocalScale(kZero);
    object->Get<DesignedTween>()->Restart();
}

}  // namespace tolvo::shell
