// Two traps on a foreleg: steel jaws that a drag pulls open, and wooden stocks that a mallet breaks.
#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "platform/tween/tween.h"
#include "rescue/tools/hammer_controller.h"
#include "rescue/treatment/level_two.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using art::Shape;
using rescue::HammerController;

constexpr float kHintTravel = 170;
// The length of the whole opening clip in seconds, including the slide off the leg.
constexpr float kSlideOffEnd = 2;
constexpr float kPawRestsAfter = 1.2f;  // Seconds of the lift.
constexpr int kStaves = 8;
constexpr float kStaveDepth = 0.2f;
constexpr float kStaveLength = 0.42f;
constexpr float kWaryLean = 20;
constexpr float kMalletLift = 55;
// How far from the camera to its pivot the mallet is drawn, and also its scale.
constexpr float kMalletShare = 0.8f;

Node BuildSteelTrap(const CloseUp& set) {
    const float radius = set.girth * 1.2f + 0.22f;
    // The angle at which the jaws meet the leg instead of passing through it. A girth of 0.3 gives
    // a radius of 0.58 and asin(0.4 / 0.68), about 36 degrees. The ratio stays below 1 because the
    // radius grows faster than the girth.
    const float shut = Degrees(std::asin((set.girth + 0.1f) / (radius + 0.1f)));
    // It bites from beyond the paw, with its hinge nearly end on, so that both rows of teeth show.
    const Node trap = set.limb.Child("Trap").At({0, 0, set.limbLength}).Hidden();
    trap->SetRotation(LookRotation(-kUp, Euler(0, 24, 0) * kRight));
    art::Prop(trap, "Base", art::TrapBase(radius), art::Glossy());
    const Node lower = art::Prop(trap, "Jaw", art::TrapJaw(radius, 1), art::Glossy());
    const Node upper = art::Prop(trap, "Jaw", art::TrapJaw(radius, -1), art::Glossy());
    // The jaws get opposite angles, so they open and shut evenly about the hinge.
    const auto gaping = [=](std::string name, float seconds, float from, float to, Ease ease) {
        return Clip(std::move(name), seconds)
            .Rotation(lower, {{0, {from, 0, 0}}, {seconds, {to, 0, 0}, ease}})
            .Rotation(upper, {{0, {-from, 0, 0}}, {seconds, {-to, 0, 0}, ease}});
    };
    const auto animator = trap.Add<Animator>();
    // Waits 10 degrees short of shut. Each clip starts at the angle where the one before ended,
    // which is why the changes need no fade.
    animator->AddState(gaping("Set", 1, shut + 10, shut + 10, Ease::Linear)).To("Close").OnTrigger("Close").Fade(0);
    animator->AddState(gaping("Close", 0.3f, shut + 10, shut, Ease::OutBounce)).To("Open").OnTrigger("Open").Fade(0);
    Clip opening = gaping("Open", 0.8f, shut, 92, Ease::OutBounce);
    // The jaws are fully open after 0.8 s; the clip is lengthened to 2 s to hold them there while
    // the trap slides away from 1.2 s.
    opening.length = kSlideOffEnd;
    // The offset is in world space but the position track is in the leg's, hence the conversion.
    // The trap must already be in its place.
    const Vec3 clearOfSeat = set.limb->ToLocal(trap->Position() + Vec3{-0.2f, 0, -0.5f});
    animator->AddState(
        opening.Position(trap, {{1.2f, trap->LocalPosition()}, {kSlideOffEnd, clearOfSeat, Ease::InQuad}}));
    trap.Add<BoxCollider>(Vec3{2 * radius, 0.15f, 2 * radius})->SetEnabled(false);
    // The collider stays off while the trap is around the leg, and comes on 0.1 s before the clip
    // ends.
    animator->GetState("Open").clip.At(kSlideOffEnd - 0.1f, trap->Get<BoxCollider>(), &Component::SetEnabled, true);
    // Without this the trap would drop off the leg before it is opened.
    trap.Add<Body>()->useGravity = false;
    return trap;
}

