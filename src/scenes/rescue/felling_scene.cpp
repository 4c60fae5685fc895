// "Tree Felling": the animal has pushed between two trees and is wedged there. One of them is sawn through at its
// foot, in front of the animal and pointing away from it. The set is drawn for a tree on the right, and mirrored.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/props/prop.h"
#include "art/props/tools.h"
#include "art/shapes/noise.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/designed_tween.h"
#include "rescue/felling/chain_saw_machine.h"
#include "rescue/felling/cow_level.h"
#include "rescue/felling/trigger_detection.h"
#include "scenes/rescue/cutting_rescues.h"
#include "scenes/rescue/woodwork.h"
#include "scenes/stagecraft.h"
#include "shell/level_leadger.h"

namespace tolvo::scenes {
namespace {

using namespace woodwork;
using rescue::TriggerDetection;

// Everything is laid out for a tree felled on the right, and Mirror flips x for the other side.
// Turns can't go through Mirror, so code that sets a yaw or a pitch multiplies it by `side`
// itself.
struct Grove {
    float side;  // +1 fells the right-hand tree.
    float animalHeight;
    float gap;   // From the animal's spine to the middle of the trunk that stays.
    Vec2 press;  // Where the one to fell bears on it: so far aside, and so far in front of its chest.
    float sweepTime;
    Color saw;

