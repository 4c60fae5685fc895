// A crocodile pegged down with ropes under a heap of logs. The logs go first, one by one, then the shears come out.
#include "art/clinic/instruments.h"
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/widgets/hint.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "rescue/ropes/crocodile_rope.h"
#include "rescue/ropes/pick_and_throw.h"
#include "rescue/ropes/rope_cutter.h"
#include "rescue/ropes/throw_logs.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace rescue;

constexpr int kGroundLayer = 8;
constexpr float kLength = 4.6f;
// The order is used: the cutter's track starts before the first and ends past the last, and the
// rope built last is the one that frees the animal.
constexpr std::array kRopeZ{1.1f, 0.35f, -0.4f};  // From the tail to the head.
constexpr float kPegX = 1.55f;
constexpr float kTrackX = 1.15f;
constexpr float kRopeRadius = 0.055f;
constexpr float kLogRadius = 0.17f;
constexpr float kLogLength = 2.3f;
constexpr Vec3 kFree{1, 0, -1.7f};  // Clear of the pegs, on the grass.
constexpr Vec3 kFreeTurn{0, -30, 0};

// Looks down from a height of 5 and gives the ground's height, 0, where the ray misses the body.
// The crocodile must already be in its final pose.
float BackHeight(const Creature& crocodile, float x, float z) {
    const auto skin = crocodile.RaycastSkin({{x, 5, z}, -kUp});
    return skin ? skin->position.y : 0;
}

// Taut from peg to peg: no point sags below the line between its neighbours.
std::vector<Vec3> RopePath(const Creature& crocodile, float z) {
    constexpr int kPoints = 17;
    std::vector<Vec3> path;
    for (int i = 0; i < kPoints; ++i) {
        const float x = Lerp(-kPegX, kPegX, i / (kPoints - 1.f));
        // Lies on the skin by its own radius, but no lower than 0.15, which is also its height at
        // the pegs if they are clear of the body.
        path.push_back({x, std::max(BackHeight(crocodile, x, z) + kRopeRadius, 0.15f), z});
    }
    for (int pass = 0; pass < 40; ++pass) {
        // Lifts a point to the middle of its neighbours and never lowers one, so the rope cannot
        // sink into the skin. Between 0.5 and 0.7, a point at 0.4 rises to 0.6. One pass carries a
        // lift only a little way, hence the many passes; the ends stay put.
        for (int i = 1; i + 1 < kPoints; ++i) path[i].y = std::max(path[i].y, (path[i - 1].y + path[i + 1].y) / 2);
    }
    return path;
}

// Two pieces that meet on the cutter's track; the blend shape flings the long one up and drops the short one.
Mesh PartingRope(const std::vector<Vec3>& path) {
    // The first point at or past x 1.15 is number 14 of 0 to 16, at 1.1625. Both tubes include it,
    // so the uncut rope shows no gap. The path has to reach beyond the track.
    const auto cut = std::ranges::find_if(path, [](const Vec3& point) { return point.x >= kTrackX; });
    const Shape longer = Tube({path.begin(), cut + 1}, kRopeRadius, 6);
    Mesh mesh = (longer + Tube({cut, path.end()}, kRopeRadius, 6)).Paint(paint::kRope).Geometry();
    BlendShape& parted = mesh.blendShapes.emplace_back(BlendShape{"Cut"});
    for (const Vertex& vertex : mesh.vertices) {
        // From 0 at the far peg to 1 at the cut. Squared, it keeps the tied end still and bends
        // the rest: halfway along, a vertex moves by a quarter of the full fling, (-0.325, 0.275).
        const float reach = InverseLerp(-kPegX, kTrackX, vertex.position.x);
        // The number of offsets so far is the index of this vertex, and the longer piece comes
        // first in the mesh. Swapping the two tubes above would fling the wrong piece.
        const bool isLonger = parted.offsets.size() < longer.Geometry().vertices.size();
        parted.offsets.push_back(isLonger ? Vec3{-1.3f, 1.1f, 0} * (reach * reach)
                                          : Vec3{0, 0.1f - vertex.position.y, 0});
    }
    return mesh;
}

