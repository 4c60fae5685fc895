// Two ways to dress a wound: spray and a bandage around a foreleg, and two plasters on the flank.
#include "art/clinic/instruments.h"
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "platform/audio/audio.h"
#include "platform/input/drag_to_move.h"
#include "platform/tween/designed_tween.h"
#include "rescue/common/particle_collision.h"
#include "rescue/dressing/band_aid_manager.h"
#include "rescue/dressing/bandage_manager.h"
#include "rescue/dressing/bandaid_controller.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using art::Shape;
using rescue::BandageManager;

// The mist collides with this layer alone, so the spray target has to lie on it.
constexpr int kWoundLayer = 9;
constexpr Vec2 kCanPixel{420, 330};
// Shared by the clip that uncovers the strips and the clip that moves the roll, which keeps the
// gauze appearing under the roll.
constexpr float kRollTime = 2.55f;
constexpr int kTurns = 4;
constexpr int kStripsPerTurn = 8;
constexpr float kGauzeWidth = 0.2f;

constexpr Vec2 kPlasterPixel{425, 300};
constexpr float kPlasterSize = 1.25f;
constexpr float kStuckPlasterSize = 0.62f;
constexpr int kBackingLinks = 8;
constexpr float kPlacingTime = 0.55f;

void BuildSprayCan(const CloseUp& set, Ref<BandageManager> manager) {
    const Node can =
        art::Prop(set.front, "SprayCan", art::SprayCan(), art::Glossy()).At(set.AtPixel(set.front, kCanPixel));
    can.Turned({0, 0, -12}).Add<DragToMove>();
    const auto mist = art::Emitter(can.Child("Nozzle").Turned({0, -90, 0}), art::Fx::Spray, 0.5f);
    mist->settings.contacts = LayerBit(kWoundLayer);
    mist->settings.colors = {Rgb(0x6FE3FF), Rgb(0xD5F8FF)};
    mist->settings.rate = 160;
    mist->settings.size *= 2.f;
    const auto contact = mist->object->Add<rescue::ParticleCollision>();
    contact->_tags = {"Wound"};
    contact->onParticleCollision.Add(manager, &BandageManager::WoundTreating);
    const auto hiss = can.Add<AudioSource>(Sound("spray"));
    hiss->loop = true;
    can.Add<EachFrame>([=] {
        // Acts just when the finger and the mist disagree, so mist and hiss are started or stopped
        // once per change and the sound is not restarted every frame.
        if (Input::Held() == mist->IsEmitting()) return;
        Input::Held() ? mist->Play() : mist->Stop();
        Input::Held() ? hiss->Play() : hiss->Stop();
    });
    AsTrigger(set.front.Child("SprayTarget")
                  .Tagged("Wound")
                  .OnLayer(kWoundLayer)
                  .Add<BoxCollider>(Vec3{0.1f, 0.6f, 1}, Vec3{-0.1f, 0, 0}));
    manager->sprayCanObj = can;
    HideAtFirstTouch(
        art::DragHint(set.hud, "Drag the can and spray the wound", can, art::HintSpot(set.front, {0.5f, 0, 0})));
}

// The place in the limb's frame where the gauze lies after so many turns.
Vec3 OnWinding(float radius, float turns) {
    // Zero turns is the top of the limb and a quarter turn its +x side. Meanwhile z creeps from
    // -0.17 to 0.17 over the four turns, so one full turn ends back on top at z = -0.085.
    return {radius * std::sin(kTau * turns), radius * std::cos(kTau * turns), Lerp(-0.17f, 0.17f, turns / kTurns)};
}

Shape Gauze(float radius, int strip) {
    const float turns = (strip + 0.5f) / kStripsPerTurn;
    const float layered = radius + 0.012f * turns;
    const Color shade = strip / kStripsPerTurn % 2 ? Rgb(0x9FE3F5) : kWhite;
    // Each strip spans 47 degrees though the next follows after 45, so no gap shows at the joints.
    const float half = 180.f / kStripsPerTurn + 1;
    const Shape band =
        art::Tube(art::Arc(layered, 90 - half, 90 + half, 3), 0.025f, 6).Scaled(1, 1, kGauzeWidth / 0.05f);
    return band.Paint(shade).Turned(0, 0, -360 * turns).At(0, 0, OnWinding(0, turns).z);
}

