/*
 * Builds the buttons of the interface in two styles. Chunk makes a raised one, a dark plate with a
 * lighter face on it that sinks when pressed; captions and icons are put on the face so that they
 * move with it. Shrinking turns a flat label or picture into a button that gets smaller instead.
 * Both effects are components that compare the button's state with a remembered flag once per
 * update and act when the two differ.
 */
#include "art/widgets/widgets.h"

namespace tolvo::art {
namespace {

constexpr float kRim = 3;
constexpr float kLipShare = 0.09f;
constexpr float kCornerRadius = 28;
constexpr float kPressedScale = 0.92f;

// Must sit on the object that holds the base plate's image, because greying recolours that image
// as well as the face.
class SinkWhenPressed : public Component {
public:
    // The face's colour is remembered here, before any greying, so that it can be restored later.
    SinkWhenPressed(Ref<ui::Button> watched, Ref<ui::Image> top, float lipHeight)
        : button(watched), face(top), lip(lipHeight), color(top->color) {}

private:
    void LateUpdate() override {
        // The face is moved by a difference and not to a fixed place, so press and release cancel
        // out and a layout that has moved it in between is kept.
        if (button->IsPressed() != sunk) {
            sunk = !sunk;
            face->object->SetLocalPosition(face->object->LocalPosition() + kUp * (sunk ? -lip : lip));
        }
        // The two are equal exactly when the look is out of date: usable but grey, or unusable but
        // coloured. A button that is disabled from the start turns grey at its first update.
        if (button->interactable == greyed) {
            greyed = !greyed;
            face->color = greyed ? theme::kGrey : color;
            object->Get<ui::Image>()->color = theme::Deep(face->color);
            // A button may have an icon and no caption.
            if (const auto caption = face->object->GetInChildren<ui::Text>()) {
                caption->style.outlineColor = theme::CaptionOutline(face->color);
            }
        }
    }

    Ref<ui::Button> button;
    Ref<ui::Image> face;
    float lip;
    Color color;
    bool sunk = false;
    bool greyed = false;
};

// It scales by a factor, and only at the two moments, so that it gets along with whatever else sizes the button.
class ShrinkWhenPressed : public Component {
public:
    explicit ShrinkWhenPressed(Ref<ui::Button> watched) : button(watched) {}

private:
    void LateUpdate() override {
        if (button->IsPressed() == shrunk) return;
        shrunk = !shrunk;
        if (shrunk) {
            // Taken afresh at each press, since the button may have been resized since the last
            // one.
            restSize = object->LocalScale();
            object->SetLocalScale(restSize * kPressedScale);
        } else if (object->LocalScale() == restSize * kPressedScale) {
            // Skipped when the scale is no longer the one set at the press: something else has
            // resized the button meanwhile, and the old size would undo that.
            object->SetLocalScale(restSize);
        }
    }

    Ref<ui::Button> button;
    Vec3 restSize;
    bool shrunk = false;
};

Widget<ui::Button> Chunk(Place place, std::string name, Color color, Vec2 size, float radius) {
    // The lip is the strip of the base that shows below the face, and also how far the face sinks:
    // 9 for a height of 100.
    const float lip = size.y * kLipShare;
    const auto base = Plate(place, size, theme::Deep(color), radius).Named(std::move(name)).Blocking();
    // The radius cannot exceed half the face's height, or the corners would overlap. A height of
    // 100 and a radius of 28 give min(28, 45.5) - 3 = 25, which runs parallel to the rim.
    const float faceRadius = std::min(radius, (size.y - lip) / 2) - kRim;
    const Vec4 margins{kRim, kRim + lip, kRim, kRim};
    const auto face = Sliced(base, "ui/gloss", size, color, faceRadius).Stretched(margins).Named("Face");
    Picture(face, Sprite("ui/glint"), Vec2(faceRadius)).Pin(ui::kTopLeft, Vec2(0.68f, -0.62f) * faceRadius);
    const auto button = base.Add<ui::Button>();
    base.Add<SinkWhenPressed>(button, face.part, lip);
    return {base, button};
}

Widget<ui::Text> Caption(Ref<Object> button, std::string caption, Color color, float height) {
    // As a child of the face, the caption sinks with it and is found when the button turns grey.
    const auto label = Label(Face(button), std::move(caption), height * 0.42f);
    label.part->style.outlineColor = theme::CaptionOutline(color);
    return label;
}

Widget<ui::Button> Shrinking(Node node) {
    const auto button = node.Add<ui::Button>();
    node.Add<ShrinkWhenPressed>(button);
    return {node, button};
}

}  // namespace

Widget<ui::Button> Button(Place place, std::string caption, Color color, Vec2 size) {
    // The caption is copied here as the object's name, so it may be moved from only afterwards.
    const auto button = Chunk(place, caption, color, size, kCornerRadius);
    if (!caption.empty()) Caption(button, std::move(caption), color, size.y).Stretched({12, 2, 12, 0});
    return button;
}

Widget<ui::Button> Button(Place place, std::string_view icon, std::string caption, Color color, Vec2 size) {
    const auto button = Chunk(place, caption, color, size, kCornerRadius);
    Icon(Face(button), icon, size.y * 0.62f).Pin(ui::kLeft, {size.y * 0.52f, 0});
    // The wide left margin keeps the text clear of the icon: 84 for a height of 100.
    Caption(button, std::move(caption), color, size.y).Stretched({size.y * 0.84f, 2, 14, 0});
    return button;
}

Widget<ui::Button> RoundButton(Place place, std::string_view icon, Color color, float size) {
    // The extra height makes up for the lip, which leaves a nearly round face: a size of 100 gives
    // a height of 109, a lip of 9.8 and 99.2 for the face.
    const auto button = Chunk(place, std::string(icon), color, {size, size * (1 + kLipShare)}, size / 2);
    Icon(Face(button), icon, size * 0.66f);
    return button;
}

Node Face(Ref<Object> button) {
    // Chunk gives the face this name. Buttons without one, such as the shrinking kind, serve as
    // their own face.
    const Ref<Object> face = button->FindChild("Face");
    return face ? face : button;
}

Widget<ui::Button> TextButton(Place place, std::string caption, float size) {
    // The box is wider than the text by one letter size on each side and two sizes high, so small
    // text is still easy to hit.
    const Vec2 box{MeasureText(caption, theme::Outlined(size)).x + size * 2, size * 2};
    return Shrinking(Label(place, caption, size).Sized(box).Named(caption).Blocking());
}

Widget<ui::Button> PictureButton(Place place, Sprite sprite, Vec2 size) {
    return Shrinking(Picture(place, std::move(sprite), size).Named("Button").Blocking());
}

Widget<ui::Button> TouchArea(Place place, std::string name) {
    // The picture is fully transparent but blocks, so it takes touches without being seen.
    const auto area = Picture(place, {}, {}).Stretched().Tinted(kClear).Named(std::move(name)).Blocking();
    return {area, area.Add<ui::Button>()};
}

}  // namespace tolvo::art
