// The puma, face to face, with a swelling over one eye and an ice pack to dab it with.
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

// Two puffy lids pressed shut, one unit from the middle to the corner and facing +z.
Shape SwollenLids() {
    const Shape upper = Ellipsoid({1, 0.62f, 0.66f}, 18).Paint(Rgb(0xF2708C), Rgb(0xC98AB8)).At(0, 0.24f, 0);
    const Shape lower = Ellipsoid({0.92f, 0.42f, 0.58f}, 18).Paint(Rgb(0xC98AB8), Rgb(0xF2708C)).At(0, -0.34f, 0);
    return upper + lower +
           Tube(Arc(1, 10, 170), 0.05f, 6).AlongZ().Scaled(0.88f, 1, 0.57f).Paint(Rgb(0x4A2438)).At(0, -0.14f, 0);
}

// One unit across, pressed on with the side that faces +z.
Shape IcePack() {
    const Shape pack = Box({0.95f, 0.75f, 0.3f}, 0.14f, 3).Paint(Rgb(0x3FA4F0), Rgb(0x9ADCFF));
    const Shape twig = Box({0.04f, 0.12f, 0.02f}).Turned(0, 0, -50).At(0.045f, 0.2f, 0).MirroredX();
    const Shape snowflake = (Box({0.045f, 0.28f, 0.02f}).At(0, 0.14f, 0) + twig).Around(6, kForward);
    // The box is 0.3 deep, so the shift by -0.15 puts its pressing face at z = 0, the point that
    // is moved to the eye. The snowflake lies 0.005 beyond the opposite face, where the camera
    // sees it.
    return (pack + snowflake.At(0, 0, -0.155f)).Turned(0, 0, 15).At(0, 0, -0.15f);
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
    // Measured in head radii, which keeps the framing alike for any size of head: a radius of 0.4
    // puts the camera 3 in front of the nose and 0.48 above it.
    MainCamera(scene, face + Vec3{0, 1.2f, -7.5f} * head, face + kUp * (0.1f * head), 42);

    const Node root = Create(scene, "Puma rescue");
    const auto game = root.Add<PumaEye>();
    // The lids are modelled one unit from middle to corner, so scaling by this makes them reach
    // 1.75 eye radii.
    const float swelling = puma.Body().eyeRadius * 1.75f;
    game->target = Prop(eye, "Swelling", SwollenLids().Scaled(swelling), {.gloss = 0.3f});
    game->decreasePerTurn = -0.045f;
    const auto meter = Slider(scene.Hud(), {320, 36}, theme::kBlue).Pin(ui::kBottom, {20, 180});
    Icon(meter, "eye", 64).Pin(ui::kLeft, {-20, 0});
    game->slider = meter;

    const Vec3 resting = eye->Position() + Vec3{-0.05f, -1.2f, -1.3f} * head;
    const Node bag = Prop(scene, "IcePack", IcePack().Scaled(head * 0.75f), Glossy()).At(resting);
    bag->Get<MeshRenderer>()->castShadows = false;
    const auto frost = Emitter(eye, Fx::Impact, head * 0.5f);
    const auto pat = SoundOn(root, "thud");
    const auto dab = [=] {
        // A quick second tap drops the running dab and starts again from the resting place, so
        // that the pack does not drift.
        tween::Cancel(bag);
        tween::MoveTo(bag.At(resting), eye->ToWorld(kForward * swelling * 0.5f), kDabTime)
            .Eased(Ease::OutQuad)
            .PingPong(2);
        frost->Play();
        pat->Play();
    };
    const Node hint = TapHint(scene.Hud(), "Tap to cool the swelling", {130, -120});
    // `dab` is only the show; the game's own state is changed by the two `PumaEye` calls on the
    // same press.
    const auto touch = TouchArea(scene.Hud(), "Dab")
                           .OnDown(dab)
                           .OnDown(game, &PumaEye::ScaleDown)
                           .OnDown(game, &PumaEye::IncreaseCount)
                           .OnDown(Ref<Object>(hint), &Object::Hide);

    // Made ready but kept hidden; the handler in `onDoneEvents` brings it out.
    const Node healed = Create(scene, "Healed").Hidden();
    healed.Add<shell::WinEvents>();
    Effect(healed, Fx::Hearts, head).At(face + Vec3{0, 0.4f, 1.5f} * head);
    Cue(healed, 2, [game] { game->LoadNextScene(); })->Show();
    game->onDoneEvents.Add([=] {
        // With the touch area gone, no further tap can start a dab on a pack that is shrinking
        // away.
        touch->Hide();
        healed->Show();
        puma.KeepStill(false).WithMood(Mood::Happy);
        for (const Ref<Object>& done : {game->target, Ref<Object>(bag)})
            tween::ScaleTo(done, kZero, 0.6f).Eased(Ease::InBack);
    });
}

}  // namespace tolvo::scenes
