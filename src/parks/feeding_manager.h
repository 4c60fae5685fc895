// The hold-to-feed game. While a finger is down it throws food at a steady pace; each piece flies by itself and calls
// `IncreaseCount` when it is eaten. A second animal may be fed alongside, only for show.
#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/controls.h"

namespace tolvo::parks {

class FeedingManager : public Component {
public:
    void Spawn(int /*state*/) { perform = true; }
    void IncreaseCount();
    void CloseAnimal_2();

    int reqCount = 10;
    bool randomAngle = true;
    bool spawnSecond = true;
    float spawnDelay = 0;
    float sliderFillSpeed = 0;
    Template foodItem, foodItem2;
    Ref<Object> delayAndWin;
    // These may be empty.
    Ref<ui::Slider> progressSlider;
    Ref<Animator> animalAnim, animalAnim2;

    int curCount = 0;
    bool done = false;

private:
    void Start() override;
    void Update() override;
    void Finish();
    void Throw();

    bool perform = false;
    float curDelay = 0;
};

}  // namespace tolvo::parks
