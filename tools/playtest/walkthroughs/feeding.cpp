/*
 * Feeds the animal in one long press, held without a break until the game reports that it is done,
 * and marks the action shortly after the first mouthfuls have been counted.
 */
#include "parks/feeding_manager.h"
#include "playtest/walkthrough.h"

namespace tolvo::playtest {
namespace {

using parks::FeedingManager;

constexpr Vec2 kThumb{380, 250};
constexpr int kHalfFed = 4;

void HoldToFeed(Player& player) {
    const auto game = FindFirst<FeedingManager>();
    player.Wait(0.6f);
    player.Press(kThumb);
    player.Await("the first mouthfuls", [&] { return game->curCount >= kHalfFed; });
    player.Wait(0.25f);
    player.Moment("action");
    player.Await("a full animal", [&] { return game->done; });
    player.Release();
}

const Walkthrough kHoldToFeed(
    "hold to feed", [] { return FindFirst<FeedingManager>(); }, HoldToFeed);

}  // namespace
}  // namespace tolvo::playtest
