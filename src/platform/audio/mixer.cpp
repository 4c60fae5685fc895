/*
 * Plays clips through SDL_mixer with a volume and pitch that can change while they sound. `Start`
 * claims a channel, `Adjust` sets what it should do, `Release` gives it up, and `Tidy` halts it
 * once it has finished, which frees it for another `Start`. The device's thread runs `Resample`,
 * which reads the atomics set by the game and answers through `finished`. A new channel is paused,
 * and so silent, until its first `Adjust`.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/base/math.h"
#include "platform/services/log.h"

namespace tolvo::Mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// From silence to full volume takes 256 samples, about 6 milliseconds at this sample rate.
constexpr float kGainSlew = 1.f / 256;       // For a sample: quick, yet no click.
constexpr Uint32 kLongestKept = 512 * 1024;  // In bytes. A longer clip is music, and is read again for each playing.

// The mixer has no pitch, so each channel plays through an effect that reads the clip at its own rate.
struct Channel {
    std::span<const Sint16> samples;
    bool loop = false;
    // `held` lasts until `Release`, and `busy` until `Tidy` has halted the channel, so a sound
    // that rings out is busy but not held.
    bool held = false;
    bool busy = false;
    std::atomic<float> volume = 0;
    std::atomic<float> pitch = 1;
    std::atomic<bool> paused = true;
    std::atomic<bool> stopping = false;
    std::atomic<bool> finished = false;
    // Only the device's thread touches these while it plays.
    double cursor = 0;
    float gain = 0;
};

bool open = false;
std::array<Channel, kChannels> channels;
std::map<std::string, Mix_Chunk*> chunks;

void Resample(int, void* stream, int bytes, void* context) {
    Channel& channel = *static_cast<Channel*>(context);
    const std::span out(static_cast<Sint16*>(stream), bytes / sizeof(Sint16));
    const bool quiet = channel.paused || channel.stopping;
    const float wanted = quiet ? 0.f : channel.volume.load();
    const float pitch = channel.pitch;
    const std::size_t count = channel.samples.size();
    // At the very start the gain jumps to its goal, which keeps the clip's attack from being
    // softened.
    if (channel.cursor == 0) channel.gain = wanted;
    for (Sint16& sample : out) {
        if (channel.loop && channel.cursor >= count) channel.cursor = std::fmod(channel.cursor, count);
        channel.gain = MoveTowards(channel.gain, wanted, kGainSlew);
        sample = 0;
        // A paused channel fades out first and then keeps its cursor, so it resumes from there. At
        // volume 0 without a pause the cursor goes on.
        if (channel.cursor >= count || (quiet && channel.gain == 0)) continue;
        const auto at = static_cast<std::size_t>(channel.cursor);
        // A cursor of 2.25 takes three quarters of sample 2 and one quarter of sample 3. The
        // remainder keeps the index in range at the last sample.
        sample = static_cast<Sint16>(channel.gain * Lerp(channel.samples[at], channel.samples[(at + 1) % count],
                                                         static_cast<float>(channel.cursor - at)));
        channel.cursor += pitch;
    }
    channel.finished = (!channel.loop && channel.cursor >= count) || (channel.stopping && channel.gain == 0);
}

bool IsSounding(const Mix_Chunk& chunk) {
    return std::ranges::any_of(channels, [&](const Channel& channel) {
        return channel.busy && channel.samples.data() == reinterpret_cast<const Sint16*>(chunk.abuf);
    });
}

void DropSilentMusic() {
    std::erase_if(chunks, [](const auto& entry) {
        if (!entry.second || entry.second->alen <= kLongestKept || IsSounding(*entry.second)) return false;
        Mix_FreeChunk(entry.second);
        return true;
    });
}

}  // namespace

void Open() {
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!open) return Log("no sound device: {}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
}

void Close() {
    if (!std::exchange(open, false)) return;
    // Halted before the chunks are freed, because `Resample` reads straight from their memory.
    Mix_HaltChannel(-1);
    for (Channel& channel : channels) channel.busy = false;
    for (const auto& entry : std::exchange(chunks, {})) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Start(const std::string& path, bool loop) {
    const auto free = std::ranges::find(channels, false, &Channel::busy);
    if (!open || free == channels.end()) return kNoChannel;
    // A file that fails to load keeps its null entry, so it is neither read nor reported again.
    const auto [entry, isNew] = chunks.try_emplace(path);
    if (isNew && !(entry->second = Mix_LoadWAV(path.c_str()))) Notice("malformed sound {}: {}", path, Mix_GetError());
    Mix_Chunk* chunk = entry->second;
    if (!chunk || chunk->alen < sizeof(Sint16)) return kNoChannel;

    // Atomics can't be copied, so the channel is built anew in place to clear what its last clip
    // left.
    Channel& channel = *std::construct_at(&*free);
    channel.samples = {reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16)};
    channel.loop = loop;
    channel.held = channel.busy = true;
    const int index = static_cast<int>(free - channels.begin());
    // Muted until the effect is in place, or the clip would be heard without it.
    Mix_Volume(index, 0);
    // Loops without end, whatever `loop` says: at pitch 0.5 a clip needs twice its own length, and
    // SDL must keep calling the effect until then. `Resample` decides when the sound is over.
    Mix_PlayChannel(index, chunk, -1);
    Mix_RegisterEffect(index, &Resample, nullptr, &channel);
    Mix_Volume(index, MIX_MAX_VOLUME);
    return index;
}

void Adjust(int channel, float volume, float pitch, bool paused) {
    if (channel == kNoChannel) return;
    channels[channel].volume = Clamp01(volume);
    channels[channel].pitch = pitch;
    channels[channel].paused = paused;
}

void Release(int channel, bool ringOut) {
    if (channel == kNoChannel) return;
    channels[channel].held = false;
    // A looping channel would never ring out, so it is faded in either case.
    channels[channel].stopping = !ringOut || channels[channel].loop;
}

void Tidy() {
    for (int i = 0; open && i < kChannels; ++i) {
        if (!channels[i].busy || channels[i].held || !channels[i].finished) continue;
        Mix_HaltChannel(i);
        // Cleared before the call below, or this channel's clip would still count as sounding and
        // be kept.
        channels[i].busy = false;
        DropSilentMusic();
    }
}

}  // namespace tolvo::Mixer
