// The particle effects that scenes share. At size 1 they suit an animal two units tall.
// Most rise from their node; the jets (`Sparks`, `Spray`, `WaterJet`, `Sawdust`) shoot along its +z.
#pragma once

#include "platform/render/particle_system.h"
#include "platform/scene/node.h"

namespace tolvo::art {

enum class Fx {
    // Bursts.
    Confetti,
    Dust,
    Impact,
    Splash,
    WoodChips,
    Healed,
    Hearts,
    // These run until they are stopped or hidden.
    DustTrail,
    Smoke,
    Fire,
    Sparks,
    Sawdust,
    Spray,
    WaterJet,
    Twinkle,
};

// Plays whenever it is shown: `Effect(animal, Fx::Confetti).At({0, 2, 0}).Hidden()`.
Node Effect(Place place, Fx kind, float size = 1);
// Waits for `Play`. Its object is a child of `place`, turned the right way; move it, but do not turn it.
Ref<ParticleSystem> Emitter(Place place, Fx kind, float size = 1);
// For logic that spawns copies. A burst removes itself when it is over.
Template EffectTemplate(Fx kind, float size = 1);

// Stars that circle over a sleeping animal's head, level however the head lies.
Node SleepStars(Place place, float radius = 0.5f);

}  // namespace tolvo::art
