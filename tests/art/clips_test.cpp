#include "art/synth/clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

#include "art/creatures/creature.h"
#include "art/synth/instruments.h"
#include "platform/engine.h"

namespace tolvo::synth {
namespace {

// The largest jump between neighbouring samples within two milliseconds of either end.
float LargestStepNearEnds(const std::vector<float>& samples) {
    float largest = 0;
    for (std::size_t i = 0; i < kSampleRate / 500; ++i) {
        const std::size_t back = samples.size() - 2 - i;
        largest =
            std::max({largest, std::abs(samples[i + 1] - samples[i]), std::abs(samples[back + 1] - samples[back])});
    }
    return largest;
}

TEST(Clips, NoneIsSilentClipsOrClicks) {
    std::set<std::string> names;
    for (const Clip& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        EXPECT_TRUE(names.insert(clip.name).second);
        const std::vector<float>& samples = clip.wave.samples;
        ASSERT_GT(samples.size(), kSampleRate / 25u);
        const double count = static_cast<double>(samples.size());
        EXPECT_GT(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.) / count), 0.01);
        EXPECT_LT(clip.wave.Peak(), 0.7f) << "no headroom for the music underneath";
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.) / count, 0, 0.005);
        if (clip.loops) {
            // In noise the seam can by chance be the largest step around, but it must not stand out.
            EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * LargestStepNearEnds(samples));
        } else {
            EXPECT_NEAR(samples.front(), 0, 0.001f);
            EXPECT_NEAR(samples.back(), 0, 0.001f);
        }
    }
}

TEST(Clips, EverySpeciesHasACall) {
    Engine engine;
    const std::vector<Clip> calls = AnimalCalls();
    for (const std::string& species : art::SpeciesNames()) {
        if (species == "rescuer") continue;
        EXPECT_EQ(std::ranges::count(calls, "call_" + species, &Clip::name), 1) << species;
    }
}

TEST(Notation, NamesPitchesAndRejectsTheRest) {
    EXPECT_NEAR(PitchOf("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(PitchOf("F#5"), 739.99f, 0.01f);
    EXPECT_NEAR(PitchOf("Bb2"), 116.54f, 0.01f);
    for (const char* bad : {"", "H4", "C", "Cx4"}) EXPECT_THROW(PitchOf(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace tolvo::synth
