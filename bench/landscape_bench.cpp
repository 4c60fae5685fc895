/*
 * Times building a landscape, one frame of it and its removal, for every fourth environment of the
 * list, which spares measuring them all.
 */
#include <benchmark/benchmark.h>

#include "art/landscape/landscape.h"
#include "platform/engine.h"

namespace tolvo::art {
namespace {

void BuildLandscape(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        const Land land = Landscape({}, kEnvironments.at(state.range()), {.approach = {0, -45}});
        engine.Step();
        land.root->DestroyNow();
    }
}
BENCHMARK(BuildLandscape)->DenseRange(0, kEnvironments.size() - 1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvo::art
