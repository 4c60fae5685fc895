/*
 * Sets up two coin effects, a burst and a shower, that start at the reward buttons and have the
 * wallet as their target, and stores both on the LevelManager. Neither is started here. The shower
 * has a layer of its own that holds its coins, its start and the two points it passes on the way.
 */
#include "shell/coin_effects.h"

#include "scenes/shell/canvas_parts.h"
#include "scenes/shell/level_canvas.h"
#include "shell/itwana.h"

namespace tolvo::scenes {
namespace {

using namespace shell;

constexpr Vec2 kRewardButtons{0, -300};

Node ShowerCoin(Place place) {
    const auto coin = art::Icon(place, "coin", 60);
    const auto flight = coin.Add<Coins_animationScript>();
    flight->speedScattering = 16;
    flight->speed2 = 20;
    flight->speed3 = 24;

    const auto shrink = coin.Add<itwana>();
    // Switched off before it is set up, so that the coin does not begin to shrink as soon as it is
    // made.
    shrink->SetEnabled(false);
    shrink->type = itwana::Type::Scale;
    shrink->method = itwana::Method::To;
    shrink->axis = itwana::Axis::XY;
    shrink->x = shrink->y = 0.65f;
    shrink->time = 0.3f;
    return coin;
}

}  // namespace

Ref<CollectAnim> CoinBurst(Place canvas, Vec2 from, Ref<Object> wallet) {
    const auto burst = art::Holder(canvas, "CoinBurst").At(from).Add<CollectAnim>();
    // A recipe and not a finished coin: each call makes a new icon under the place it is given.
    burst->coin = [](Place place) -> Node { return art::Icon(place, "coin", 46); };
    burst->endTarget = wallet;
    burst->noOfItemsToGenerate = 10;
    burst->moveRadius = 150;
    burst->isCanvasCamera = true;
    return burst;
}

void AddCoinEffects(Node canvas, Ref<LevelManager> manager, Ref<Object> wallet) {
    manager->collectAnim = CoinBurst(canvas, kRewardButtons, wallet);

    const auto layer = art::Layer(canvas, "CoinShower");
    const auto shower = layer.Add<coinsAnimation>();
    shower->Coins = ShowerCoin;
    shower->totalCoins = 16;
    shower->radius = 190;
    shower->currencyParent = layer;
    shower->startposition = art::Holder(layer, "Start").At(kRewardButtons);
    shower->firstTarget = art::Holder(layer, "First").At({0, 0});
    shower->secondTarget = art::Holder(layer, "Second").At({110, 330});
    shower->TargetPosition = wallet;
    manager->coinsAnimation = shower;
}

}  // namespace tolvo::scenes
