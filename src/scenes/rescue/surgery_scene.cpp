// An operation on the side, through a drape: a cut along a dotted line, mites to suck out, and stitches to pull tight.
#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "rescue/surgery/blade.h"
#include "rescue/surgery/operation_manager.h"
#include "rescue/surgery/stitch_module.h"
#include "scenes/rescue/drape.h"
#include "scenes/rescue/mite_props.h"
#include "scenes/rescue/treatments.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using art::Shape;
using rescue::OperationManager;

constexpr Vec2 kWindow{0.8f, 0.62f};
constexpr float kCutLength = 0.8f;
constexpr float kCutWidth = 0.17f;
constexpr float kCutLean = 52;
constexpr float kHalfCut = kCutLength / 2;
// About 260 pixels of finger, at 60 frames a second, for the whole length.
constexpr float kToolSpeed = kCutLength * 60 / 260;
// Given across and along the cut, on alternate sides. The largest offset, 0.08, stays within half
// the cut's width, 0.085.
constexpr std::array<Vec2, 4> kMitePoints{{{0.06f, 0.3f}, {-0.08f, 0.1f}, {0.08f, -0.1f}, {-0.06f, -0.3f}}};
// The spacing divides by one less than this, so it must be at least 2.
constexpr int kStitches = 5;
constexpr int kLooseThreadPoints = 11;  // From the last stitch to the needle.
constexpr Color kThread = Rgb(0x2F8CFF);

// The point of the bench that lies so far across the cut and up along it.
Vec2 AlongCut(Vec2 point) {
    // The upper end of the cut, (0, 0.4), comes out at about (-0.32, 0.25).
    return Euler(0, 0, kCutLean) * Vec3(point, 0);
}

void BuildCutting(const CloseUp& set, OperationManager& manager, Ref<MeshRenderer> wound) {
    // Seven dashes about 0.12 apart, the first centred at -0.36 and the last near 0.37, so that
    // their outer ends roughly meet the ends of the cut. They are laid out upright and leaned
    // afterwards.
    const Shape dashes = art::Box({0.035f, 0.075f, 0.02f}, 0.01f)
                             .Repeated(7, {0, kCutLength / 6.6f, 0})
                             .At(0, 0.04f - kHalfCut, -0.075f)
                             .Turned(0, 0, kCutLean);
    manager.cutMarkerObj = art::Prop(set.bench, "CutMarker", set.Fitted(dashes.Paint(kThread))).At(set.OnSkin({}));

    // Lifts the blade off the skin towards the camera. Start and end share it, so the blade keeps
    // its height along the cut.
    const Vec3 above = -kForward * 0.2f;
    const Node scalpel = set.bench.Child("Blade").At(set.OnSkin(AlongCut({0, kHalfCut})) + above);
    art::Prop(scalpel, "Scalpel", art::Scalpel().Turned(0, 48, 0).Turned(0, 0, -12), art::Glossy());
    const auto blade = scalpel.Add<rescue::Blade>();
    blade->endPoint = set.bench.Child("CutEnd").At(set.OnSkin(AlongCut({0, -kHalfCut})) + above);
    blade->movementSpeed = kToolSpeed;
    blade->woundSkin = wound;
    manager.bladeObj = scalpel;
    manager.bladeInsObj = art::DragHint(manager.instPannelObj, "Drag down to cut", {150, -90}, {150, -310});
}

void BuildSuctionStep(const CloseUp& set, OperationManager& manager) {
    const Node tool = set.front.Child("Pipe").Hidden();
    const auto pipe = tool.Add<rescue::Pipe>();
    FitOutNozzle(set, *pipe, kMitePoints.size());
    const auto marker = AimMarker(set, 0.35f);
    // The marker itself is switched on while its object is hidden, so showing the object is enough
    // to make it appear.
    marker->SetEnabled(true);
    pipe->targetArea = Node(marker->object).Hidden();
    manager.pipeObj = tool;

    // The hint must stay first in the list: the lines below pick it out by its position.
    std::vector<Node> withPipe{art::DragHint(manager.instPannelObj, "Suck out the mites", tool, set.bench).Hidden()};
    HideAtFirstTouch(withPipe.front());
    for (const Vec2& point : kMitePoints) {
        withPipe.push_back(Mite(set, AlongCut(point), 0.75f).Hidden());
        withPipe.back()->Translate(-kForward * 0.06f);
    }
    const auto events = tool.Add<shell::EnableDisableEvents>();
    for (const Node& shown : withPipe) events->onEnable.Add(Ref<Object>(shown), &Object::Show);
    // Just the hint goes away with the pipe; the mites are not hidden along with it.
    events->onDisable.Add(Ref<Object>(withPipe.front()), &Object::Hide);
}

