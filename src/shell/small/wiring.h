// Small components with which a scene wires things together without code of its own: event lists, tags, a pick-up
// and the back key. None of them holds a rule of the game.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace tolvo::shell {

class DelayTriggerEvents : public Component {
public:
    void Trigger(float delay);

    Event<> _events;
};

class EnableDisableEvents : public Component {
public:
    Event<> onEnable;
    Event<> onDisable;

private:
    void OnEnable() override { onEnable(); }
    void OnDisable() override { onDisable(); }
};

// Appends the children of `AllAnimals` to its list each time it is enabled.
class AnimalCounter : public Component {
public:
    Ref<Object> AllAnimals;
    std::vector<Ref<Object>> AnimalsInGameplay;

private:
    void OnEnable() override;
};

class TagScript : public Component {
public:
    // Tags its object and every active one below it.
    void AssignTag();

    std::string tagField;
};

// Gives way to its effect when the player touches it.
class PowerUp : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    Template pickupEffect;
};

// Ends the game on the back key.
class Quit : public Component {
    void Update() override;
};

class ZoomManager : public Component {};

}  // namespace tolvo::shell
