/*
 * Sets out the acquired animals, picks the hungry one, moves the camera to it and sells upgrades.
 * `Start` fills the row, then `TimeCalculations` calls `feed`, which chooses `index` and sets
 * `go`; from then on `Update` runs `Glide` until `duration` reaches 1. The player's choice is kept
 * apart from this in `selectedLevelIndex`, which the labels, renaming and `Upgrade` use. One
 * number stands for an animal's record, placeholder, model and touch button, so their orders must
 * agree.
 */
#include "parks/animal_manager.h"

#include "parks/prefs_manager.h"
#include "parks/visit.h"
#include "platform/base/random.h"
#include "platform/input/drag_camera.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/services/format.h"
#include "platform/time/time.h"
#include "platform/tween/designed_tween.h"
#include "rescue/common/feedback.h"
#include "shell/wallet.h"

namespace tolvo::parks {
namespace {

using namespace shell;

constexpr float kShadowDistance = 600;
constexpr float kHungerDelay = 1;
constexpr float kGlideRate = 0.9f;

enum AnimalChild { kHungerEffect, kUpgradeEffect };

}  // namespace

void AnimalManager::OnCreate() {
    BecomeOnlyOne(Instance, this);
}

void AnimalManager::Start() {
    DestroyLevelCanvas();
    Lighting::Current().shadowDistance = kShadowDistance;
    for (int row = 0; row < std::ssize(animalData->animals); ++row) {
        const AnimalList& record = animalData->animals[row];
        if (!record.isAcquired) continue;
        // The models placed so far give the next free placeholder: with two standing, the third
        // animal takes child 2. This matches `row` as long as the acquired animals lead the list.
        const Ref<Object> placeholder = object->Child(spawnParent->ChildCount());
        Instantiate(record.animalSlot, placeholder->Position() + kUp * kStandingHeight, kNoRotation, spawnParent);
        touchtn->Child(row)->Show();
        placeholder->Hide();
    }
}

void TimeCalculations::Start() {
    const Ref<AnimalManager> park = AnimalManager::Instance;
    // A new animal is picked without the one-second wait.
    After(park->animalData->newAnimalAcquired ? 0 : kHungerDelay, [park] { park->feed(); });
}

void AnimalManager::feed() {
    const int count = spawnParent->ChildCount();
    if (count == 0) return;
    // Reading the flag also clears it, so a later visit to the park goes back to a random choice.
    const bool isNew = std::exchange(animalData->newAnimalAcquired, false);
    // A new animal is the last one placed: with four models it is child 3.
    index = isNew ? count - 1 : Random().Range(0, count);
    const Ref<Object> hungry = spawnParent->Child(index);
    hungry->Child(kHungerEffect)->GetInChildren<ParticleSystem>()->Play();
    if (isNew) hungry->Get<DesignedTween>()->Play();
    LetCall(hungry);
    go = true;
}

void AnimalManager::Update() {
    if (go) Glide();
    ShowLabels();
}

// `duration` is both the clock and the weight of the blend. It grows by 0.9 a second, so the glide
// takes about 1.1 seconds, with dragging off. The call that finds it at 1 or more turns dragging
// on again, shows the animal's touch button and clears `go`, which ends the calls.
void AnimalManager::Glide() {
    const Ref<Object> camera = Camera::Main()->object;
    go = duration < 1;
    camera->Get<DragCamera>()->SetEnabled(!go);
    if (!go) return touchtn->Child(index)->Show();
    Vec3 position = camera->Position();
    position.z = Lerp(position.z, object->Child(index)->Position().z - kViewDistance, duration);
    camera->SetPosition(position);
    duration += kGlideRate * Time::Delta();
}

// The label counts from one: no upgrades reads "Level 1" and one reads "Level 2". At two it shows
// the maximum and the price goes away.
void AnimalManager::ShowLabels() {
    const int stages = IslandLevel(selectedLevelIndex);
    const bool atMax = stages >= kMostUpgrades;
    levelText->text = atMax ? "UPGRADE\nlevel Max" : "UPGRADE\n Level " + std::to_string(stages + 1);
    currencyValue->object->SetActive(!atMax);
    currency->text = WithThousands(Coins());
}

void AnimalManager::ShowButtons(int animal) {
    PlayClick();
    selectedLevelIndex = animal;
    panel->Show();
    panel->Child(0)->Get<DesignedTween>()->Restart();
}

void AnimalManager::BtnClickClose() {
    PlayClick();
    // `CameraDrag` sees this flag and clears it once it has zoomed out. Clearing `selected` stops
    // an approach that is still running.
    back = true;
    selected = false;
}

void AnimalManager::BtnClickEdit() {
    PlayClick();
}

void AnimalManager::OnEditting() {
    animalData->animals.at(selectedLevelIndex).animalName = editName->text;
}

void AnimalManager::Upgrade() {
    PlayClick();
    rescue::Vibrate(HapticTypes::HeavyImpact);
    const int stages = IslandLevel(selectedLevelIndex);
    // Both conditions are tested before anything is paid or saved. Exactly 50 coins are enough,
    // and a refused press has no effect beyond the click and the vibration.
    if (stages >= kMostUpgrades || Coins() < kUpgradePrice) return;
    Pay(kUpgradePrice);
    rescue::PlaySound(&SoundManager::Confetee);
    PlayClip(upgradeLevel);
    SetIslandLevel(selectedLevelIndex, stages + 1);
    const Ref<Object> animal = spawnParent->Child(selectedLevelIndex);
    LetCall(animal);
    animal->Child(kUpgradeEffect)->GetInChildren<ParticleSystem>()->Play();
}

void AnimalManager::BackToForest() {
    PlayClick();
    Scenes::Load("Tolvo Splash");
}

}  // namespace tolvo::parks
