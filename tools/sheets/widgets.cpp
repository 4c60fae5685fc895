// Every widget, hint, icon and world picture of the interface theme.
#include "art/widgets/widgets.h"

#include <filesystem>

#include "art/widgets/hint.h"
#include "platform/storage/assets.h"
#include "platform/ui/layout.h"
#include "sheet.h"

namespace tolvo::sheets {
namespace {

namespace theme = art::theme;

Node Backdrop(Scene& scene) {
    return art::Picture(scene.Hud(), {}, {}).Stretched().Tinted(Rgb(0x7CC48A));
}

void BuildControls(Scene& scene) {
    const Node page = Backdrop(scene);
    art::CoinCounter(page).Pin(ui::kTopRight, {-95, -45}).part->text = "1,250";
    art::Counter(page, "heart", "3", 110).Pin(ui::kTop, {0, -45});
    art::RoundButton(page, "gear").Pin(ui::kTopLeft, {50, -48});

    const Node panel = art::Panel(page, {460, 500}, "Rescued!").At({0, 105});
    art::Sunburst(panel, 240).At({0, 110});
    art::Icon(panel, "star", 120).At({0, 110});
    art::Writing(panel, "The tiger is free again, and on its way to the park.").At({0, 5});
    art::Button(panel, "video", "Double coins", theme::kOrange).At({0, -95});
    art::TextButton(panel, "No thanks").At({0, -178});

    const Node row = art::Row(page, "Buttons").At({0, -200});
    art::Button(row, "Play", theme::kGreen, {170, 76});
    art::Button(row, "Locked", theme::kGreen, {150, 76}).part->interactable = false;
    art::RoundButton(row, "restart", theme::kPurple);
    art::RoundButton(row, "cross", theme::kRed);
    art::Bar(page).At({-100, -275}).part->fillAmount = 0.6f;
    art::Slider(page, {300, 32}, theme::kBlue, true).At({-100, -325}).part->SetValue(0.3f);
    art::Toggle(page).At({-195, -380});
    art::Toggle(page, false).At({-75, -380});
    art::TextField(page, "Name", {300, 56}).At({-100, -442});
    art::Joystick(page).At({165, -360});
}

void BuildHints(Scene& scene) {
    const Node page = Backdrop(scene);
    // The centres of the five bands lie 190 apart, at 440, 250, 60, -130 and -320, but each band
    // is 470 high. They overlap, so a hint has to keep near the middle of its band to stay clear
    // of its neighbours.
    const auto band = [&](int row) { return art::Holder(page, "Band", {540, 470}).At({0, 440 - row * 190}); };
    art::TapHint(band(0), "Tap to shoot", {0, 10});
    art::HoldHint(band(1), "Hold to spray", {0, 10});
    art::DragHint(band(2), "Pull out the thorn", {-150, 10}, {150, 10});
    art::RubHint(band(3), "Rub to clean", {-150, 10}, {150, 10});
    art::CircleHint(band(4), "Wind the bandage", {0, 30}, 30);
}

// Shows every file of the folder in which `sample` lies, so a picture added there turns up without
// a change here. The sample serves only to locate the folder, but it must exist, since the result
// of Find is dereferenced.
SceneBuilder PicturesBeside(std::string sample, int columns) {
    // Captures by value, because the builder runs after this function has returned and its
    // parameters are gone.
    return [=](Scene& scene) {
        const std::filesystem::path folder = std::filesystem::path(*Assets::Find("pictures/" + sample)).parent_path();
        const Node grid = Backdrop(scene);
        grid.Add<ui::LayoutGroup>(columns, Vec2(6));
        // A directory is listed in no particular order. The set sorts the paths, which keeps the
        // pictures in the same order from run to run.
        for (const auto& file : std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {})) {
            // The file coin.svg in the folder icons gives the sprite name icons/coin. With 7
            // columns a picture is 520 / 7 - 6, about 68 wide, so 7 of them with 6 gaps of 6 take
            // 514 of the 540 pixels across.
            art::Picture(grid, Sprite((folder.filename() / file.stem()).string()), Vec2(520.f / columns - 6));
        }
    };
}

// Studio::Wants is not asked here, so --only does not thin out these four pictures.
const Sheet kWidgets("widgets", [](Studio& studio) {
    studio.Save("widgets", studio.Shoot(BuildControls));
    studio.Save("hints", studio.Shoot(BuildHints, 0.45f));
    studio.Save("icons", studio.Shoot(PicturesBeside("icons/coin.svg", 7)));
    studio.Save("worlds", studio.Shoot(PicturesBeside("worlds/green.svg", 3)));
});

}  // namespace
}  // namespace tolvo::sheets
