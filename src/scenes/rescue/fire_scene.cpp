// A family penned in by rocks and a row of burning brushwood, and a rescuer with a hose.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/widgets/hint.h"
#include "platform/input/input.h"
#include "platform/physics/navigation.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "rescue/common/particle_collision.h"
#include "rescue/fire/fire_group.h"
#include "rescue/fire/kangroo_movement.h"
#include "rescue/ropes/connect_object_to_rope_dynamically.h"
#include "rescue/ropes/move.h"
#include "rescue/turtles/turtle_click.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace rescue;

// The jet reports contacts with this layer alone, so the water hits the fires and not the rocks or
// the animals.
constexpr int kFireLayer = 9;
constexpr float kFireLineZ = 1.2f;
constexpr float kFireLineWidth = 5.7f;
constexpr Vec3 kPen{0, 0, 4.8f};
constexpr std::array<std::array<Vec3, 2>, 3> kBeats{{{{{-1.7f, 0, 1.2f}, {1.7f, 0, 1.2f}}},
                                                     {{{-2.3f, 0, -0.6f}, {-0.4f, 0, -1.1f}}},
                                                     {{{2.3f, 0, -0.6f}, {0.4f, 0, -1.1f}}}}};
// On the viewer's side of the fire line: z is -0.6 here and 1.2 there.
constexpr Vec3 kSafety{-0.4f, 0, -0.6f};
constexpr std::array<Vec3, 3> kPlaces{{{0, 0, 0}, {-1.3f, 0, -0.8f}, {1.2f, 0, -0.6f}}};
constexpr Vec3 kHoseStart{0, 0, -2.7f};
// Has to be longer than the pause between two hits of a steady jet, or the dousing would stutter.
constexpr float kDriesAfter = 0.15f;

// What the rest of the scene needs of the hose: the blazes listen to the jet, and the ending stops
// the mover.
struct Hose {
    Ref<Move> mover;
    Ref<ParticleSystem> jet;
};

// Nine rocks from -35 to 215 degrees, 31.25 apart. The open 110 degrees are centred on -z, where
// the fire line closes the ring: 4.8 - 3.6 = 1.2, which is kFireLineZ.
Shape PenOfRocks() {
    Shape rocks;
    for (int i = 0; i < 9; ++i) {
        const float angle = Radians(-35.f + 250.f * i / 8);
        rocks += Rock(paint::kStone, i, Fidelity::Near)
                     .Scaled(1.35f + 0.3f * (i % 2))
                     .At(kPen + Vec3{3.7f * std::cos(angle), 0, 3.6f * std::sin(angle)});
    }
    return rocks;
}

// Three crossed logs sized by the share of the line that one fire fills, so that fewer fires get
// longer logs.
Shape Brushwood(float width) {
    const Shape log = Log(width * 0.85f, 0.17f, Fidelity::Near).At(0, 0.17f, 0);
    return (log.Turned(0, 20, 0) + log.Turned(0, -25, 10).At(0, 0.18f, 0) + log.Turned(0, 75, 0).Scaled(0.7f))
        .Tinted(Rgb(0x8A7468));
}

// Each has a beat of its own, since agents pass through each other.
void BuildTrapped(Scene& scene, const LevelStage& stage, int index) {
    std::vector<Ref<Object>> points;
    for (const Vec3& offset : kBeats.at(index)) points.push_back(Create(scene, "MovePoint").At(kPen + offset));
    // The first animal is the grown one, with more height and detail than the two young.
    const float height = index == 0 ? 2.5f : 1.6f;
    const Creature animal =
        stage.Animal(scene, {.detail = index == 0 ? Detail::Normal : Detail::Crowd, .height = height});
    animal.At(points.front()->Position()).Turned({0, 180, 0}).WithMood(Mood::Sad);
    const auto movement = animal.Add<KangrooMovement>();
    movement->anim = animal.GetAnimator();
    // The limits fit the speeds set below: 1.2 is a walk, 2.2 and up is a run, and whoever stands
    // still celebrates.
    movement->anim->FromAny("Run").WhenAbove("Speed", 1.5f);
    movement->anim->FromAny("Walk").WhenAbove("Speed", 0.5f).WhenBelow("Speed", 1.5f);
    movement->anim->FromAny("Celebrate").WhenBelow("Speed", 0.5f);
    movement->agent = animal.Add<NavAgent>();
    movement->agent->angularSpeed = 400;
    movement->movePoints = points;
    movement->minDistance = 0.3f;
    // 2.2, 2.5 and 2.8, so that the three do not run in step.
    movement->runSpeed = 2.2f + 0.3f * index;
    movement->walkSpeed = 1.2f;
    // All are sent to one spot, so each is steered to its own place beside it.
    animal.Add<EachFrame>([=, place = kSafety + kPlaces.at(index)] {
        // While it is trapped the movement has the agent to itself, and walks it between its
        // points.
        if (movement->isTrapped) return;
        // Set anew each frame, so that it wins over the common spot that the movement heads for.
        movement->agent->SetDestination(place);
        // An agent seldom stops exactly on its goal, so being within 0.3 counts as there.
        if (Distance(animal->Position(), place) > 0.3f) return;
        movement->Idle();
        animal.WithMood(Mood::Happy);
    });
}

