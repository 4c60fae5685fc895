/*
 * Plays the treatment games by carrying a tool across the screen with the finger and holding it
 * there until the game reports that the work is done. BringTool and PullBy leave the finger down,
 * so that KeepHolding can follow and let go; a routine that does without KeepHolding must release
 * by itself. Three of the games share the LevelTwo stage and are told apart by which of its fields
 * is showing. Finish closes each routine with the healed moment.
 */
#include "playtest/walkthroughs/treatments.h"

#include "playtest/walkthrough.h"
#include "rescue/dressing/band_aid_manager.h"
#include "rescue/dressing/bandage_manager.h"
#include "rescue/dressing/bandaid_controller.h"
#include "rescue/hoof/horse_cleaning_manager.h"
#include "rescue/hoof/horse_shoe.h"
#include "rescue/mites/mites_remover.h"
#include "rescue/mites/nozzle.h"
#include "rescue/surgery/operation_manager.h"
#include "rescue/surgery/stitch_module.h"
#include "rescue/teeth/cleaning_manager.h"
#include "rescue/tools/giraffe_rescue.h"
#include "rescue/tools/hammer_controller.h"
#include "rescue/tools/syring.h"
#include "rescue/treatment/level_two.h"

namespace tolvo::playtest {
namespace {

using namespace rescue;

constexpr Vec2 kMiddle{270, 400};
constexpr float kFingerSpeed = 500;  // Pixels a second.
constexpr float kFirstLook = 0.6f;
constexpr float kPull = 150;

// Holds until the work is done, and marks the moment at which it has been going for a while.
void KeepHolding(Player& player, std::string_view what, const std::function<bool()>& done, float moment = 0.5f) {
    // Work that ends sooner than `moment` cuts this wait short; the moment is then marked at once
    // and the Await below has nothing left to wait for.
    player.WaitFor(done, moment);
    player.Moment("action");
    player.Await(what, done);
    player.Release();
}

void Finish(Player& player, float wait = 0.6f) {
    player.Wait(wait);
    player.Moment("healed");
}

// Distances are measured on the screen, where the finger moves, and not in the world. The result
// is null when nothing with the tag is left outside the tool.
Ref<Object> NearestTagged(Player& player, std::string_view tag, Ref<Object> tool) {
    const std::vector<Ref<Object>> tagged = FindAllWithTag(tag);
    Ref<Object> nearest;
    float least = INFINITY;
    for (const Ref<Object>& candidate : tagged) {
        // Things that hang on the tool itself are passed over; being so close, they would
        // otherwise be chosen again and again.
        if (candidate->IsWithin(tool)) continue;
        const float distance = Distance(player.Locate(candidate), player.Locate(tool));
        if (distance < least) std::tie(nearest, least) = std::pair(candidate, distance);
    }
    return nearest;
}

// Sweeps a tool from each thing with that tag to the next.
void SweepOver(Player& player, Ref<Object> tool, std::string_view tag, const std::function<bool()>& done) {
    player.Press(player.Locate(tool));
    for (int swept = 0; !done(); ++swept) {
        // With nothing left to sweep, the finger just stays down until the game sets its flag.
        if (const Ref<Object> next = NearestTagged(player, tag, tool)) SteerTool(player, tool, player.Locate(next));
        // This is the second pass; a sweep that is done after one pass marks no moment.
        if (swept == 1) player.Moment("action");
        player.Wait(0.1f);
    }
    player.Release();
}

// Applies while that field of the treatment stage is on show.
auto Shows(Ref<Object> LevelTwo::*field) {
    return [field] {
        return LevelTwo::instance && (*LevelTwo::instance).*field && ((*LevelTwo::instance).*field)->IsActive();
    };
}

void PullItOut(Player& player) {
    player.Wait(kFirstLook);
    AttachPullTool(player);
    player.Wait(kFirstLook);
    // This is a new press from the middle of the screen, as attaching the tool ended with a
    // release. With a direction of length 1, the pull covers 150 pixels in 0.3 seconds.
    PullBy(player, PullDirection() * kPull);
    KeepHolding(
        player, "it is out", [] { return LevelTwo::instance->levelComplete; }, 0.2f);
    Finish(player);
}

void CutRing(Player& player) {
    const Ref<LevelTwo> two = LevelTwo::instance;
    player.Wait(kFirstLook);
    BringTool(player, two->cutter, two->ring);
    KeepHolding(
        player, "the ring breaks", [two] { return two->confetti->IsActive(); }, 0.85f);
    Finish(player);
}

void OpenTrap(Player& player) {
    player.Wait(kFirstLook);
    PullBy(player, PullDirection() * kPull);
    player.Moment("action");
    // No sign from the game is awaited after this pull, so the fixed wait in Finish is longer than
    // usual.
    player.Release();
    Finish(player, 1.7f);
}

void Inject(Player& player) {
    const Ref<Syring> syringe = FindFirst<Syring>();
    player.Wait(kFirstLook);
    BringTool(player, syringe->object, FindObject("Wound"));
    // Waiting here first makes the second before the action moment count from when the syringe can
    // inject, not from its arrival.
    player.Await("the syringe is in place", [syringe] { return syringe->canInject; });
    KeepHolding(
        player, "it is empty", [syringe] { return !syringe->IsEnabled(); }, 1);
    Finish(player);
}

void LiftTyre(Player& player) {
    const Ref<GiraffeRescue> panel = FindFirst<GiraffeRescue>();
    player.Wait(kFirstLook);
    player.Press({400, 220});
    player.Glide({400, 620}, 1);
    KeepHolding(
        player, "the tyre is off", [panel] { return !panel->IsLive(); }, 0.1f);
    Finish(player);
}

void BreakStocks(Player& player) {
    const Ref<HammerController> hammer = FindFirst<HammerController>();
    player.Wait(kFirstLook);
    // The trap's disappearance ends the loop, however many blows it takes; the count serves only
    // to place the action moment.
    while (hammer->trap->IsActive()) {
        player.Wait(0.25f);
        player.Tap(kMiddle);
        if (hammer->count == 4) player.Moment("action");
        player.Wait(0.15f);
    }
    Finish(player, 0.3f);
}

void Suck(Player& player) {
    player.Wait(kFirstLook);
    SuckUpMites(player);
    Finish(player);
}

void Operate(Player& player) {
    const Ref<OperationManager> operation = OperationManager::instance;
    player.Wait(kFirstLook);
    // Each pass is a whole stroke with its own press and release, repeated while the blade is
    // still showing.
    while (operation->bladeObj->IsActive()) {
        player.Drag({420, 480}, {420, 300}, 0.8f);
        player.Moment("action");
    }
    SuckUpMites(player);
    const auto stitches = operation->openStrichObj->Get<Halvick::StitchModule>();
    // The same flag opens the stitching and ends it by turning false. Without this wait, the loop
    // below would be skipped while the thread is still being laid.
    player.Await("the thread is laid", [stitches] { return stitches->takeInputNow; });
    while (stitches->takeInputNow) {
        player.Moment("action");
        player.Drag({420, 300}, {420, 480}, 0.8f);
    }
    Finish(player, 0.4f);
}

void PickMites(Player& player) {
    const Ref<MitesRemover> tweezers = FindFirst<MitesRemover>();
    const Ref<Object> tool = tweezers->object;
    player.Wait(kFirstLook);
    while (tweezers->noOfMites > 0) {
        // Mites already on the tweezers are left out of the search. KeepHolding lets go at the
        // end, so the way to the tray needs the fresh press that BringTool makes.
        BringTool(player, tool, NearestTagged(player, "Mites", tool));
        KeepHolding(
            player, "the mite lets go", [tweezers] { return !tweezers->connectFlag; }, 1.2f);
        BringTool(player, tool, FindObject("Tray"));
        player.Release();
        player.Wait(0.3f);
    }
    Finish(player, 1.3f);
}

void SprayAndWrap(Player& player) {
    const Ref<BandageManager> dressing = FindFirst<BandageManager>();
    player.Wait(kFirstLook);
    player.Press(player.Locate(dressing->sprayCanObj));
    SteerTool(player, dressing->sprayCanObj, player.Locate(dressing->woundTrans) + Vec2{100, -15});
    KeepHolding(player, "the wound has shrunk", [dressing] { return dressing->isWoundCompleted; });
    // The spraying ended with a release, and the press for the bandage must not come before the
    // game is ready for it.
    player.Await("the bandage is ready", [dressing] { return dressing->woudTreatFlag; });
    player.Press(kMiddle);
    KeepHolding(
        player, "the bandage is on", [dressing] { return dressing->wonFlag; }, 1.3f);
    Finish(player);
}

void StickPlasters(Player& player) {
    // The second plaster is taken up only after the first is finished, and not before the game
    // shows it.
    for (const Ref<Object>& bandAid : {BandAidManager::instance->bandAid1, BandAidManager::instance->bandAid2}) {
        player.Await("a plaster is offered", [bandAid] { return bandAid->IsActive(); });
        player.Wait(kFirstLook);
        const auto plaster = bandAid->Get<BandaidController>();
        const Vec2 top = player.Locate(plaster->referencePoint1);
        const Vec2 bottom = player.Locate(plaster->referencePoint2);
        player.Press(top);
        // Stopping at 45 percent of the way gives a place to mark the moment; the finger is not
        // lifted, so the plaster gets one continuous stroke.
        player.Glide(Lerp(top, bottom, 0.45f), 0.4f);
        player.Moment("action");
        player.Glide(bottom, 0.4f);
        player.Release();
        player.Wait(0.4f);
        player.Tap(player.Locate(plaster->woundCollider->object));
    }
    Finish(player, 1.6f);
}

void MendTeeth(Player& player) {
    const Ref<CleaningManager> dentist = CleaningManager::instance;
    player.Wait(kFirstLook);
    SweepOver(player, dentist->grinder, "Pieces", [dentist] { return dentist->grindingDoneFlag; });
    player.Wait(kFirstLook);
    // The same tool does both jobs: the sweep has put it down, and here it is picked up again from
    // wherever it was left.
    BringTool(player, dentist->grinder, dentist->cavity);
    KeepHolding(player, "the hole is filled", [dentist] { return dentist->fillingFlag; });
    Finish(player);
}

void ShoeHoof(Player& player) {
    const Ref<HorseCleaningManager> farrier = HorseCleaningManager::instance;
    player.Wait(kFirstLook);
    SweepOver(player, farrier->chisel, "Pieces", [farrier] { return !farrier->chisel->IsActive(); });
    const auto slide = farrier->horseShoe->Get<ShoeEaseIn>();
    // BringTool reads the shoe's place once, when it presses, so the shoe must have stopped moving
    // by then.
    player.Await("the shoe has slid in", [slide] { return !slide->IsEnabled(); });
    player.Moment("action");
    BringTool(player, farrier->horseShoe, farrier->placementHint);
    player.Release();
    Finish(player, 2);
}

const Walkthrough kPullOut("pull", Shows(&LevelTwo::nailObj), PullItOut);
const Walkthrough kRing("ring", Shows(&LevelTwo::ring), CutRing);
const Walkthrough kBearTrap("bear trap", Shows(&LevelTwo::trap), OpenTrap);
const Walkthrough kSyringe(
    "syringe", [] { return FindFirst<Syring>(); }, Inject);
const Walkthrough kTyre(
    "tyre", [] { return FindFirst<GiraffeRescue>(); }, LiftTyre);
const Walkthrough kHammer(
    "hammer", [] { return FindFirst<HammerController>(); }, BreakStocks);
const Walkthrough kSuction(
    "suction", [] { return FindFirst<SucktionPipe>(); }, Suck);
const Walkthrough kSurgery(
    "surgery", [] { return OperationManager::instance; }, Operate);
const Walkthrough kTweezers(
    "tweezers", [] { return FindFirst<MitesRemover>(); }, PickMites);
const Walkthrough kBandage(
    "spray and bandage", [] { return BandageManager::instance; }, SprayAndWrap);
const Walkthrough kPlasters(
    "plasters", [] { return BandAidManager::instance; }, StickPlasters);
const Walkthrough kTeeth(
    "teeth", [] { return CleaningManager::instance; }, MendTeeth);
const Walkthrough kHoof(
    "hoof", [] { return HorseCleaningManager::instance; }, ShoeHoof);

}  // namespace

// Moves the finger by the tool's distance from the target, not onto the target, which allows for a
// tool held off its middle. With the tool at (100, 100), the finger at (110, 90) and the target at
// (400, 500), the finger glides by (300, 400) to (410, 490) in one second.
void SteerTool(Player& player, Ref<Object> tool, Vec2 target) {
    const Vec2 way = target - player.Locate(tool);
    player.Glide(player.FingerPosition() + way, Length(way) / kFingerSpeed);
    // One more frame lets the tool follow the finger's last move before anyone reads its position.
    player.Step();
}

void BringTool(Player& player, Ref<Object> tool, Ref<Object> target) {
    player.Press(player.Locate(tool));
    SteerTool(player, tool, player.Locate(target));
}

void PullBy(Player& player, Vec2 offset) {
    player.Press(kMiddle);
    player.Glide(kMiddle + offset, Length(offset) / kFingerSpeed);
}

void AttachPullTool(Player& player) {
    const Ref<LevelTwo> two = LevelTwo::instance;
    BringTool(player, two->tuser->Child(0), two->triggerObj);
    player.Release();
    // The grip is awaited after the release, so that a pull cannot begin while the tool is still
    // loose.
    player.Await("the tool grips", [two] { return two->sticked; });
}

void SuckUpMites(Player& player) {
    const Ref<Nozzle> nozzle = FindFirst<Nozzle>();
    SweepOver(player, nozzle->object, "Mites", [nozzle] { return nozzle->done; });
}

}  // namespace tolvo::playtest
