/*
 * Times the animals in two ways: building a landscape with three of them from nothing, and
 * stepping a herd that already runs. The engine is made outside the timed loops, so its own start
 * is not counted.
 */
#include <benchmark/benchmark.h>

#include "art/creatures/creature.h"
#include "art/landscape/landscape.h"
#include "platform/engine.h"

namespace tolvo::art {
namespace {

void BuildLandscapeWithThreeAnimals(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        const Node set = Create({}, "Set");
        Landscape(set, Environment::Green, {});
        for (const char* species : {"tiger", "elephant", "giraffe"}) Creature(set, species).WithColliders();
        engine.Step();
        // Removal is part of the timed work, and it keeps the next iteration from stepping this
        // set as well.
        set->DestroyNow();
    }
}
BENCHMARK(BuildLandscapeWithThreeAnimals)->Unit(benchmark::kMillisecond);

void AnimateHerd(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(); ++i) Creature({}, "zebra", {.motion = Motion::Run});
    for (auto _ : state) engine.Step();
}
BENCHMARK(AnimateHerd)->Arg(20)->Arg(70)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvo::art
