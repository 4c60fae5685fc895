/*
 * Builds the themed display pieces out of one another: text goes through Lettering and pictures
 * through Picture, with Sliced and Plate adding rounded corners. The handle returned pairs a node
 * with one part. In Ribbon, Bar and Counter that part sits on a child, so Pin moves the whole
 * piece while Tinted and Blocking reach only the child.
 */
#include "art/widgets/widgets.h"
#include "platform/tween/designed_tween.h"
#include "platform/ui/layout.h"

namespace tolvo::art {
namespace {

// The corner radius, in pixels, of the nine-slice pictures.
constexpr float kSliceRadius = 32;
constexpr float kLabelWidth = 480;
constexpr float kLineHeight = 1.5f;
constexpr float kPanelRadius = 40;
constexpr float kRibbonHeight = 92;
constexpr float kSunburstSecondsPerTurn = 18;

Widget<ui::Element> Stack(Place place, std::string name, int perLine, float spacing) {
    const auto stack = Holder(place, std::move(name));
    stack.Add<ui::LayoutGroup>(perLine, Vec2(spacing))->fitToContent = true;
    return stack;
}

Widget<ui::Text> Lettering(Place place, std::string text, TextStyle style, Vec2 box) {
    const Node node = ui::CreateElement(place, "Text", box);
    return {node, node.Add<ui::Text>(std::move(text), style)};
}

}  // namespace

Widget<ui::Element> Holder(Place place, std::string name, Vec2 size) {
    const Node node = ui::CreateElement(place, std::move(name), size);
    return {node, node->Get<ui::Element>()};
}

Widget<ui::Element> Layer(Place place, std::string name) {
    return Holder(place, std::move(name)).Stretched();
}

Widget<ui::Element> Row(Place place, std::string name, float spacing) {
    return Stack(place, std::move(name), ui::LayoutGroup::kRow, spacing);
}

Widget<ui::Element> Column(Place place, std::string name, float spacing) {
    return Stack(place, std::move(name), ui::LayoutGroup::kColumn, spacing);
}

// The box is one line high: at size 32 it is 480 by 48.
Widget<ui::Text> Label(Place place, std::string text, float size) {
    return Lettering(place, std::move(text), theme::Outlined(size), {kLabelWidth, size * kLineHeight});
}

Widget<ui::Text> Writing(Place place, std::string text, float size) {
    return Lettering(place, std::move(text), theme::Plain(size), {360, 3 * size * kLineHeight}).Tinted(theme::kCocoa);
}

Sprite IconSprite(std::string_view icon) {
    return Sprite("icons/" + std::string(icon));
}

Widget<ui::Image> Icon(Place place, std::string_view icon, float size) {
    const auto picture = Picture(place, IconSprite(icon), Vec2(size)).Named("Icon");
    picture.part->preserveAspect = true;
    return picture;
}

Widget<ui::Image> Picture(Place place, Sprite sprite, Vec2 size) {
    const Node node = ui::CreateElement(place, "Image", size);
    // Pictures let the pointer through unless a builder that must catch it, such as Dim, calls
    // Blocking again.
    return Widget(node, node.Add<ui::Image>(std::move(sprite))).Blocking(false);
}

Widget<ui::Image> Sliced(Place place, std::string_view picture, Vec2 size, Color color, float radius) {
    const auto sliced = Picture(place, Sprite(picture).WithBorder(Vec4(kSliceRadius)), size).Tinted(color);
    // A radius of 40 scales the border by 1.25, and one of 16 halves it.
    sliced.part->borderScale = radius / kSliceRadius;
    return sliced;
}

Widget<ui::Image> Plate(Place place, Vec2 size, Color color, float radius) {
    // The radius never exceeds half the shorter side, so a caller may pass a large one to get
    // round ends: Bar passes its height of 32 and gets 16.
    return Sliced(place, "ui/plate", size, color, std::min({radius, size.x / 2, size.y / 2})).Named("Plate");
}

Widget<ui::Image> Disc(Place place, float size, Color color) {
    return Picture(place, Sprite("ui/disc"), Vec2(size)).Tinted(color).Named("Disc");
}

Widget<ui::Image> Sunburst(Place place, float size, Color color) {
    const auto rays = Picture(place, Sprite("ui/rays"), Vec2(size)).Tinted(color).Named("Sunburst");
    rays.Add<DesignedTween>([](Ref<Object> target) {
            // One turn in 18 seconds is 20 degrees a second, whatever the game's time scale.
            return tween::Spin(target, {0, 0, -360}, kSunburstSecondsPerTurn).Looped().Unscaled();
        })
        ->playOnStart = true;
    return rays;
}

Widget<ui::Image> Panel(Place place, Vec2 size, std::string title, Color color) {
    const auto panel = Plate(place, size, theme::Deep(color), kPanelRadius).Named("Panel").Blocking();
    // Margins run left, bottom, right, top. The 11 at the bottom against 4 elsewhere leaves a
    // thicker lip of the deep colour below the frame.
    Sliced(panel, "ui/gloss", size, color, kPanelRadius - 4).Stretched({4, 11, 4, 4}).Named("Frame");
    Plate(panel, size, theme::kSand, kPanelRadius - 14).Stretched({16, 23, 16, 16}).Named("Shade");
    // The paper's top margin is 23 against the shade's 16, so a strip of sand 7 units high shows
    // along the top edge only.
    Plate(panel, size, theme::kCream, kPanelRadius - 14).Stretched({16, 23, 16, 23}).Named("Paper");
    if (!title.empty()) {
        const Color ribbon = color == theme::kOrange ? theme::kRed : theme::kOrange;
        // A panel 300 wide gets a ribbon of 280; from 420 up it gets 400. Centred 6 below the top
        // edge, the 92 high ribbon stands 40 above the panel.
        Ribbon(panel, std::move(title), ribbon, std::min(size.x - 20, 400.f)).Pin(ui::kTop, {0, -6});
    }
    return panel;
}

Widget<ui::Text> Ribbon(Place place, std::string title, Color color, float width) {
    const Sprite cloth = Sprite("ui/ribbon").WithBorder({76, 0, 76, 0});
    const auto ribbon = Picture(place, cloth, {width, kRibbonHeight}).Tinted(color).Named("Ribbon");
    // The larger bottom margin lifts the caption 9 units above the cloth's middle and leaves 58
    // units of height, just enough for a line of size 38, which takes 57.
    const auto label = Label(ribbon, std::move(title), 38).Stretched({52, 26, 52, 8});
    label.part->style.outlineColor = theme::CaptionOutline(color);
    return {ribbon, label.part};
}

Widget<ui::Image> Dim(Place place) {
    return Picture(place, {}, {}).Stretched().Tinted(Rgb(0x171638, 0.72f)).Blocking().Named("Dim");
}

Widget<ui::Image> Fade(Place place, Color color) {
    return Picture(place, {}, {}).Stretched().Tinted(color.WithAlpha(0)).Named("Fade");
}

Widget<ui::Image> Bar(Place place, Vec2 size, Color color) {
    constexpr float kRim = 4;
    const auto track = Plate(place, size, theme::kInk, size.y).Named("Bar");
    Plate(track, size - 2 * kRim, Rgb(0x4B4C86), size.y).Stretched(Vec4(kRim));
    // Taking the rim off the radius keeps the fill's corners concentric with the track's: 12
    // inside 16 for a height of 32.
    const auto fill = Sliced(track, "ui/gloss", size, color, size.y / 2 - kRim).Stretched(Vec4(kRim)).Named("Fill");
    fill.part->fill = ui::Image::Fill::Horizontal;
    fill.part->fillAmount = 0;
    return {track, fill.part};
}

Widget<ui::Text> Counter(Place place, std::string_view icon, std::string text, float width) {
    const auto pill = Plate(place, {width, 46}, theme::kSmoke, 23).Named("Counter");
    // The icon's right edge lies 46 units in from the plate's left, so the label's margin of 48
    // just clears it.
    Icon(pill, icon, 56).Pin(ui::kLeft, {18, 0});
    return {pill, Label(pill, std::move(text), 28).Stretched({48, 2, 12, 2}).part};
}

}  // namespace tolvo::art
