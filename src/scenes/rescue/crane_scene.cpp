// A tower crane between a trapped animal on the left and a landing mat on the right, with an obstacle between them:
// a horse that has fallen into an old well, or an elephant caught in a flood.
#include "art/effects/effects.h"
#include "art/props/structures.h"
#include "art/vehicles/machines.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/designed_tween.h"
#include "rescue/crane/crane_lifter_controller.h"
#include "rescue/crane/hook.h"
#include "rescue/crane/pick_animal.h"
#include "scenes/rescue/driving.h"
#include "scenes/rescue/vehicle_scenes.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace driving;
using Crane = rescue::CraneLifter_Controller;
using rescue::PickAnimal;

// The jib's yaws. Both ends of its swing lie over their marks, so a stick held to its stop cannot miss.
constexpr float kPickYaw = -5;
constexpr float kDropYaw = -97;
constexpr float kMiddleYaw = (kPickYaw + kDropYaw) / 2;
constexpr float kOpeningYaw = -30;
// The middle yaw is -51, so the base comes to 231. Yaw -5 then points the jib at 226 degrees and
// yaw -97 at 134, which is 46 to either side of 180.
constexpr float kBaseYaw = 180 - kMiddleYaw;  // In the middle of its swing the jib points at the camera.
constexpr float kSwingSpeed = 26;
constexpr float kReach = 5.5f;
constexpr float kMarkWidth = 2.3f;

constexpr float kHoistScale = 0.3f;  // Metres for each of the units that the hook's range is given in.
// How far the hook travels for each unit of the cable's scale, both ranges being covered from end
// to end together. `SetHook` and the trolley's speed divide by it; with another ratio the cable
// and the hook would drift apart.
constexpr float kHookPerCable =
    (Crane::kHookRange.y - Crane::kHookRange.x) / (Crane::kCableRange.y - Crane::kCableRange.x);
// The cable's upper end, in the hoist's units. The hook's own height is in metres, so it is
// divided by the hoist's scale before it is added to the highest level and the margin.
constexpr float kTrolleyLevel = Crane::kHookRange.y + 0.3f + kCraneHookHeight / kHoistScale;
constexpr float kOpeningHook = -6;
constexpr float kSlingLength = 1.3f;
// How deep the animal's feet are below the ground while it waits. The crane's height, the pick-up
// zone and the waiting pose all use it, so they stay matched when it changes.
constexpr float kSunk = 0.6f;
constexpr float kFall = 0.6f;
constexpr float kClearOfTrap = 0.9f;  // The height of the animal's feet above which the trap is put right.
constexpr float kObstacleHeight = 1.3f;
constexpr float kAnimalHeight = 2.9f;
// Shared by three things that must end together: the cue that calls `SafariBtn`, the camera's
// first shot and the silence of the coach.
constexpr float kOpeningTime = 2;
constexpr int kDots = 9;

// The point on the ground below the jib's end. Yaw -5 gives about (-3.96, 0, -3.82), and yaw -97
// its mirror image at x 3.96.
Vec3 Under(float yaw) {
    return Euler(0, kBaseYaw + yaw, 0) * (kForward * kReach);
}

// A node turned like the jib, so that its x runs along the swing and its z along the jib. Widths
// given to zones and colliders here are therefore measured along the swing.
Node Mark(std::string name, float yaw) {
    return Create({}, std::move(name)).At(Under(yaw)).Turned({0, kBaseYaw + yaw, 0});
}

// A trigger up to `size.y` above the ground, and as far below it. The plumb line sees through it.
void Zone(Node node, std::string tag, Vec3 size) {
    // The box is centred on its node, which stands on the ground, hence the doubled height: 1.3
    // becomes 2.6 and reaches from -1.3 to 1.3.
    AsTrigger(node.Tagged(std::move(tag)).Add<BoxCollider>(size * Vec3(1, 2, 1)));
    node->layer = kIgnoreRaysLayer;
}

Shape WellWall() {
    const Shape stones = Box({0.78f, 0.32f, 0.42f}, 0.09f).Paint(paint::kStone).At(0, 0.15f, 1.6f).Around(13);
    // Thirteen stones stand 27.7 degrees apart, so turning the second course by 14 puts its stones
    // over the joints of the first. It is raised by 0.3 although a stone is 0.32 high, which
    // leaves no slit between the courses.
    return stones.Tinted(Rgb(0xDDDDE4)) + stones.Turned(0, 14, 0).At(0, 0.3f, 0);
}

