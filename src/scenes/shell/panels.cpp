// The level canvas's three panels: reward, failure and settings.
#include "scenes/shell/canvas_parts.h"
#include "scenes/shell/level_canvas.h"
#include "shell/settings_panel.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using namespace shell;
namespace theme = art::theme;

constexpr Vec2 kOfferSize{380, 92};

// A button that plays a video. It is dimmed by `unavailable`, and stays tappable.
art::Widget<ui::Button> Offer(Node parent, std::string caption, Color color, Ref<LevelManager> manager,
                              Event<>& unavailable) {
    // Both parts of the face are found by name, so an offer has to be built with an icon as well
    // as a caption. The event is taken by reference because the listeners must stay on the
    // manager's own event, not on a copy. The click handler is left to the caller.
    const auto button = art::Button(parent, "video", std::move(caption), color, kOfferSize);
    const Node face = art::Face(button);
    unavailable.Add(manager, &LevelManager::DecreaseOpacity, face->FindChild("Icon")->Get<ui::Graphic>());
    unavailable.Add(manager, &LevelManager::DecreaseOpacity, face->FindChild("Text")->Get<ui::Graphic>());
    return button;
}

// While the panel is open, this is the button that choosing a video hides.
void RegisterNoThanks(Node panel, Ref<LevelManager> manager, Ref<Object> button) {
    // The reward and failure panels both register through this one method, so it is done each time
    // a panel opens and not while the canvas is built. Done at build time, the failure panel,
    // which is made second, would have the last word for both.
    panel.Add<EnableDisableEvents>()->onEnable.Add(manager, &LevelManager::DisableObject, button);
}

// The stored method takes no arguments, so the toggle's new value is dropped here and the settings
// have to read it for themselves. That is why the returned toggle must go into the matching field
// of the settings. The insets of 80 and 120 leave 164 of the row's 364 for the name, between icon
// and toggle.
Ref<ui::Toggle> Setting(Node paper, std::string_view icon, std::string name, float y, Ref<SettingsPanel> settings,
                        void (SettingsPanel::*store)()) {
    const auto row = art::Plate(paper, {364, 76}, theme::kSand).At({0, y});
    art::Icon(row, icon, 50).Pin(ui::kLeft, {42, 0});
    art::Writing(row, name, 29).Stretched({80, 0, 120, 0}).Aligned(Align::Start);
    return art::Toggle(row).Named(name).Pin(ui::kRightEdge, {-66, 0}).OnChanged([=](bool) { ((*settings).*store)(); });
}

}  // namespace

// The ribbon comes back visible. The reward panel's copy is hidden along with its panel, while the
// stage has to hide its own.
Node RescuedRibbon(Place canvas) {
    return art::Ribbon(canvas, "Rescued!", theme::kOrange, 400).Pin(ui::kTop, {0, -136});
}

void AddRewardPanel(Node canvas, Ref<LevelManager> manager) {
    const auto panel = art::Dim(canvas).Named("RewardPanel").Hidden();
    RescuedRibbon(panel);
    const auto bar = WorldBar(panel).Pin(ui::kTop, {0, -228}).Hidden();
    AddAnimalReveal(panel, manager);

    const auto offers = art::Holder(panel, "Offers").Pin(ui::kBottom, {0, 178});
    art::Pulses(offers, 0.04f);
    const auto doubleCoins = Offer(offers, "GET 2X!", theme::kOrange, manager, manager->DoubleCoinsBtnAction);
    // Both offers start hidden at the same point of the holder, so they are alternatives: if both
    // were shown, one would cover the other. The pulse is on the holder and serves either.
    manager->doubleCoinsButtonLC =
        doubleCoins.Named("DoubleCoins").OnClick(manager, &LevelManager::ShowRewardedAdd).Hidden();
    // This is the button's own caption, so text written to it replaces "GET 2X!".
    manager->levelBonusTxt = art::Face(doubleCoins)->FindChild("Text")->Get<ui::Text>();
    // The new world needs no video, so only its film icon fades.
    const auto newWorld = art::Button(offers, "video", "New World!", theme::kPurple, kOfferSize);
    manager->newWorldButtonLC = newWorld.Named("NewWorld").OnClick(manager, &LevelManager::UnlockWorld).Hidden();
    manager->UnlockWorldBtnAction.Add(manager, &LevelManager::DecreaseOpacity,
                                      art::Face(newWorld)->FindChild("Icon")->Get<ui::Graphic>());

    // The 100 is plain text in the caption and does not follow the amount that the manager pays.
    const auto noThanks = art::Button(panel, "coin", "No thanks, +100", theme::kBlue, {300, 60})
                              .Named("NoThanks")
                              .Pin(ui::kBottom, {0, 90})
                              .OnClick(manager, &LevelManager::ShowInterstitialAdd);
    RegisterNoThanks(panel, manager, noThanks);
    manager->panel_LC = panel;
    // One bar goes into two fields of the manager, so hiding it through either hides it for both.
    manager->envBarLC = bar;
    manager->envUi = bar;
}