// The paw comes up out of the open jaws, and goes down to rest once they have fallen away.
Ref<Animator> BuildPawLift(const CloseUp& set) {
    const auto paw = set.limb.Child("Paw").Add<Animator>();
    // Neither state moves anything by itself. They provide the timing: entering the second raises
    // the leg, and its event at 1.2 s lowers it.
    paw->AddState(Clip("Caught", 1)).To("Move").OnTrigger("Move");
    Clip lifting("Move", kPawRestsAfter + 0.1f);
    lifting.At(kPawRestsAfter, [patient = set.patient] { patient->LetLegDown(); });
    paw->AddState(std::move(lifting)).onEnter.Add([animal = set.animal] {
        animal.Hold(art::Bone::FrontLegRight, {-95, 0, 60}, 0.5f);
    });
    // The event above lowers the leg instead, so healing must not do it as well. The list is
    // emptied so that the trap does not rise with the paw.
    set.patient->letsLegDownWhenHealed = false;
    set.patient->onLeg.clear();
    return paw;
}

Shape Stave(float radius, int index) {
    // The side of an octagon measured at the outer face, so that neighbouring staves meet there. A
    // radius of 0.4 gives 2 * 0.5 * tan(22.5°), about 0.41.
    const float width = 2 * (radius + kStaveDepth / 2) * std::tan(kPi / kStaves);
    // The two woods alternate round the ring; with an even number of staves no neighbours match.
    const Shape wood =
        art::Box({width, kStaveDepth, kStaveLength}, 0.03f).Paint(index % 2 ? art::paint::kWood : Rgb(0xC98B4E));
    const Shape band = art::Box({width + 0.02f, 0.04f, 0.09f}, 0.012f).Paint(art::paint::kIron) +
                       art::Sphere(0.03f, 6).Paint(art::paint::kSteel).At(0, 0.02f, 0);
    // Mirrors just the band, giving one at each end of the stave.
    return wood + band.At(0, kStaveDepth / 2, 0.12f).MirroredZ();
}

// The pieces lie inside the whole, which hides them until it breaks.
void BuildStocks(const CloseUp& set, HammerController& hammer, float radius) {
    Shape whole;
    const Node pieces = set.limb.Child("Pieces");
    for (int index = 0; index < kStaves; ++index) {
        const Quat turn = Euler(0, 0, 360.f * index / kStaves);
        const Vec3 place = turn * kUp * radius;
        const Shape stave = Stave(radius, index);
        whole += stave.Turned(turn).At(place);
        // Same place and turn as its copy in the whole, but at 0.85 of the size, so that it does
        // not show through.
        const Node piece = art::Prop(pieces, "Piece", stave).At(place).Scaled(0.85f);
        piece->SetLocalRotation(turn);
        // Much narrower than the wood, and off while the stocks are whole, so that the packed
        // pieces do not push each other apart.
        piece.Add<BoxCollider>(Vec3{radius / 2, kStaveDepth, kStaveLength})->SetEnabled(false);
        AddKinematicBody(piece);
    }
    const Node stocks = art::Prop(set.limb, "Stocks", whole);
    stocks.Add<SphereCollider>(radius + kStaveDepth);
    // Hiding the stocks is what sends the pieces off. Each one's up points away from the leg, so
    // the top stave gets 3.5 upwards and the bottom one 0.5 downwards.
    stocks.Add<shell::EnableDisableEvents>()->onDisable.Add(pieces, [pieces] {
        for (const Ref<Object>& piece : pieces->Children()) {
            piece->Get<Body>()->velocity = piece->Up() * 2.f + kUp * 1.5f;
        }
    });
    hammer.trap = stocks;
    hammer.trapPiecesParent = pieces;
    hammer.trapMeshRenderer = stocks->Get<MeshRenderer>();
    hammer.trapMaterial = {.surface = "cracks"};
}

}  // namespace