// An old well whose rotten cover has given way.
Shape Well() {
    const Shape plank = Box({0.36f, 0.08f, 1.3f}, 0.03f).Paint(paint::kWood);
    // The water's edge at 1.55 lies within the thickness of the stones, which reach from about
    // 1.39 to 1.81, so no gap shows around it.
    return WellWall() + Disc(1.55f, 18).Paint(Rgb(0x24506E)).At(0, 0.22f, 0) +
           plank.Turned(28, 0, 0).At(0.9f, 0.4f, 1.95f) + plank.Turned(-35, 20, 0).At(0, 0.7f, 1.4f).Turned(0, 110, 0) +
           plank.Turned(-40, 0, 0).At(0, 0.75f, 1.4f).Turned(0, -125, 0);
}

// Boarded over once the animal is out, so that nothing else falls in.
Shape CoveredWell() {
    // The wall ends at 0.61 and the boards begin at 0.62. Five of them, 0.55 apart and 0.5 wide,
    // run from x -1.1 to 1.1, and the battens start at 0.74, exactly on top of them.
    Shape lid = Box({0.5f, 0.12f, 3.4f}, 0.04f).Paint(paint::kWood).At(-1.1f, 0.68f, 0);
    for (int board = 1; board < 5; ++board)
        lid = lid + Box({0.5f, 0.12f, 3.4f}, 0.04f).Paint(paint::kWood).At(-1.1f + 0.55f * board, 0.68f, 0);
    const Shape batten = Box({3, 0.1f, 0.3f}, 0.03f).Paint(paint::kDarkWood);
    return WellWall() + lid + batten.At(0, 0.79f, 0.9f) + batten.At(0, 0.79f, -0.9f);
}

// Logs jammed round the animal's legs, and the same logs drifting apart once it is lifted away.
Shape Driftwood() {
    return Log(2.8f, 0.26f).Turned(0, 20, 4).At(0.1f, -0.1f, 1.7f) +
           Log(2.4f, 0.22f).Turned(0, 80, -8).At(1.3f, 0, 0.3f) +
           Log(2.2f, 0.2f).Turned(0, -65, 6).At(-1.3f, -0.1f, 0.5f);
}

Shape LooseDriftwood() {
    return Log(2.8f, 0.26f).Turned(0, 35, 3).At(0.4f, -0.12f, 3.4f) +
           Log(2.4f, 0.22f).Turned(0, 100, -6).At(2.7f, -0.05f, 1.4f) +
           Log(2.2f, 0.2f).Turned(0, -40, 5).At(-2.5f, -0.1f, 2.1f);
}

Shape Mat() {
    return Cylinder(1.6f, 0.16f, 0.06f, 24).Paint(paint::kTeal) + Disc(1.2f, 24).Paint(paint::kCream).At(0, 0.09f, 0) +
           (Box({1.4f, 0.02f, 0.45f}) + Box({0.45f, 0.02f, 1.4f})).Paint(paint::kTeal).At(0, 0.1f, 0);
}

// Builds the set in steps that hand nodes to one another through the members at the end. It lives
// only as long as `Build` runs, so whatever happens later must capture copies of those members, as
// in `[crane = crane]`, and never `this`.
class CraneSet {
public:
    explicit CraneSet(Scene& scene) : stage(scene), hud(scene.Hud()) {}

    void Build() {
        // The order matters. The ground supplies `clearTrap` and the crane supplies `hook` and
        // `pick`, which the load needs; the plumb line and the elephant's extras need the load
        // that `BuildLoad` stores in `pick`.
        BuildGround();
        BuildCrane();
        const Node waiting = BuildWaitingAnimal();
        const Creature carried = BuildLoad(waiting);
        BuildLanding();
        BuildPlumbLine();
        if (!isHorse) BuildElephantExtras(carried);
        BuildCamera(carried);
        BuildControls();
        // A loaded start has the jib over the trap and the hook at its lowest. The load's feet are
        // then at -0.6, just where the waiting animal's were, so the one can stand in for the
        // other.
        if (pick->StartsLoaded()) waiting->Hide();
        crane->body->SetLocalEulerAngles(kUp * (pick->StartsLoaded() ? kPickYaw : kOpeningYaw));
        SetHook(pick->StartsLoaded() ? Crane::kHookRange.x : kOpeningHook);
    }

private:
    Creature Animal(Place place, Motion motion) const {
        return stage.Animal(place, {.motion = motion, .height = kAnimalHeight});
    }

