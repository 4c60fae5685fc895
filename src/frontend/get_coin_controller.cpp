/*
 * Sets the free-coins panel's labels and hides offers already used each time it is enabled, and
 * shows or hides the video button as ads come and go.
 */
#include "frontend/get_coin_controller.h"

#include "frontend/panels.h"
#include "frontend/purse.h"
#include "platform/services/outside.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

constexpr const char* kVideoCoins = "2";
constexpr const char* kRateCoins = "10";

}  // namespace

void GetCoinController::OnEnable() {
    for (const Ref<ui::Text>& amount : watchVideo_Coins) amount->text = kVideoCoins;
    if (rate_Coins) rate_Coins->text = kRateCoins;
    ShowCoins(textCoins);
    // The saved mark keeps the rate button hidden on later openings too.
    if (Prefs::GetInt("rate") == 1) rate->Hide();
    if (loginfbbt && IsLoggedIn()) loginfbbt->Hide();
}

void GetCoinController::RateButton() {
    PlayClick();
    Prefs::SetInt("rate", 1);
    rate->Hide();
}

void GetCoinController::ShowVungle() {
    PlayClick();
}

void GetCoinSidePanel::Start() {
    // The invitation is switched on here only when the login button is not showing.
    if (!IsShown(loginfbbt)) inviteButton->Show();
}

void AdconlonyController::OnCreate() {
    appID = appID_Android;
    zoneID = zoneID_Android;
    versionGame = Device::Version();
}

void AdconlonyController::OnAdAvailabilityChange(bool available, const std::string&) {
    // The search repeats until it finds the button once; after that the same one is reused.
    if (!videoButton) videoButton = FindWithTag("AdcolonyBT");
    if (videoButton) videoButton->SetActive(available);
}

}  // namespace tolvo::frontend