    // Linear, so it serves for points, offsets and directions alike. With side -1, {0.9, 0.36,
    // -1.45} becomes {-0.9, 0.36, -1.45}. A value must go through it once only: a second pass
    // would undo the first.
    Vec3 Mirror(Vec3 point) const { return {point.x * side, point.y, point.z}; }
};
constexpr Grove kCowGrove{1, 2.1f, 0.66f, {0.66f, 0.2f}, 6, art::paint::kOrange};
constexpr Grove kElephantGrove{-1, 2.15f, 0.74f, {1.02f, 0.7f}, 8, art::paint::kRed};

constexpr Vec3 kKerf{0.9f, 0.36f, -1.45f};
constexpr float kKerfHeight = 0.09f;
constexpr float kTrunkRadius = 0.33f;
// One piece in the middle and 6 * ring in each further ring: 1 + 6 * (1 + 2 + ... + 9) = 271.
constexpr int kRings = 10;  // Which makes 271 pieces: the last few are the hinge that the tree tips over.
constexpr float kSawSize = 0.82f;
// The diameter of the trunk and a little over, 0.72, so that the bar comes out on the far side.
constexpr float kSweep = 2 * kTrunkRadius + 0.06f;
constexpr float kAskew = 20;  // Turns the animal's face away from the saw.
constexpr Vec3 kFallsTowards{0.42f, 0.08f, 0.9f};
constexpr float kFallTime = 1.1f;
constexpr float kFieldOfView = 45;
constexpr Vec3 kEye{0.15f, 3.6f, -7.5f};
constexpr Vec3 kFocus{0.15f, 0.95f, -0.5f};

art::Shape Crown(art::Environment environment, Vec3 top) {
    const Color leaves = art::PaletteOf(environment).foliage;
    // The pine is set 0.7 below the top of the trunk, so that its lower boughs hide the bare end.
    if (environment == art::Environment::Snow) return art::Pine(leaves, true).Scaled(0.66f).At(top - kUp * 0.7f);
    const art::Shape pad = art::Foliage(leaves, 1, 3);
    return pad.Scaled(1.3f, 0.6f, 1.2f).At(top + kUp * 0.25f) + pad.Scaled(0.9f, 0.5f, 0.9f).At(top + kUp * 0.8f);
}

// It rises from `foot`, bows in to press on the animal at `pinch`, and leans out again.
art::Shape Tree(art::Environment environment, Vec3 foot, Vec3 pinch, float outward) {
    // The top is at a fixed height, however high the pinch is. `outward` is the sign of the side
    // on which the tree stands, so that it leans away from the animal.
    const Vec3 top{pinch.x + outward * 0.2f, 3.3f, pinch.z + 0.15f};
    // The second point is only a tenth of the way to the pinch, which keeps the trunk near its
    // foot before it bows in.
    const std::vector<Vec3> path =
        art::Spline({foot, Lerp(foot, pinch, 0.1f) + kUp * 0.2f, pinch + kUp * 0.4f, top - kUp * 0.8f, top});
    return Bough(path, kTrunkRadius, 0.15f) + Crown(environment, top);
}

// The slab of the trunk that the saw eats, as rings of chips that are alike but for their colour.
void AddPieces(Scene& scene, Vec3 kerf) {
    // The middle of the outermost ring lies 9 grains out and its chips reach half a grain further,
    // so 9.5 grains make up the radius of the trunk: about 0.035 each.
    constexpr float kGrain = kTrunkRadius / (kRings - 0.5f);
    // A ring has 2 * pi * ring grains of girth for 6 * ring chips, so each has to cover about 1.05
    // grains. At 1.12 they overlap slightly and leave no gaps.
    const MeshPtr chip = art::Box({kGrain * 1.12f, kKerfHeight, kGrain});
    const Node slab = Create(scene, "Pieces").At(kerf);
    // A fixed seed, so the chips fly the same way each time the scene is built.
    art::Dice dice(7);
    for (int ring = 0; ring < kRings; ++ring) {
        // Ring 0 would come to no pieces at all; the max gives it its single chip.
        const int count = std::max(1, 6 * ring);
        // The outermost ring is yellow like bark; of the others, 0, 3 and 6 are the darker growth
        // rings.
        const Color color = ring == kRings - 1 ? art::paint::kYellow
                            : ring % 3         ? art::paint::kCutWood
                                               : art::paint::kWood;
        for (int i = 0; i < count; ++i) {
            const Vec3 turn{0, 360.f * i / count, 0};
            const Node piece = art::Prop(slab, "Piece", chip, {.color = color}).Tagged("TreePiece");
            // The same turn places the chip and turns it, so that its wider side runs along the
            // ring. In ring 1 the six chips stand at 0, 60, 120 degrees and so on.
            piece.At(Euler(turn) * kForward * (kGrain * ring)).Turned(turn)->Get<MeshRenderer>()->castShadows = false;
            // Kinematic, so the slab hangs in place under the tree until a piece is knocked loose.
            AddKinematicBody(piece)->mass = 0.3f;
            AsTrigger(piece.Add<MeshCollider>(chip, true));
            // Gone before it can drop back onto the blade, which would count it again.
            TumblesWhenLoose(piece, {dice.Range(-0.8f, 0.8f), dice.Range(2.8f, 3.8f), 0}, {8, 3, 5}, 0.2f);
        }
    }
}

// Stacks stump, slab and tree so that they look like one trunk. The pinch has to come in mirrored
// already, while the kerf is mirrored here. The returned node carries the fall as a DesignedTween,
// which the blade gets as its `tree`.
Node TreeToFell(Scene& scene, const LevelStage& stage, const Grove& grove, Vec3 pinch) {
    const Vec3 kerf = grove.Mirror(kKerf);
    const Vec3 foot = kerf + kUp * (kKerfHeight / 2);
    art::Prop(scene, "Stump", art::Stump(kTrunkRadius, kKerf.y - kKerfHeight / 2).At(kerf.x, 0, kerf.z));
    AddPieces(scene, kerf);
    AsTrigger(Create(scene, "Bark").Tagged("Tree").At(kerf).Add<SphereCollider>(kTrunkRadius));

    const art::Shape shape = Tree(stage.environment, foot, pinch, grove.side) + CutFace(foot, -kUp, kTrunkRadius);
    // The shape is drawn in the coordinates of the scene, then shifted by -foot and put back by
    // the node. That places the node's origin at the cut, so the fall pivots there and not about
    // the middle of the scene.
    const Node tree = art::Prop(scene, "Tree", shape.At(-foot)).At(foot);
    const auto crash = SoundOn(tree, "tree_fall");
    tree.Add<DesignedTween>([=](Ref<Object> trunk) {
        crash->Play();
        // The butt hops off the stump late in the fall: it starts at 0.77 s and lands at about
        // 1.14 s, just after the trunk is down at 1.1 s.
        tween::JumpTo(trunk, foot + grove.Mirror({0.3f, -0.1f, 0.6f}), 0.15f, 1, kFallTime / 3)
            .Delayed(kFallTime * 0.7f);
        // The trunk leans from the start, so the turn is taken from its rough lean, foot to pinch
        // with some up added, and not from straight up. Otherwise it would come to rest off the
        // wanted direction by that lean.
        const Quat fallen = FromToRotation(pinch - foot + kUp, grove.Mirror(kFallsTowards));
        return tween::RotateTo(trunk, fallen, kFallTime).Eased(Ease::InCubic).OnComplete([=] {
            art::Effect({}, art::Fx::Dust, 1.6f).At(kerf + grove.Mirror({1, 0, 2.2f}));
        });
    });
    return tree;
}

// Feeds the carriage through the trunk for as long as the blade lies in the cut.
class Feed : public Component {
public:
    Ref<TriggerDetection> blade;
    Ref<rescue::ChainSawMachine> saw;
    // Moves the whole carriage, not the saw in it.
    Ref<DesignedTween> sweep;
    // Only the model rocks, so the blade's collider, which hangs on the saw, stays steady.
    Node model;

private:
    static constexpr float kRockAngle = 2;
    static constexpr float kPulsePeriod = 0.3f;