    void SetHook(float level) const {
        crane->hook->SetLocalPosition(kUp * level);
        // The cable hangs from its top, so its scale in y is its length. At the hook's highest
        // level this gives the lower end of the cable's range, and at its lowest level the upper
        // end.
        crane->trolley->SetLocalScale({1, Crane::kCableRange.x + (Crane::kHookRange.y - level) / kHookPerCable, 1});
    }

    void BuildGround() {
        Site site{.center = {0, 0, -3}, .radius = 7.5f};
        // The river bends at z 0, where its two stretches share a point, and passes 0.9 to the
        // left of the trap's middle.
        const float river = Under(kPickYaw).x - 0.9f;
        if (!isHorse)
            site.ponds = {Corridor({river - 7, 64}, {river, 0}, 2.9f), Corridor({river, 0}, {river - 2, -30}, 2.9f)};
        stage.Landscape(site);
        const Node trap = Mark("Trap", kPickYaw);
        clearTrap = trap.Add<rescue::CraneLifter_DropObjectReplacer>();
        clearTrap->orignalObj = Prop(trap, "Shape", isHorse ? Well() : Driftwood());
        clearTrap->repObj = Prop(trap, "Cleared", isHorse ? CoveredWell() : LooseDriftwood()).Hidden();
        const Shape bales = HayBale().Turned(0, 90, 0).At(0.43f, 0, 0).MirroredX() + HayBale().At(0, 0.65f, 0);
        const Shape rocks = Rock().Scaled(1.25f) + Rock(paint::kStone, 2).Scaled(0.7f).At(0.3f, 0, 1.1f);
        Prop(Mark("Obstacle", kMiddleYaw), "Shape", isHorse ? bales : rocks);
        // From the rim of the trap to beyond the obstacle.
        Zone(Mark("Low Ground", kMiddleYaw + 7), "dodge", {5.4f, kObstacleHeight, 3});
    }

    void BuildCrane() {
        // Chosen so that the hook at its lowest level is at `hookAboveFeet - kSunk`, the height at
        // which it meets an animal standing in the trap. A taller animal thus gets a taller crane,
        // and the hook's range stays the same.
        const float top = hookAboveFeet - kSunk + (kTrolleyLevel - Crane::kHookRange.x) * kHoistScale;
        const Color color = isHorse ? paint::kBlue : paint::kYellow;
        const Node mast = Prop({}, "Crane", CraneMast(top, color), Glossy()).Turned({0, kBaseYaw, 0});
        const Node jib = Prop(mast, "Jib", CraneJib(kReach, color), Glossy()).At(kUp * top);
        // Hung so far below the jib that a level of the hook is simply its local y here; the
        // cable, put back up by `kTrolleyLevel`, starts at the jib.
        const Node hoist = jib.Child("Hoist").At({0, -kTrolleyLevel * kHoistScale, kReach}).Scaled(kHoistScale);
        const Node cable = hoist.Child("Cable").At(kUp * kTrolleyLevel);
        // Undoes the hoist's scale, so that everything hung on the hook, the load included, is
        // measured in metres.
        hook = Prop(hoist, "Hook", CraneHook(), Glossy()).Scaled(1 / kHoistScale);
        // Dodging winds the cable and the hook at different rates, so the wire is drawn to wherever the hook is.
        Link({}, "Wire", Line(0.04f, paint::kIron), cable, hook.Child("Eye").At(kUp * kCraneHookHeight));
        AddKinematicBody(hook);
        AsTrigger(hook.Add<SphereCollider>(0.12f));
        hook->layer = kIgnoreRaysLayer;

        crane = mast.Add<Crane>();
        crane->body = jib;
        crane->trolley = cable;
        crane->hook = hook;
        crane->rotateSpeed = kSwingSpeed;
        crane->hookSpeed = Crane::kHoistSpeed;
        // The cable's scale must change more slowly or faster than the hook moves by the same
        // ratio as in `SetHook`, to keep its end at the hook.
        crane->trolleySpeed = Crane::kHoistSpeed / kHookPerCable;
        crane->craneAudio = SoundOn(mast, "truck_loop");
        crane->craneAudio->loop = true;
        stage.RestartThrough(crane, &Crane::Restart);
        Cue({}, kOpeningTime, [crane = crane] { crane->SafariBtn(); })->Show();

        pick = hook.Add<PickAnimal>();
        pick->horseLiftFlag = isHorse;
        pick->levelThree = stage.CompleteInPlace(Under(kDropYaw) + kUp * 2.f);
        pick->confetee = Effect({}, Fx::Confetti).At(Under(kDropYaw) + kUp).Hidden();
    }