void BuildBearTrap(Scene& scene, const LevelStage& stage, rescue::LevelTwo& two) {
    const CloseUp set(scene, stage, {.part = Offered::LegToLeft, .room = {{-1.3f, -1}, {0.6f, 0.5f}}});
    two.trap = BuildSteelTrap(set);
    two.bearPawAnim = BuildPawLift(set);
    two.confetti = set.confetti;
    two.mainCamera = two.bearCameraObj = set.camera->object;

    const Vec2 way = rescue::PullDirection();
    // Centres the hint on (40, -170). A pull of (0, -1) makes it run from (40, -85) to (40, -255).
    const Vec2 from = Vec2{40, -170} - way * (kHintTravel / 2);
    two.tutorialHandBear = art::DragHint(set.hud, "", from, from + way * kHintTravel).Hidden();
    two.tutorialBear =
        art::HintLine(set.hud, way.y < 0 ? "Drag down to open the trap" : "Drag left to open the trap").Hidden();
    set.patient->isWorkedOn = [stageLogic = Ref(&two)] { return stageLogic->levelComplete; };
}

void BuildHammer(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::LegToRight,
                       .room = {{-0.5f, -0.7f}, {1.05f, 1.2f}},
                       .largestHead = 0.62f,
                       .headShare = 1.55f});
    // It leans well away from the mallet.
    const Node neck = set.animal.BoneNode(art::Bone::Neck);
    // The lean is about the world's axis, so that it tilts across the screen whatever the neck's
    // pose. The next line takes the parent's rotation out again to get a local one.
    const Quat leaning = Euler(0, 0, kWaryLean) * neck->Rotation();
    set.animal.Hold(art::Bone::Neck, ToEuler(glm::inverse(neck->Parent()->Rotation()) * leaning));
    // Measured to the middle of the wood, which puts the inner face right on the leg.
    const float radius = set.girth + kStaveDepth / 2;
    const Vec3 top = set.limb->Position() + kUp * (radius + kStaveDepth / 2);

    // The logic sets the pivot's rotation outright, so the mallet is hung on it in the pose of the blow.
    const Vec3 head = top + kUp * art::kMalletFace + kRight * 0.08f;
    const Quat level = Euler(0, 17, 0);
    // Starts in the struck pose so that the mallet and its collider can be fitted with the head on
    // the target. The lift further down must come after both.
    const Node pivot =
        Create(scene, "Hammer").At(head + level * kRight * art::kMalletReach).Turned(HammerController::kStruckAngles);
    // It is drawn nearer and smaller, which looks the same but swings clear of the animal's head.
    const Node mallet = art::Prop(pivot, "Mallet", art::Mallet(), art::Glossy()).Scaled(kMalletShare);
    mallet->SetRotation(level);
    set.PutAwayAtEnd(mallet);
    pivot.Add<EachFrame>(
        [=, eye = set.camera->object] { mallet->SetPosition(Lerp(eye->Position(), pivot->Position(), kMalletShare)); });
    AddKinematicBody(pivot);
    // Sits at the true place of the head, not on the mallet as drawn nearer the camera, so that it
    // meets the stocks at their own depth.
    AsTrigger(pivot.Add<SphereCollider>(art::kMalletFace, pivot->ToLocal(head)));
    pivot.Turned(HammerController::kStruckAngles - kRight * kMalletLift);

    const auto hammer = pivot.Add<HammerController>();
    // Fills in the hammer's trap, which the frame callback below reads.
    BuildStocks(set, *hammer, radius);
    // The broken staves fall by themselves, and must not be swept up with the leg.
    set.patient->onLeg = {set.bench};
    hammer->hitParticle = art::EffectTemplate(art::Fx::WoodChips, 0.6f);
    hammer->hitParticlePosition = Create(scene, "Blow").At(top - kForward * radius);
    hammer->hammerHit = pivot.Add<AudioSource>(Sound("axe_hit"));
    hammer->crash = pivot.Add<AudioSource>(Sound("tree_fall"));

    const Node hint = art::TapHint(set.hud, "Tap to break the trap", {70, -230});
    pivot.Add<EachFrame>([=, confetti = set.confetti] {
        hint->SetActive(hammer->count == 0);
        // Tied to the same hiding of the stocks that throws the pieces.
        confetti->SetActive(!hammer->trap->IsActiveSelf());
    });
    // Counts as being worked on just while the mallet is swinging.
    set.patient->isWorkedOn = [pivot] { return tween::IsTweening(pivot); };
}

}  // namespace tolvo::scenes
