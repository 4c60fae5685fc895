/*
 * Generates and processes sound as plain lists of samples. The oscillators and noises fill a
 * silent wave through Map, and most effects pass a copy through Map again, with per-sample state
 * such as phase or filter memory kept in the lambda. That is why Map must visit samples in order.
 * Add is the one place where waves are mixed, and the finishing methods end in Levelled, so the
 * level they are given is the final peak.
 */
#include "art/synth/wave.h"

#include <random>

#include "platform/base/math.h"

namespace tolvo::synth {
namespace {

constexpr float kSampleTime = 1.f / kSampleRate;
constexpr float kRumbleCutoff = 25;  // Below hearing; filtering it out centres the wave on zero.
constexpr float kFlatResponse = 0.707f;

std::size_t Samples(float seconds) {
    // Rounds to the nearest sample: 0.0297 s is 1309.77 samples, so 1310. The time must not be
    // negative, because the result is unsigned.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

// Replaces each sample by `change(sample, progress)`, in order.
template <class Change>
Wave Map(Wave wave, Change change) {
    // Progress starts at 0 and stops one step short of 1. An empty wave makes this step infinite,
    // but the loop then never uses it.
    const float step = 1.f / static_cast<float>(wave.samples.size());
    for (std::size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = change(wave.samples[i], i * step);
    return wave;
}

Wave Silence(float length) {
    return {std::vector<float>(Samples(length))};
}

Wave Levelled(const Wave& wave, float peak) {
    // A wave that peaks at 0.5 and should peak at 0.3 is multiplied by 0.6.
    return wave * (peak / wave.Peak());
}

// A state-variable filter, which stays stable while its frequency sweeps. `pick` mixes its three outputs.
template <class Pick>
Wave Filter(const Wave& wave, const Curve& frequency, float sharpness, Pick pick) {
    constexpr int kRetuneEvery = 16;
    const float damping = 1 / sharpness;
    // The filter's two memories, carried from sample to sample, and its tuning.
    float first = 0, second = 0, gain = 0;
    int count = 0;
    return Map(wave, [&](float in, float progress) {
        // The tangent is worked out once in sixteen samples to spare time. The count starts at 0,
        // so the first sample already has a tuned filter.
        if (count++ % kRetuneEvery == 0) gain = std::tan(kPi * frequency.At(progress) * kSampleTime);
        const float band = (first + gain * (in - second)) / (1 + gain * (gain + damping));
        const float low = second + gain * band;
        first = 2 * band - first;
        second = 2 * low - second;
        // The three outputs add up to the input. Scaling the middle one by the damping keeps its
        // level at the centre frequency the same whatever the sharpness.
        return pick(low, band * damping, in - damping * band - low);
    });
}

template <class Form>
Wave Oscillate(float length, const Curve& pitch, Vibrato vibrato, Form form) {
    float phase = 0;
    return Map(Silence(length), [&](float, float progress) {
        // Progress times length is the time in seconds, so the rate holds for a sound of any
        // length.
        const float sway = vibrato.depth == 0 ? 0 : vibrato.depth * std::sin(kTau * vibrato.rate * progress * length);
        const float step = pitch.At(progress) * (1 + sway) * kSampleTime;
        const float value = form(phase, step);
        // Adding up the phase, instead of computing it from time and pitch, lets the pitch glide
        // without a click. One subtraction is enough to wrap it as long as the pitch is below the
        // sample rate.
        phase += step;
        if (phase >= 1) phase -= 1;
        return value;
    });
}

float Uniform(std::minstd_rand& random) {
    return static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max());
}

}  // namespace

float Curve::At(float progress) const {
    // A constant has no second stop to blend with, and the index limit below would wrap around.
    if (stops.size() == 1) return stops.front();
    const float place = Clamp01(progress) * static_cast<float>(stops.size() - 1);
    // With four stops, progress 0.5 gives place 1.5, halfway between the second and the third. At
    // progress 1 the place is 3, and the limit of 2 makes it the full end of the last pair.
    const std::size_t index = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    return Lerp(stops[index], stops[index + 1], place - static_cast<float>(index));
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Wave::Add(const Wave& other, float start, float gain) {
    const std::size_t first = Samples(start);
    // Never shortens the wave; a gap before `start` is filled with silence.
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i] * gain;
}

Wave Wave::After(float delay) const {
    Wave result;
    result.Add(*this, delay);
    return result;
}

Wave Wave::Repeated(int count, float interval) const {
    Wave result;
    for (int i = 0; i < count; ++i) result.Add(*this, i * interval);
    return result;
}

Wave Wave::Shaped(const Curve& loudness) const {
    return Map(*this, [&](float sample, float progress) { return sample * loudness.At(progress); });
}

Wave Wave::Struck(float attack) const {
    const auto decay = [](float sample, float progress) {
        const float left = 1 - progress;
        // The cube makes the fall steep at first: halfway through, an eighth of the loudness is
        // left.
        return sample * left * left * left;
    };
    // A release of one sample leaves the ending to the decay.
    return Map(Faded(attack, kSampleTime), decay);
}

Wave Wave::Faded(float attack, float release) const {
    const float length = static_cast<float>(samples.size()) * kSampleTime;
    return Map(*this, [&](float sample, float progress) {
        // The two ramps are multiplied, so in a sound shorter than both together they overlap and
        // it never reaches full loudness.
        return sample * SmoothStep(0, attack, progress * length) * SmoothStep(0, release, (1 - progress) * length);
    });
}

Wave Wave::Pulsed(const Curve& rate, float depth) const {
    float phase = 0;
    return Map(*this, [&](float sample, float progress) {
        phase = std::fmod(phase + rate.At(progress) * kSampleTime, 1.f);
        // Each pulse starts at its quietest: with a depth of 0.55 the loudness swings between 0.45
        // and 1.
        return sample * (1 - depth * (0.5f + 0.5f * std::cos(kTau * phase)));
    });
}

Wave Wave::LowPass(const Curve& cutoff) const {
    return Filter(*this, cutoff, kFlatResponse, [](float low, float, float) { return low; });
}

Wave Wave::HighPass(const Curve& cutoff) const {
    return Filter(*this, cutoff, kFlatResponse, [](float, float, float high) { return high; });
}

Wave Wave::BandPass(const Curve& center, float sharpness) const {
    return Filter(*this, center, sharpness, [](float, float band, float) { return band; });
}

Wave Wave::Reverberant(float amount) const {
    constexpr float kTail = 0.6f, kFeedback = 0.68f, kDullness = 3500;
    Wave result = *this;
    // The silence added behind the sound gives the echoes 0.6 s to ring out. Dulling the source
    // once dulls every echo.
    const Wave source =
        (*this + Silence(kTail).After(static_cast<float>(samples.size()) * kSampleTime)).LowPass(kDullness);
    // Unequal delays keep the echoes from falling together into one audible repeat.
    for (const float wall : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f}) {
        Wave echoes = source;
        const std::size_t delay = Samples(wall);
        for (std::size_t i = delay; i < echoes.samples.size(); ++i) {
            // Reads samples that this loop has already changed, so echoes breed echoes: 0.68 of
            // the sound after one delay, 0.46 after two.
            echoes.samples[i] += echoes.samples[i - delay] * kFeedback;
        }
        result.Add(echoes, wall, amount / 3);
    }
    return result;
}

Wave Wave::OneShot(float peak) const {
    // The filter comes first because it can shift the ends away from zero, and the fades bring
    // them back. Levelling comes last because both change the peak.
    return Levelled(HighPass(kRumbleCutoff).Faded(0.002f, 0.02f), peak);
}

Wave Wave::WrappedLoop(float length, float peak) const {
    Wave loop = Silence(length);
    // With a loop of 88200 samples, sample 88205 is added to sample 5. A wave longer than several
    // rounds is folded as often as needed.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return Levelled(loop, peak);
}

Wave Wave::BlendedLoop(float length, float peak) const {
    Wave loop = HighPass(kRumbleCutoff);
    // The wave must be at least as long as the loop, since the difference is unsigned. A 2.25 s
    // wave and a 2 s loop leave 11025 samples to blend.
    const std::size_t count = Samples(length), overlap = samples.size() - count;
    for (std::size_t i = 0; i < overlap; ++i) {
        // The first sample becomes the one that followed the loop's last, so the jump back is
        // smooth; from there the blend moves to the wave's own start.
        loop.samples[i] = Lerp(loop.samples[count + i], loop.samples[i], static_cast<float>(i) / overlap);
    }
    loop.samples.resize(count);
    return Levelled(loop, peak);
}

Wave operator+(Wave mix, const Wave& other) {
    mix.Add(other);
    return mix;
}

Wave operator*(Wave wave, float gain) {
    for (float& sample : wave.samples) sample *= gain;
    return wave;
}

Wave Sine(float length, const Curve& pitch, Vibrato vibrato) {
    return Oscillate(length, pitch, vibrato, [](float phase, float) { return std::sin(kTau * phase); });
}

Wave Buzz(float length, const Curve& pitch, Vibrato vibrato) {
    // A sawtooth whose jump is rounded over two samples, which keeps it from aliasing.
    return Oscillate(length, pitch, vibrato, [](float phase, float step) {
        // Just the samples within one step of the jump are corrected. With a step of 0.01 and a
        // phase of 0.005, `after` is 0.5 and the value rises from -0.99 to -0.74.
        const float after = std::max(0.f, 1 - phase / step), before = std::max(0.f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    });
}

Wave Hiss(float length) {
    // Seeding by length makes each build produce the same noise. Two hisses of equal length are
    // therefore identical, sample for sample.
    std::minstd_rand random(static_cast<unsigned>(Samples(length)));
    return Map(Silence(length), [&](float, float) { return 2 * Uniform(random) - 1; });
}

Wave Crackle(float length, float rate) {
    constexpr float kRing = 0.99f;
    std::minstd_rand random(static_cast<unsigned>(rate));
    float level = 0;
    return Map(Hiss(length), [&](float sample, float) {
        // Each sample has a chance of rate / 44100 to start a tick of random loudness. Otherwise
        // the last one fades by a hundredth, to about 37% after 100 samples.
        level = Uniform(random) < rate * kSampleTime ? Uniform(random) : level * kRing;
        return sample * level;
    });
}

}  // namespace tolvo::synth
