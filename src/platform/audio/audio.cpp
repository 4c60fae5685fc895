/*
 * Keeps one list of voices, each a sound that plays or waits out its delay, and moves it on by
 * frame time. The sources add voices through `Add`, and `Silence` takes them out again. `Advance`
 * begins the delayed ones, counts their positions, passes loudness and pitch on to the `Mixer` and
 * ends those that have run their length. A voice that got no channel there goes through the same
 * steps unheard.
 */
#include "platform/audio/audio.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/mixer.h"
#include "platform/journal.h"
#include "platform/scene/object.h"
#include "platform/services/log.h"
#include "platform/storage/assets.h"
#include "platform/time/time.h"

namespace tolvo {

struct Sound::Data {
    std::string name;
    std::string path;
    float seconds = 0;
};

namespace {

constexpr std::size_t kMostVoices = 24;  // Fewer than the channels, which leaves room for sounds that ring out.
constexpr std::size_t kMostOfOneClip = 4;
// Bounds the list for `TakeStarted`, which would otherwise grow for as long as nobody collects it.
constexpr std::size_t kMostRemembered = 1000;

struct Voice {
    Ref<AudioSource> source;
    Sound sound;
    bool oneShot = false;
    float volume = 1;
    float delay = 0;
    // In seconds of the clip, not of the clock: at pitch 2 a sound of 3 seconds ends after 1.5.
    float position = 0;
    bool started = false;
    bool paused = false;
    int channel = Mixer::kNoChannel;
    float pitchHeard = 1;

    bool Loops() const { return !oneShot && source->loop; }
};

struct State {
    std::vector<Voice> voices;
    std::vector<std::string> started;
    float volume = 1;
    bool paused = false;
} state;

// From the plain 44-byte header that our sounds are baked with.
float WaveSeconds(const std::string& path) {
    char header[44] = {};
    std::ifstream(path, std::ios::binary).read(header, sizeof header);
    std::uint32_t bytesPerSecond = 0;
    // The byte rate stands at offset 28. At 88200 bytes a second, a file of 176444 bytes has
    // 176400 after its header, which makes 2 seconds.
    std::memcpy(&bytesPerSecond, header + 28, sizeof bytesPerSecond);
    if (std::memcmp(header, "RIFF", 4) != 0 || bytesPerSecond == 0) Fail("malformed sound \"{}\"", path);
    return static_cast<float>(std::filesystem::file_size(path) - sizeof header) / static_cast<float>(bytesPerSecond);
}

void NoteVoice(const Voice& voice, std::string what, float value = 0) {
    if (!Journal::IsListening()) return;
    Journal::Note(Journal::Kind::Sound, voice.sound.Name(), std::move(what),
                  voice.source ? voice.source->object->Path() : std::string(), value);
}

// A voice that rings out has come to its end; any other is stopped.
template <class Predicate>
void Silence(Predicate which, bool ringOut = false) {
    std::erase_if(state.voices, [&](const Voice& voice) {
        if (!which(voice)) return false;
        // A voice still waiting out its delay has noted no start, so it gets no end either.
        if (voice.started) NoteVoice(voice, ringOut ? "end" : "stop");
        Mixer::Release(voice.channel, ringOut);
        return true;
    });
}

float Loudness(const Voice& voice) {
    return voice.source->mute ? 0 : voice.volume * voice.source->volume * state.volume;
}

void Begin(Voice& voice) {
    voice.started = true;
    voice.channel = Mixer::Start(voice.sound.Samples()->path, voice.Loops());
    voice.pitchHeard = voice.source->pitch;
    // A voice that begins silent still runs and can be heard from its middle later, but it is
    // neither noted nor remembered as started.
    if (Loudness(voice) <= 0) return;
    if (state.started.size() < kMostRemembered) state.started.push_back(voice.sound.Name());
    NoteVoice(voice, "play", voice.pitchHeard);
}

// At either cap the oldest one-shot gives way, so a sound asked for in every frame neither swells nor drowns the rest.
void MakeRoomFor(Sound sound) {
    // A crowded clip gives up its own oldest one-shot, while a full list gives up the oldest of
    // any clip. New voices go to the back, so the first match is the oldest.
    const bool crowded =
        static_cast<std::size_t>(std::ranges::count(state.voices, sound, &Voice::sound)) >= kMostOfOneClip;
    if (!crowded && state.voices.size() < kMostVoices) return;
    const auto oldest = std::ranges::find_if(
        state.voices, [&](const Voice& voice) { return voice.oneShot && (!crowded || voice.sound == sound); });
    // With no one-shot to give way the new voice is added all the same, so voices from `Play` can
    // take the list past both caps.
    if (oldest == state.voices.end()) return;
    if (oldest->started) NoteVoice(*oldest, "stop");
    Mixer::Release(oldest->channel, false);
    state.voices.erase(oldest);
}

void Add(Voice voice) {
    if (!voice.sound || !voice.source->IsEnabled() || !voice.source->object->IsActive()) return;
    MakeRoomFor(voice.sound);
    if (voice.delay <= 0) Begin(voice);
    state.voices.push_back(voice);
}

}  // namespace

Sound::Sound(std::string_view name) {
    // A `Sound` is a pointer into this map, whose entries never move or go. Two sounds of one name
    // therefore compare equal, and each file is looked up and measured once.
    static std::map<std::string, Data, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) {
        const auto path = Assets::Find(fmt::format("sounds/{}.wav", name));
        if (!path) Fail("missing sound \"{}\"", name);
        found = known.emplace(name, Data{std::string(name), *path, WaveSeconds(*path)}).first;
    }
    data = &found->second;
}

