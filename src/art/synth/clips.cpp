/*
 * Gathers the clips of all families into one list, animal calls first, and packs a wave into the
 * bytes of a mono WAV file.
 */
#include "art/synth/clips.h"

#include "platform/base/math.h"

namespace tolvo::synth {
namespace {

void AppendLittleEndian(std::string& bytes, std::size_t value, int width) {
    // Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12. Bits beyond `width` bytes are
    // dropped.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i & 255);
}

}  // namespace

std::vector<Clip> AllClips(const std::vector<Caller>& cast) {
    std::vector<Clip> all = AnimalCalls(cast);
    for (const auto family : {CampaignEffects, PuzzleEffects, SteadyLoops, Music}) {
        for (Clip& clip : family()) all.push_back(std::move(clip));
    }
    return all;
}

std::string EncodeWav(const Wave& wave) {
    // kHeaderRest counts the header bytes after the RIFF size field: 4 for WAVE, 8 + 16 for the
    // format chunk and 8 for the start of the data chunk.
    constexpr int kSampleBytes = 2, kFormatBytes = 16, kHeaderRest = 36, kPcm = 1, kChannels = 1;
    const std::size_t dataBytes = wave.samples.size() * kSampleBytes;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderRest + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(bytes, kSampleBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : wave.samples) {
        // Clamping comes first, as a louder sample would wrap around. The unsigned cast keeps the
        // two's complement pattern, so -1 is written as FF FF.
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(Clamp(sample, -1, 1) * INT16_MAX)),
                           kSampleBytes);
    }
    return bytes;
}

}  // namespace tolvo::synth
