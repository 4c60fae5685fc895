/*
 * Starts the ad service once, loads ads after a short delay and passes show and hide requests on
 * to it. Video events come back through handlers that are added in OnEnable and removed in
 * OnDisable; they freeze or release the game and keep the availability flag current. A second
 * manager destroys itself before it starts anything.
 */
#include "shell/adds_manager.h"

#include "platform/audio/audio.h"
#include "platform/services/outside.h"
#include "platform/time/time.h"
#include "shell/service.h"

namespace tolvo::shell {
namespace {

constexpr float kFirstLoadDelay = 5;
constexpr float kBannerShowDelay = 10;

}  // namespace

void AddsManager::ShowRewardedAdd(const std::string& addName) {
    Ads::ShowRewardedVideo(addName);
}

void AddsManager::ShowInterstitialAdd() {
    if (Ads::IsInterstitialReady()) Ads::ShowInterstitial();
    // Runs whether or not an ad was shown: if none is ready by now, the next one is requested.
    LoadInterstitialAdd();
}

void AddsManager::LoadInterstitialAdd() {
    if (!Ads::IsInterstitialReady()) Ads::LoadInterstitial();
    // A hidden banner therefore comes back with each interstitial that is shown or loaded, so a
    // caller who wants it gone must hide it afterwards.
    ShowBannerAdd();
}

void AddsManager::LoadBannerAdd() {
    Ads::LoadBanner();
    After(kBannerShowDelay, &AddsManager::ShowBannerAdd);
}

void AddsManager::ShowBannerAdd() {
    Ads::ShowBanner(true);
}

void AddsManager::HideBannerAdd() {
    Ads::ShowBanner(false);
}

void AddsManager::LoadWithDelay() {
    // This asks for the banner right away, 5 seconds after the start; LoadBannerAdd asks again 10
    // seconds later.
    LoadInterstitialAdd();
    LoadBannerAdd();
}

void AddsManager::PrivacyPolicy() {
    Publisher::ShowPrivacyPage();
}

void AddsManager::PruvCrossPromoState(bool state) {
    if (crossPromo) crossPromo->SetActive(state);
}

void AddsManager::OnCreate() {
    if (!BecomeService(instance, this)) return object->Destroy();
    Ads::Start();
    After(kFirstLoadDelay, &AddsManager::LoadWithDelay);
}

void AddsManager::OnEnable() {
    Ads::VideoEvents& video = Ads::Video();
    video.opened.Add(this, &AddsManager::RewardedVideoAdOpenedEvent);
    video.closed.Add(this, &AddsManager::RewardedVideoAdClosedEvent);
    video.rewarded.Add(this, &AddsManager::RewardedVideoAdRewardedEvent);
    video.showFailed.Add(this, &AddsManager::RewardedVideoAdShowFailedEvent);
    video.ended.Add(this, &AddsManager::RewardedVideoAdEndedEvent);
    video.availabilityChanged.Add(this, &AddsManager::RewardedVideoAvailabilityChangedEvent);
    video.started.Add(this, &AddsManager::RewardedVideoAdStartedEvent);
    video.clicked.Add(this, &AddsManager::RewardedVideoAdClickedEvent);
}

void AddsManager::OnDisable() {
    Ads::VideoEvents& video = Ads::Video();
    // One loop takes one event type, so the events are grouped by what their handlers receive. An
    // event added in OnEnable needs its removal here.
    for (auto* event : {&video.opened, &video.closed, &video.ended, &video.started}) event->Remove(this);
    for (auto* event : {&video.rewarded, &video.showFailed, &video.clicked}) event->Remove(this);
    video.availabilityChanged.Remove(this);
}

void AddsManager::HoldGame(bool held) {
    // Sets fixed values and counts nothing, so several releases after one video, such as rewarded,
    // ended and closed, do no harm.
    Time::SetScale(held ? 0 : 1);
    Audio::SetPaused(held);
}

void CrossPromoWidget::OnEnable() {
    Publisher::ShowCrossPromotion(true);
}

void CrossPromoWidget::OnDisable() {
    Publisher::ShowCrossPromotion(false);
}

}  // namespace tolvo::shell
