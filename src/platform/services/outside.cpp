/*
 * Answers the game's calls to publisher, analytics, advertising and device within the program,
 * mostly by a log line or an event from the shared `state`. Answers that come later are routines,
 * which `Dispatch` starts on one `Courier` component that is kept across scenes. A rewarded video
 * is a card shown for a moment, with its events raised around it.
 */
#include "platform/services/outside.h"

#include "platform/engine.h"
#include "platform/journal.h"
#include "platform/services/log.h"
#include "platform/storage/assets.h"
#include "platform/ui/controls.h"

namespace tolvo {
namespace {

constexpr float kVideoSeconds = 1;
constexpr int kAboveEverything = 30000;
constexpr Color kCardColor = Rgb(0x24365C);

struct State {
    Event<> ready;
    Ads::VideoEvents video;
    Event<int> vibrated;
    Event<std::string> urlOpened;
    bool adsStarted = false;
    bool interstitialReady = false;
    bool videoPlaying = false;
    bool quit = false;
} state;

// Carries the services' routines across scene changes.
class Courier : public Component {};

void Dispatch(Routine routine) {
    static Ref<Courier> courier;
    // The handle empties when the courier is destroyed, for instance when kept objects are cleared
    // too; the next routine then makes a new one.
    if (!courier) {
        courier = Create({}, "Outside services").Add<Courier>();
        courier->object->KeepAcrossScenes();
    }
    courier->StartRoutine(std::move(routine));
}

// `call` is taken by value, so that it lives in the coroutine while that waits; a reference could
// outlast what it refers to.
Routine InNextFrame(std::function<void()> call) {
    co_await UnscaledSeconds(0);
    call();
}

// A full-screen card that takes every touch.
Node ShowCard(const std::string& name, const std::string& text, TextStyle style) {
    Node canvas;
    Build([&] {
        canvas = ui::CreateCanvas({}, name, kAboveEverything);
        // A scene change while the card is up must not take it away; whoever shows it has to
        // destroy it.
        canvas->KeepAcrossScenes();
        const Node card = ui::CreateElement(canvas, name, {540, 960});
        card.Add<ui::Image>(Sprite(), kCardColor);
        ui::CreateElement(card, "Text", {460, 860}).Add<ui::Text>(text, style);
    });
    return canvas;
}

Routine PlayVideo(std::string placement) {
    const Node card = ShowCard("Video", "Here comes your reward!", TextStyle{.size = 40});
    // Set before `opened` is raised, so a listener that asks for another video is refused.
    state.videoPlaying = true;
    state.video.opened();
    co_await UnscaledSeconds(kVideoSeconds);
    // Cleared before `closed` and `rewarded`, so their listeners can ask for the next video at
    // once.
    state.videoPlaying = false;
    card->Destroy();
    state.video.closed();
    state.video.rewarded(placement);
}

}  // namespace

namespace Publisher {

void Start() {
    Dispatch(InNextFrame([] { state.ready(); }));
}

Event<>& Ready() {
    return state.ready;
}

int RemoteInt(std::string_view key, int fallback) {
    // One key is answered from the engine's options; any other gets the caller's fallback.
    return key == "Levels_Weapons" ? Engine::Options().variant : fallback;
}

void Report(LevelEvent event, std::int64_t level) {
    // Indexed by the event's value, so the names must keep the order of `LevelEvent`.
    constexpr const char* kNames[] = {"started", "completed", "failed"};
    Log("publisher: level {} {}", level, kNames[static_cast<int>(event)]);
}

void ShowCrossPromotion(bool shown) {
    Log("publisher: cross-promotion {}", shown ? "on" : "off");
}

void ShowPrivacyPage() {
    const Node page = ShowCard("Privacy", Assets::Read("privacy.txt"), {.size = 26});
    // `ShowCard` returns the canvas, whose first child is the card. The button goes on that, so a
    // touch anywhere on the card closes the page.
    page->Child(0)->Add<ui::Button>()->onClick.Add([page] { page->Destroy(); });
}

}  // namespace Publisher

void Analytics::Start() {
    Log("analytics: started");
}

namespace Ads {

void Start() {
    state.adsStarted = true;
    // Availability is asked when the routine runs, not when it is dispatched.
    Dispatch(InNextFrame([] { state.video.availabilityChanged(IsRewardedVideoAvailable()); }));
}

void LoadInterstitial() {
    state.interstitialReady = true;
}

bool IsInterstitialReady() {
    return state.interstitialReady;
}

void ShowInterstitial() {
    // One load pays for one showing; a second call without a new load does nothing.
    if (std::exchange(state.interstitialReady, false)) Log("ads: interstitial");
}

void LoadBanner() {
    Log("ads: banner loaded");
}

void ShowBanner(bool shown) {
    Log("ads: banner {}", shown ? "shown" : "hidden");
}

bool IsRewardedVideoAvailable() {
    return state.adsStarted && Engine::Options().videos;
}

void ShowRewardedVideo(const std::string& placement) {
    // A refused call raises no event, so the caller hears nothing of it.
    if (!IsRewardedVideoAvailable() || state.videoPlaying) return;
    Log("ads: rewarded video for {}", placement);
    Dispatch(PlayVideo(placement));
}

VideoEvents& Video() {
    return state.video;
}

}  // namespace Ads

namespace Device {

void Vibrate(int milliseconds) {
    Journal::Note(Journal::Kind::Haptic, "vibrator", "vibrate", {}, static_cast<float>(milliseconds));
    state.vibrated(milliseconds);
}

Event<int>& Vibrated() {
    return state.vibrated;
}

void OpenUrl(const std::string& url) {
    state.urlOpened(url);
}

Event<std::string>& UrlOpened() {
    return state.urlOpened;
}

std::string_view ApplicationId() {
    return "game.tolvo";
}

std::string_view Version() {
    return TOLVO_VERSION;
}

void Quit() {
    // Only notes the wish; the program goes on until someone asks `WantsToQuit`.
    state.quit = true;
}

bool WantsToQuit() {
    return state.quit;
}

}  // namespace Device

void ResetOutside() {
    // A fresh `State` drops the listeners of every event along with the flags, so they must be
    // added again.
    state = {};
}

}  // namespace tolvo
