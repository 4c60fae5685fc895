// The safari park, where the first rescued animals live on an island each. Coins build the islands up one after the
// other, in three stages. The campaign tells it through `NewAnimal` to present its newest animal on the next visit.
#pragma once

#include <vector>

#include "parks/visit.h"
#include "platform/audio/audio.h"
#include "platform/ui/controls.h"

namespace tolvo::parks {

class SafariManager : public Component {
public:
    static inline Ref<SafariManager> Instance;
    static inline bool NewAnimal = false;
    static constexpr int kUpgradePrice = 150;
    // From an island's animal to the camera's local position.
    static constexpr Vec3 kViewOffset{0, 0, 108};
    enum Panel { kMainPanel, kNextButton, kNamePanel };

    // How many of so many islands have their animal.
    static int IslandsInUse(int islandCount);

    void Upgrade();
    void Next();
    void OnEditting();
    void ToDoAfterCam();
    void ShowButtons(int /*index*/) {}
    // After `timer` seconds some animal sparkles and calls.
    Routine feed(float timer);

    // By island.
    std::vector<Template> animals;
    std::vector<Ref<Object>> spawnPositions, slots;
    Ref<Object> spawnParent, confetii, unlockedMsg, currencyValue;
    std::vector<Ref<Object>> MainUI;  // By `Panel`.
    Ref<ui::Image> UpgradeBtn;        // Its object carries a looping `itwana`.
    Sprite upgradeImgOn, upgradeImgOff;
    Ref<ui::Text> ammount, currency, levelText;
    Ref<ui::TextField> editName;
    Sound newAnimalSound, upgradeSound;

    int selectedIndex = 0;  // The island being built.
    bool newborn = false;   // It has a stage to show, and clears this once it has.

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Select(int island);
    void RevealNewest();
    void EndReveal();
    void ShowPrice();
    bool CanPay() const;
    Routine LoadScene();
    Routine ResetCam(Ref<Object> newest);
    Routine DelayUI();

    LevelPreload level;
    Ref<Camera> _cam;
    bool firstTime = false;  // The next upgrade is the cheap one that nobody is refused.
    bool isNew = false;
};

}  // namespace tolvo::parks