// Builds the bandage twice: as 32 strips that the clip uncovers one by one, and as a single
// finished object handed to the event called at the end of the clip. The finished one hangs from
// the limb, so hiding the winding does not hide it.
void BuildBandage(const CloseUp& set, Ref<BandageManager> manager) {
    const float radius = set.girth + 0.04f;
    const Node winding = set.limb.Child("Winding").Hidden();
    Clip wrap("Wrap", kRollTime);
    Shape whole;
    for (int strip = 0; strip < kTurns * kStripsPerTurn; ++strip) {
        const Shape gauze = Gauze(radius, strip);
        whole += gauze;
        // Strip 0 is due at 0.04 s and strip 31 at 2.51 s, the moments at which the roll's clip
        // passes their middles.
        const float due = kRollTime * (strip + 0.5f) / (kTurns * kStripsPerTurn);
        wrap.Active(art::Prop(winding, "Gauze", gauze).Hidden(), {{0, false}, {due, true}});
    }
    const Shape arm = art::Box({0.2f, 0.03f, 0.07f}, 0.012f).Paint(art::paint::kRed);
    const auto event = winding.Add<rescue::BandageEvent>();
    event->bandageObject =
        art::Prop(set.limb, "Bandage", whole + (arm + arm.Turned(0, 90, 0)).At(0, radius + 0.07f, 0)).Hidden();
    winding.Add<Animator>()->AddState(wrap.At(kRollTime, event, &rescue::BandageEvent::EnableBandage));

    const Node roll = art::Prop(winding, "Roll", art::BandageRoll(kGauzeWidth));
    roll.Add<Animator>()->AddState(Clip("Roll", kRollTime).Drive([=](float time, Pose& pose) {
        pose.SetPosition(roll, OnWinding(radius + 0.17f, kTurns * time / kRollTime));
    }));
    manager->bandageObj = winding;
    manager->bandageRollObj = roll;
}

// The paper is a chain of links, which curl over towards the camera one after another from the top.
Ref<Animator> BuildBacking(Node plaster) {
    constexpr float kLink = 0.84f / kBackingLinks;
    const Node backing = plaster.Child("Backing").At({0, -0.42f, -0.045f});
    const MeshPtr paper = art::PlasterBacking(kLink).At(0, kLink, 0);
    Clip peel("Peel", 1);
    Node link = backing;
    for (int index = 0; index < kBackingLinks; ++index) {
        // Each link is a child of the one below it, so bending one carries all the links above
        // along.
        link = art::Prop(link, "Paper", paper).At({0, index == 0 ? 0 : kLink, 0});
        peel.Drive([link, index](float time, Pose& pose) {
            // The fold runs down the chain and reaches the bottom link by 0.85. Halfway there, at
            // 0.425, links 4, 5 and 6 bend by 57, 82 and 25 degrees and the rest stay straight:
            // 164 degrees in all, so the freed end lies back almost flat along the sheet.
            const float fromFold = (1 - time / 0.85f) * kBackingLinks - static_cast<float>(index);
            pose.SetRotation(link, Euler(-82 * Clamp01(1.5f - std::abs(fromFold + 0.8f)), 0, 0));
        });
    }
    peel.Position(backing, {{0.8f, backing->LocalPosition()}, {1, {0.3f, -2.5f, -0.1f}, Ease::InQuad}});
    peel.Active(backing, {{0, true}, {1, false}});
    const auto animator = plaster.Child("Peeling").Add<Animator>();
    animator->AddState(peel);
    return animator;
}

// Lets the flat plaster fly from the front to the wound, then swaps it for a hidden one already
// fitted to the skin. The plaster's present position and scale become the starting keys, so it
// must be placed and scaled before the call.
Ref<Animator> BuildPlacing(const CloseUp& set, Node plaster, Vec2 point, float lean, Ref<ParticleSystem> impact) {
    const Vec3 skin = set.OnSkin(point);
    const Node stuck =
        art::Prop(set.bench, "StuckPlaster",
                  set.Fitted(art::Plaster().Scaled(kStuckPlasterSize).Turned(0, 0, lean).At(0, 0, -0.055f), point));
    stuck.At(skin).Hidden();
    const Vec3 place = set.front->ToLocal(set.bench->ToWorld(skin - kForward * 0.1f));
    // The plaster hangs under the front, whose scale would come on top, so it is divided out: at a
    // scale of 0.5 the key becomes 1.24.
    const Vec3 size = Vec3(kStuckPlasterSize) / set.front->LocalScale();
    const Clip placing = Clip("On", kPlacingTime)
                             .Position(plaster, {{0, plaster->LocalPosition()}, {kPlacingTime, place, Ease::InBack}})
                             .Rotation(plaster, {{0, kZero}, {kPlacingTime, {0, 0, lean}}})
                             .Scale(plaster, {{0, plaster->LocalScale()}, {kPlacingTime, size}});
    const auto animator = plaster.Add<Animator>();
    animator->AddState(Clip("Offered", 0.4f).Scale(plaster, {{0, kOne}, {0.4f, plaster->LocalScale(), Ease::OutBack}}))
        .To("On")
        .When("On")
        .Fade(0);
    Animator::State& state = animator->AddState(placing).Then("Stuck", 0);
    // Both plasters share one particle system, so it is moved to this wound when the flight
    // begins.
    state.onEnter.Add([impact, stuck] { impact->object->SetPosition(stuck->Position()); });
    rescue::BandAidStateMachine::Attach(state);
    animator->AddState(Clip("Stuck", 1).Active(stuck, {{0, true}}).Active(plaster, {{0, false}}));
    return animator;
}

