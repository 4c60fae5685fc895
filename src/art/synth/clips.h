// Every sound of the game, by the name that it is played under. The clips are balanced against each other, so all
// can be played at full volume.
#pragma once

#include <string>

#include "art/synth/wave.h"

namespace tolvo::synth {

struct Clip {
    std::string name;
    Wave wave;
    bool loops = false;
};

std::vector<Clip> CampaignEffects();
std::vector<Clip> PuzzleEffects();
// "call_" and the name of the species.
std::vector<Clip> AnimalCalls();
// Engines, tools and ambience.
std::vector<Clip> SteadyLoops();
std::vector<Clip> Music();
std::vector<Clip> AllClips();

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Wave& wave);

}  // namespace tolvo::synth
