// The themed pieces that every screen is built from; see widget.h for placing and wiring them.
// An `icon` is the name of a file in assets/pictures/icons. Controls, panels and dims block the pointer; all else
// lets it through. A control is named after its caption or icon until `Named` says otherwise.
#pragma once

#include "art/widgets/theme.h"
#include "art/widgets/widget.h"

namespace tolvo::art {

// An empty rectangle to group things in; and one that fills its parent.
Widget<ui::Element> Holder(Place place, std::string name, Vec2 size = {100, 100});
Widget<ui::Element> Layer(Place place, std::string name);
// These keep their shown children side by side, or one under the other, around their centre.
Widget<ui::Element> Row(Place place, std::string name, float spacing = 10);
Widget<ui::Element> Column(Place place, std::string name, float spacing = 10);

// White with a dark outline, on one line; and brown, for the paper of a panel. Text shrinks to fit its box.
Widget<ui::Text> Label(Place place, std::string text, float size = 32);
Widget<ui::Text> Writing(Place place, std::string text, float size = 26);

Sprite IconSprite(std::string_view icon);
Widget<ui::Image> Icon(Place place, std::string_view icon, float size = 64);
Widget<ui::Image> Picture(Place place, Sprite sprite, Vec2 size);
// One of the rounded nine-slice pictures, such as "ui/gloss", with corners of the given radius.
Widget<ui::Image> Sliced(Place place, std::string_view picture, Vec2 size, Color color, float radius);
// A flat rounded rectangle, and a flat disc.
Widget<ui::Image> Plate(Place place, Vec2 size, Color color = theme::kSmoke, float radius = 20);
Widget<ui::Image> Disc(Place place, float size, Color color = kWhite);
// Slowly turning rays to set behind a prize.
Widget<ui::Image> Sunburst(Place place, float size, Color color = theme::kYellow);

// A framed sheet of paper, with a ribbon across its top edge if it has a title.
Widget<ui::Image> Panel(Place place, Vec2 size, std::string title = "", Color color = theme::kBlue);
Widget<ui::Text> Ribbon(Place place, std::string title, Color color = theme::kOrange, float width = 380);
// Darkens the whole parent and keeps the pointer from all behind it.
Widget<ui::Image> Dim(Place place);
// A sheet of one colour over the whole parent, clear at first: `tween::FadeTo(sheet.part, 1, 0.5f)`.
Widget<ui::Image> Fade(Place place, Color color = kBlack);

// Chunky buttons that sink while pressed and turn grey while not interactable. What rides on one goes in `Face`.
Widget<ui::Button> Button(Place place, std::string caption, Color color = theme::kGreen, Vec2 size = {260, 84});
Widget<ui::Button> Button(Place place, std::string_view icon, std::string caption, Color color = theme::kGreen,
                          Vec2 size = {320, 84});
Widget<ui::Button> RoundButton(Place place, std::string_view icon, Color color = theme::kBlue, float size = 68);
Node Face(Ref<Object> button);
// These shrink a little while pressed: bare words, a bare picture (on the button's own object), and nothing at all.
Widget<ui::Button> TextButton(Place place, std::string caption, float size = 30);
Widget<ui::Button> PictureButton(Place place, Sprite sprite, Vec2 size);
// Fills its parent until it is `Sized` and pinned.
Widget<ui::Button> TouchArea(Place place, std::string name);

Widget<ui::Toggle> Toggle(Place place, bool on = true);
// The part is the fill, whose `fillAmount` starts at 0.
Widget<ui::Image> Bar(Place place, Vec2 size = {300, 32}, Color color = theme::kGreen);
// A bar with a `Value`; with a knob the player can drag it.
Widget<ui::Slider> Slider(Place place, Vec2 size = {300, 32}, Color color = theme::kGreen, bool knob = false);
// The part is the number beside the icon.
Widget<ui::Text> Counter(Place place, std::string_view icon, std::string text = "0", float width = 150);
inline Widget<ui::Text> CoinCounter(Place place) {
    return Counter(place, "coin");
}
Widget<ui::TextField> TextField(Place place, std::string placeholder, Vec2 size = {320, 64});
Widget<ui::Joystick> Joystick(Place place, float size = 190);
// Put what scrolls under `part->content`, and give that its size.
Widget<ui::ScrollView> ScrollView(Place place, Vec2 size);

// Motions for any object, on unscaled time: it springs up whenever it is shown; it breathes to draw the eye.
void PopsIn(Ref<Object> target);
void Pulses(Ref<Object> target, float amount = 0.06f);

}  // namespace tolvo::art
