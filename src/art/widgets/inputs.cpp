/*
 * Builds the controls by layering plates and knobs on a base picture that catches the pointer,
 * then adding the control component to that base and handing it the pieces it moves or shows. The
 * returned handle's part is the control, so its events and values are reached directly.
 */
#include "art/widgets/widgets.h"

namespace tolvo::art {
namespace {

constexpr Vec2 kToggleSize{104, 54};
constexpr float kToggleRim = 4;

Widget<ui::Image> Knob(Place place, float size) {
    return Picture(place, Sprite("ui/knob"), Vec2(size)).Named("Knob");
}

Node TogglePosition(Ref<Object> toggle, std::string name, Color color, Vec2 side) {
    const float radius = kToggleSize.y / 2;
    const auto track = Plate(toggle, kToggleSize, theme::Deep(color), radius).Stretched().Named(std::move(name));
    Plate(track, kToggleSize, color, radius - kToggleRim).Stretched(Vec4(kToggleRim));
    // The knob is 50 across and centred 27 from its side, which leaves 2 units of track around it.
    Knob(track, kToggleSize.y - kToggleRim).Pin(side, {side == ui::kLeft ? radius : -radius, 0});
    return track;
}

}  // namespace

Widget<ui::Toggle> Toggle(Place place, bool on) {
    const auto base = Picture(place, {}, kToggleSize).Tinted(kClear).Named("Toggle").Blocking();
    const auto toggle = base.Add<ui::Toggle>();
    TogglePosition(base, "Off", theme::kGrey, ui::kLeft);
    // On is a complete drawing laid over Off, so it must be built second; showing or hiding it
    // alone changes the look.
    toggle->checkMark = TogglePosition(base, "On", theme::kGreen, ui::kRightEdge);
    // Set after `checkMark`, so that the starting state has a drawing to act on.
    toggle->SetOn(on);
    return {base, toggle};
}

Widget<ui::Slider> Slider(Place place, Vec2 size, Color color, bool knob) {
    const auto bar = Bar(place, size, color).Named("Slider");
    const auto slider = bar.Add<ui::Slider>();
    // The bar's own fill becomes the lane, so the moving one keeps the rim at both ends.
    const auto fill = Sliced(bar.part->object, "ui/gloss", size, color, size.y / 2 - 4).Stretched().Named("Value");
    slider->fill = fill;
    slider->interactable = knob;
    // This is the track's picture. The handle's part is the inner lane, so calling Blocking on
    // `bar` would miss the track.
    bar->Get<ui::Image>()->blocksPointer = knob;
    // At a height of 32 the knob is 51.2 across and juts out over the track, so it has to catch
    // the pointer itself.
    if (knob) slider->handle = Knob(bar.part->object, size.y * 1.6f).Blocking();
    slider->SetValue(0);
    return {bar, slider};
}

Widget<ui::TextField> TextField(Place place, std::string placeholder, Vec2 size) {
    constexpr Vec4 kInset{18, 4, 18, 4};
    const auto frame = Plate(place, size, theme::kCocoa).Named("TextField").Blocking();
    Plate(frame, size, kWhite, 17).Stretched(Vec4(3));
    const auto field = frame.Add<ui::TextField>();
    field->placeholder =
        Writing(frame, std::move(placeholder)).Stretched(kInset).Aligned(Align::Start).Tinted(theme::kGrey);
    // Same inset and alignment as the placeholder, so typed text begins where the placeholder
    // stood.
    field->label = Writing(frame, "").Stretched(kInset).Aligned(Align::Start);
    return {frame, field};
}

Widget<ui::Joystick> Joystick(Place place, float size) {
    const auto base = Picture(place, Sprite("ui/joystick"), Vec2(size)).Named("Joystick").Blocking();
    const auto stick = base.Add<ui::Joystick>();
    stick->handle = Knob(base, size * 0.46f).Tinted(theme::kYellow);
    return {base, stick};
}

Widget<ui::ScrollView> ScrollView(Place place, Vec2 size) {
    // Invisible, but it catches drags that start between the items.
    const auto view = Picture(place, {}, size).Tinted(kClear).Named("ScrollView").Blocking();
    view.Add<ui::Mask>();
    const auto scroll = view.Add<ui::ScrollView>();
    scroll->content = Holder(view, "Content", size);
    return {view, scroll};
}

}  // namespace tolvo::art