    Node Harness(Creature animal) const {
        // Returns the front girth alone. The rear one gets its own name because `BuildLoad` looks
        // it up beside the front one, and the elephant's saddle is looked up as "Girth".
        const Node front = Girth(animal, animal.Body().chest.center.z - 0.2f, paint::kOrange);
        Girth(animal, animal.Body().hips.center.z + 0.1f, paint::kOrange).Named("Rear Girth");
        return front;
    }

    Node BuildWaitingAnimal() const {
        const Node waiting = Mark("Waiting Animal", kPickYaw);
        Harness(Animal(waiting, Motion::Sad).At(-kUp * kSunk).Turned({0, -12, 0}));
        Bob(Prop(waiting, "Arrow", GuideArrow(theme::kGreen), Glossy())
                .At(kUp * (kAnimalHeight - 0.3f))
                .Turned({0, -45, 0})
                .Scaled(0.8f),
            0.3f);
        // The hook cannot go lower than `hookAboveFeet - kSunk`, so the zone begins a mere 0.3
        // above that: the player has to lower the hook almost fully to catch the animal.
        Zone(waiting, "pickables", {kMarkWidth, hookAboveFeet - kSunk + 0.3f, kMarkWidth});
        return waiting;
    }

    Creature BuildLoad(Node waiting) const {
        // Hangs with its origin at the animal's feet, so the height of the feet is the hook's
        // height less `hookAboveFeet`.
        const Node load = hook.Child("Load").At(-kUp * hookAboveFeet).Hidden();
        // Must stay the first child of the load, since `BuildPlumbLine` fetches it as `Child(0)`.
        const Node sling = load.Child("Sling");
        const Creature animal = Animal(load, Motion::Hang).While("complete", Motion::Celebrate);
        const Node front = Harness(animal), rear = front->Parent()->FindChild("Rear Girth");
        for (const Node& girth : {front, rear}) Link(sling, "Rope", Line(0.04f, paint::kRope), hook, girth);
        pick->pickableObject = load;
        pick->_anim = {animal.GetAnimator()};
        // The hook may catch it off centre: it swings over instead of jumping.
        WhenShown(load, [=] {
            // Puts the carried animal exactly where the waiting one stood, whatever the hook's
            // offset, and then lets it glide to its place under the hook.
            animal->SetPosition(waiting->Position() - kUp * kSunk);
            tween::MoveLocalTo(animal, kZero, 0.35f).Eased(Ease::OutBack);
        });
        // The feet start at -0.6, so the trap changes after a lift of 1.5, when the animal no
        // longer touches what is swapped.
        Once([=] { return load->IsActive() && animal->Position().y > kClearOfTrap; },
             [clearTrap = clearTrap] { clearTrap->Replace(); });
        Effect(load, Fx::Splash, 1.1f).At(kUp * kSunk);

        // Its own body keeps what it touches from the hook.
        const Node feeler = sling.Child("Feeler").At(kUp * 0.15f).OnLayer(kIgnoreRaysLayer);
        AddKinematicBody(feeler);
        AsTrigger(feeler.Add<SphereCollider>(0.1f));
        feeler.Add<rescue::Dodge>();

        // Reaches from the feet to 2 above them. It stays off while the load hangs, and is needed
        // once the load has a body and must land on the mat.
        const auto solid = load.Add<BoxCollider>(Vec3(1, 2, 1), kUp);
        solid->SetEnabled(false);
        const Node hearts = Effect(load, Fx::Hearts, 1.5f).At(kUp * 2.f).Hidden();
        // The load is built without a body, so the appearance of one is the sign that it has been
        // let go. The animal is then centred on the mat in x and z only, which leaves its fall
        // alone.
        Once([=] { return load->Get<Body>() != nullptr; },
             [=, hook = hook] {
                 solid->SetEnabled(true);
                 tween::MoveTo(animal, Under(kDropYaw), 0.5f, tween::Axes::XZ).Eased(Ease::OutQuad);
                 tween::MoveLocalTo(hook, kZero, 1.5f).Eased(Ease::InOutSine);
                 animal.WithMood(Mood::Happy);
                 hearts->Show();
                 front->Hide();
                 rear->Hide();
             });
        return animal;
    }

