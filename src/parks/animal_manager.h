// The feeding park: a row of enclosures along z, with one hungry animal that the camera glides to. The player selects
// an animal to rename it, improve its enclosure or feed it. The children of its object are the animals' placeholders.
#pragma once

#include "parks/animal_data.h"
#include "platform/audio/audio.h"
#include "platform/ui/controls.h"

namespace tolvo::parks {

class AnimalManager : public Component {
public:
    static inline Ref<AnimalManager> Instance;
    static constexpr int kUpgradePrice = 50;
    static constexpr int kMostUpgrades = 2;
    static constexpr float kViewDistance = 330;  // Along z, from the camera to the animal that it shows.
    static constexpr float kStandingHeight = 9;  // Above the placeholder.

    void ShowButtons(int animal);
    void BtnClickClose();
    void BtnClickEdit();
    void OnEditting();
    void Upgrade();
    void BackToForest();
    void feed();
    // The camera has come to the hungry animal.
    bool IsGlideOver() const { return duration >= 1; }

    Ref<AnimalData> animalData;
    Ref<Object> spawnParent;
    Ref<Object> touchtn;  // Its child k selects animal k.
    Ref<Object> panel;    // Its child 0 carries a designed tween.
    Ref<ui::TextField> editName;
    Ref<ui::Text> currency, currencyValue, levelText;
    Sound upgradeLevel;

    int selectedLevelIndex = 0;
    int index = 0;  // The hungry animal.
    bool selected = false;
    bool back = false;  // The camera is to zoom out.

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Glide();
    void ShowLabels();

    bool go = false;
    float duration = 0;
};

// Picks the hungry animal shortly after the park opens.
class TimeCalculations : public Component {
    void Start() override;
};

}  // namespace tolvo::parks
