/*
 * Builds musical tones from sines and sawtooths, and turns a tune written as text into one wave.
 * Play drives the rest: Steps cuts the text into tokens, PitchOf turns a note into hertz, and the
 * instrument renders that note, which is mixed in at its step's time. The instruments share one
 * signature, so a song can name its lead by function pointer.
 */
#include "art/synth/instruments.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tolvo::synth {

// The length is ignored: the ring always lasts 0.55 s, so a note may sound on under the next ones.
Wave Marimba(float pitch, float) {
    return Sine(0.55f, pitch).Struck() + Sine(0.12f, pitch * 4).Struck() * 0.3f +
           Sine(0.25f, pitch * 2).Struck() * 0.12f;
}

Wave Bell(float pitch, float) {
    return Sine(0.7f, pitch).Struck() + Sine(0.4f, pitch * 2).Struck() * 0.3f +
           Sine(0.15f, pitch * 4.2f).Struck() * 0.12f;
}

Wave Ukulele(float pitch, float) {
    // The cutoff falls from six times the pitch to the pitch itself, so the pluck starts bright
    // and ends dull.
    return Buzz(0.4f, pitch).LowPass({pitch * 6, pitch * 2, pitch * 1.5f, pitch}).Struck(0.004f);
}

Wave Flute(float pitch, float length) {
    constexpr Vibrato kBreath{5.5f, 0.005f};
    const Wave tone = Sine(length, pitch, kBreath) + Sine(length, pitch * 2, kBreath) * 0.22f +
                      Sine(length, pitch * 3, kBreath) * 0.08f;
    return tone.Shaped({0.7f, 0.6f, 0.5f}).Faded(0.025f, 0.06f);
}

Wave Horn(float pitch, float length) {
    const Wave section = Buzz(length, pitch, {5, 0.004f}) + Buzz(length, pitch * 1.004f) * 0.5f;
    return section.LowPass({pitch * 2, pitch * 4, pitch * 3, pitch * 2}).Faded(0.02f, 0.05f) * 0.6f;
}

Wave Bass(float pitch, float length) {
    // The overtones carry the line on a phone's speaker, which cannot sound the note itself.
    const Wave tone = Sine(length, pitch) + Buzz(length, pitch).LowPass({900, 400, 300}) * -0.7f;
    return tone.Shaped({0.7f, 0.5f, 0.35f}).Faded(0.006f, 0.05f);
}

float PitchOf(std::string_view note) {
    // A letter's index is its semitone above C, with the spaces holding the places of the sharps:
    // E is 4, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if ((note.size() != 2 && !altered) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '8') {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    const int alteration = !altered ? 0 : note[1] == '#' ? 1 : -1;
    // "C5" gives 0 - 9 + 12 = 3 semitones above A4, about 523 Hz; "Bb3" gives 11 - 1 - 9 - 12 =
    // -11, about 233 Hz.
    const int aboveA4 = static_cast<int>(kScale.find(note[0])) + alteration - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

std::vector<std::string_view> Steps(std::string_view tune) {
    std::vector<std::string_view> steps;
    for (std::size_t start = 0; (start = tune.find_first_not_of(" |", start)) != tune.npos;) {
        // For the last token the search finds nothing, and the oversized count makes substr take
        // the rest. The views point into the tune's text, which must outlive them.
        steps.push_back(tune.substr(start, tune.find_first_of(" |", start) - start));
        start += steps.back().size();
    }
    return steps;
}

Wave Play(Instrument instrument, std::string_view tune, float stepLength) {
    const std::vector<std::string_view> steps = Steps(tune);
    Wave result;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A hold was already counted by the note before it, so it is passed over here. One that
        // follows a rest or opens the tune is silent.
        if (steps[i] == "-" || steps[i] == ".") continue;
        std::size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        result.Add(instrument(PitchOf(steps[i]), held * stepLength), i * stepLength);
    }
    return result;
}

}  // namespace tolvo::synth
