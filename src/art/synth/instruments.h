// The instruments that jingles and music are played on, and the notation they are written in.
// A tune is a row of equal steps: a note such as "C5", "F#4" or "Bb3", "-" to hold it, or "." to rest. Bar lines
// ("|") are only for the reader.
#pragma once

#include <string_view>

#include "art/synth/wave.h"

namespace tolvo::synth {

// Struck instruments ring on past `length`.
using Instrument = Wave (*)(float pitch, float length);

Wave Marimba(float pitch, float length);
Wave Bell(float pitch, float length);
Wave Ukulele(float pitch, float length);
Wave Flute(float pitch, float length);
Wave Horn(float pitch, float length);
Wave Bass(float pitch, float length);

// Throws for anything but a note name.
float PitchOf(std::string_view note);
std::vector<std::string_view> Steps(std::string_view tune);
Wave Play(Instrument instrument, std::string_view tune, float stepLength);

}  // namespace tolvo::synth
