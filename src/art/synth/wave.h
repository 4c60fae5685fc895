// The small synthesiser that every sound of the game is made with, when the game is built.
// A Wave is mono audio at 44.1 kHz. Operations return a changed copy, `+` mixes and `*` sets the level, so a sound is
// one expression. Times are seconds and pitches hertz.
#pragma once

#include <initializer_list>
#include <vector>

namespace tolvo::synth {

inline constexpr int kSampleRate = 44100;

// A value that glides through evenly spaced stops from the start of a sound to its end.
class Curve {
public:
    Curve(float constant) : stops{constant} {}
    Curve(std::initializer_list<float> stops) : stops(stops) {}

    float At(float progress) const;

private:
    std::vector<float> stops;
};

struct [[nodiscard]] Wave {
    std::vector<float> samples;

    float Peak() const;
    // Mixes in another wave from `start` on, growing to hold it.
    void Add(const Wave& other, float start = 0, float gain = 1);

    Wave After(float delay) const;
    Wave Repeated(int count, float interval) const;

    Wave Shaped(const Curve& loudness) const;
    // Starts at once and dies away to nothing by its end, like something struck.
    Wave Struck(float attack = 0.002f) const;
    Wave Faded(float attack, float release) const;
    // Pulses the loudness: slow is a flutter, fast a growl.
    Wave Pulsed(const Curve& rate, float depth) const;

    Wave LowPass(const Curve& cutoff) const;
    Wave HighPass(const Curve& cutoff) const;
    Wave BandPass(const Curve& center, float sharpness = 2) const;
    // Adds the tail of a small room.
    Wave Reverberant(float amount) const;

    // The three ways to finish a sound, each at a given peak level.
    Wave OneShot(float peak) const;
    // For music: whatever rings on past `length` is heard over the start of the next round.
    Wave WrappedLoop(float length, float peak) const;
    // For steady sounds: the part past `length` fades into the start.
    Wave BlendedLoop(float length, float peak) const;
};

Wave operator+(Wave mix, const Wave& other);
Wave operator*(Wave wave, float gain);

struct Vibrato {
    float rate = 0;
    float depth = 0;  // A share of the pitch.
};

Wave Sine(float length, const Curve& pitch, Vibrato vibrato = {});
// A bright tone with every overtone, to be filtered into voices and motors.
Wave Buzz(float length, const Curve& pitch, Vibrato vibrato = {});
Wave Hiss(float length);
// Ticks at irregular moments, about `rate` a second.
Wave Crackle(float length, float rate);

}  // namespace tolvo::synth
