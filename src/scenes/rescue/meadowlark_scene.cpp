// The darted meadowlark, laid on a stump with a pin in its side.
#include "art/clinic/troubles.h"
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/widgets/hint.h"
#include "platform/input/input.h"
#include "rescue/bird/medlork_controller.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"
#include "shell/level_complete.h"
#include "shell/level_three.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using rescue::Medlork_Controller;

// Used both for the stump and for the height at which the bird is set down, so the bird stays on
// the wood when it changes.
constexpr float kStumpHeight = 0.6f;
constexpr float kBirdHeight = 1.35f;
constexpr float kPinTravel = 0.3f;
constexpr Vec3 kPinDirection{0.5f, 0.55f, -0.7f};
constexpr Vec3 kHovering{0, 1.1f, 0.3f};
constexpr Vec3 kAway{0.3f, 4.5f, 3};
constexpr float kSongAt = 1.5f;  // Seconds into each round of sitting.

// The skin is found by a line that starts 3 units out from the torso and runs back towards it. The
// result is a fixed place in the scene and the pin is not a child of the bird, so the bird must be
// in its final position and pose before this runs.
void BuildPin(Scene& scene, const Creature& bird, Medlork_Controller& game) {
    const Vec3 out = Normalized(kPinDirection);
    const Vec3 chest = bird.BoneNode(Bone::Torso)->Position();
    const Node skin = bird.PointAlong({chest + out * 3.f, -out});
    game.wound = Prop(skin, "Wound", Sore(0.13f).Turned(0, 180, 0), {.gloss = 0.5f});

    const Node pin = Create(scene, "Pin").At(skin->Position());
    // Lines the pin's y axis up with the way out, so the needle can be modelled upright.
    pin->SetRotation(FromToRotation(kUp, out));
    const Shape needle =
        Cone(0.004f, 0.024f, 0.75f).Paint(paint::kSteel).Grounded() + Sphere(0.1f).Paint(paint::kRed).At(0, 0.8f, 0);
    // The needle's point begins 0.28 under the skin, and a pull of kPinTravel, 0.3, leaves it 0.02
    // clear. The depth is put into the shape and not the node, which lets the toss start its
    // position track from zero without a jump.
    const Node model = Prop(pin, "Model", needle.At(0, 0.02f - kPinTravel, 0), Glossy());
    const auto toss = model.Add<Animator>();
    toss->AddState(Clip("Toss", 0.8f)
                       .Position(model, {{0, kZero}, {0.8f, {1.5f, 3, 0}, Ease::OutQuad}})
                       .Rotation(model, {{0, kZero}, {0.8f, {0, 0, -500}}})
                       .Scale(model, {{0.5f, kOne}, {0.8f, kZero}}));
    // The toss is the only state, so the animator is kept off while the pin is still being pulled.
    toss->SetEnabled(false);
    game.pin = pin;
    game.pinTarget = Create(scene, "PinOut").At(pin->Position() + out * kPinTravel);
}

}  // namespace

void BuildMeadowlark(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 4, .approach = {0, -9}, .scale = 1.2f});
    Prop(scene, "Stump", Stump(0.66f, kStumpHeight));
    const Creature bird =
        stage.Animal(scene, {.detail = Detail::CloseUp, .motion = Motion::Sit, .height = kBirdHeight});
    // The pose is settled here because BuildPin measures the skin from it. The trigger ReSet is
    // what sends the bird into Fly.
    bird.At(kUp * kStumpHeight).Turned({0, 232, 0}).KeepStill().WithMood(Mood::Sad).OnTrigger("ReSet", Motion::Fly);
    SoundOn(bird, "call_meadowlark");
    Sings(bird, stage.row.species, Motion::Sit, kSongAt);

    const auto game = bird.Add<Medlork_Controller>();
    BuildPin(scene, bird, *game);
    game->clip_birdSound = Sound("call_meadowlark");
    game->birdResetPos = Create(scene, "Hovering").At(kHovering).Turned({0, 180, 0});
    game->birdFlyPos = Create(scene, "Away").At(kAway);
    game->cam = MainCamera(scene, {0.1f, 2, -4.6f}, {0.1f, 1.25f, 0}, 42);
    game->camTarget = Create(scene, "SkyView").At({0, 1.8f, -6}).Facing(Lerp(kHovering, kAway, 0.6f));
    game->conffeti = Effect(scene, Fx::Confetti).At(Lerp(kHovering, kAway, 0.4f)).Hidden();

    // The level's ending is prepared in full but hidden, and the game receives it as its
    // levelManager. Its LevelThree is enabled in advance, so showing the node is enough to bring
    // it to life.
    const Node ending = Node(stage.CompleteInPlace(Lerp(kHovering, kAway, 0.6f))->object).Hidden();
    ending->Get<shell::LevelThree>()->SetEnabled(true);
    ending.Add<shell::WinEvents>();
    game->levelManager = ending;

    const Node hearts = Effect(scene, Fx::Hearts, 0.7f).At(kHovering + kUp).Hidden();
    // Tied to the Fly state itself, so the happy mood, the hearts and the song come with the
    // take-off however the state is reached.
    bird.GetAnimator()->GetState("Fly").onEnter.Add([=] {
        bird.WithMood(Mood::Happy);
        hearts->Show();
        game->PlaySound();
    });

    Cue(scene, 0.3f, [game] { game->StartGame(); })->Show();
    const Node hint = HoldHint(scene.Hud(), "Hold to ease the pin out", {90, -200});
    // Pulling needs both a held pointer and the game's leave to move. When either ends, the next
    // frame opens the eyes again, and the hint comes back only if the pin can still be moved.
    scene.Hud().Add<EachFrame>([=] {
        const bool pulling = game->canMove && Input::Held();
        hint->SetActive(game->canMove && !pulling);
        bird.WithEyes(pulling ? Eyes::Shut : Eyes::Auto);
    });
}

}  // namespace tolvo::scenes
