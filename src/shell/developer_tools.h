// Tools for those who build scenes and test the campaign, and the placeholder components that have no behaviour.
// No game code calls them; the scene "Developer" has buttons for those that jump about the campaign.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::ui {
class TextField;
}

namespace tolvo::shell {

// Prints and reorders the task sets and the animal list of the level canvas that it sits on.
class MiscQuell : public Component {
public:
    void PrintData();
    void SwitchLevels();
    void CopyAndReplace();

    int levelIndex = 0;
    int swapA = 0;
    int swapB = 0;
    int toCopy = 0;
    int toReplace = 0;
};

class Misc : public Component {
public:
    // Gives a model an empty child of its own name and takes its navigation agent, then removes itself.
    void RigAnimal();
};

// These two refuse a number that is no level.
class SpecificLevel : public Component {
public:
    // Opens the level that was typed.
    void SetLevel();

    Ref<ui::TextField> levelNo;
};

class CustomLevelSetter : public Component {
public:
    // Only stores it.
    void SetLevel();

    int levelNumber = 0;
};

class test : public Component {
public:
    // Opens the care centre with one more animal rescued.
    void testing();
};

// Rolls its body with the arrow keys.
class PlayerController : public Component {
public:
    float Speed = 0;

private:
    void Update() override;
};

class RotateSample : public Component {
public:
    Vec3 dir;  // Degrees a second about its own axes.

private:
    void Update() override;
};

class Reaction : public Component {
    void Update() override;
};

class Empty : public Component {
public:
    void Emptyyyy() {}
};
class RotaionTest : public Component {};
class jungle : public Component {};
class GoatRescueSoundManager : public Component {};
class SabertoothSoundManager : public Component {};
class ChangeState : public Component {};
class ItemController : public Component {};

}  // namespace tolvo::shell
