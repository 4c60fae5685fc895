// A penguin adrift on a floe, its chicks on the shore, and a rescuer with a fishing rod.
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "platform/animation/virtual_camera.h"
#include "platform/physics/navigation.h"
#include "platform/render/line_renderer.h"
#include "rescue/penguin/peguin_level.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using rescue::PeguinLevel;

constexpr float kShoreZ = 1.5f;
// The pond's centre lies this far beyond the shore, at z = 35.5, which puts its near edge exactly
// at z = 1.5. The large radius makes that edge look almost straight across the view.
constexpr float kSeaRadius = 34;
constexpr float kFloeRadius = 1.5f;
constexpr Vec3 kAdrift{-0.5f, 0, 11};
constexpr Vec3 kHome{-0.9f, 0, -0.2f};
constexpr float kRodLength = 2.3f;

// The slab is 0.6 thick and lowered by 0.3, so its top lies at y = 0 and whatever stands on it
// needs no height offset. The lumpiness grows with the radius, 0.075 for a floe of 1.5, and the
// seed tells one floe from another.
Shape Floe(float radius, int seed) {
    return Cylinder(radius, 0.6f, 0.14f, 9)
        .Lumpy(radius * 0.05f, radius, seed)
        .Paint(Rgb(0x8FD8F5), kWhite)
        .At(0, -0.3f, 0);
}

Ref<VirtualCamera> Viewpoint(Scene& scene, std::string name, Vec3 position, Vec3 lookingAt) {
    const auto view = Create(scene, std::move(name)).At(position).Facing(lookingAt).Add<VirtualCamera>();
    // The same angle is given to the main camera, so a blend between views changes place and
    // direction without zooming.
    view->fieldOfView = 44;
    return view;
}

// Everything hangs from the rod node: the pole runs up its y axis, the tip sits at the pole's full
// length and the hook is a child of the tip. Turning the rod in the clips below therefore carries
// all of it along.
void BuildRod(Node angler, PeguinLevel& game) {
    const Node rod = angler.Child("FishingRod").At({0, 0.8f, 0.45f}).Turned({52, 0, 0});
    const Shape pole = Cone(0.04f, 0.018f, kRodLength).Grounded().Paint(paint::kRed) +
                       Capsule(0.06f, 0.6f).Paint(paint::kDarkWood).At(0, 0.1f, 0);
    Prop(rod, "Pole", pole, Glossy());
    const Shape reel =
        Cylinder(0.13f, 0.14f, 0.03f).Paint(paint::kSteel) + Sphere(0.05f, 8).Paint(paint::kYellow).At(0.1f, -0.13f, 0);
    game.coil = Prop(rod, "Reel", reel.AlongX(), Glossy()).At({0, 0.5f, -0.14f});
    game.ropeBase = rod.Child("Tip").At(kUp * kRodLength);

    const Shape barb = Tube(Arc(0.14f, 170, 370), 0.03f).At(0.14f, -0.4f, 0);
    const Shape hook =
        (barb.Around(3) + Rod({}, {0, -0.4f, 0}, 0.03f)).Paint(paint::kIron) + Sphere(0.12f).Paint(kWhite, paint::kRed);
    // Undoes the rod's lean of 52 degrees so that the hook hangs plumb. It is exact only at that
    // lean, and drifts by 3 degrees at the middle of the idle sway.
    game.hook = Prop(game.ropeBase, "Hook", hook, Glossy()).Turned({-52, 0, 0});
    game.hook->Translate(-kUp * 0.35f);

    // Cast draws back to -20 degrees, whips forward to 70 and ends at 52, the angle at which Ready
    // begins, so the return to idling shows no jump. Since the trigger works from any state, a new
    // throw can also interrupt a cast under way.
    game.fishRod = rod.Add<Animator>();
    game.fishRod->AddState(
        Clip("Ready", 2).Looping().Rotation(rod, {{0, {52, 0, 0}}, {1, {49, 0, 0}}, {2, {52, 0, 0}}}));
    game.fishRod
        ->AddState(Clip("Cast", 0.9f)
                       .Rotation(rod, {{0, {52, 0, 0}}, {0.35f, {-20, 0, 0}}, {0.55f, {70, 0, 0}}, {0.9f, {52, 0, 0}}}))
        .Then("Ready");
    game.fishRod->FromAny("Cast").OnTrigger("throw").Fade(0.05f);

    game.lr = rod.Add<LineRenderer>();
    game.lr->SetWidth(0.035f);
    game.lr->SetColor(Rgb(0x33405A));
}