void AddFailurePanel(Node canvas, Ref<LevelManager> manager) {
    const auto panel = art::Dim(canvas).Named("FailurePanel").Hidden();
    const auto paper = art::Panel(panel, {464, 520}, "Oh no!", theme::kOrange);
    art::PopsIn(paper);
    art::Disc(paper, 150, theme::kSand).At({0, 122});
    art::Icon(paper, "paw", 108).At({0, 122}).Tilted(12);
    art::Icon(paper, "plaster", 72).At({44, 84});
    art::Writing(paper, "The animal still needs you!", 28).Sized({400, 44}).At({0, 18});
    // Skipping is the offer that may need a video, so it is dimmed through SkipBtnAction, while
    // the button below it is not tied to that event.
    Offer(paper, "Skip level", theme::kPurple, manager, manager->SkipBtnAction)
        .Named("SkipLevel")
        .At({0, -66})
        .OnClick(manager, &LevelManager::SkipLevel);
    // It is named for its part in RegisterNoThanks and not for its caption, so a search by name
    // has to ask for "NoThanks", as on the reward panel.
    const auto retry = art::Button(paper, "restart", "Try again", theme::kGreen, kOfferSize)
                           .Named("NoThanks")
                           .At({0, -170})
                           .OnClick(manager, &LevelManager::NoThanksLevelFailed);
    RegisterNoThanks(panel, manager, retry);
    manager->panel_LF = panel;
}

void AddSettingsPanel(Node canvas, Ref<LevelManager> manager) {
    const auto panel = art::Dim(canvas).Named("SettingsPanel").Hidden();
    // The component goes onto a panel that is already hidden, so its three toggles are filled in
    // before the panel first opens.
    const auto settings = panel.Add<SettingsPanel>();
    const auto paper = art::Panel(panel, {440, 540}, "Settings");
    art::PopsIn(paper);
    // The rows are 86 apart and 76 high, which leaves gaps of 10, and the privacy button at -96
    // continues the same step.
    settings->musicToggle = Setting(paper, "music", "Music", 162, settings, &SettingsPanel::MusicControl);
    settings->sFXToggle = Setting(paper, "sound", "Effects", 76, settings, &SettingsPanel::SFXControl);
    settings->vibrationToggle = Setting(paper, "vibrate", "Vibration", -10, settings, &SettingsPanel::VibrationControl);
    art::Button(paper, "shield", "Privacy", theme::kBlue, {240, 62})
        .At({0, -96})
        .OnClick(settings, &SettingsPanel::PrivacyPolicy);
    // Closing goes through the manager, as opening does from the gear button, so both ends of the
    // visit are handled in one place.
    art::Button(paper, "play", "Resume").Named("Close").At({0, -184}).OnClick(manager, &LevelManager::OffSettingsPanel);
    manager->settingsPanelObj = panel;
}

}  // namespace tolvo::scenes
