// A ring of rope or spiked iron around a foreleg, and the bolt cutters that snip it open.
#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "rescue/tools/bolt_cutter.h"
#include "rescue/treatment/level_two.h"
#include "rescue/treatment/nail_trigger.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"

namespace tolvo::scenes {
namespace {

using rescue::NailTrigger;

// The jaw tracks below are written as offsets from this resting value, and 0 is shut.
constexpr float kOpenJaws = 15;
// Used twice with opposite signs: it tilts the bite point by -58 degrees, and the waiting pose
// turns the jaws by +58.
constexpr float kCutterLean = -58;
constexpr Vec2 kCutterPixel{170, 262};

// The halves spring apart from the cut, which faces the camera, and tumble away.
Clip Bursting(Node left, Node right) {
    // Sets both the clip's length and the end of the shrinking, so the halves reach size zero just
    // as the clip runs out.
    constexpr float kLength = 0.9f;
    Clip clip("Break", kLength);
    for (const auto& [half, side] : {std::pair{left, -1.f}, std::pair{right, 1.f}}) {
        // The start position is in world space and is read while the clip is being built, so the
        // ring must already be in place and must not move before it breaks.
        clip.Drive(
            [half = half, side = side, start = half->Position(), turn = half->LocalRotation()](float time, Pose& pose) {
                // Launch speed times time, less a fall of 4.5 t². The right half climbs at 2.7, so
                // it peaks after 0.3 s about 0.4 up; the left climbs at 1.7 and drops sooner.
                const Vec3 flight = Vec3{0.9f * side, 2.2f + 0.5f * side, -2.4f} * time - kUp * (4.5f * time * time);
                pose.SetPosition(half, half->Parent()->ToLocal(start + flight));
                pose.SetRotation(half, Euler(Vec3{130, 0, -260 * side} * time) * turn);
                // The edges are given in reverse: full size until 0.65 s, then down to nothing at
                // 0.9 s.
                pose.SetScale(half, Vec3(SmoothStep(kLength, kLength - 0.25f, time)));
            });
    }
    return clip;
}

Ref<NailTrigger> BuildRingItself(const CloseUp& set, float radius, bool spiked) {
    const Node ring = set.limb.Child("ring").Hidden();
    const auto trigger = ring.Add<NailTrigger>();
    trigger->confetti = set.confetti;
    AsTrigger(ring.Add<BoxCollider>(Vec3{2 * radius, 2 * radius, 0.4f}));
    const art::Shape shape = spiked ? art::IronRingHalf(radius) : art::RopeRingHalf(radius);
    // Turned into a mesh once and shared: the two halves are the same piece, turned 90 degrees
    // either way.
    const MeshPtr half = shape;
    const Node left = art::Prop(ring, "Half", half, art::Glossy()).Turned({0, 0, 90});
    const Node right = art::Prop(ring, "Half", half, art::Glossy()).Turned({0, 0, -90});
    for (const Node& part : {left, right}) {
        // Both kinds of ring get these, hidden. As children of the halves they fly and shrink with
        // them.
        trigger->spike.push_back(art::Prop(part, "Spikes", art::RingSpikes(radius), art::Glossy()).Hidden());
    }
    const auto animator = ring.Add<Animator>();
    // Has to come after the halves are turned, because the clip records their pose.
    animator->AddState(Bursting(left, right));
    // Kept off so that the break, its one state, does not start by itself.
    animator->SetEnabled(false);
    return trigger;
}

void AnimateCutter(const art::Jaws& jaws, Ref<ParticleSystem> chips) {
    Clip idle("Idle", 1.6f);
    jaws.Animate(idle.Looping(), {{0, kOpenJaws}, {0.8f, kOpenJaws - 6}, {1.6f, kOpenJaws}});
    Clip cutting("Play", 1.7f);
    jaws.Animate(cutting, {{0.2f, kOpenJaws + 4},
                           {0.45f, 10, Ease::InQuad},
                           {0.7f, kOpenJaws},
                           {0.95f, 6, Ease::InQuad},
                           {1.35f, kOpenJaws + 5},
                           {1.6f, 5, Ease::InQuad},
                           {1.7f, 0}});
    // The first two times match closing keys above. The last comes at 1.68 rather than 1.7, so
    // that it still falls inside the clip.
    for (const float bite : {0.45f, 0.95f, 1.68f}) {
        cutting.At(bite, [chips] {
            chips->Play();
            rescue::PlaySound(&shell::SoundManager::CutImpact);
        });
    }
    Clip done("Done", 0.9f);
    jaws.Animate(done, {{0.1f, 0}, {0.4f, kOpenJaws}})
        .Position(jaws.root, {{0, kZero}, {0.7f, {2.2f, 2.6f, -1.2f}, Ease::InQuad}});

    // It waits lying across the screen, and swings up as it begins to work.
    idle.Rotation(jaws.root, {{0, {0, 0, -kCutterLean}}});

    const auto animator = jaws.root.Add<Animator>();
    animator->AddState(idle).To("Play").When("Play").Fade(0.3f);
    // No fade is needed here: the cutting ends with the jaws at 0, which is where the next clip
    // begins.
    rescue::CutterStateMachine::Attach(animator->AddState(cutting).Then("Done", 0), jaws.root);
    animator->AddState(done);
}

}  // namespace

void BuildRing(Scene& scene, const LevelStage& stage, rescue::LevelTwo& two, bool spiked) {
    const CloseUp set(scene, stage, {.part = Offered::LegToLeft, .room = {{-0.7f, -1}, {0.6f, 0.5f}}});
    const float radius = set.girth + 0.1f;
    const Ref<NailTrigger> trigger = BuildRingItself(set, radius, spiked);

    // The ring clears the leg by 0.1, and the bite lies another 0.1 above the ring's top.
    const Node bite = set.limb.Child("Bite").At({0, radius + 0.1f, 0});
    bite->SetRotation(set.bench->Rotation() * Euler(0, 0, kCutterLean) * Euler(0, 14, 0));
    const Node mount = set.MountFor(bite, "CutterMount", NailTrigger::kCutterPlace);
    const Node cutter = mount.Child("Cutter").At(set.AtPixel(mount, kCutterPixel)).Hidden();
    // The drag moves the outer node and the clips move the jaws' root, so neither overwrites the
    // other.
    const art::Jaws jaws = art::BoltCutters(cutter.Child("Lean").Scaled(0.85f));
    jaws.root.Add<rescue::BoltCutter>()->nailTrigger = trigger;
    AnimateCutter(jaws, art::Emitter(bite, art::Fx::Impact, 0.35f));
    set.MakeDraggable(cutter, 0.12f);

    // The ring, the cutter and the hint are handed over hidden.
    two.ring = trigger->object;
    two.cutter = cutter;
    two.confetti = set.confetti;
    two.mainCamera = two.bearCameraObj = set.camera->object;
    two.tutorialTiger = art::DragHint(set.hud, "Drag the cutter to the ring", cutter, bite).Hidden();
    set.patient->isWorkedOn = [trigger] { return trigger->attachedFlag; };
}

}  // namespace tolvo::scenes
