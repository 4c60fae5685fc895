// Sound: named clips, the sources that play them and the one listener. Sounds have no position.
// What is playing is worked out from the frames alone, so the game behaves the same with and without a sound device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tolvo {

// The clip "sounds/NAME.wav". Making one throws if there is no such file.
class Sound {
public:
    struct Data;
    Sound() = default;
    explicit Sound(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const;
    float Seconds() const;
    Data* Samples() const { return data; }
    bool operator==(const Sound&) const = default;

private:
    Data* data = nullptr;
};

// It falls silent when it is disabled, hidden or destroyed, and plays nothing while it is.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(Sound sound) : clip(sound) {}

    // Starts `clip` from its beginning, in place of the last `Play`.
    void Play(float delay = 0);
    // Overlaps whatever is playing. An empty sound is ignored.
    void PlayOneShot(Sound sound, float volumeScale = 1);
    // These cover the one-shots too.
    void Stop();
    void SetPaused(bool paused);
    bool IsPlaying() const;

    Sound clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

void SetPaused(bool paused);
bool IsPaused();
void SetVolume(float volume);
float Volume();
// The names of the clips audibly started since the last call.
std::vector<std::string> TakeStarted();

// Without a device the game runs silent.
void OpenDevice();
void CloseDevice();

// For the frame loop.
void Advance();
void Reset();

}  // namespace Audio

}  // namespace tolvo
