// The sound device, as numbered channels on SDL2_mixer. It is private to the platform.
// Without a device nothing starts, and every call on `kNoChannel` does nothing.
#pragma once

#include <string>

namespace tolvo::Mixer {

inline constexpr int kChannels = 32;
inline constexpr int kNoChannel = -1;

void Open();
void Close();

// A channel is silent until it is first adjusted, and is the caller's until it is released.
int Start(const std::string& path, bool loop);
void Adjust(int channel, float volume, float pitch, bool paused);
// The device runs a little behind the frames, so a sound that has ended by itself is left to ring out.
void Release(int channel, bool ringOut);
// Frees the channels that have rung out.
void Tidy();

}  // namespace tolvo::Mixer