    void BuildLanding() const {
        const Node landing = Mark("Landing", kDropYaw);
        const Node mat = Prop(landing, "Mat", Mat()).Tagged("dropMarker");
        // The box is 2.2 high and centred 1 below the mat, so its top is at 0.1 and the rest is a
        // thick floor under the landing load.
        mat.Add<BoxCollider>(Vec3(kMarkWidth, 2.2f, 3), -kUp);
        const Node glow =
            Prop(mat, "Glow", Torus(1.75f, 0.1f, 24, 6).Paint(theme::kGreen), Glowing()).At(kUp * 0.1f).Hidden();
        mat.Add<rescue::CraneLifter_Marker>()->highlight = glow;
        // The hook enters this zone when the feet are about `kFall` above the ground, so the load
        // drops the last 0.6 instead of being set down.
        Zone(landing.Child("Drop Place"), "dropplace", {kMarkWidth, hookAboveFeet + kFall, kMarkWidth});
        const Node arrow = Create({}, "Guide").At(Under(kDropYaw) + kUp * 0.4f).Hidden();
        Bob(Prop(arrow, "Image", GuideArrow(theme::kGreen), Glossy()), 0.35f);
        pick->arrowObj = arrow;
    }

    void BuildPlumbLine() const {
        const Node line = Create(pick->pickableObject->Child(0), "Plumb Line");
        const auto dotted = line.Add<rescue::CraneLifter_DotedLine>();
        dotted->red = {.color = theme::kRed, .lit = false};
        dotted->green = {.color = theme::kGreen, .lit = false};
        const MeshPtr dot = Sphere(0.2f, 8);
        // Nine dots, 0.4 apart, reach from the feet to 3.2 below them.
        for (int i = 0; i < kDots; ++i) {
            dotted->dots.push_back(Prop(line, "Dot", dot, dotted->red).At(-kUp * (0.4f * i)).Scaled(0.45f).Hidden());
        }
        const auto aim = hook.Add<rescue::CraneLifter_Hook>();
        aim->rayOrigin = hook;
        aim->dotedline = dotted;
        line.Add<EachFrame>([aim] { aim->HighLightMarker(); });
        pick->projectionObject = line;
    }

    void BuildElephantExtras(Creature carried) const {
        const auto elephant = pick->elephantAnimController = carried.Add<rescue::ElephantController>();
        elephant->elephantAnimator = carried.While("elephantWin", Motion::Celebrate).GetAnimator();
        elephant->objectivePanel = Ribbon(hud, "Caught in the flood!", theme::kBlue, 440).At({0, 165});
        elephant->saddle = carried.BoneNode(Bone::Body)->FindChild("Girth");
        const Node shadow = Prop({}, "Shadow", Disc(1), {.color = kBlack.WithAlpha(0.15f), .lit = false}).Hidden();
        WhenShown(pick->pickableObject, [=] { shadow->Show(); });
        // Drops the animal's height and lies at 0.13, just above the mat's cross, which ends at
        // 0.11.
        shadow.Add<EachFrame>([=] { shadow.At(carried->Position() * Vec3(1, 0, 1) + kUp * 0.13f); });
        elephant->shadow = shadow;
        pick->dustParticles = Effect({}, Fx::Dust, 2).At(Under(kDropYaw)).Hidden();
    }

