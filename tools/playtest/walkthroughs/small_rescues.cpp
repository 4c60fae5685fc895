// The penguin, the meadowlark, the short-faced bear, the puma, the fire, the turtles and the crocodile.
#include "platform/render/line_renderer.h"
#include "playtest/walkthrough.h"
#include "rescue/bear/short_face_bear_level.h"
#include "rescue/bird/medlork_controller.h"
#include "rescue/fire/fire_group.h"
#include "rescue/penguin/peguin_level.h"
#include "rescue/puma/puma_eye.h"
#include "rescue/ropes/crocodile_rope.h"
#include "rescue/ropes/move.h"
#include "rescue/ropes/rope_cutter.h"
#include "rescue/ropes/throw_logs.h"
#include "rescue/turtles/turtle_click.h"

namespace tolvo::playtest {
namespace {

using namespace rescue;

constexpr Vec2 kThumb{330, 260};

// Waits first and marks afterwards, so the time counts from the end of the gesture before it.
void Look(Player& player, const std::string& moment, float afterSeconds) {
    player.Wait(afterSeconds);
    player.Moment(moment);
}

void ReelInPenguin(Player& player) {
    const auto game = FindFirst<PeguinLevel>();
    Look(player, "opening", 1);
    player.Tap(kThumb);
    Look(player, "action", 1.6f);
    // The tap before was a gesture of its own; this second press is the one that is held until the
    // game is done.
    player.Press(kThumb);
    player.Await("the floe", [&] { return game->done; });
    player.Release();
    Look(player, "ending", 2.2f);
}

void PullPin(Player& player) {
    const auto game = FindFirst<Medlork_Controller>();
    Look(player, "opening", 1);
    player.Press(kThumb);
    Look(player, "action", 1.5f);
    player.Await("the pin", [&] { return !game->canMove; });
    player.Release();
    Look(player, "ending", 6.5f);
}

void StitchBear(Player& player) {
    const auto game = FindFirst<ShortFaceBearLevel>();
    Look(player, "opening", 1);
    // This drag is made only while the glass tutorial is showing; otherwise the routine goes
    // straight to the thread.
    if (game->removeGlassTutorial->IsActive()) player.Drag(kThumb, kThumb + Vec2{0, 220}, 1);
    // A game that is gone or shows no stitches ends the wait as well, so it cannot hang on a
    // tutorial that will not come.
    player.Await("the thread",
                 [&] { return !game || !game->stitches->IsActive() || game->stitchTutorial->IsActive(); });
    Look(player, "action", 0.3f);
    player.Drag(kThumb + Vec2{0, 220}, kThumb, 1);
    Look(player, "ending", 0.8f);
}

void DabPuma(Player& player) {
    const auto game = FindFirst<PumaEye>();
    Look(player, "opening", 1);
    // The reference is tested before each tap, in case the game has gone since the last one.
    while (game && game->curCount < game->reqCount) {
        player.Tap(kThumb);
        // Read right after the tap: with a reqCount of 10, the moment is marked when curCount
        // stands at 5.
        if (game->curCount == game->reqCount / 2) player.Moment("action");
        player.Wait(0.2f);
    }
    Look(player, "ending", 0.8f);
}

void DouseFires(Player& player) {
    const auto hose = FindFirst<Move>();
    Look(player, "opening", 1);
    // One press serves for all the fires; the finger stays down while the hose goes from one to
    // the next.
    player.Press({270, 200});
    for (const Ref<FireGroup>& fire : FindAll<FireGroup>()) {
        while (!fire->done) {
            // The fire's place is limited to the hose's own range, since a fire beyond it could
            // never be lined up. With a range of -2 to 2, a fire at 3 is fought from 2.
            const float gap = Clamp(fire->object->Position().x, hose->x1, hose->x2) - hose->object->Position().x;
            // A gap of 0.1 moves the finger by 2 pixels, and one of 0.25 or more by 5, so the hose
            // slows down as it gets there.
            player.Move(player.FingerPosition() + Vec2{Clamp(gap * 20, -5, 5), 0});
        }
        if (fire->object->tag == "Fire1") Look(player, "action", 0.1f);
    }
    player.Release();
    Look(player, "ending", 3);
}

void FlipTurtles(Player& player) {
    Look(player, "opening", 1);
    for (const Ref<TurtleClick>& turtle : FindAll<TurtleClick>()) {
        player.Tap(player.Locate(turtle->object->Position() + kUp * 0.4f));
        player.Wait(0.6f);
    }
    player.Moment("action");
    Look(player, "ending", 3);
}

void FreeCrocodile(Player& player) {
    // Hidden objects are searched too, because the cutter need not be showing yet when the routine
    // begins.
    const auto cutter = FindFirst<RopeCutter>(Include::Hidden);
    // The walkthrough applies only when a CrocodileRope is found, so there is a last one to take.
    const auto lastRope = FindAll<CrocodileRope>().back();
    Look(player, "opening", 1);
    while (!cutter->perform && !lastRope->ropeOpenAnim->IsActive()) {
        for (const Ref<ThrowLogs>& log : FindAll<ThrowLogs>()) {
            // A log may disappear while this list is being worked through, hence the null test;
            // those not yet allowed get their turn in a later pass.
            if (log && log->allow) player.Tap(player.Locate(log->object));
        }
        player.Wait(0.5f);
    }
    player.Press({440, 560});
    // The cut is split in two only to mark the moment midway. The finger stays down throughout, so
    // it remains a single stroke from 560 to 260.
    player.Glide({440, 420}, 0.8f);
    player.Moment("action");
    player.Glide({440, 260}, 0.8f);
    player.Release();
    Look(player, "ending", 2);
}

const Walkthrough kPenguin(
    "penguin", [] { return FindFirst<PeguinLevel>(); }, ReelInPenguin);
const Walkthrough kMeadowlark(
    "meadowlark", [] { return FindFirst<Medlork_Controller>(); }, PullPin);
const Walkthrough kBearShard(
    "bear shard", [] { return FindFirst<ShortFaceBearLevel>(); }, StitchBear);
const Walkthrough kPuma(
    "puma", [] { return FindFirst<PumaEye>(); }, DabPuma);
const Walkthrough kFire(
    "fire", [] { return FindFirst<FireGroup>(); }, DouseFires);
const Walkthrough kTurtles(
    "turtles", [] { return FindFirst<TurtleClick>(); }, FlipTurtles);
const Walkthrough kCrocodile(
    "crocodile", [] { return FindFirst<CrocodileRope>(); }, FreeCrocodile);

}  // namespace
}  // namespace tolvo::playtest
