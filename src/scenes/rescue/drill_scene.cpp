// "Drill": the sabre-tooth has bitten on a great bone that is frozen into the ice, and its fangs will not come off.
// The drill sinks only a tenth of a unit, so the whole set is built small and seen from close by.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/props/prop.h"
#include "art/props/tools.h"
#include "art/shapes/noise.h"
#include "art/widgets/hint.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/graphics.h"
#include "rescue/drill/cutting_collision_detection.h"
#include "rescue/drill/sabertooth_cutter.h"
#include "scenes/rescue/cutting_rescues.h"
#include "scenes/rescue/woodwork.h"
#include "scenes/stagecraft.h"
#include "shell/developer_tools.h"
#include "shell/small/display.h"

namespace tolvo::scenes {
namespace {

using namespace woodwork;
using rescue::SabertoothCutter;

constexpr Color kIvory = Rgb(0xF7E2B4);
constexpr Color kIce = Rgb(0x8FD8F8);
constexpr float kCatHeight = 1;
constexpr float kBoneRadius = 0.056f;
// Measured down from the top pose, which is 0.062 above the bone's middle, so the full depth ends
// 0.018 short of the underside.
constexpr float kCutDepth = 0.1f;
constexpr float kCutWidth = 0.05f;
constexpr int kLayers = 10;
// Along the bone, from the cut.
constexpr float kMouthX = -0.38f;
constexpr float kLeftEndX = -0.72f;
constexpr float kRightEndX = 0.22f;
constexpr float kDrillSize = 0.52f;

art::Shape BoneEnd(float from, float to) {
    // The sign lets one function build both ends: from -0.025 to -0.72 it is -1, and the rod stops
    // at -0.71, inside the knuckles.
    const float outward = to > from ? 1 : -1;
    const art::Shape knuckle = art::Sphere(kBoneRadius * 1.35f).At(to, 0, 0);
    return (art::Rod({from, 0, 0}, {to - outward * 0.01f, 0, 0}, kBoneRadius, 16) +
            knuckle.At(0, kBoneRadius * 0.9f, 0) + knuckle.At(0, -kBoneRadius * 0.9f, 0))
        .Paint(kIvory.Shaded(0.9f), kIvory);
}

void AddLoose(Node bone, const art::Shape& shape, Vec3 velocity, Vec3 spin, float seconds) {
    const Node piece = LoosePiece(bone, "Piece", shape);
    AddKinematicBody(piece);
    // A trigger, so that crumbs do not pile up in the cut.
    AsTrigger(piece.Add<SphereCollider>(kBoneRadius / kLayers));
    TumblesWhenLoose(piece, velocity, spin, seconds);
}

// Its origin is in the middle of the cut.
Node Bone(Scene& scene, Vec3 cut) {
    const Node bone = Create(scene, "Bone").At(cut);
    AddLoose(bone, BoneEnd(-kCutWidth / 2, kLeftEndX), {-0.3f, 1.3f, -1.2f}, {0, 1, -4}, 1);
    AddLoose(bone, BoneEnd(kCutWidth / 2, kRightEndX), {0.5f, 1.8f, -0.8f}, {0, 0, 9}, 1);
    art::Dice dice(3);
    for (int layer = 0; layer < kLayers; ++layer) {
        // Two per cent thicker than the bone, so the orange band stands proud of the ivory beside
        // it.
        const art::Shape crumb = Slice(kBoneRadius * 1.02f, kCutWidth, layer, kLayers).Paint(art::paint::kOrange);
        AddLoose(bone, crumb, {dice.Range(0, 0.7f), dice.Range(1, 1.6f), -0.7f}, {9, 4, 6}, 0.3f);
    }
    return bone;
}

void AddIce(Scene& scene, Vec3 cut) {
    art::Shape ice;
    int seed = 0;
    for (const float x : {kLeftEndX, kRightEndX}) {
        const auto crystal = [&](float radius, float height) {
            return art::Lathe(
                       {{radius * 1.25f, 0}, {radius, height * 0.55f}, {radius * 0.8f, height * 0.9f}, {0, height}}, 6)
                .Lumpy(0.015f, 0.1f, ++seed)
                .Faceted()
                .Paint(kIce.Shaded(0.85f), Rgb(0xDDF6FF));
        };
        // Heights start from the ground and are measured by the cut, so the first two crystals
        // rise past the middle of the bone at whatever height the mouth sets.
        ice += (crystal(0.125f, cut.y + 0.09f) + crystal(0.11f, cut.y + 0.2f).At(0, 0, 0.11f) +
                crystal(0.06f, cut.y * 0.5f).Turned(-14, 0, x * 20).At(0.02f, -0.02f, -0.12f))
                   .At(cut.x + x, 0, cut.z);
    }
    art::Prop(scene, "Ice", ice, {.gloss = 0.9f});
}

// The trigger box stands on the node's origin, so that origin serves as the drill's point, resting
// 0.05 above the top pose. The scale is applied to the model alone, so the box keeps its size in
// scene units.
Ref<SabertoothCutter> Drill(Scene& scene, Vec3 top) {
    const Node drill = Create(scene, "Drill").At(top + Vec3(0.01f, 0.05f, 0)).Turned({0, 0, -5});
    const auto cutter = drill.Add<SabertoothCutter>();
    const Node model = art::Prop(drill, "Model", art::PowerDrill(art::paint::kYellow), art::Glossy());
    model.Scaled(kDrillSize).Turned({0, -40, 0});
    cutter->anim = art::Prop(model, "Bit", art::DrillBit(), art::Glossy()).Add<DesignedTween>([](Ref<Object> bit) {
        return tween::Spin(bit, {0, 360, 0}, 0.22f).Looped();
    });

    // Half as wide as the cut, so it fits between the two ends of the bone. The box is lifted by
    // half its height, which puts its lower face at the origin.
    constexpr Vec3 kTip{kCutWidth / 2, 0.04f, kCutWidth / 2};
    const Node tip = drill.Child("Tip");
    AddKinematicBody(tip);
    AsTrigger(tip.Add<BoxCollider>(kTip, kUp * kTip.y / 2.f));
    tip.Add<rescue::CuttingCollisionDetection>();

    const MotorSounds motor = Motor(drill, "drill_loop");
    cutter->drillIdle = motor.idle;
    cutter->drillRunning = motor.running;
    cutter->drillOff = motor.off;
    return cutter;
}

// A press sends the drill to its working pose, so that pose sinks with it: letting go loses nothing.
void KeepDepth(Ref<SabertoothCutter> cutter, Vec3 top, Ref<ui::Image> bar) {
    // Without a parent, so the position set here and the world position read below are the same.
    const Node pose = Create({}, "BladePosition").At(top);
    cutter->bladePosition = pose;
    pose.Add<EachFrame>([=] {
        // The smaller height wins, so the pose can sink but not rise: after 0.03 of drilling it
        // stays there when the drill is lifted, and the bar shows 0.3.
        pose.At({top.x, std::min(pose->Position().y, cutter->object->Position().y), top.z});
        bar->fillAmount = Clamp01((top.y - pose->Position().y) / kCutDepth);
    });
}

}  // namespace

void BuildDrill(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 4, .approach = {0, -6}, .scale = 0.45f, .seed = stage.level});

    const auto cat = stage.Animal(scene, {.detail = art::Detail::CloseUp, .height = kCatHeight}).Turned({0, 205, 0});
    cat.KeepStill().WithMood(art::Mood::Sad).Hold(art::Bone::Head, {-8, -25, 0}).Hold(art::Bone::Jaw, {30, 0, 0});
    // The mouth is read once, after the head and jaw are set, and the bone, ice, drill and camera
    // are all placed from it. Changing the pose later would leave the fangs off the bone.
    const Vec3 mouth = cat.Point(art::Spot::Mouth)->Position() + Vec3(0, -0.03f, 0.07f);
    // The mouth lies at -0.38 along the bone, so the cut comes 0.38 to the right of it.
    const Vec3 cut = mouth - kRight * kMouthX;
    const Vec3 top = cut + kUp * (kBoneRadius + 0.006f);
    AddIce(scene, cut);
    const Vec3 focus{mouth.x + 0.16f, 0.66f, mouth.z};
    MainCamera(scene, focus + Vec3(0.1f, 0.55f, -2.6f), focus, 45);

    const auto cutter = Drill(scene, top);
    cutter->object->Add<shell::SabertoothSoundManager>();  // The drill makes the sounds of this rescue.
    cutter->bone = Bone(scene, cut);
    const auto sparks = art::Emitter(scene, art::Fx::Sparks, 0.4f);
    sparks->object->SetEulerAngles({-60, 150, 0});
    sparks->settings.loop = false;
    sparks->settings.duration = 0.55f;
    sparks->object->Add<shell::ParticleSortingLayer>();  // Over the other effects at the cut.
    cutter->sparkParticle = sparks->object;
    // The box reaches 0.04 downwards from the full depth, so the tip meets it at about the moment
    // the bar fills.
    const Node finish = Create(scene, "CompleteTrigger").At(top - kUp * kCutDepth);
    AsTrigger(finish.Add<BoxCollider>(Vec3(0.04f), -kUp * 0.02f));

    const Node hint = art::HoldHint(scene.Hud(), "Hold to drill through the bone", {110, -190});
    cutter->onBoarding = hint;
    RemindWhenIdle(hint, [=] { return finish->IsActive(); });
    KeepDepth(cutter, top, ProgressBar(scene.Hud(), "drill"));

    // The finish being switched off is the sign that the bone is through; the hint's reminder
    // watches the same thing.
    Once([=] { return !finish->IsActive(); },
         [=] {
             Rejoice(cat.KeepStill(false).Release(art::Bone::Head, 0.2f).Release(art::Bone::Jaw, 0.2f));
             art::Effect({}, art::Fx::Impact, 0.4f).At(cut);
             // Moves the model, not the drill itself, so the node that the depth is read from is
             // left alone. The name has to match the one given in Drill.
             tween::MoveBy(cutter->object->FindChild("Model"), {0.6f, 0.3f, 0}, 0.4f).Eased(Ease::InQuad);
         });
}

}  // namespace tolvo::scenes
