// The small actors of the bowl game: its help and progress bar, the sliding bowl, the pieces of food, and what the
// animal does on entering a state of its animator. `FeedAnimalControl` directs them.
#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/ui/graphics.h"

namespace tolvo::parks {

class FeedingUI : public Component {
public:
    void ActivateGameplayUI();
    void OnTap() { tapButton->Hide(); }
    void DeactivateUI();
    // The bar eases towards it.
    void SetFillVal(float share) { barVal = share; }

    Ref<Object> helpOB, tapButton, barPanel;
    Ref<ui::Image> bar;

private:
    void Start() override;
    void Update() override;

    float barVal = 0;
};

class BowlMovement : public Component {
public:
    void StartMoving() { move = true; }

    Vec3 targetPos;
    float speed = 1;

private:
    void Update() override;

    bool move = false;
};

// Sounds once, when it lands.
class FoodItemScript : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

    std::vector<Sound> bowlImpactSounds;

private:
    bool collided = false;
};

struct AnimalFeedStateMachine {
    static void Watch(Ref<Animator> animator, const std::string& state);
};

}  // namespace tolvo::parks
