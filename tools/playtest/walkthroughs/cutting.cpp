/*
 * Plays the cutting games by holding one spot on the screen until the game itself reports
 * progress. The drill, the chainsaw, the felling and the axe wait for a finished task in the
 * LevelManager, while the clearing repeats the hold branch by branch.
 */
#include "playtest/walkthrough.h"
#include "rescue/axe/branch_cutter_manager.h"
#include "rescue/chainsaw/chain_saw_cutter.h"
#include "rescue/clearing/cutting_manager.h"
#include "rescue/drill/sabertooth_cutter.h"
#include "rescue/felling/trigger_detection.h"
#include "shell/level_manager.h"

namespace tolvo::playtest {
namespace {

using namespace rescue;

constexpr Vec2 kThumb{400, 280};
constexpr float kLookAround = 1;

void HoldUntil(Player& player, const std::function<bool()>& done) {
    player.Wait(kLookAround);
    player.Press(kThumb);
    player.Await("the cut to go through", done);
    player.Release();
}

void HoldUntilFree(Player& player) {
    HoldUntil(player, [] { return shell::LevelManager::instance->TasksDone() > 0; });
}

// The scene lasts only a second longer, too short to leave its picture to chance.
void DrillThrough(Player& player) {
    HoldUntilFree(player);
    player.Wait(0.7f);
    player.Moment("ending");
}

void ClearBranches(Player& player) {
    const auto game = CuttingManager::instance;
    while (!game->IsCleared()) {
        player.Await("the camera to settle", [&] { return !game->disableControls && !game->camAnimationPlaying; });
        // The branch number is copied as the hold begins, but the game's own is read live: started
        // at branch 2, the hold ends when currentBranch reaches 3.
        HoldUntil(player, [&, branch = game->currentBranch] { return game->currentBranch > branch; });
    }
}

// Gives each game type a plain function to pass as its test; Walkthrough's constructor turns the
// reference found into true or false.
template <class Game>
Ref<Game> Showing() {
    return FindFirst<Game>();
}

const Walkthrough kDrill("drill", Showing<SabertoothCutter>, DrillThrough);
const Walkthrough kChainsaw("chainsaw", Showing<ChainSawCutter>, HoldUntilFree);
const Walkthrough kFelling("tree felling", Showing<TriggerDetection>, HoldUntilFree);
const Walkthrough kAxe("axe", Showing<BranchCutterManager>, HoldUntilFree);
const Walkthrough kClearing("chainsaw clearing", Showing<CuttingManager>, ClearBranches);

}  // namespace
}  // namespace tolvo::playtest