// The bite, the splash and the penguin are children of the floe and drift in with it. Landing and
// Home belong to the scene, so they stay put as goals on the shore.
Creature BuildCastaway(Scene& scene, const LevelStage& stage, PeguinLevel& game) {
    const Node floe = Prop(scene, "Floe", Floe(kFloeRadius, 1), Glossy()).At(kAdrift);
    game.icePiece = floe;
    // It counts as ashore a unit short of this, which is when its edge touches.
    game.icePieceTaregt = Create(scene, "Landing").At({-0.6f, 0, kShoreZ + kFloeRadius - 1.3f});
    // The floe is not turned, so its negative z side faces the shore. This point is 0.1 inside
    // that edge, at z = -1.4 on the floe and 9.6 in the scene at the start.
    game.hookTarget = floe.Child("Bite").At({0.5f, 0.2f, -kFloeRadius + 0.1f}).Turned({-60, 0, 0});
    game.hitParticles = Effect(floe, Fx::Splash, 0.7f).At(game.hookTarget->LocalPosition()).Hidden();

    const Creature penguin =
        stage.Animal(floe, {.motion = Motion::Wave, .height = 1.9f}).Turned({0, 180, 0}).WithMood(Mood::Sad);
    penguin.While("isRunning", Motion::Run);
    const auto agent = penguin.Add<NavAgent>();
    agent->speed = 1.8f;
    // An enabled agent steers the node it is on, which would work against the floe that carries
    // the penguin, so it stays off for the ride.
    agent->SetEnabled(false);
    game.penguin = penguin.GetAnimator();
    game.penguinTarget = Create(scene, "Home").At(kHome);
    return penguin;
}

}  // namespace

void BuildIceFloe(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 1,
                     .approach = {0, -14},
                     .clearings = {Circle({0, -3}, 5)},
                     .ponds = {Circle({0, kShoreZ + kSeaRadius}, kSeaRadius)}});
    Prop(scene, "Drift ice",
         Floe(1, 2).At(3.4f, 0, 15) + Floe(0.6f, 3).At(-2.8f, 0, 6.5f) + Floe(1.6f, 4).At(-4.5f, 0, 21) +
             Floe(2.2f, 5).At(4, 0, 30));
    const auto game = Create(scene, "Penguin rescue").Add<PeguinLevel>();
    const Creature penguin = BuildCastaway(scene, stage, *game);

    const Creature angler = Creature(scene, "rescuer").At({1.25f, 0, 0.2f}).Turned({0, -14, 0});
    BuildRod(angler.Hold(Bone::FrontLegRight, {-65, -20, 0}).Hold(Bone::FrontLegLeft, {-65, 20, 0}), *game);
    std::vector<Creature> chicks;
    // The places lie on either side of kHome, 0.85 to its left and 1 to its right, leaving room
    // for the penguin between the chicks.
    for (const Vec3& place : {Vec3{-1.75f, 0, 0.6f}, Vec3{0.1f, 0, -0.5f}}) {
        chicks.push_back(
            Creature(scene, "penguin", {.skin = 1, .detail = Detail::Crowd, .motion = Motion::Sad, .height = 0.8f})
                .At(place)
                .Facing(kAdrift));
    }

    // No position is passed here because the brain takes the camera's pose from the viewpoints.
    // With the other two hidden below, ShoreView is the one it starts from; showing another starts
    // a blend of 0.8 seconds.
    MainCamera(scene, {}, kForward, 44).Add<CameraBrain>()->blendTime = 0.8f;
    Viewpoint(scene, "ShoreView", {0, 5.2f, -9.5f}, {0, 0.6f, 5});
    game->hookCam = Viewpoint(scene, "HookView", kAdrift + Vec3{1.6f, 2.6f, -7}, kAdrift + kUp);
    game->penguinCam = Viewpoint(scene, "HomeView", kHome + Vec3{-0.6f, 2.6f, -8}, kHome + Vec3{0.3f, 1.2f, 1});
    game->hookCam->object->Hide();
    game->penguinCam->object->Hide();

    game->coilSound = SoundOn(game->object, "bandage_roll", true);
    // The loop begins silent, and the mute flag doubles as a sign of whether the line is being
    // reeled: the hint to hold, further down, shows only while this sound is muted.
    game->coilSound->mute = true;
    game->throwLineSound = SoundOn(game->object, "whoosh");
    game->penguinSound = SoundOn(game->object, "call_penguin");
    game->penguinSound->Every(1, 4, [call = game->penguinSound] { call->Play(); });

    HideAtFirstTouch(TapHint(scene.Hud(), "Tap to cast the line", {0, -250}));
    const Node reelHint = HoldHint(scene.Hud(), "Hold to reel the penguin in", {0, -250}).Hidden();
    scene.Hud().Add<EachFrame>(
        [=] { reelHint->SetActive(game->allowDraging && !game->done && game->coilSound->mute); });

    // Neither cue starts by itself. Both are shown when the home camera appears, so their delays
    // count from that moment, and the win cue at 1.2 seconds comes before the celebration at 1.7.
    const Node reunion = Cue(scene, 1.7f, [=] {
        penguin.GetAnimator()->SetBool("isRunning", false);
        penguin.WithMood(Mood::Happy).Play(Motion::Celebrate);
        // The chicks turn to a point 3 units before the penguin's home, at z = -3.2. That is
        // towards the camera of HomeView, so they celebrate facing the player.
        for (const Creature& chick : chicks) chick.Facing(kHome - kForward * 3.f).Play(Motion::Celebrate);
    });
    const Node win = WinCue(stage, 1.2f, kHome + kUp * 2.f);
    WhenShown(game->penguinCam->object, [=] {
        reunion->Show();
        win->Show();
    });
}

}  // namespace tolvo::scenes
