// Marks the animal of a dart level. It sets the animal walking, and tells the sniper where to look and how many
// darts it takes.
#pragma once

#include <string>

#include "capture/dart/level_mode.h"
#include "platform/scene/object.h"

namespace tolvo::capture {

class DartSniper;

class AnimalController : public Component {
public:
    Ref<Object> infectedBodyArea;  // Where the camera goes as the scene fades.
    Ref<Object> headparticles;
    Ref<Object> cameraLookObject;
    LevelMode levelMode = LevelMode::nail;
    int TranculizerAmount = 0;  // Ordinary darts, before the last one.
    std::string OnBoardingForCurrentAnimal;

private:
    void Start() override;
    virtual Ref<DartSniper> Hunter() const;
};

// The same for the bear of the bear-and-wolves level.
class BearController : public AnimalController {
    Ref<DartSniper> Hunter() const override;
};

}  // namespace tolvo::capture
