// The world outside the game: the publisher, the advertiser and the device.
// These are the offline forms, which send nothing anywhere; a port to a store replaces outside.cpp and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace tolvo {

namespace Publisher {

void Start();
// Fires on a frame after `Start`, and again after each later `Start`, so that a late subscriber hears it too.
Event<>& Ready();
int RemoteInt(std::string_view key, int fallback);

enum class LevelEvent { Started, Completed, Failed };
void Report(LevelEvent event, std::int64_t level);
void ShowCrossPromotion(bool shown);
// Covers the screen with the privacy text until it is tapped away.
void ShowPrivacyPage();

}  // namespace Publisher

namespace Analytics {

void Start();

}  // namespace Analytics

namespace Ads {

void Start();

void LoadInterstitial();
bool IsInterstitialReady();
void ShowInterstitial();

void LoadBanner();
void ShowBanner(bool shown);

bool IsRewardedVideoAvailable();
// A one-second card on unscaled time. `opened` is always followed by `closed`, then `rewarded`.
void ShowRewardedVideo(const std::string& placement);

struct VideoEvents {
    Event<bool> availabilityChanged;  // Fires on a frame after `Start`.
    Event<> opened;
    Event<std::string> rewarded;
    Event<> closed;
    // The offline card never raises these.
    Event<> started;
    Event<> ended;
    Event<std::string> clicked;
    Event<std::string> showFailed;
};
VideoEvents& Video();

}  // namespace Ads

namespace Device {

void Vibrate(int milliseconds);
// Hears every vibration; the window passes them to a game controller if there is one.
Event<int>& Vibrated();
void OpenUrl(const std::string& url);
Event<std::string>& UrlOpened();

std::string_view ApplicationId();
std::string_view Version();
void Quit();
bool WantsToQuit();

}  // namespace Device

// For the frame loop.
void ResetOutside();

}  // namespace tolvo
