#include "art/synth/clips.h"

namespace tolvo::synth {
namespace {

// Every pitch and pulse below fits a whole number of times into a loop, so the blend at the seam does not beat.
constexpr float kLength = 2;
constexpr float kTake = kLength + 0.25f;

Clip Loop(std::string name, float level, const Wave& wave) {
    return {std::move(name), wave.BlendedLoop(kLength, level), true};
}

Wave Engine(float pitch, float brightness, float firingRate) {
    const Wave cylinders = Buzz(kTake, pitch, {2, 0.015f}) + Buzz(kTake, pitch * 1.5f) * 0.35f + Hiss(kTake) * 0.6f;
    return cylinders.LowPass(brightness).Pulsed(firingRate, 0.55f);
}

}  // namespace

std::vector<Clip> SteadyLoops() {
    const Wave air = Hiss(kTake);
    return {
        Loop("truck_loop", 0.32f, Engine(56, 620, 14)),
        Loop("helicopter_loop", 0.34f,
             (air.LowPass(650) * 4 + Buzz(kTake, 66).LowPass(350)).Pulsed(11, 0.95f) + Sine(kTake, 1320) * 0.02f),
        Loop("chainsaw_loop", 0.26f, Engine(126, 2400, 42) + air.BandPass(3200, 3) * 0.4f),
        Loop("drill_loop", 0.26f, Engine(210, 1900, 24) + Crackle(kTake, 180).BandPass(1800, 1) * 1.5f),
        Loop("fire_loop", 0.3f, air.LowPass(380).Pulsed(1.5f, 0.3f) + Crackle(kTake, 22).BandPass(2400, 0.8f)),
        Loop("water_loop", 0.2f, air.BandPass(2800, 0.8f).Pulsed(7, 0.2f) + Crackle(kTake, 90).BandPass(900, 4) * 2),
    };
}

}  // namespace tolvo::synth
