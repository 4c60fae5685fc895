// Reveals the rescued animal on the reward panel, shortly after its object is first shown, and then has the next
// level preloaded. It only shows: the rescue was booked with the win.
#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "shell/safari_animals.h"

namespace tolvo::ui {
class Image;
class Text;
}  // namespace tolvo::ui

namespace tolvo::shell {

class CharacterUnlockManager : public Component {
public:
    static inline Ref<CharacterUnlockManager> instance;

    void ShowTheCurrentCharacter();
    // For designers.
    void PrintData() const;

    std::shared_ptr<SafariAnimals> safariAnimals;
    Ref<Object> AnimalParent, animalDisplay, banner, rawImage;
    int levelIndex = 0;

private:
    void OnCreate() override;
};

// A card with an animal's name and picture. It grows from nothing, by its `DesignedTween`, whenever it is shown.
class CharaterCard : public Component {
public:
    void SetMe(std::string name, Sprite displayed, Sprite card);

    Ref<ui::Text> characterName;
    Ref<ui::Image> displayedImage, cardImage;

private:
    void OnEnable() override;
};

}  // namespace tolvo::shell
