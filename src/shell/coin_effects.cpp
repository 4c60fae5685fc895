/*
 * Moves reward coins across the screen in two separate ways. CollectAnim spawns a burst, moves
 * each coin with a routine and credits the amount on its own timer. coinsAnimation spawns coins
 * that carry their own script, which walks through its legs in physics steps and destroys the coin
 * at the counter. The first counts in seconds, the second in units per step.
 */
#include "shell/coin_effects.h"

#include "platform/base/random.h"
#include "platform/time/time.h"
#include "platform/ui/element.h"
#include "shell/itwana.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {
namespace {

constexpr float kLongestSpreadDelay = 0.2f;
constexpr float kSpreadTime = 0.5f;
constexpr float kFlightTime = 0.5f;
constexpr float kCountUpTime = 1;

constexpr float kScatterBoost = 2;
constexpr float kRestTime = 0.2f;
constexpr float kFirstSpread = 500;
constexpr float kSecondSpread = 50;
constexpr int kLeastBoost = 5;
constexpr int kMostBoost = 9;

// Compares heights alone, cut to whole units: 12.1 and 12.9 match, while 12.9 and 13.0 do not.
bool SameRow(float y, float otherY) {
    return static_cast<int>(y) == static_cast<int>(otherY);
}

}  // namespace

void CollectAnim::ShowAnim(int number) {
    NoToAddInPlayerPref = number;
    PlayClick();
    for (int i = 0; i < noOfItemsToGenerate; ++i) {
        const Node item = Instantiate(coin, object).At({Random().InsideUnitCircle() * spawnRadius, 0});
        if (isCanvasCamera) StartRoutine(SpreadAndFly(item, Random().Range(0.f, kLongestSpreadDelay)));
    }
    // The credit does not wait for the coins. By default it comes after 0.4 seconds, while a coin
    // may need 0.2 + 0.5 + 0.5 = 1.2 seconds.
    After(timeToAnimate, &CollectAnim::AddCoinsInPlayerPref);
}

void CollectAnim::AddCoinsInPlayerPref() {
    // With a level canvas the level manager counts the coins up; elsewhere the event's listeners
    // do.
    if (LevelManager::instance) {
        LevelManager::instance->AddCoinsAnimation(NoToAddInPlayerPref, kCountUpTime);
    } else {
        creditWithoutLevel(NoToAddInPlayerPref, kCountUpTime);
    }
}

Routine CollectAnim::SpreadAndFly(Ref<Object> item, float delay) {
    co_await Seconds(delay);
    // Around the burst itself. Its place on the screen is in pixels, and added to a point of its own space it would
    // throw the coins hundreds of pixels aside, off the top of the screen in the feeding game.
    const Vec3 spot(Random().InsideUnitCircle() * moveRadius, 0);
    for (float t = 0; t < kSpreadTime && !Approximately(item->LocalPosition(), spot); t += Time::Delta()) {
        // Starts from where the coin is now, so the share is of the distance left: at t = 0.25 it
        // covers half of the rest. The coin speeds up and then settles.
        item->SetLocalPosition(Lerp(item->LocalPosition(), spot, t / kSpreadTime));
        co_await NextFrame();
    }
    // Read once, so a target that moves during the flight is not followed.
    const Vec3 end = endTarget->Position();
    for (float t = 0; t < kFlightTime; t += Time::Delta()) {
        item->SetPosition(Lerp(item->Position(), end, t / kFlightTime));
        co_await NextFrame();
    }
}

void coinsAnimation::AnimateCoins() {
    SoundManager::instance->BtnClickedLC();
    SoundManager::instance->Coins();
    const Vec2 start = startposition->AnchoredPosition();
    for (int i = 0; i < totalCoins; ++i) {
        const Node coin = Instantiate(Coins, currencyParent);
        coin->Get<ui::Element>()->SetAnchoredPosition(start);
        const auto flight = coin->Get<Coins_animationScript>();
        // Here `startingPos` is where the coin scatters to; it sets out from `start`.
        flight->startingPos = Vec3(start, 0) + Random().InsideUnitSphere() * radius;
        flight->target = TargetPosition;
        flight->firstTarget = firstTarget;
        flight->target2 = secondTarget;
    }
}

void Coins_animationScript::FixedUpdate() {
    switch (leg) {
        case Leg::Scatter:
            // The default step is 100 + 2 = 102 units, and MoveTowards stops at the goal: from 250
            // away, 148, 46 and 0 remain.
            if (Distance(StepTowards(startingPos, speedScattering + kScatterBoost), Vec2(startingPos)) >= 1) break;
            // Leaving Scatter at once keeps the next physics steps from starting more timers.
            leg = Leg::Rest;
            After(kRestTime, [this] { HeadFor(Leg::First, firstTarget, kFirstSpread); });
            break;
        case Leg::Rest: break;
        case Leg::First:
            if (!ReachWaypoint()) break;
            if (const auto effect = object->Get<itwana>()) effect->SetEnabled(true);
            HeadFor(Leg::Second, target2, kSecondSpread);
            break;
        case Leg::Second:
            if (ReachWaypoint()) leg = Leg::Home;
            break;
        case Leg::Home:
            // The last leg works in world positions, as the target is a plain object; the earlier
            // legs use anchored ones.
            object->SetPosition(MoveTowards(object->Position(), target->Position(), speed3));
            if (SameRow(object->Position().y, target->Position().y)) object->Destroy();
            break;
    }
}

void Coins_animationScript::HeadFor(Leg next, Ref<ui::Element> around, float spread) {
    leg = next;
    // Drawn once for the whole leg, so the coin has a fixed point to reach. The spread is 500
    // units at the first stop and 50 at the second.
    waypoint = around->AnchoredPosition() + Vec2(Random().InsideUnitSphere()) * spread;
}

Vec2 Coins_animationScript::StepTowards(Vec2 point, float step) {
    const auto element = object->Get<ui::Element>();
    const Vec2 reached = MoveTowards(Vec3(element->AnchoredPosition(), 0), Vec3(point, 0), step);
    element->SetAnchoredPosition(reached);
    return reached;
}

bool Coins_animationScript::ReachWaypoint() {
    // Draws a boost of 5 to 9 in each step, so coins drift apart. Only the height has to match, so
    // on a nearly level path the leg can end before x arrives.
    return SameRow(StepTowards(waypoint, speed2 + Random().Range(kLeastBoost, kMostBoost + 1)).y, waypoint.y);
}

}  // namespace tolvo::shell
