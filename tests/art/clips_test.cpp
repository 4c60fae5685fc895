#include "art/synth/clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <ranges>
#include <set>

#include "art/creatures/creature.h"
#include "art/synth/instruments.h"
#include "platform/engine.h"
#include "platform/storage/assets.h"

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

// One new species of each kind, none of which has a call of its own.
const std::vector<Caller> kNewcomers = {
    {"fox", art::BodyPlan::FourLegged, 0.8f}, {"yak", art::BodyPlan::FourLegged, 2.6f},
    {"lemur", art::BodyPlan::Upright, 0.7f},  {"owl", art::BodyPlan::Bird, 0.5f},
    {"newt", art::BodyPlan::Reptile, 0.3f},   {"seal", art::BodyPlan::Swimmer, 1.2f},
};

TEST(Clips, NoneIsSilentClipsOrClicks) {
    std::set<std::string> names;
    for (const Clip& clip : AllClips(kNewcomers)) {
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
            // It fades out rather than stops: a cut-off tail clicks even when its very last sample is zero.
            const auto tail = std::ranges::max(samples | std::views::drop(samples.size() - kSampleRate / 500),
                                               std::less{}, [](float sample) { return std::abs(sample); });
            EXPECT_LT(std::abs(tail), 0.005f);
        }
    }
    for (const Caller& newcomer : kNewcomers) EXPECT_TRUE(names.contains("call_" + newcomer.species));
}

TEST(Clips, EverySpeciesHasOneCallAndTheBuildBakesIt) {
    Engine engine;
    std::vector<Caller> cast = kNewcomers;
    for (const std::string& species : art::SpeciesNames()) {
        EXPECT_TRUE(Assets::Find("sounds/call_" + species + ".wav")) << species;
        const art::Anatomy& body = art::AnatomyOf(species);
        cast.push_back({species, body.plan, body.Height()});
    }
    const std::vector<Clip> calls = AnimalCalls(cast);
    for (const Caller& caller : cast) {
        EXPECT_EQ(std::ranges::count(calls, "call_" + caller.species, &Clip::name), 1) << caller.species;
    }
    // A bigger animal of the same kind calls lower.
    const auto pitchOf = [&](const char* species) {
        const std::vector<float>& samples = std::ranges::find(calls, species, &Clip::name)->wave.samples;
        int crossings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        return crossings / (samples.size() / float(kSampleRate));
    };
    EXPECT_LT(pitchOf("call_yak"), pitchOf("call_fox"));
}

TEST(Notation, NamesPitchesAndRejectsTheRest) {
    EXPECT_NEAR(PitchOf("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(PitchOf("F#5"), 739.99f, 0.01f);
    EXPECT_NEAR(PitchOf("Bb2"), 116.54f, 0.01f);
    for (const char* bad : {"", "H4", "C", "Cx4"}) EXPECT_THROW(PitchOf(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace tolvo::synth