    // The pulse runs all the time and asks at each beat whether the blade is cutting, so it needs
    // no starting or stopping.
    void Start() override {
        Every(0, kPulsePeriod, [this] {
            if (IsInCut()) blade->Vibrate();
        });
    }

    void Update() override {
        blade->drill->pitch = IsInCut() ? 1 : 0.55f;
        // Pausing keeps the way already made, so the next cut goes on from where the last one
        // stopped.
        if (!IsInCut()) return sweep->Pause();
        sweep->Play();
        // Swings between -2 and +2 degrees, about once in 0.9 seconds.
        model.Turned({0, 0, kRockAngle * std::sin(7 * Time::SinceSceneLoad())});
    }

    // Saw and target are both children of the carriage, so their local positions stay equal while
    // the carriage moves. Measured in the scene it would come to the same, but a saw moved by the
    // sweep itself would leave its target at once.
    bool IsInCut() const {
        return !blade->once && Approximately(saw->object->LocalPosition(), saw->cutStartPosition->LocalPosition());
    }
};

// The saw waits upright, and lays its bar flat against the near side of the trunk to cut.
Ref<TriggerDetection> Saw(Scene& scene, const Grove& grove) {
    const Vec2 bar = art::kChainsawBar * kSawSize;
    // Starts the bar just short of the trunk: half the bar's width and 0.02 of air before the near
    // side. From there kSweep carries its front edge roughly 0.04 past the far side.
    const Node carriage =
        Create(scene, "Carriage").At(grove.Mirror(kKerf) - kForward * (kTrunkRadius + bar.y / 2 + 0.02f));
    const float yaw = grove.side > 0 ? 0 : 180;
    const Vec3 restAt = grove.Mirror({-0.3f, 0.12f, -0.75f});
    const Node saw = carriage.Child("Chainsaw").At(restAt).Turned({0, yaw, 0}).Hidden();
    const auto machine = saw.Add<rescue::ChainSawMachine>();
    machine->startPosition = carriage.Child("StartPosition").At(restAt).Turned({0, yaw, 0});
    // At the carriage's own origin, where the bar is level with the kerf. The half turn of the
    // left-hand saw reverses its x axis, so the pitch has to change sign to tip the bar the same
    // way.
    machine->cutStartPosition = carriage.Child("CutStartPosition").Turned({68 * grove.side, yaw, 0});
    machine->clampingPos = {0, kSweep};

    const Node edge = saw.Child("Blade");
    AddKinematicBody(edge);
    // Thinner than the kerf, 0.06 against 0.09.
    AsTrigger(edge.Add<BoxCollider>(Vec3(bar, 0.06f)));
    const auto blade = edge.Add<TriggerDetection>();
    blade->chainSaw = saw;
    blade->back = true;
    blade->right = grove.side > 0;
    blade->left = !blade->right;
    const MotorSounds motor = Motor(carriage, "chainsaw_loop");
    blade->drill = motor.idle;
    blade->drillSound = motor.running;
    blade->drillOff = motor.off;
    blade->fireParticles = art::Effect(carriage, art::Fx::Sawdust, 0.8f).Turned({-35, 140 * grove.side, 0}).Hidden();

    // Stands in the scene and not under the carriage, so it stays behind when the carriage moves.
    AsTrigger(Create(scene, "Guide").Tagged("Player").At(carriage->Position()).Add<SphereCollider>(0.1f));
    // Starts hidden, and nothing here shows it: the blade is handed the object as its
    // pingPongMover.
    const auto feed = carriage.Child("Feed").Hidden().Add<Feed>();
    blade->pingPongMover = feed->object;
    feed->blade = blade;
    feed->saw = machine;
    feed->model = Chainsaw(saw, grove.saw, Input::Held).Scaled(kSawSize);
    // The time differs with the grove: 0.72 in 6 seconds is 0.12 a second for the cow, and in 8
    // seconds 0.09 for the elephant.
    feed->sweep = carriage.Add<DesignedTween>(
        [=](Ref<Object> moved) { return tween::MoveBy(moved, kForward * kSweep, grove.sweepTime); });
    return blade;
}

// The ending hangs on a second camera that starts hidden. The blade holds it as completeCam, and
// its being shown sets off all the rest here.
void AddEnding(Scene& scene, Ref<TriggerDetection> blade, const Grove& grove, art::Creature animal, Node firstCamera) {
    const Node camera = MainCamera(scene, grove.Mirror(kEye), grove.Mirror(kFocus), kFieldOfView).Hidden();
    blade->completeCam = camera->Get<Camera>();
    WhenShown(camera, [=] {
        firstCamera->Hide();
        blade->fireParticles->Hide();
        tween::MoveBy(camera, grove.Mirror({0.3f, 0.4f, -1.4f}), kFallTime).Eased(Ease::InOutSine);
        // The animal waits 0.7 seconds, while the tree is on its way down, and then runs 1.5
        // towards the viewer.
        tween::MoveBy(animal, grove.Mirror({0, 0, -1.5f}), 0.8f)
            .Delayed(0.7f)
            .OnStart([=] { animal.WithMood(art::Mood::Happy).Play(art::Motion::Run); })
            .OnComplete([=] { Rejoice(animal); });
    });
}

}  // namespace

void BuildTreeFelling(Scene& scene) {
    const LevelStage stage(scene);
    // The lambdas that capture `grove` by value copy the whole Grove, though they reach it through
    // a reference.
    const Grove& grove = shell::LevelLeadger::ElephantCutTreeLevel() ? kElephantGrove : kCowGrove;
    stage.Landscape({.radius = 5.5f, .approach = {0, -12}, .seed = stage.level});

    const auto animal = stage.Animal(scene, {.motion = art::Motion::Struggle, .height = grove.animalHeight});
    const Vec3 chest = animal.Body().chest.center;
    const Quat askew = Euler(0, kAskew, 0);
    // The animal faces the viewer, so its chest lies chest.z from its origin towards -z. Moving
    // the origin back by as much puts the chest over x = 0, z = 0, the point from which both trees
    // are measured.
    animal.At(grove.Mirror(askew * kForward * chest.z))
        .Turned({0, 180 + kAskew * grove.side, 0})
        .WithMood(art::Mood::Sad);
    // Worked out for the right-hand side and left unmirrored, since the callers below mirror it.
    // `press.y` is negated because the front of the animal is towards -z.
    const Vec3 pinch = askew * Vec3(grove.press.x, chest.y + 0.15f, -grove.press.y);
    const Vec3 otherPinch = askew * Vec3(-grove.gap, pinch.y, -0.2f);
    art::Prop(scene, "OtherTree",
              Tree(stage.environment, grove.Mirror({otherPinch.x - 0.2f, -0.2f, otherPinch.z}),
                   grove.Mirror(otherPinch), -grove.side));

    // Eye and focus are moved by the same amount, so the view has its final direction from the
    // start and the glide need only move the camera.
    const Node camera = MainCamera(scene, grove.Mirror(kEye + Vec3(0, 1.1f, -3)),
                                   grove.Mirror(kFocus + Vec3(0, 1.1f, -3)), kFieldOfView);
    tween::MoveTo(camera, grove.Mirror(kEye), 4.5f).Eased(Ease::InOutSine);

    const auto blade = Saw(scene, grove);
    blade->tree = TreeToFell(scene, stage, grove, grove.Mirror(pinch));
    blade->poofParticles = art::Effect(scene, art::Fx::Dust, 0.5f).At(grove.Mirror(kKerf)).Hidden();
    blade->objectToEnableOne = {blade->poofParticles};
    blade->levelThree = stage.CompleteInPlace({0, 2, -1});
    AddEnding(scene, blade, grove, animal, camera);

    const Node story = art::HintLine(scene.Hud(), "Stuck fast! Help is on its way...");
    const Node hint = art::HoldHint(scene.Hud(), "Hold to saw through the trunk", {-150 * grove.side, -200}).Hidden();
    WhenShown(hint, [=] { story->Hide(); });
    RemindWhenIdle(hint, [=] { return blade->chainSaw->IsActive(); });
    blade->objectToDisbale = {hint};
    const auto bar = ProgressBar(scene.Hud(), "chainsaw").Hidden();
    blade->fillBar = bar;

    // The saw, the bar and the hint have all been built hidden, and the intro is given the three
    // of them.
    const auto intro = Create(scene, "CowLevel").Add<rescue::CowLevel>();
    intro->chainSaw = blade->chainSaw;
    intro->levelUi = bar;
    intro->onBoardingObj = hint;
}

}  // namespace tolvo::scenes