Hose BuildHose(Scene& scene) {
    const Node holder = Create(scene, "Hose").At(kHoseStart);
    const auto mover = holder.Add<Move>();
    mover->speed = 0.75f;
    mover->x2 = 1.75f;
    mover->x1 = -mover->x2;
    // Room to move of 1.75 to either side, and in z from -3.1 to -1.8, well short of the flames.
    mover->z1 = kHoseStart.z - 0.4f;
    mover->z2 = kHoseStart.z + 0.9f;
    mover->Perform(true);
    Creature(holder, "rescuer").Hold(Bone::FrontLegRight, {-65, 0, 0}).Hold(Bone::FrontLegLeft, {-70, 45, 0});

    const Shape barrel = Cone(0.11f, 0.07f, 0.7f).Paint(paint::kYellow) +
                         Cylinder(0.12f, 0.1f, 0.03f).Paint(paint::kSteel).At(0, 0.35f, 0);
    // The cone is drawn upright and then laid along z, so that the nozzle's forward is the way the
    // water goes.
    const Node nozzle = Prop(holder, "Nozzle", barrel.AlongZ(), Glossy()).At({0.42f, 0.9f, 0.6f}).Turned({-16, -4, 0});
    const auto jet = Emitter(nozzle, Fx::WaterJet, 0.8f);
    jet->object->SetLocalPosition(kForward * 0.4f);
    jet->settings.contacts = LayerBit(kFireLayer);
    jet->settings.size *= 1.7f;

    const Node inlet = nozzle.Child("Inlet").At(-kForward * 0.3f);
    const Node pipe = Create(scene, "Pipe");
    // Runs from the back of the nozzle to a point behind the viewer's edge of the scene. The pin
    // at 1 holds the far end, and the one at 0 is handed to the inlet, which moves with the hose.
    pipe.Add<Rope>(inlet->Position(), Vec3{0.6f, 1.2f, -9})->slack = 1.08f;
    pipe.Add<RopePin>(1.f);
    inlet.Add<Halv::ConnectObjectToRopeDynamically>()->ropePin = pipe.Add<RopePin>(0.f);
    const auto line = pipe.Add<LineRenderer>();
    line->SetWidth(0.12f);
    line->SetColor(paint::kRed);

    const auto rush = SoundOn(holder, "water_loop", true);
    holder.Add<EachFrame>([=] {
        // One flag drives both sound and water. It takes a finger down and a mover that is
        // performing, so switching the mover off at the end also shuts the water off.
        rush->mute = !(mover->perform && Input::Held());
        rush->mute ? jet->Stop() : jet->Play();
    });
    return {mover, jet};
}

