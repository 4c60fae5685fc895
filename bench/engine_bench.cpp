// The cost of one frame of the engine under a load far beyond the game's.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/scene/node.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace tolvo {
namespace {

class Turner : public Component {
    // Scaled by the frame's time, so the turn comes to 90 a second whatever the frame rate.
    void Update() override { object->Rotate({0, 90 * Time::Delta(), 0}); }
};

class Sleeper : public Component {
    // Has no end of its own: a routine that wakes goes straight back to waiting, so the number of
    // sleepers stays the same while the frames are timed.
    static Routine Sleep(float seconds) {
        while (true) co_await Seconds(seconds);
    }
    // Spreads the waits from 5 to 9.99 seconds by slot: slot 1234 leaves 234, hence 7.34 seconds.
    // With one common wait all the routines would wake in the same frame.
    void Start() override { StartRoutine(Sleep(5 + static_cast<float>(Id().slot % 500) / 100)); }
};

void RunFrames(benchmark::State& state, Engine& engine) {
    // Run untimed, so that the components' start is not in the figure.
    engine.Run(0.1f);
    for (auto frame : state) engine.Step();
}

void TenThousandTurningObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) Create({}, "Turner").Add<Turner>();
    RunFrames(state, engine);
}
BENCHMARK(TenThousandTurningObjects)->Unit(benchmark::kMillisecond);

void TenThousandRoutinesAndAThousandTweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) Create({}, "Sleeper").Add<Sleeper>();
    for (int i = 0; i < 1000; ++i) tween::MoveTo(Create({}, "Mover"), kOne, 1).Eased(Ease::InOutSine).PingPong();
    RunFrames(state, engine);
}
BENCHMARK(TenThousandRoutinesAndAThousandTweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvo
