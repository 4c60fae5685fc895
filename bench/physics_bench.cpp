// The cost of a physics step at the game's heaviest: a blade among 300 small triggers, which may all be moving too.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace tolvo {
namespace {

void BladeAmongTriggers(benchmark::State& state) {
    Engine engine;
    const Node trunk = Create({}, "Trunk");
    for (int i = 0; i < 300; ++i)
        AsTrigger(trunk.Child("Chip").At(Vec3(i % 20, 0, i / 20) * 0.1f).Add<BoxCollider>(Vec3(0.1f)));
    if (state.range(0)) tween::Spin(trunk, {0, 0, 3}, 1).PingPong();
    const Node blade = Create({}, "Blade").At({-1, 0, 0.7f});
    AddKinematicBody(blade);
    AsTrigger(blade.Add<BoxCollider>(Vec3(0.2f, 0.05f, 2)));
    tween::MoveBy(blade, {4, 0, 0}, 1).PingPong();
    Create({}, "Ground").At(-kUp * 3.f).Add<BoxCollider>(Vec3(50, 1, 50));
    for (int i = 0; i < 5; ++i) {
        const Node crate = Create({}, "Crate").At({5 + 2 * i, -1, 0});
        crate.Add<BoxCollider>();
        crate.Add<Body>();
    }
    engine.Run(1);
    for (auto frame : state) engine.Step();
}
BENCHMARK(BladeAmongTriggers)->ArgName("swaying")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvo
