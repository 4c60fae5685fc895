// The puma, face to face, with a swelling over one eye and an ice bag to dab it with.
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/tween/tween.h"
#include "rescue/puma/puma_eye.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"
#include "shell/level_complete.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using rescue::PumaEye;

constexpr float kDabTime = 0.08f;

// One unit across, pressed on with its underside, which faces +z.
Shape IceBag() {
    const Shape bag = Ellipsoid({0.5f, 0.3f, 0.5f}, 18).Lumpy(0.03f, 0.3f).Paint(Rgb(0x5FB8F5), Rgb(0xB8E6FF));
    const Shape cap = Cone(0.22f, 0.13f, 0.16f).Paint(Rgb(0xB8E6FF)).At(0, 0.3f, 0) +
                      Cylinder(0.19f, 0.11f, 0.03f).Paint(paint::kCream).At(0, 0.42f, 0);
    return (bag + cap).At(0, 0.3f, 0).Turned(-70, 25, 0);
}

}  // namespace

void BuildPumaEye(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 3, .approach = {0, -8}, .scale = 0.8f});
    const Creature puma = stage.Animal(scene, {.detail = Detail::CloseUp, .motion = Motion::Sit}).Turned({0, 172, 0});
    puma.KeepStill().WithMood(Mood::Sad);
    const float head = puma.Body().head.radius;
    const Node eye = puma.Point(Spot::EyeRight);
    const Vec3 face = puma.Point(Spot::Nose)->Position();
    MainCamera(scene, face + Vec3{0, 1.2f, -7.5f} * head, face + kUp * (0.1f * head), 42);

    const Node root = Create(scene, "Puma rescue");
    const auto game = root.Add<PumaEye>();
    const float swelling = puma.Body().eyeRadius * 1.75f;
    game->target = Prop(
        eye, "Swelling",
        Ellipsoid({swelling, swelling * 0.85f, swelling * 0.75f}, 20).Paint(Rgb(0xE8506E), Rgb(0xFF9DB0)), Glossy());
    game->decreasePerTurn = -0.045f;
    const auto meter = Slider(scene.Hud(), {320, 36}, theme::kBlue).Pin(ui::kBottom, {20, 180});
    Icon(meter, "eye", 64).Pin(ui::kLeft, {-20, 0});
    game->slider = meter;

    const Vec3 resting = eye->Position() + Vec3{-0.35f, -1.15f, -1.3f} * head;
    const Node bag = Prop(scene, "IceBag", IceBag().Scaled(head * 0.75f), Glossy()).At(resting);
    const auto frost = Emitter(eye, Fx::Impact, head * 0.5f);
    const auto pat = SoundOn(root, "thud");
    const auto dab = [=] {
        tween::Cancel(bag);
        tween::MoveTo(bag.At(resting), eye->ToWorld(kForward * swelling * 0.5f), kDabTime)
            .Eased(Ease::OutQuad)
            .PingPong(2);
        frost->Play();
        pat->Play();
    };
    const Node hint = TapHint(scene.Hud(), "Tap to cool the swelling", {130, -120});
    const auto touch = TouchArea(scene.Hud(), "Dab")
                           .OnDown(dab)
                           .OnDown(game, &PumaEye::ScaleDown)
                           .OnDown(game, &PumaEye::IncreaseCount)
                           .OnDown(Ref<Object>(hint), &Object::Hide);

    const Node healed = Create(scene, "Healed").Hidden();
    healed.Add<shell::WinEvents>();
    Effect(healed, Fx::Hearts, head * 1.6f).At(face + kUp * head);
    Cue(healed, 2, [game] { game->LoadNextScene(); })->Show();
    game->onDoneEvents.Add([=] {
        touch->Hide();
        healed->Show();
        puma.KeepStill(false).WithMood(Mood::Happy);
        for (const Ref<Object>& done : {game->target, Ref<Object>(bag)})
            tween::ScaleTo(done, kZero, 0.6f).Eased(Ease::InBack);
    });
}

}  // namespace tolvo::scenes