Ref<CrocodileRope> BuildRope(Scene& scene, const Creature& crocodile, float z) {
    Prop(scene, "Pegs", Cylinder(0.08f, 0.45f, 0.03f, 8).Paint(paint::kDarkWood).At(kPegX, 0.15f, z).MirroredX());
    const Node whole = Prop(scene, "Rope", Share(PartingRope(RopePath(crocodile, z))));
    const Shape slack = Tube(
        art::Spline({{-kPegX, 0.12f, z}, {-1.75f, 0.06f, z - 0.3f}, {-2, 0.06f, z + 0.1f}, {-2.4f, 0.06f, z - 0.2f}}),
        kRopeRadius, 6);
    const Node open = Prop(scene, "CutRope", slack.Paint(paint::kRope)).Hidden();
    WhenShown(open, [whole] { whole->Hide(); });

    const Node spot = Create(scene, "CuttingPoint").At({kTrackX, 0.3f, z});
    // Thin along the track: with the blade's radius of 0.12 it is touched within 0.17 of the rope,
    // and the ropes are 0.75 apart, so the blade meets one at a time.
    AsTrigger(spot.Add<BoxCollider>(Vec3{0.6f, 1, 0.1f}));
    spot->layer = kIgnoreRaysLayer;
    const auto rope = spot.Add<CrocodileRope>();
    rope->ropeBlend = whole->Get<MeshRenderer>();
    rope->ropeOpenAnim = open;
    return rope;
}

Ref<RopeCutter> BuildCutter(Scene& scene) {
    // The track runs from z 1.7 to -0.7, along x 1.15 where the ropes' cuts are.
    const Node tool = Create(scene, "Cutter").At({kTrackX, 0.35f, kRopeZ.front() + 0.6f}).Hidden();
    const auto cutter = tool.Add<RopeCutter>();
    cutter->initPos = Create(scene, "TrackStart").At(tool->Position());
    cutter->targetPos = Create(scene, "TrackEnd").At({kTrackX, 0.35f, kRopeZ.back() - 0.3f});
    cutter->touchSenstivity = 2.2f;
    cutter->toolSound = SoundOn(tool, "cut");

    const Node blade = tool.Child("Blade").Tagged("Player").Turned({15, 0, 0});
    cutter->bladeTrans = blade;
    // Neither this call nor `GetnotusingValues` is given a pose, so the blade is put into the
    // matching one before each. The resting pose comes second and is the one the blade starts in.
    cutter->GetusingValues();
    blade.At(kUp * 0.3f).Turned({35, 0, 0});
    cutter->GetnotusingValues();
    AddKinematicBody(blade);
    AsTrigger(blade.Add<SphereCollider>(0.12f));

    const Jaws shears =
        BoltCutters(blade.Child("Mount").Turned({0, -75, 0}).Child("Tilt").Turned({50, 0, 25}).Scaled(1.1f));
    Clip snip("Snip", 0.35f);
    const auto player = blade.Add<ClipPlayer>();
    // Starts and ends at 16, so the loop has no jump. At rest it runs at 0.15 of its speed, a slow
    // snip of about 2.3 seconds.
    player->AddClip(shears.Animate(snip.Looping(), {{0, 16}, {0.15f, 0}, {0.35f, 16}}));
    player->playOnEnable = true;
    blade.Add<EachFrame>([=] { player->speed = cutter->inUse ? 1 : 0.15f; });
    return cutter;
}

// The last one is shoved off by its body; the others are tossed aside.
Ref<ThrowLogs> BuildLog(Scene& scene, const Creature& crocodile, int index, bool isLast) {
    const float z = 0.25f + 0.7f * index;
    // Even logs lean and land to the left, odd ones to the right.
    const float side = index % 2 ? 1 : -1;
    const Node log = Prop(scene, "Log", Log(kLogLength, kLogRadius));
    log.At({0, BackHeight(crocodile, 0, z) + kLogRadius, z}).Turned({0, 12 * side, 14 * side});
    // Half as thick again as the log, which makes it easier to touch.
    log.Add<CapsuleCollider>(-kRight * (kLogLength / 2), kRight * (kLogLength / 2), kLogRadius * 1.5f);
    log.Add<Outline>()->SetEnabled(false);
    const auto thrown = log.Add<ThrowLogs>();
    thrown->tween = !isLast;
    if (isLast) {
        // Without gravity it stays on the heap until it is thrown.
        log.Add<Body>()->useGravity = false;
        thrown->forceDirection = {-2, 6.5f, 3.5f};
        thrown->onThrowEvents.Add([log] { log->Destroy(3); });
    } else {
        // The landing is at ground level, so a second after the throw the log settles at its
        // radius, on the grass instead of half in it. That tween moves y alone and leaves the
        // throw's course as it is.
        thrown->target = Create(scene, "Landing").At({2.7f * side, 0, 2.2f}).Turned({0, 70 * side, 0});
        thrown->onThrowEvents.Add(
            [log] { tween::MoveTo(log, kUp * kLogRadius, 0.4f, tween::Axes::Y).Eased(Ease::OutBounce).Delayed(1); });
    }
    return thrown;
}

