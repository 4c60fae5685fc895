/*
 * Recognises a tool by the tag or name of the collider that enters, stops its dragging and starts
 * the matching course. Pull tools are handed to `LevelTwo`, which arms the pull when they arrive.
 * A cutter is kept in `oth` and sets `attachedFlag` after a delay, after which `Update` pulses and
 * waits for a tap. A syringe gets a reference back to this area and reports its end through `LC`.
 * The endings here all go through `Finish`.
 */
#include "rescue/treatment/nail_trigger.h"

#include "platform/input/drag_to_move.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "platform/tween/tween.h"
#include "rescue/tools/syring.h"
#include "rescue/treatment/level_two.h"
#include "shell/level_leadger.h"

namespace tolvo::rescue {
namespace {

constexpr float kGlideTime = 0.6f;
// Shorter than the glide, so the cutter's clip starts 0.2 seconds before the cutter is in place.
constexpr float kCutDelay = 0.4f;
constexpr float kTapDelay = 0.2f;
constexpr float kTickDelay = 1;
constexpr int kSpikedRingLevel = 5;

void SetDraggable(Ref<Object> tool, bool draggable) {
    tool->Get<DragToMove>()->SetEnabled(draggable);
}

}  // namespace

void NailTrigger::Start() {
    if (shell::LevelLeadger::Level() != kSpikedRingLevel) return;
    // `at` throws if the scene lists fewer than two spikes.
    spike.at(0)->Show();
    spike.at(1)->Show();
}

void NailTrigger::Update() {
    if (!monitorMouseUp || !attachedFlag) return;
    ContinuesHaptic();
    if (!Input::Pressed() || IsPlainRingLevel(shell::LevelLeadger::Level())) return;
    // Cleared at once, so that a second tap within the 0.2 seconds cannot schedule another ending.
    attachedFlag = false;
    After(kTapDelay, &NailTrigger::Levelcomplete);
}

void NailTrigger::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> tool = other->object;
    // Tags are tested before names, so a tool tagged as a device is a pull tool whatever it is
    // called.
    if (tool->tag == DeviceTag) {
        TakePullTool(tool, kDevicePlace);
    } else if (tool->tag == "Tweezer") {
        tool->Child(0)->Hide();
        tween::RotateLocalTo(tool, kTweezerAngles, kGlideTime);
        TakePullTool(tool, kTweezerPlace);
    } else if (tool->name == "Cutter") {
        TakeCutter(other);
    } else if (tool->name == "Syring") {
        TakeSyringe(tool);
    }
}

void NailTrigger::TakePullTool(Ref<Object> tool, Vec3 place) {
    LevelTwo& stage = *LevelTwo::instance;
    // Hung on the thorn, the tool comes out together with it.
    stage.tuser->SetParent(stage.thorn);
    SetDraggable(tool, false);
    stage.MoveToFixPoint(kGlideTime, place, tool);
    tool->Get<Animator>()->SetEnabled(true);
}

void NailTrigger::TakeCutter(Ref<Collider> cutter) {
    // Keeps the cutter from being taken twice while it works; `ChangeStateBack` turns the collider
    // on again.
    object->Get<BoxCollider>()->SetEnabled(false);
    SetDraggable(cutter->object, false);
    LevelTwo::instance->MoveToFixPoint(kGlideTime, kCutterPlace, cutter->object);
    After(kCutDelay, &NailTrigger::ChangeState);
    oth = cutter;
}

void NailTrigger::TakeSyringe(Ref<Object> tool) {
    SetDraggable(tool, false);
    const auto syringe = tool->Get<Syring>();
    // Both references must be set before the syringe is enabled, because its `Start` and `Update`
    // use them.
    syringe->nailTrigger = this;
    syringe->woundTrans = object;
    syringe->SetEnabled(true);
    attachedFlag2 = true;
}

void NailTrigger::ChangeState() {
    attachedFlag = true;
    if (oth) oth->object->GetInChildren<Animator>()->SetBool("Play", true);
}

// Gives the cutter back to the finger. Call it only after a cutter was taken, since it relies on
// `oth`.
void NailTrigger::ChangeStateBack() {
    attachedFlag = false;
    object->Get<BoxCollider>()->SetEnabled(true);
    SetDraggable(oth->object, true);
}

void NailTrigger::Levelcomplete() {
    // A tap does not end an area with this name; `BreakRing` finishes without this check.
    if (object->name == "ring") return;
    object->Get<Animator>()->SetEnabled(true);
    oth->object->GetInChildren<Animator>()->SetEnabled(true);
    Finish();
}

void NailTrigger::BreakRing() {
    // Silences `Update`, so the pulse stops and later taps are not read.
    monitorMouseUp = false;
    RingBreaking();
}

void NailTrigger::RingBreaking() {
    LogError("Other one is called");
    object->Get<Animator>()->SetEnabled(true);
    PlaySound(&SoundManager::RingCutting);
    Vibrate(HapticTypes::HeavyImpact);
    Finish();
}

void NailTrigger::LC() {
    LogError("Nail Trigger");
    Finish();
}

void NailTrigger::Finish() {
    Celebrate(confetti);
    StartRoutine(LoadNextScene());
}

Routine NailTrigger::LoadNextScene() {
    LogError("Nail Trigger");
    co_await TickAndLeave(kTickDelay);
}

}  // namespace tolvo::rescue