const std::string& Sound::Name() const {
    static const std::string kNone;
    return data ? data->name : kNone;
}

float Sound::Seconds() const {
    return data ? data->seconds : 0;
}

void AudioSource::Play(float delay) {
    Silence([&](const Voice& voice) { return voice.source.Get() == this && !voice.oneShot; });
    Add({.source = this, .sound = clip, .delay = delay});
}

void AudioSource::PlayOneShot(Sound sound, float volumeScale) {
    Add({.source = this, .sound = sound, .oneShot = true, .volume = volumeScale});
}

void AudioSource::Stop() {
    Silence([&](const Voice& voice) { return voice.source.Get() == this; });
}

void AudioSource::SetPaused(bool paused) {
    for (Voice& voice : state.voices) {
        if (voice.source.Get() != this || voice.paused == paused) continue;
        voice.paused = paused;
        if (voice.started) NoteVoice(voice, paused ? "pause" : "resume");
    }
}

// True during a delay as well. The pause of all audio doesn't count here, only the source's own.
bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(state.voices,
                               [&](const Voice& voice) { return voice.source.Get() == this && !voice.paused; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

namespace Audio {

void SetPaused(bool paused) {
    if (std::exchange(state.paused, paused) == paused) return;
    for (const Voice& voice : state.voices) {
        // A voice paused by its own source stays as it is, so there is nothing to note.
        if (voice.started && !voice.paused) NoteVoice(voice, paused ? "pause" : "resume");
    }
}

bool IsPaused() {
    return state.paused;
}

void SetVolume(float volume) {
    state.volume = Clamp01(volume);
}

float Volume() {
    return state.volume;
}

std::vector<std::string> TakeStarted() {
    return std::exchange(state.started, {});
}

void OpenDevice() {
    Mixer::Open();
}

void CloseDevice() {
    Mixer::Close();
}

void Advance() {
    // This must come first, as the steps below read through `source` without a check.
    Silence([](const Voice& voice) { return !voice.source; });
    for (Voice& voice : state.voices) {
        const bool paused = voice.paused || state.paused;
        const float pitch = Clamp(voice.source->pitch, 0.05f, 4);
        if (voice.started && std::abs(voice.source->pitch - voice.pitchHeard) > 1e-3f) {
            voice.pitchHeard = voice.source->pitch;
            NoteVoice(voice, "pitch", voice.pitchHeard);
        }
        // This stands before `Begin`, so a voice that begins in this frame starts counting in the
        // next. The delay runs down only while nothing is paused.
        if (!paused && voice.started) voice.position += Time::UnscaledDelta() * pitch;
        if (!paused && !voice.started && (voice.delay -= Time::UnscaledDelta()) <= 0) Begin(voice);
        Mixer::Adjust(voice.channel, Loudness(voice), pitch, paused);
    }
    // The device may lag behind the frames, so these voices ring out instead of losing their
    // tails. A looping voice's position runs on past its length, so turning `loop` off after the
    // first round ends it here at once.
    Silence([](const Voice& voice) { return !voice.Loops() && voice.position >= voice.sound.Seconds(); }, true);
    Mixer::Tidy();
}

void Reset() {
    state = {};
}

}  // namespace Audio

}  // namespace tolvo
