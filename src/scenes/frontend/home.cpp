// The home screen: the juice stall with its regulars behind the counter, and the way on to the map.
#include "art/puzzle/cast.h"
#include "art/puzzle/pieces.h"
#include "board/music_controller.h"
#include "frontend/home_controller.h"
#include "frontend/panels.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/frontend/kit.h"
#include "shell/small/ambience.h"

namespace tolvo::scenes::front {
namespace {

using namespace art::puzzle;
using namespace frontend;

constexpr float kCounterTop = -1.15f;
constexpr float kRegularScale = 1.45f;
// The panda's round while it waits at the counter.
constexpr float kWaitTime = 3.5f;
constexpr float kNibbleTime = 2.4f;
constexpr float kPaceTime = 0.9f;
// Out and back takes twice kPaceTime, so a whole round lasts 3.5 + 2.4 + 3.5 + 1.8 = 11.2 seconds.
constexpr float kPace = 0.3f;  // Units to the side and back.

// Waits, nibbles at the fruit before it, and paces a step aside and back.
class WaitsForJuice : public Component {
public:
    // To be set before Start runs, since the round uses it at once.
    Ref<shell::Character> character;

private:
    void Start() override { StartRoutine(Round()); }

    Routine Round() {
        // The resting place is read once, after the stall has placed the animal. Each round ends
        // exactly there, so the paces do not add up to a drift.
        const Vec3 place = object->LocalPosition();
        while (true) {
            character->SetState(shell::Character::State::normal);
            co_await Seconds(kWaitTime);
            character->SetState(shell::Character::State::eating);
            co_await Seconds(kNibbleTime);
            character->SetState(shell::Character::State::normal);
            co_await Seconds(kWaitTime);
            character->SetState(shell::Character::State::walking);
            for (const Vec3& to : {place - kRight * kPace, place}) {
                tween::MoveLocalTo(object, to, kPaceTime).Eased(Ease::InOutSine);
                // The tween runs by itself; waiting for the same time keeps the second pace from
                // starting before the first has ended.
                co_await Seconds(kPaceTime);
            }
        }
    }
};

// Waits for Start because the player is reached through a static pointer, which must be set by
// then.
class StartsMusic : public Component {
    void Start() override { match3::MusicController::music->PlayOnHome(); }
};

// The back key closes the settings, and otherwise leads back to the campaign as the paw button does.
class GoesBack : public Component {
public:
    Ref<Object> settings, loading;

private:
    void Update() override {
        // While the loading screen is up the way on is already chosen, so the key is ignored.
        if (!Input::BackPressed() || IsShown(loading)) return;
        // With the settings closed the key leaves the screen; only with them open does it go on to
        // the click and the slide below.
        if (!IsShown(settings)) return LeaveForCampaign();
        PlayClick();
        SlideAway(settings, kAbove);
    }
};

// The orchard lies at the back, the regulars share its layer with the counter's front before them,
// and the fruit stands one step above that front. The regulars' lower parts are thus hidden by the
// counter.
void AddStall(Scene& scene, Ref<HomeController> home) {
    const Node view = Create(scene, "View");
    const Node stall = Create(scene, "Stall");
    home->bg = view;
    home->bg3 = stall;
    Node(Cutout(view, "Orchard", Drawing("stage/orchard"), "Background", -10, {0, 1.95f, 0})->object).Scaled(1.22f);
    Cutout(stall, "Front", Drawing("stage/stall", kMint), "Default", 0, {0, kCounterTop - 4.86f, 0});
    Cutout(stall, "Awning", Drawing("stage/awning"), "Default", 0, {0, 4.62f, 0});

    for (const auto& [role, x] : {std::pair(Role::Panda, -1.8f), {Role::Girl, 0.f}, {Role::Monkey, 1.8f}}) {
        const auto regular = Character(stall, role, "Background");
        // Placed before WaitsForJuice is added, which takes this position as its resting place.
        Node(regular->object).At({x, kCounterTop - 0.2f, 0}).Scaled(kRegularScale);
        if (role == Role::Girl) regular->SetAnimation(0, "dance", true);
        // The right side of the assignment is evaluated first, so the Character is on the object
        // before the component that drives it.
        if (role == Role::Panda)
            regular->object->Add<WaitsForJuice>()->character = regular->object->Add<shell::Character>();
    }
    for (int fruit = 0; fruit < kFruitCount; ++fruit) {
        // Index 2.5 is the middle of the row: fruit 0 stands at -2.25 and fruit 5 at 2.25.
        Cutout(stall, "Fruit", Fruit(fruit), "Default", 1, {(fruit - 2.5f) * 0.9f, kCounterTop - 0.05f, 0});
    }
}

void AddTitle(Node canvas) {
    const Node title = art::Holder(canvas, "Title").At({0, 235});
    art::Sunburst(title, 430, kWhite.WithAlpha(0.8f));
    art::Label(title, "Juice", 104).Tinted(theme::kYellow).At({-26, 42}).Tilted(5);
    art::Label(title, "Stall", 92).Tinted(theme::kPink).At({34, -48}).Tilted(5);
    art::Picture(title, Drawing("fruit/red"), {84, 84}).At({158, 52}).Tilted(-18);
    art::Picture(title, Drawing("fruit/orange"), {84, 84}).At({-132, -62}).Tilted(12);
    // Pulses the holder, so that the words, rays and fruit swell as one.
    art::Pulses(title, 0.03f);
}

// Returns the panel so that the back key can close it too. The panel waits hidden above the
// screen; the gear darkens the shade and drops it in, and the cross slides it back up.
Node AddSettings(Node canvas) {
    const auto dim = Shade(canvas, "Panel");
    const Node panel = Popup(canvas, "Settings", {400, 400}, "Setting");
    // Tells the shade which panel it belongs to. Closing the panel does not touch the shade here.
    dim->panels = {panel};
    FillAudioSettings(art::Holder(panel, "Switches").At({0, 44}));
    const auto login = canvas.Add<LoginFB>();
    login->loginfbbt = art::Button(panel, "globe", "Log in", theme::kBlue, {250, 68})
                           .At({0, -112})
                           .OnClick(login, &LoginFB::LoginFacebook);

    CloseButton(panel).OnClick(PlayClick).OnClick([=] { SlideAway(panel, kAbove); });
    const auto open =
        art::RoundButton(canvas, "gear", theme::kBlue, 62).Pin(ui::kTopRight, {-44, -46}).Named("Settings");
    // Goes before the shade and the panel among the canvas's children, so that they cover the
    // button although it was made after them.
    open->SetSiblingIndex(0);
    open.OnClick([=] {
        PlayClick();
        SetDim(dim->object, true);
        DropIn(panel);
    });
    return panel;
}

}  // namespace

void BuildHome(Scene& scene) {
    const Node canvas = Stage(scene);
    // Comes first, because the stall hands its two layers to this controller and the play button
    // calls it.
    const auto home = canvas.Add<HomeController>();
    canvas.Add<StartsMusic>();
    AddStall(scene, home);
    AddTitle(canvas);
    const auto play = art::Button(canvas, "play", "Play", theme::kGreen, {290, 108}).At({0, -270});
    art::Pulses(play.OnClick(home, &HomeController::HandlePlay));
    CampaignButton(canvas);
    const auto back = canvas.Add<GoesBack>();
    back->settings = AddSettings(canvas);
    // Made last, and shared: the controller has the screen to show, and GoesBack watches it to
    // know when to ignore the key.
    back->loading = home->loading = LoadingScreen(canvas);
}

}  // namespace tolvo::scenes::front
