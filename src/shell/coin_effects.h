// The coins that fly when a reward is taken. `CollectAnim` is a burst that also has the wallet credited;
// `coinsAnimation` is a shower towards the coin counter, only for show. Distances are canvas units.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace tolvo::ui {
class Element;
}

namespace tolvo::shell {

class CollectAnim : public Component {
public:
    void ShowAnim(int number);
    void AddCoinsInPlayerPref();

    Ref<Object> endTarget;
    Template coin;
    int noOfItemsToGenerate = 1;
    float spawnRadius = 2;
    float moveRadius = 200;
    float timeToAnimate = 0.4f;   // From the burst to the credit.
    bool isCanvasCamera = false;  // The coins move only when this is set.
    int NoToAddInPlayerPref = 0;
    // Who counts the coins, and over how many seconds, where there is no level canvas: the feeding game's canvas.
    Event<int, float> creditWithoutLevel;

private:
    Routine SpreadAndFly(Ref<Object> item, float delay);
};

class coinsAnimation : public Component {
public:
    static inline Ref<coinsAnimation> instance;

    void AnimateCoins();

    Template Coins;  // Carries a `Coins_animationScript`.
    int totalCoins = 0;
    float radius = 0;
    Ref<ui::Element> startposition, firstTarget, secondTarget;
    Ref<Object> TargetPosition, currencyParent;

private:
    void OnCreate() override { instance = this; }
};

// One coin of the shower. It scatters, rests, and goes by two loose waypoints to the counter.
class Coins_animationScript : public Component {
public:
    Vec3 startingPos;
    Ref<Object> target;
    Ref<ui::Element> firstTarget, target2;
    // For each physics step.
    float speedScattering = 100;
    float speed2 = 100;
    float speed3 = 300;

private:
    enum class Leg { Scatter, Rest, First, Second, Home };

    void FixedUpdate() override;
    void HeadFor(Leg next, Ref<ui::Element> around, float spread);
    Vec2 StepTowards(Vec2 point, float step);
    bool ReachWaypoint();

    Leg leg = Leg::Scatter;
    Vec2 waypoint;
};

}  // namespace tolvo::shell
