/*
 * Plays the four shooting games by aiming at something found in the scene and letting the finger
 * go. The Ready checks decide whether a game can be played now, and two of them also hand the
 * routine its controller. The sniper and the cloth net shoot again until the game reports
 * completion, the helicopter for as long as its state comes back to aiming, while the net gun
 * shoots once.
 */
#include "art/creatures/creature.h"
#include "capture/bullet/sniper_controller.h"
#include "capture/cloth/game_play.h"
#include "capture/dart/dart_sniper.h"
#include "capture/helicopter/runners.h"
#include "capture/net/trap_shooter.h"
#include "playtest/walkthrough.h"
#include "playtest/walkthroughs/aiming.h"

namespace tolvo::playtest {
namespace {

using namespace capture;

constexpr float kLookAround = 0.5f;
constexpr float kLongestFlight = 2.6f;

// A shooter is ready to be played once it holds its gun up.
Ref<Sniper> ReadySniper() {
    const Ref<Sniper> sniper = FindFirst<Sniper>();
    return sniper && sniper->IsEnabled() && sniper->Snipper->IsActive() && !sniper->disablecontrols ? sniper : nullptr;
}

Ref<TrapShooter> ReadyNetGun() {
    const Ref<TrapShooter> shooter = FindFirst<TrapShooter>();
    return shooter && shooter->gunTrans->IsActive() ? shooter : nullptr;
}

Ref<GamePlay> ReadyClothNet() {
    const Ref<GamePlay> game = FindFirst<GamePlay>();
    return game && game->instruction->IsActive() ? game : nullptr;
}

void Tranquillise(Player& player) {
    const Ref<Sniper> sniper = ReadySniper();
    player.Wait(kLookAround);
    while (!sniper->firstLevelCompleted) {
        // The tag is chosen afresh for each shot.
        ShootAt(player, FindWithTag("Zebra") ? "Zebra" : "Animal");
        // The wait ends early when the level is completed; otherwise it runs out after 2.6 seconds
        // and the loop takes another shot.
        player.WaitFor([&] { return sniper->firstLevelCompleted; }, kLongestFlight);
    }
}

void NetThePredator(Player& player) {
    player.Wait(kLookAround);
    ShootAt(player, FindWithTag("Finish") ? "Finish" : "Animal");
}

void ThrowClothNet(Player& player) {
    const Ref<GamePlay> game = ReadyClothNet();
    player.Wait(kLookAround);
    while (!game->levelComplete) {
        ShootAt(player, "target");
        player.WaitFor([&] { return game->levelComplete; }, kLongestFlight);
    }
}

void ShootFromHelicopter(Player& player) {
    using namespace HeliShooting;
    const Ref<Object> body = art::Creature::Of(Chaser::Instance->object).BoneNode(art::Bone::Body);
    while (GameManager::IsIn(GameState::Aim_Idle)) {
        player.Wait(kLookAround);
        // The position is read again on each call, so the crosshair keeps following a body that
        // moves.
        AimCrosshair(player, [&] { return body->Position(); });
        player.Moment("action");
        player.Release();
        // The loop condition must not be read while the shot is in flight, or the routine would
        // end there without a second try.
        player.Await("the dart to land", [] { return !GameManager::IsIn(GameState::Shot_Fired); });
    }
}

const Walkthrough kNetGun("net gun", ReadyNetGun, NetThePredator);
const Walkthrough kSniper("sniper", ReadySniper, Tranquillise);
const Walkthrough kClothNet("cloth net", ReadyClothNet, ThrowClothNet);
const Walkthrough kHelicopter(
    "helicopter", [] { return HeliShooting::Chaser::Instance; }, ShootFromHelicopter);

}  // namespace
}  // namespace tolvo::playtest
