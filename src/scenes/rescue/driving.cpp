/*
 * Supplies the parts that driving scenes are put together from: a camera that glides after a
 * wanted shot, a joystick with a coach that shows where to push, links, a strap and small helpers.
 * The camera, the coach, the links and Once each hang a callback on a node, which asks the
 * caller's functions or objects anew every frame, so no change has to be announced. What those
 * functions refer to must therefore live as long as the node.
 */
#include "scenes/rescue/driving.h"

#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes::driving {
namespace {

constexpr float kGlideTime = 0.45f;
constexpr float kStickSize = 180;
constexpr float kStickHeight = 178;
constexpr float kLineHeight = 44;
constexpr float kHandTravel = 70;
constexpr float kStrapWidth = 0.3f;
constexpr int kStrapSides = 16;
constexpr float kBobTime = 0.6f;

}  // namespace

Dolly CameraDolly(std::function<Shot()> director) {
    Shot shot = director();
    const Node dolly = Create({}, "Dolly");
    const Dolly made{MainCamera(dolly, kZero, kForward, kFieldOfView), Create({}, "Focus")};
    const auto pose = [=](const Shot& now) {
        made.focus.At(now.focus);
        dolly.At(now.focus + now.offset).Facing(now.focus);
    };
    pose(shot);
    // The copy of shot inside the callback is what glides, along with its speeds; mutable lets
    // both carry over from frame to frame.
    dolly.Add<EachFrame>([=, speed = Shot{}]() mutable {
        if (Time::Delta() == 0) return;
        const Shot wanted = director();
        shot.focus = SmoothDamp(shot.focus, wanted.focus, speed.focus, kGlideTime, Time::Delta());
        shot.offset = SmoothDamp(shot.offset, wanted.offset, speed.offset, kGlideTime, Time::Delta());
        pose(shot);
    });
    return made;
}

art::Widget<ui::Joystick> Stick(Place canvas, float x) {
    return art::Joystick(canvas, kStickSize).Pin(ui::kBottom, {x, kStickHeight});
}

Node Coach(Place canvas, art::Widget<ui::Joystick> stick, std::function<Advice()> advise) {
    const auto coach = art::Layer(canvas, "Coach");
    const auto aim = art::Holder(stick, "Aim");
    const auto hand = art::DragHint(coach, "", stick, aim).Hidden();
    const auto line = art::HintLine(coach, "");
    line->FindChild("Line")->Get<ui::Element>()->SetAnchoredPosition({0, kLineHeight});
    coach.Add<EachFrame>([=] {
        const Advice advice = advise();
        line.part->text = advice.line;
        // For the aim, the direction of the push counts and not its length: {3, 4} puts it at {42,
        // 56}, 70 away from the stick.
        aim.At(Normalized(advice.push) * kHandTravel);
        hand->SetActive(advice.push != Vec2() && !Input::Held());
    });
    return coach;
}

Node Link(Place place, std::string name, MeshPtr shape, Ref<Object> from, Ref<Object> to) {
    const Node link = art::Prop(place, std::move(name), std::move(shape), art::Glossy());
    link.Add<EachFrame>([=] {
        link->SetPosition(from->Position());
        link->LookAt(to->Position());
        // The shape has to be one unit long along z, starting at its origin: a distance of 2.5
        // then stretches it to reach from one end to the other.
        link->SetLocalScale({1, 1, Distance(from->Position(), to->Position())});
    });
    return link;
}

Node Girth(art::Creature animal, float z, Color color) {
    const art::Anatomy& body = animal.Body();
    const float along = InverseLerp(body.hips.center.z, body.chest.center.z, z);
    const Vec3 middle{0, Lerp(body.hips.center.y, body.chest.center.y, along), z};
    const float radius = Lerp(body.hips.radius, body.chest.radius, along) * 1.13f, half = kStrapWidth / 2;
    const art::Shape strap =
        art::Lathe({{radius * 0.8f, -half}, {radius, -half}, {radius, half}, {radius * 0.8f, half}}, kStrapSides)
            .Paint(color)
            .AlongZ()
            .At(0, -radius, 0) +
        art::Torus(0.12f, 0.04f, 10, 5).Paint(art::paint::kSteel).AlongZ();
    // The strap is lowered by its radius within the shape, so the node itself sits at the steel
    // ring on top of the back, where a link can be fastened.
    const Node girth = art::Prop(animal, "Girth", strap).At(middle + kUp * radius);
    girth->SetParent(animal.BoneNode(art::Bone::Body));
    return girth;
}

void Bob(Node node, float height) {
    tween::MoveLocalTo(node, node->LocalPosition() + kUp * height, kBobTime).Eased(Ease::InOutSine).PingPong();
}

void Once(std::function<bool()> condition, std::function<void()> call) {
    const Node watch = Create({}, "Watch");
    watch.Add<EachFrame>([=] {
        if (!condition()) return;
        // Hiding the watch first stops its callback, so call runs a single time.
        watch->Hide();
        call();
    });
}

}  // namespace tolvo::scenes::driving
