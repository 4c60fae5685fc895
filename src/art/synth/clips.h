// Every sound of the game, by the name that it is played under. The clips are balanced against each other, so all
// can be played at full volume.
#pragma once

#include <string>

#include "art/sculpt/anatomy.h"
#include "art/synth/wave.h"

namespace tolvo::synth {

struct Clip {
    std::string name;
    Wave wave;
    bool loops = false;
};

// A species, as far as its voice goes.
struct Caller {
    std::string species;
    art::BodyPlan plan = art::BodyPlan::FourLegged;
    float height = 1;  // Standing, in metres.
};

std::vector<Clip> CampaignEffects();
std::vector<Clip> PuzzleEffects();
// "call_" and the name of the species. Most have a call of their own; any of the cast that has none gets one from
// its kind and size, so that a new species needs no more than its row.
std::vector<Clip> AnimalCalls(const std::vector<Caller>& cast = {});
// Engines, tools and ambience.
std::vector<Clip> SteadyLoops();
std::vector<Clip> Music();
std::vector<Clip> AllClips(const std::vector<Caller>& cast = {});

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Wave& wave);

}  // namespace tolvo::synth
