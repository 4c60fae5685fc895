/*
 * Supplies the parts that the front end's screens are put together from, and registers those
 * screens. Stage comes first in a scene, since the other parts need its canvas or something on it.
 * Panels and the loading screen are made hidden, and the caller decides when they appear. Counters
 * and switches are joined to their behaviour here, so a caller only places them.
 */
#include "scenes/frontend/kit.h"

#include "art/puzzle/tableware.h"
#include "frontend/audio_setting.h"
#include "frontend/home_controller.h"
#include "frontend/panels.h"
#include "frontend/purse.h"
#include "scenes/board/board_parts.h"
#include "scenes/board/board_template.h"
#include "scenes/frontend/frontend_scenes.h"
#include "shell/loading_screen.h"
#include "shell/scene_loader.h"

namespace tolvo::scenes {
namespace front {
namespace {

using namespace art::puzzle;
using namespace frontend;

constexpr float kCameraDistance = 10;
// Both the camera's background and the loading screen have this colour, so no edge shows between
// them.
constexpr Color kLoadingColor = Rgb(0x2C8FD8);

// Needs the text on its own object, which is why Wallet adds it to the counter's part and not to
// the whole counter.
class FollowsWallet : public Component {
    void LateUpdate() override { ShowCoins(object->Get<ui::Text>()); }
};

// Returns the "on" button and then the "off" one. They lie on the same spot and call the same
// `flip`, so only one may be shown at a time; it starts with "on".
std::pair<Node, Node> Switch(Node page, Ref<AudioSetting> setting, const std::string& icon, std::string caption,
                             float x, void (AudioSetting::*flip)()) {
    const auto button = [&](const std::string& picture, Color color, const char* state) {
        return art::RoundButton(page, picture, color, 104).At({x, 20}).Named(caption + state).OnClick(setting, flip);
    };
    art::Writing(page, caption, 28).At({x, -62}).Sized({150, 40});
    return {button(icon, theme::kGreen, "On"), button(icon + "_off", theme::kGrey, "Off").Hidden()};
}

}  // namespace

Node Stage(Scene& scene) {
    const auto camera = Create(scene, "Camera").At({0, 0, -kCameraDistance}).Tagged("MainCamera").Add<Camera>();
    camera->orthographic = true;
    camera->clear = Camera::Clear::Color;
    camera->background = kLoadingColor;
    // Done before the new canvas is made, so that the old one is gone from this screen from the
    // start.
    DropLevelCanvas();
    PuzzleAudio(scene);
    return ui::CreateCameraCanvas(scene, "Canvas", camera, board::kCanvasSize);
}

Node LoadingScreen(Node canvas) {
    const Node screen = art::Dim(canvas).Tinted(kLoadingColor).Named("Loading").Hidden();
    // Lifted to the order of the dialogs, so that an open one does not stay above it.
    board::Lift(screen, board::kDialogOrder);
    art::Sunburst(screen, 620, kWhite.WithAlpha(0.5f)).At({0, 70});
    art::Pulses(art::Picture(screen, FruitPlatter(), {260, 180}).At({0, 70}));
    art::Label(screen, "Loading...", 38).At({0, -90});
    // The handler sits on the canvas and not on the screen, which is hidden and would keep it from
    // running.
    canvas.Add<shell::LoadingHandler>()->processbar = art::Bar(screen, {320, 36}, theme::kYellow).At({0, -156});
    return screen;
}

Ref<DimLayer> Shade(Place place, std::string name) {
    const auto dim = art::Dim(place).Named(std::move(name));
    // Only the image is switched off. The object stays active, so DimLayer can work while nothing
    // is darkened.
    dim.part->SetEnabled(false);
    return dim.Add<DimLayer>();
}

Node Popup(Place place, std::string name, Vec2 size, std::string title, Color color) {
    return art::Panel(place, size, std::move(title), color).Named(std::move(name)).At(kOutOfSight).Hidden();
}

art::Widget<ui::Button> CloseButton(Node panel) {
    return art::RoundButton(panel, "cross", theme::kRed, 54).Pin(ui::kTopRight, {-16, -64}).Named("Close");
}

art::Widget<ui::Button> CampaignButton(Node canvas) {
    return art::RoundButton(canvas, "paw", theme::kOrange, 62)
        .Pin(ui::kTopLeft, {44, -46})
        .Named("Campaign")
        .OnClick(LeaveForCampaign);
}

art::Widget<ui::Text> Wallet(Place place) {
    const auto counter = art::CoinCounter(place);
    counter.part->object->Add<FollowsWallet>();
    return counter;
}

// The mallet and the rocket are tested for; any other value, kRowBreaker among them, gets the
// skateboard.
Sprite BoosterIcon(int booster) {
    Collage icon;
    if (booster == kBreaker) return icon.Add("booster/mallet", {.scale = Vec2(0.85f)});
    if (booster == kColumnBreaker) return icon.Add("effect/rocket", {.scale = Vec2(0.9f)});
    return icon.Add("booster/skateboard", {.scale = Vec2(0.95f, 1.45f), .turn = 20});
}

Sprite Portrait(std::string_view character) {
    return Collage({120, 120})
        .Add("cast/" + std::string(character))
        .Add("cast/eyes", {.at = {0, -8}})
        .Add("cast/smile", {.at = {0, -34}});
}

void FillAudioSettings(Node page) {
    const auto setting = page.Add<AudioSetting>();
    // The order of the fields must match the pair from Switch, "on" before "off"; otherwise the
    // buttons would show the wrong state.
    std::tie(setting->musicOnBtn, setting->musicOffBtn) =
        Switch(page, setting, "music", "Music", -85, &AudioSetting::HandleMusicBtn);
    std::tie(setting->soundOnBtn, setting->soundOffBtn) =
        Switch(page, setting, "sound", "Sound", 85, &AudioSetting::HandleSoundBtn);
}

}  // namespace front

void DropLevelCanvas() {
    // Does nothing when no level has left a canvas behind.
    if (const auto canvas = FindFirst<shell::DontReload>()) canvas->object->Destroy();
}

void RegisterFrontEndScenes() {
    Scenes::Register("Home", front::BuildHome, 1);
    Scenes::Register("MapLevel", front::BuildMap, 2);
}

}  // namespace tolvo::scenes
