// The parts of one island of the safari park: its stages, its animal's name label and its tap area.
// Each knows its island by `index`.
#pragma once

#include <string>
#include <vector>

#include "platform/input/pointer.h"
#include "platform/ui/graphics.h"

namespace tolvo::parks {

// Its children are the stages, and theirs are pieces with a designed tween that makes them appear. A stage's last
// piece is the flourish of its building, and is left out when it was built on an earlier visit.
class IslandManager : public Component {
public:
    int index = 0;

private:
    void Start() override;
    void Update() override;
};

class NameChange : public Component {
public:
    int index = 0;
    Ref<ui::Text> animalName;

private:
    void Update() override;
};

class Slots : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    int index = 0;
};

// Tables for designers, which the park does not read.
struct SlotsData {
    struct SlotsAnimal {
        Ref<Object> slotsTransform;
    };
    std::vector<SlotsAnimal> slots;
};

struct SafariScriptable {
    struct AnimalsDis {
        std::string name;
        Template model, display;
    };
    std::vector<AnimalsDis> animals;
};

}  // namespace tolvo::parks
