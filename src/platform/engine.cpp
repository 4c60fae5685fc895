/*
 * Owns the order in which the game's shared systems start, advance and shut down. Nearly all state
 * lives in those systems; only the options and the physics clock are kept here. `Run` repeats
 * `Step`, and `Step` lets `StepPhysics` catch up with the frame's time.
 */
#include "platform/engine.h"

#include "platform/animation/clip.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/journal.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/services/calendar.h"
#include "platform/services/http.h"
#include "platform/services/log.h"
#include "platform/services/outside.h"
#include "platform/storage/assets.h"
#include "platform/storage/prefs.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/element.h"

namespace tolvo {
namespace {

EngineOptions currentOptions;
double physicsClock = 0;

// Runs no fixed step, one or several in a frame, depending on how far game time has moved. Fixed
// updates come before each physics step, so what they change counts in that step.
void StepPhysics() {
    while (Scheduler::IsDue(physicsClock + Time::kFixedDelta, Time::Now())) {
        // Kept on the frame's own time when the two agree, or rounding would slip in an extra step now and then.
        physicsClock += Time::kFixedDelta;
        if (Scheduler::IsDue(Time::Now(), physicsClock)) physicsClock = Time::Now();
        World::RunFixedUpdates();
        Physics::Step();
    }
}

}  // namespace

Engine::Engine(EngineOptions options) {
    // Opening the save comes first: if it throws, the clock, random source and options are still
    // untouched.
    Prefs::Open(options.saveFolder);
    Assets::SetOverrideFolder(options.assetOverrides);
    Random() = RandomSource(options.seed);
    Time::Reset();
    Calendar::Pin(options.clock);
    ClearFailures();
    physicsClock = 0;
    // Moved last, because the lines above still read from `options`.
    currentOptions = std::move(options);
}

Engine::~Engine() {
    // The scene goes first, while the systems below are still up, and the save closes last.
    World::DestroyScene(true);
    Http::CancelAll();
    Scheduler::Reset();
    tween::Settle();
    World::FreeDestroyed();
    Physics::Reset();
    Audio::Reset();
    Input::Reset();
    Pointer::Reset();
    Scenes::Reset();
    ResetOutside();
    Prefs::Close();
}

const EngineOptions& Engine::Options() {
    return currentOptions;
}

void Engine::Step() {
    // Time and input move first, so the whole frame works with the same values. Late updates
    // follow tweens, scheduled calls and animation, and so see their results; the save is
    // committed after everything that could change it.
    Time::Advance();
    Input::BeginFrame();
    Pointer::Route();
    Http::Poll();
    World::RunStarts();
    StepPhysics();
    World::RunUpdates();
    tween::Advance();
    Scheduler::FireDue();
    Animation::Step();
    World::RunLateUpdates();
    World::RunDestruction();
    Scenes::ApplyChange();
    tween::Settle();
    ui::LayOut();
    Audio::Advance();
    Journal::Watch();
    World::FreeDestroyed();
    Prefs::Commit();
}

void Engine::Run(float seconds) {
    const double end = Time::UnscaledNow() + seconds;
    do {
        // Measured in unscaled time, so slowing or pausing the game does not prolong the run. Zero
        // or negative `seconds` still gives one frame.
        Step();
    } while (!Scheduler::IsDue(end, Time::UnscaledNow()));
}

}  // namespace tolvo