// Each fire takes an equal share of the line. With three, each is 1.9 wide and they stand at x =
// -1.9, 0 and 1.9. The tag, Fire1 and so on, is what tells their hits apart.
Ref<FireGroup> BuildBlaze(Scene& scene, const Hose& hose, int index, int count) {
    const float width = kFireLineWidth / count;
    const std::string tag = fmt::format("Fire{}", index + 1);
    const Node root = Create(scene, tag)
                          .Tagged(tag)
                          .OnLayer(kFireLayer)
                          .At({(index + 0.5f) * width - kFireLineWidth / 2, 0, kFireLineZ});
    // Raised by half its height, so that it stands on the ground.
    const auto wall = AsTrigger(root.Add<BoxCollider>(Vec3{width, 3, 0.8f}, kUp * 1.5f));
    const auto group = root.Add<FireGroup>();
    const Node wood = Prop(root, "Brushwood", Brushwood(width));
    const Node flames = root.Child("Flames").At(kUp * 0.35f);
    for (const float side : {-0.25f, 0.25f}) {
        const auto smoke = Effect(flames, Fx::Fire, 1.25f).At({side * width, 0, side})->GetInChildren<ParticleSystem>();
        // Thinned, or it would hide the animals behind it.
        smoke->settings.rate /= 4;
    }
    SoundOn(flames, "fire_loop", true);
    const auto steam = Emitter(root, Fx::Dust, 1);

    // Every blaze adds a listener of its own to the one jet, and each listens for its own tag
    // only.
    const auto wetting = Node(hose.jet->object).Add<ParticleCollision>();
    wetting->_tags = {tag};
    // Each hit puts off the moment of drying. With hits at 0, 0.1 and 0.2 seconds the dousing ends
    // at 0.35. The lambda is mutable because it keeps the timer from one hit to the next.
    wetting->onParticleCollision.Add([group, drying = Timer()]() mutable {
        if (!group->extinguishing) group->Extinguishing(true);
        drying.Cancel();
        drying = group->After(kDriesAfter, [group] { group->Extinguishing(false); });
    });
    // `full` is read now, before any water has reached the fire. Half of the time left gives a
    // scale of 0.675, and the flames never shrink below 0.35 before they go out.
    flames.Add<EachFrame>(
        [=, full = group->extinguishTime] { flames.Scaled(Lerp(0.35f, 1, group->extinguishTime / full)); });
    // Hiding the flames takes their sound along, and with the wall off the jet passes through to
    // whatever is behind.
    group->onExtinguised.Add([=] {
        flames->Hide();
        wall->SetEnabled(false);
        steam->Play();
        tween::ScaleTo(wood, {1, 0.25f, 1}, 0.5f);
        TickTask();
    });
    return group;
}

}  // namespace

void BuildFire(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 5,
                     .approach = {0, -14},
                     .clearings = {Circle({kPen.x, kPen.z}, 4.5f)},
                     .trails = {Corridor({-2.4f, kFireLineZ}, {2.4f, kFireLineZ}, 1)},
                     .seed = stage.level});
    Prop(scene, "Rocks", PenOfRocks());
    const Node camera = MainCamera(scene, {0, 7.2f, -11}, {0, 0.9f, 1.9f}, 45);

    for (int index = 0; index < 3; ++index) BuildTrapped(scene, stage, index);

    const Hose hose = BuildHose(scene);
    const auto doused = Create(scene, "Fires out").Add<TurtlesCounter>();
    // Has to be at least 1, since `last` is used after the loop.
    doused->total = stage.CountTasks("fire");
    Ref<FireGroup> last;
    for (int index = 0; index < doused->total; ++index) {
        last = BuildBlaze(scene, hose, index, doused->total);
        last->onExtinguised.Add(doused, &TurtlesCounter::IncreaseCount);
    }
    // Only the last group built is given the escape point, because the escape is called on that
    // one, whichever fire goes out last.
    last->escapePoint = Create(scene, "Escape").At(kSafety + kUp * 5.f);
    doused->onComplete.Add(last, &FireGroup::KangarooEscape);
    // The cue is made now, while the scene is built, and only shown when the count is full.
    doused->onComplete.Add([=, win = WinCue(stage, 2, kSafety + Vec3{0, 2, 1.5f}, 1.4f)] {
        // Comes before the tween, or the mover and the tween would both be moving the hose.
        hose.mover->Perform(false);
        tween::MoveTo(hose.mover->object, {1.2f, 0, kHoseStart.z - 0.4f}, 0.8f).Eased(Ease::InOutSine);
        tween::MoveBy(camera, {0, -0.5f, 1.5f}, 2, Space::Self).Eased(Ease::InOutSine);
        win->Show();
    });
    HideAtFirstTouch(RubHint(scene.Hud(), "Hold and slide to spray the fire", {-120, -290}, {120, -290}));
}

}  // namespace tolvo::scenes