    void BuildCamera(Creature carried) const {
        // Tested in this order: a load that has left the crane is its own root and gets the
        // landing shot; then comes the opening look at the trap; otherwise the view follows the
        // hook.
        const Dolly dolly = CameraDolly([=, hook = hook, pick = pick]() -> Shot {
            if (carried->Root() == pick->pickableObject)
                return {Under(kDropYaw) + Vec3(0.3f, 1.9f, 0), {1.5f, 2.4f, -10}};
            if (Time::SinceSceneLoad() < kOpeningTime)
                return {Under(kPickYaw) + Vec3(-0.3f, 1.1f, 0), {-1.5f, 3.2f, -9.5f}};
            // Leans 14 percent of the way from the hook to the next mark, to show where to go. At
            // yaw -30 the hook is at x -1.97 and the trap at -3.96, so the view centres on -2.25.
            const float mark = Under(pick->IsCarrying() ? kDropYaw : kPickYaw).x;
            return {{Lerp(hook->Position().x, mark, 0.14f), 3.4f, -4}, {0, 2.8f, -14.2f}};
        });
        // The controls have their own camera, which draws after this one and clears only the
        // depth, so the scene stays visible behind them. Without this mask they would be drawn
        // twice.
        dolly.camera->Get<Camera>()->mask = ~LayerBit(kUiLayer);
        const auto stepBack = [](Ref<Object> camera) {
            return tween::MoveLocalTo(camera, -kForward * 0.7f, 1).Eased(Ease::InOutSine);
        };
        dolly.camera.Add<DesignedTween>(stepBack, "2");
    }

    void BuildControls() const {
        const auto lens = pick->joyStickCam = Create({}, "Joystick Camera").Add<Camera>();
        lens->orthographic = true;
        lens->clear = Camera::Clear::DepthOnly;
        lens->depth = 1;
        lens->mask = LayerBit(kUiLayer);
        const Node controls = ui::CreateCameraCanvas({}, "Controls", lens, {540, 960}).OnLayer(kUiLayer);
        const auto stick = Stick(controls);
        crane->hookJoystick = stick;
        pick->controls = controls;
        Coach(controls, stick,
              [crane = crane, pick = pick, clear = hookAboveFeet + kObstacleHeight,
               name = stage.row.species]() -> Advice {
                  if (Time::SinceSceneLoad() < kOpeningTime) return {};
                  const bool carrying = pick->IsCarrying();
                  // Positive while the jib has yet to swing right and negative when it must swing
                  // left, so it serves directly as the stick's direction. At the opening it is -30
                  // + 5 = -25.
                  const float off = DeltaAngle(carrying ? kDropYaw : kPickYaw, crane->body->LocalEulerAngles().y);
                  // The offset as an arc at the jib's end: within 1.15, or about 12 degrees, the
                  // hook is over the mark.
                  if (Radians(std::abs(off)) * kReach < kMarkWidth / 2)
                      return {carrying ? "Lower it onto the mat" : "Lower the hook", {0, -1}};
                  if (!carrying) return {"Swing over to the " + name, {off, 0}};
                  // The second test means that the yaw is still above -51, short of the obstacle.
                  // A load just picked up is 92 away, more than 46, and is told to rise until its
                  // feet are 1.3 up.
                  if (crane->hook->Position().y < clear && off > kMiddleYaw - kDropYaw)
                      return {"Lift it clear", {0, 1}};
                  return {"Swing over to the mat", {off, 0}};
              });
    }

    float HookAboveFeet() const {
        const Anatomy& body = AnatomyOf(stage.row.species);
        // The top of the chest, scaled from the species' natural height to `kAnimalHeight`, plus
        // the sling. With a chest top at 1.5 on an animal 2 high, that is 1.5 * 2.9 / 2 + 1.3 =
        // 3.475.
        return (body.chest.center.y + body.chest.radius) * kAnimalHeight / body.Height() + kSlingLength;
    }

    // Declared before the members below, whose initializers read it; members are initialized in
    // this order.
    const LevelStage stage;
    const Node hud;
    const bool isHorse = stage.row.species == "horse";
    const float hookAboveFeet = HookAboveFeet();
    Node hook;
    Ref<Crane> crane;
    Ref<PickAnimal> pick;
    Ref<rescue::CraneLifter_DropObjectReplacer> clearTrap;
};

}  // namespace

void BuildCrane(Scene& scene) {
    CraneSet(scene).Build();
}

}  // namespace tolvo::scenes
