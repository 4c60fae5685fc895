/*
 * Shows the stages an island already has when the park opens, and plays their tweens after an
 * upgrade. `SafariManager` raises `newborn`, and the island with the selected index takes it.
 */
#include "parks/island_manager.h"

#include "parks/prefs_manager.h"
#include "parks/safari_manager.h"
#include "platform/tween/designed_tween.h"

namespace tolvo::parks {

void IslandManager::Start() {
    for (int built = 0; built < IslandLevel(index); ++built) {
        const Ref<Object> stage = object->Child(built);
        // With four pieces this covers 0 to 2 and skips the last. Only pieces at zero scale are
        // changed.
        for (int i = 0; i + 1 < stage->ChildCount(); ++i) {
            if (stage->Child(i)->LocalScale() == kZero) stage->Child(i)->SetLocalScale(kOne);
        }
        stage->Show();
    }
}

void IslandManager::Update() {
    const Ref<SafariManager> park = SafariManager::Instance;
    // The index is compared first, so that an island that is not selected cannot clear the flag
    // meant for another.
    if (park->selectedIndex != index || !std::exchange(park->newborn, false)) return;
    for (int built = 0; built < IslandLevel(index); ++built) {
        object->Child(built)->Show();
        for (const Ref<Object>& piece : object->Child(built)->Children()) {
            piece->Get<DesignedTween>()->Play();
            piece->Show();
        }
    }
}

void NameChange::Update() {
    animalName->text = PrefsManager::Instance->GetStringPrefs(BriskConstant::AnimalNameString, index);
}

void Slots::OnPointerDown(const PointerEvent&) {
    if (!Pointer::IsOverUi()) SafariManager::Instance->ShowButtons(index);
}

}  // namespace tolvo::parks