// The needle rises with the finger, by as much as the unseen handle has gone down.
Node BuildNeedle(const CloseUp& set, Node root, Ref<Halvick::StitchModule> module) {
    // A world position. The stitching root is created without a placement of its own, so world
    // points can be given straight to its children.
    const Vec3 rest = set.bench->ToWorld({0.5f, -0.45f, -0.5f});
    const Node needle = art::Prop(root, "Needle", art::SutureNeedle().Turned(0, 0, 30), art::Glossy()).At(rest);
    needle.Add<EachFrame>([=, confetti = set.confetti] {
        if (confetti->IsActive()) {
            // Drops the loose tail that led to the needle and keeps the sewn part. This must
            // happen once, with at least 11 points in the line, since another pass would take 11
            // more; the needle is hidden in the same step.
            module->lineRenderer->points.resize(module->lineRenderer->points.size() - kLooseThreadPoints);
            return needle->Hide();
        }
        const float pulled = Distance(module->helperObject->Position(), module->endPoint->Position());
        // With the handle 0.5 from the top, the needle stands 0.5 higher and 0.15 further across
        // than at rest.
        needle.At(rest + Vec3{0.3f, 1, 0} * pulled);
    });
    return needle;
}

void BuildStitching(const CloseUp& set, OperationManager& manager, Ref<MeshRenderer> wound) {
    const Node root = Create({}, "Stitching").Hidden();
    const auto module = root.Add<Halvick::StitchModule>();
    const auto onSkin = [&](float x, float y) {
        return set.bench->ToWorld(set.OnSkin(AlongCut({x, y})) - kForward * 0.1f);
    };
    for (int index = 0; index < kStitches; ++index) {
        // From the top down: 0.3, 0.15, 0, -0.15, -0.3.
        const float y = Lerp(kHalfCut - 0.1f, 0.1f - kHalfCut, index / (kStitches - 1.f));
        const Node stitch = root.Child("Stitch").At(onSkin(0, y));
        // The turn must be set before the holes are added, because they are converted into the
        // stitch's own space.
        stitch->SetRotation(set.bench->Rotation() * Euler(0, 0, kCutLean));
        module->JointPoints.push_back(stitch);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 hole = onSkin(side * 0.16f, y - side * 0.025f);
            // Two holes a stitch, side by side and slightly slanted, in the order in which the
            // thread passes through them. Keep this order when adding points.
            module->AllPoints.push_back(stitch.Child("Hole").At(stitch->ToLocal(hole)));
        }
    }
    // The travel ends just short of the last stitch, so that one always lies below the handle.
    module->endPoint = root.Child("Top").At(module->JointPoints.front()->Position());
    module->startPoint = root.Child("Bottom").At(module->JointPoints.back()->Position() + kUp * 0.01f);
    module->helperObject = root.Child("Handle");
    // Added last, as the eleventh point, so that the needle comes at the end of the thread's path.
    module->AllPoints.push_back(BuildNeedle(set, root, module));
    // Narrows a stitch across the cut. The holes are its children, so they draw together from 0.32
    // apart to about 0.18.
    module->closedStitchScale = {0.55f, 1, 1};
    module->movementSpeed = kToolSpeed * 0.75f;
    module->delay = 0.04f;
    module->woundRenderer = wound;
    module->lineRenderer = root.Add<LineRenderer>();
    module->lineRenderer->SetWidth(0.03f);
    module->lineRenderer->SetColor(kThread);
    manager.openStrichObj = root;
    manager.stichingInsObj =
        art::DragHint(manager.instPannelObj, "Drag up to stitch", {170, -310}, {170, -90}).Hidden();
}

}  // namespace

void BuildSurgery(Scene& scene, const LevelStage& stage) {
    const CloseUp set(
        scene, stage,
        {.part = Offered::Side, .room = Rect::Around({}, {1.25f, 1.2f}), .largestGirth = 0.75f, .headShare = 0.95f});
    const auto manager = Create(scene, "Operation").Add<OperationManager>();
    // Comes before the three steps, which hang their hints on this layer.
    manager->instPannelObj = art::Layer(set.hud, "Instructions");
    manager->confeteeObj = set.confetti;
    manager->opeAreaObj = Drape(set, kWindow);
    // The blade and the stitches are given this same renderer, so both work on one wound.
    const Ref<MeshRenderer> wound = set.Incision(kCutLength, kCutWidth, kCutLean);
    BuildCutting(set, *manager, wound);
    BuildSuctionStep(set, *manager);
    BuildStitching(set, *manager, wound);
    // It sleeps until it is healed.
    set.animal.WithEyes(art::Eyes::Shut).WithMood(art::Mood::Auto);
}

}  // namespace tolvo::scenes
