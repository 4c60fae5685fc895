// "Chainsaw": the goat has climbed a tree, slipped, and dangles in the fork of a drooping branch.
// The saw works high above it, by the trunk, and points away from it.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/props/prop.h"
#include "art/props/tools.h"
#include "art/widgets/hint.h"
#include "platform/animation/animator.h"
#include "platform/animation/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"
#include "rescue/chainsaw/chain_saw_cutter.h"
#include "rescue/chainsaw/front_cutter.h"
#include "scenes/rescue/cutting_rescues.h"
#include "scenes/rescue/woodwork.h"
#include "scenes/stagecraft.h"
#include "shell/developer_tools.h"

namespace tolvo::scenes {
namespace {

using namespace woodwork;
using rescue::ChainSawCutter;

constexpr float kGoatHeight = 1.75f;
constexpr Vec3 kGoatFeet{-0.3f, 0.5f, -0.55f};
constexpr float kGoatYaw = 222;
constexpr Vec3 kCut{0.55f, 2.6f, -0.15f};
constexpr float kCutYaw = -62;  // Of the branch, whose +x runs to the trunk.
constexpr float kRadius = 0.2f;
constexpr float kCutWidth = 0.09f;
constexpr int kLayers = 12;
constexpr float kSawSize = 0.85f;
constexpr float kSawGap = 0.02f;
constexpr float kFieldOfView = 45;

// Positive distances run to the trunk and negative ones to the goat. At a yaw of -62 the branch
// points along (0.47, 0, 0.88), so AlongBranch(1) is (1.02, 2.6, 0.73), deeper into the picture.
Vec3 AlongBranch(float distance) {
    return kCut + Euler(0, kCutYaw, 0) * kRight * distance;
}

void AddTree(Scene& scene, Color leaves) {
    const Vec3 fork = AlongBranch(0.75f) + Vec3(0.25f, -0.15f, 0);
    const Vec3 foot{fork.x + 0.1f, -0.2f, fork.z};
    const Vec3 crown = fork + Vec3(-0.3f, 1.7f, 0.2f);
    const art::Shape pad = art::Foliage(leaves, 1, 2);
    // The stub ends half a cut's width, 0.045, on the trunk's side of the cut, and StuckBranch
    // starts as far on the other side. The yellow slices of AddCuttingAreas fill the gap between.
    art::Prop(scene, "Tree",
              Bough(art::Spline({foot, foot + Vec3(0.1f, 1.5f, 0), fork, crown}), 0.4f, 0.2f) +
                  Bough({AlongBranch(kCutWidth / 2), AlongBranch(0.3f), fork}, kRadius, kRadius * 1.2f) +
                  CutFace(AlongBranch(kCutWidth / 2), kCut - AlongBranch(1), kRadius) +
                  pad.Scaled(1.9f, 0.7f, 1.5f).At(crown + kUp * 0.2f) +
                  pad.Scaled(1.1f, 0.5f, 1).At(crown + Vec3(-1.7f, 0, 0)));
    art::Prop(
        scene, "Rock",
        art::Rock(art::PaletteOf(art::Environment::Desert).rock, 4).Scaled(0.6f).At(foot + Vec3(-0.1f, 0.2f, -0.8f)));
}

// From the cut down to a fork that closes round the goat's waist.
Node StuckBranch(Scene& scene, art::Creature goat, Color leaves) {
    const art::Anatomy& body = goat.Body();
    // The waist is read in world space from the goat as it hangs, so the goat has to be in place
    // before this is called. `grip` adds 0.07 to the hips' radius to leave room for the wood.
    const Vec3 waist = goat->ToWorld(Lerp(body.hips.center, body.chest.center, 0.35f));
    const float grip = body.hips.radius + 0.07f;
    const Vec3 crotch = waist + kUp * grip;
    const Vec3 elbow = AlongBranch(-0.42f) - kUp * 0.3f;
    art::Shape wood =
        Bough(art::Spline({AlongBranch(-kCutWidth / 2), AlongBranch(-0.2f), elbow, crotch + kUp * 0.35f, crotch}),
              kRadius, 0.11f);
    wood += CutFace(AlongBranch(-kCutWidth / 2), AlongBranch(1) - kCut, kRadius);
    wood += Bough(art::Arc(grip, 90, -95), 0.11f, 0.05f).MirroredX().Turned(0, kGoatYaw, 0).At(waist);
    const Vec3 sprig = crotch + Vec3(0.55f, 0.2f, -0.2f);
    wood += Bough({crotch + kUp * 0.35f, sprig}, 0.06f, 0.03f) +
            art::Foliage(leaves, 0.2f, 1, art::Fidelity::Near).At(sprig);
    const Node branch = LoosePiece(scene, "Branch", wood);
    branch.Add<SphereCollider>(0.15f);
    TumblesWhenLoose(branch, {1.6f, 1.5f, 2.2f}, {1, 0, -2}, 0.8f);
    return branch;
}

// The slices share a frame turned with the branch. Their radius is 4 percent larger than the
// wood's, so the yellow shows outside the bark.
void AddCuttingAreas(Scene& scene) {
    const Node cut = Create(scene, "Cut").At(kCut).Turned({0, kCutYaw, 0});
    for (int layer = 0; layer < kLayers; ++layer) {
        const art::Shape slice = Slice(kRadius * 1.04f, kCutWidth, layer, kLayers).Paint(art::paint::kYellow);
        AsTrigger(LoosePiece(cut, "cutting area", slice).Add<BoxCollider>(Vec3(kCutWidth, 0.01f, kRadius)));
    }
    // The box is 0.2 high and centred 0.1 below the branch's underside, so its top just meets the
    // wood and the blade touches it only after going right through.
    AsTrigger(cut.Child("Level Up Trigger").At(-kUp * kRadius).Add<BoxCollider>(Vec3(0.2f), -kUp * 0.1f));
}

Ref<ChainSawCutter> Saw(Scene& scene) {
    const float halfBar = art::kChainsawBar.y * kSawSize / 2;
    // The saw's origin is the middle of the bar's height. Adding the branch's radius, half the bar
    // and the gap leaves the lower edge 0.02 above the bark, and the extra 90 degrees lay the bar
    // across the branch.
    const Node saw =
        Create(scene, "Chainsaw").At(kCut + kUp * (kRadius + halfBar + kSawGap)).Turned({0, kCutYaw + 90, 0});
    const auto cutter = saw.Add<ChainSawCutter>();
    Chainsaw(saw, art::paint::kOrange, [=] { return cutter->isPlay && Input::Held(); })
        .Scaled(kSawSize)
        .At({0.1f, 0, 0});
    const Node blade = saw.Child("Blade");
    AddKinematicBody(blade);
    AsTrigger(blade.Add<BoxCollider>(Vec3(art::kChainsawBar * kSawSize, 0.03f)));
    blade.Add<rescue::FrontCutter>();

    const auto sawdust = art::Emitter(saw, art::Fx::Sawdust, 0.65f);
    sawdust->settings.playOnEnable = true;
    cutter->particles = Node(sawdust->object).At({0.15f, -halfBar, 0}).Turned({-10, 110, 0}).Hidden();
    const MotorSounds motor = Motor(saw, "chainsaw_loop");
    cutter->simpleDrill = motor.idle;
    cutter->drilling = motor.running;
    cutter->drillOff = motor.off;
    cutter->chainSawBackPos = Cue(scene, 0.1f, [=] {
        tween::MoveBy(saw, {-3.5f, 1, 0}, 0.7f).Eased(Ease::InBack).OnComplete([=] {
            // Only the model is hidden, since the cutter and the rescue's sounds sit on the saw's
            // own node and would stop with it.
            saw->FindChild("Model")->Hide();
        });
    });
    return cutter;
}

// The harness is what falls; it hangs askew about the waist until the saw's work has righted it.
art::Creature HangGoat(Scene& scene, const LevelStage& stage, Ref<ChainSawCutter> cutter) {
    constexpr float kWaistHeight = 0.4f * kGoatHeight;
    const Node upright = Create(scene, "Upright").Turned({0, kGoatYaw, 0});
    // The harness has its origin at the waist, 0.4 * 1.75 = 0.7 above the feet, and the hopper
    // shifts the goat back down by as much. The tilt therefore turns about the waist, while the
    // hopper stays free for the frolic's own turning.
    const Node harness = Create(scene, "Goat").At(kGoatFeet + kUp * kWaistHeight).Turned({14, kGoatYaw, 16});
    const Node hopper = harness.Child("Hopper").At(-kUp * kWaistHeight);
    const auto goat =
        stage.Animal(hopper, {.detail = art::Detail::CloseUp, .motion = art::Motion::Hang, .height = kGoatHeight});
    harness.Add<BoxCollider>(Vec3(0.5f, kWaistHeight, 0.6f), -kUp * kWaistHeight / 2.f);
    cutter->goat = harness;
    cutter->goatRotationTransform = upright;
    cutter->goatRB = AddKinematicBody(harness);
    // Physics may only move the harness up and down. Its righting is left to the cutter, which has
    // `upright` as the rotation to reach.
    cutter->goatRB->rotationLocks = {true, true, true};
    cutter->goatRB->positionLocks = {.x = true, .z = true};

    cutter->anim = hopper.Add<Animator>();
    cutter->anim->SetEnabled(false);
    cutter->anim->AddState(
        Clip("Frolic", 0.5f).Rotation(hopper, {{0, kZero}, {0.5f, {0, -25, 0}}}).At(0.05f, [=] { Rejoice(goat); }));
    return goat.WithMood(art::Mood::Sad);
}

Node Shot(Scene& scene, Vec3 position, Vec3 lookingAt) {
    const Node shot = Create(scene, "Shot").At(position).Facing(lookingAt);
    shot.Add<VirtualCamera>()->fieldOfView = kFieldOfView;
    return shot;
}

}  // namespace

void BuildChainsaw(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 5, .approach = {0, -10}, .seed = stage.level});
    const Color leaves = art::PaletteOf(stage.environment).foliage;
    AddTree(scene, leaves);
    AddCuttingAreas(scene);

    constexpr Vec3 kEye{-0.05f, 3.3f, -7.3f}, kFocus{-0.05f, 1.85f, 0};
    MainCamera(scene, kEye, kFocus, kFieldOfView).Add<CameraBrain>()->blendTime = 1.2f;
    // This shot matches the main camera exactly, so the brain has nothing to blend at the start.
    // Showing the second shot later makes the view glide over in 1.2 seconds.
    Shot(scene, kEye, kFocus);

    // The saw comes first because HangGoat fills in the cutter's fields, and the goat comes before
    // the branch, whose fork is measured on it.
    const auto cutter = Saw(scene);
    cutter->object->Add<shell::GoatRescueSoundManager>();  // The saw makes the sounds of this rescue.
    const auto goat = HangGoat(scene, stage, cutter);
    cutter->goatStuckBranch = StuckBranch(scene, goat, leaves);
    cutter->goatRunCameraPos = Shot(scene, {-0.4f, 1.9f, -6.2f}, {-0.3f, 1.2f, 0}).Hidden();
    cutter->levelUpParticle = art::Effect(scene, art::Fx::Healed).At(kGoatFeet + kUp * 0.5f).Hidden();
    cutter->lCObject = WinCue(stage, 0, {0, 1.5f, 0});
    // The second shot's appearance doubles as the signal for the goat's change of mood. Its feet
    // hang 0.5 up, so the product sets y to 0 to raise the dust from the ground.
    WhenShown(cutter->goatRunCameraPos, [=] {
        tween::After(goat, 0.35f, [=] {
            goat.WithMood(art::Mood::Auto).Play(art::Motion::Idle);
            art::Effect({}, art::Fx::Dust).At(kGoatFeet * Vec3(1, 0, 1));
        });
    });

    const Node hint = art::HoldHint(scene.Hud(), "Hold to saw through the branch", {140, -190});
    cutter->onboarding = hint;
    RemindWhenIdle(hint, [=] { return cutter->isPlay; });
    const auto bar = ProgressBar(scene.Hud(), "chainsaw");
    // `top` is taken once, while the saw is still above the branch. The full way is the gap plus
    // the branch's thickness, 0.02 + 0.4 = 0.42, so a saw that has sunk by 0.21 gives a half-full
    // bar. The clamp covers travel beyond that.
    bar.Add<EachFrame>([=, top = cutter->object->Position().y] {
        bar.part->fillAmount = Clamp01((top - cutter->object->Position().y) / (2 * kRadius + kSawGap));
        bar->SetActive(cutter->isPlay);
    });
}

}  // namespace tolvo::scenes