Node BuildBandAid(const CloseUp& set, Vec2 point, float lean, Ref<ParticleSystem> impact) {
    const Node root = set.front.Child("BandAid");
    const Node plaster =
        art::Prop(root, "Plaster", art::Plaster()).At(set.AtPixel(root, kPlasterPixel)).Scaled(kPlasterSize);
    const Node wound = set.Sore(0.13f, point).Tagged("Wound");
    const auto controller = root.Add<rescue::BandaidController>();
    controller->myCamera = set.camera;
    controller->bandAidAnim = BuildBacking(plaster);
    controller->mainAnim = BuildPlacing(set, plaster, point, lean, impact);
    // Beside the plaster rather than under it, so the colliders and the reference points stay put
    // and unscaled while the plaster flies.
    const Node grip = root.Child("Grip").At(plaster->LocalPosition()).Tagged("BandAid");
    controller->referencePoint1 = grip.Child("Top").At(kUp * (kPlasterSize / 2));
    controller->referencePoint2 = grip.Child("Bottom").At(-kUp * (kPlasterSize / 2));
    controller->startingCollider = AsTrigger(grip.Add<BoxCollider>(Vec3{0.9f, kPlasterSize + 0.5f, 0.1f}));
    controller->bandAidCollider = AsTrigger(grip.Add<BoxCollider>(Vec3{6, 8, 0.1f}));
    controller->woundCollider = AsTrigger(wound.Add<SphereCollider>(0.3f));
    // At the start just the small box over the plaster can be hit; the wide one and the wound's
    // wait until they are enabled.
    for (const auto& waiting : {controller->bandAidCollider, controller->woundCollider}) waiting->SetEnabled(false);

    controller->arrows =
        art::DragHint(set.hud, "Drag down to peel", controller->referencePoint1, controller->referencePoint2).Hidden();
    controller->tapHelper = art::TapHint(set.hud, "Tap the wound", wound).Hidden();
    // The arrows hang under the hud, so showing the root would not bring them up by itself. This
    // matters for the second plaster, whose root starts hidden.
    root.Add<shell::EnableDisableEvents>()->onEnable.Add(controller->arrows, &Object::Show);
    return root;
}

}  // namespace

void BuildSprayAndBandage(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::LegToRight, .room = {{-0.5f, -0.8f}, {1, 0.5f}}, .largestHead = 0.9f});
    const auto manager = Create(scene, "Dressing").Add<BandageManager>();
    manager->woundTrans = set.Sore(std::min(0.24f, 0.8f * set.girth));
    manager->confeteeObj = set.confetti;
    manager->holdTutorial = art::HoldHint(set.hud, "Hold to wrap the bandage", {70, -230}).Hidden();
    manager->catCamera = set.camera->object;
    manager->catCamera->Add<DesignedTween>(
        [](Ref<Object> eye) { return tween::MoveBy(eye, kForward * 0.6f, 1, Space::Self).Eased(Ease::InOutSine); },
        "move");
    BuildSprayCan(set, manager);
    BuildBandage(set, manager);
    // Tells whether the wound's scale has changed since the previous call, so a second call in the
    // same frame would answer no. The wound is copied when this is set, so woundTrans must be
    // assigned earlier.
    set.patient->isWorkedOn = [wound = manager->woundTrans, last = kOne]() mutable {
        return std::exchange(last, wound->LocalScale()) != wound->LocalScale();
    };
}

void BuildPlasters(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage, {.part = Offered::Flank, .room = {{-0.65f, -1}, {0.7f, 0.5f}}, .headShare = 0.95f});
    const auto manager = Create(scene, "Dressing").Add<rescue::BandAidManager>();
    manager->confetee = set.confetti;
    manager->cameraTrans = set.camera->object;
    manager->impactParticle = art::Emitter(scene, art::Fx::Healed, 0.5f);
    const std::vector<Vec2> wounds = set.Spread(2, 0.46f);
    manager->bandAid1 = BuildBandAid(set, wounds[0], -32, manager->impactParticle);
    manager->bandAid2 = BuildBandAid(set, wounds[1], -24, manager->impactParticle).Hidden();
    set.patient->isWorkedOn = [eye = manager->cameraTrans] { return tween::IsTweening(eye); };
}

}  // namespace tolvo::scenes