// It pins nothing; it is there to be played with.
void BuildDriftwood(Scene& scene) {
    const Node branch = Prop(scene, "Driftwood", Log(1, 0.13f)).At({-0.35f, 0.15f, -2.8f}).Turned({0, 35, 0});
    branch.Add<BoxCollider>(Vec3{1, 0.26f, 0.26f});
    branch.Add<Body>()->angularDrag = 3;
    const auto carried = branch.Add<PickAndThrow>();
    // Matches the layer that `BuildCrocodile` gives the ground.
    carried->effctiveLayer = LayerBit(kGroundLayer);
    carried->posOffset = kUp * 0.6f;
}

Ref<Animator> BuildEscape(Node carrier, const Creature& crocodile) {
    const auto escape = carrier.Add<Animator>();
    escape->AddState(Clip("Held", 1));
    Clip run("Run", 1.6f);
    // Moves the carrier, so the crocodile's own motions can play on top. It holds still for 0.5
    // seconds, finishes turning at 1.1 and arrives at 1.6, just after the celebration begins.
    run.Position(carrier, {{0.5f, kZero}, {1.6f, kFree}}).Rotation(carrier, {{0.5f, kZero}, {1.1f, kFreeTurn}});
    run.At(0.5f, [=] { crocodile.WithMood(Mood::Happy).Play(Motion::Run); });
    escape->AddState(run.At(1.5f, [=] { crocodile.Play(Motion::Celebrate); }));
    escape->FromAny("Run").OnTrigger("Run");
    escape->SetEnabled(false);
    return escape;
}

}  // namespace

void BuildCrocodile(Scene& scene) {
    const LevelStage stage(scene);
    const Land land = stage.Landscape({.radius = 4,
                                       .approach = {0, -11},
                                       .trails = {Circle({0, 0}, 2.4f)},
                                       .ponds = {Corridor({-30, 7.5f}, {30, 6.5f}, 3)}});
    land.ground->layer = kGroundLayer;
    MainCamera(scene, {2.6f, 7, -6.6f}, {0.1f, 0.3f, 0}, 44);
    const Node carrier = Create(scene, "Captive");
    const Anatomy& natural = AnatomyOf(stage.row.species);
    // The stage sizes animals by height, but ropes and logs are laid out for a length. An animal
    // naturally 2.3 long and 0.5 high is given a height of 1, which makes it 4.6 long.
    const Creature crocodile =
        stage.Animal(carrier, {.motion = Motion::Sad, .height = natural.Height() * kLength / natural.Length()});
    // Has to come before the ropes and logs, which are laid on the skin by rays.
    crocodile.Turned({0, 180, 0});
    BuildDriftwood(scene);

    const auto cutter = BuildCutter(scene);
    const Node cutHint = DragHint(scene.Hud(), "Drag down to cut the ropes", {190, 60}, {190, -190}).Hidden();
    HideAtFirstTouch(cutHint);
    Ref<CrocodileRope> lastRope;
    for (const float z : kRopeZ) lastRope = BuildRope(scene, crocodile, z);
    lastRope->lastFlag = true;
    lastRope->anim = BuildEscape(carrier, crocodile);
    // The win cue is made now, above the place where the run ends, and is shown when the last rope
    // opens, after the cutter has been stopped.
    WhenShown(lastRope->ropeOpenAnim, [=, win = WinCue(stage, 0.6f, kFree + kUp * 1.5f)] {
        cutter->Perform(false);
        cutter->Reset();
        cutter->OnTaskComplete();
        tween::ScaleTo(cutter->object, kZero, 0.3f).Delayed(0.4f);
        win->Show();
    });

    // Built from the last to the first, so that each knows what it sets off.
    Node next = Cue(scene, 0.6f, [=] {
        cutter->object->Show();
        cutter->Perform(true);
        cutHint->Show();
    });
    const int logs = stage.CountTasks("log");
    for (int index = logs - 1; index >= 0; --index) {
        const auto log = BuildLog(scene, crocodile, index, index == logs - 1);
        const Node hint = TapHint(scene.Hud(), "Tap the glowing log", HintSpot(log->object, -kRight * 0.8f)).Hidden();
        log->onThrowEvents.Add(Ref<Object>(hint), &Object::Hide);
        log->onThrowEvents.Add(Ref<Object>(next), &Object::Show);
        // A log is allowed by its own cue, which the throw of the one before it shows, so the logs
        // go in order.
        next = Cue(scene, 0.3f, [=] {
            log->Allow(true);
            hint->Show();
        });
    }
    next->Show();
}

}  // namespace tolvo::scenes
