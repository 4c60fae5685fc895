// A street, with a dog stranded on a roof or a parrot caught in a kite's string up a tree. The cameras look towards
// -z, so that the machine goes the way the stick is pushed.
#include "art/effects/effects.h"
#include "art/props/structures.h"
#include "art/props/truck.h"
#include "art/vehicles/machines.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/bucket/game_control.h"
#include "rescue/bucket/parts.h"
#include "scenes/rescue/driving.h"
#include "scenes/rescue/vehicle_scenes.h"
#include "scenes/stagecraft.h"
#include "shell/level_leadger.h"
#include "shell/small/movers.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace driving;
using rescue::GameControl;

constexpr float kTruckScale = 0.8f;
constexpr float kTruckSpeed = 2;
constexpr float kWheelDegreesPerUnit = 130;
constexpr Vec3 kBoomPivot{0, 1.75f, -1.9f};
constexpr float kBoomLength = 4.8f;
constexpr Vec2 kBoomRange{-66, -14};
constexpr float kBoomSpeed = 22;
constexpr float kBucketSpeed = 1.1f;
constexpr float kResponse = 8;
constexpr float kBucketFloor = -0.55f;
constexpr float kRingRadius = 0.95f;
constexpr float kAnimalHeight = 1.75f;
constexpr Color kRoof = Rgb(0x4F8FD8);

// Places along the street, with x counted the way the truck faces.
constexpr Vec3 kTruckStart{-3, 0, 0};
constexpr Vec3 kFirstTarget{0.8f, 5.7f, 0};
constexpr Vec3 kSecondTarget{2.3f, 5.7f, -3.1f};
constexpr Vec3 kPerch{3.4f, 5.52f, -4.5f};
constexpr int kStrugglesASquawk = 4;

// For the front slope of a house of two storeys.
Shape RoofTiles() {
    const Shape tile =
        Box({0.76f, 0.1f, 0.78f}, 0.04f).Paint(kRoof.Shaded(0.85f), kRoof.Shaded(1.1f)).Turned(-29, 0, 0);
    // Seven columns run from x = -2.4 to 2.4, and five rows climb 0.425 for every 0.58 they go
    // back. That is a slope of 36 degrees, while the tiles lie at 29, so the lower edge of a tile
    // stands out over the row beneath, as shingles do.
    return tile.At(-2.4f, 5.5f, -2.68f).Repeated(7, kRight * 0.8f).Repeated(5, {0, 0.425f, 0.58f});
}

Shape SnappedLadder(float height) {
    constexpr float kRungGap = 0.4f;
    // One rail is 0.35 shorter. For a height of 2.2 there are int(5.5) - 1 = 4 rungs, from 0.3 to
    // 1.5, which stay below the short rail's end at 1.85. A height under 0.8 leaves no rung to
    // repeat.
    return (Box({0.1f, height, 0.1f}).At(0.33f, height / 2, 0) +
            Box({0.1f, height - 0.35f, 0.1f}).At(-0.33f, height / 2 - 0.175f, 0) +
            Box({0.66f, 0.08f, 0.08f}).At(0, 0.3f, 0).Repeated(static_cast<int>(height / kRungGap) - 1, kUp * kRungGap))
        .Paint(paint::kDarkWood);
}

// Its bare branch ends under the origin, which is `height` above the ground.
Shape TallTree(float height, float side) {
    // `side` is 1 or -1 and mirrors trunk, branch and foliage in x. With the foot at -height, a
    // tree placed at a perch of that height stands on the street.
    const Vec3 foot{side * 1.2f, -height, -1.1f}, crown{side * 0.9f, 1.4f, -1.5f};
    const Shape wood = TaperedTube(Spline({foot, {side * 1.35f, -2.5f, -1.1f}, crown}), 0.5f, 0.28f) +
                       TaperedTube(Spline({{side * 1.25f, -1.2f, -1.1f},
                                           {side * 0.6f, -0.2f, -0.1f},
                                           {0, -0.12f, 0},
                                           {-side * 0.8f, -0.05f, -0.2f}}),
                                   0.2f, 0.08f);
    return wood.Paint(paint::kBark) + Foliage(paint::kLeaf, 1.7f).At(crown + Vec3(0, 0.7f, -0.5f)) +
           Foliage(Rgb(0x6CCB4A), 1.2f, 1).At(crown + Vec3(-side * 1.7f, 0, -0.5f)) +
           Foliage(Rgb(0x48A83C), 1.2f, 2).At(crown + Vec3(side * 1.4f, -0.6f, 0));
}

// Hangs from its origin.
Shape Kite() {
    const auto sail = [](float x, float y, Color color) {
        return Extrude({{0, 0}, {x, 0}, {0, y}}, 0.04f).Paint(color);
    };
    const Shape bow = Extrude({{0, 0}, {0.14f, 0.08f}, {0.14f, -0.08f}}, 0.03f).MirroredX();
    return (sail(0.45f, 0.35f, paint::kYellow) + sail(-0.45f, 0.35f, paint::kPink) + sail(0.45f, -0.75f, paint::kPink) +
            sail(-0.45f, -0.75f, paint::kYellow) + Rod({0, -0.7f, 0}, {0, -1.6f, 0}, 0.015f, 4) +
            bow.Paint(paint::kBlue).At(0, -1, 0).Repeated(3, -kUp * 0.27f))
        .At(0, -0.35f, 0);
}

// Builds the level once and hands its nodes to GameControl. There are two stages: the first bucket
// rides on the boom while truck and boom are driven, then the second, a separate node, is steered
// by itself. Dog and parrot share the street, truck and buckets.
class BucketTruckSet {
public:
    explicit BucketTruckSet(Scene& scene) : hud(scene.Hud()), stage(scene) {}

    void Build() {
        game = Create({}, "GameControl").Add<GameControl>();
        stage.RestartThrough(game, &GameControl::Restart);
        // The order counts: BuildTruck sets `boom` and `handle`, BuildBuckets hangs or links its
        // buckets to the handle, and BuildDog copies `boom` into a callback. A copy taken earlier
        // would not see the later assignment.
        BuildStreet();
        BuildTruck();
        BuildBuckets();
        BuildCameras();
        isDog ? BuildDog() : BuildParrot();
        BuildControls();
        game->levelthree = stage.CompleteInPlace(isDog ? Along({4, 1, 1.5f}) : Along(kSecondTarget));
    }

private:
    Vec3 Along(Vec3 place) const { return {place.x * ahead, place.y, place.z}; }
    // Mirroring swaps the ends of a range, so they are sorted again: the truck's -3.3 to 0.2
    // becomes -0.2 to 3.3 for the dog, where `ahead` is -1.
    Vec2 Between(float a, float b) const { return {std::min(a * ahead, b * ahead), std::max(a * ahead, b * ahead)}; }

    void BuildStreet() const {
        const Site site{.radius = 2,
                        .approach = {0, -26},
                        .clearings = {Corridor({-6, 4}, {6, 4}, 4), Corridor({-8, -10}, {8, -10}, 9)},
                        .trails = {Corridor({-60, 0}, {60, 0}, 2.6f)},
                        .seed = stage.level};
        // The half turn brings the approach, laid out towards -z, to the +z side where the cameras
        // stand. The clearings turn too: the one at z = 4 ends up at -4, round the house or tree.
        stage.Landscape(site).root.Turned({0, 180, 0});
        Prop({}, "Cones", TrafficCone().Repeated(3, Along({-2.2f, 0, 0}))).At(Along({0.4f, 0, 2.9f}));
    }

    void BuildTruck() {
        const Node truck = Create({}, "Bucket Truck").At(Along(kTruckStart)).Turned({0, 90 * ahead, 0});
        const TruckParts parts = Truck(truck, {.color = livery, .sideboards = false});
        parts.root.Scaled(kTruckScale);
        for (const Node& wheel : parts.wheels) {
            const auto spin = game->wheels.emplace_back(wheel.Add<shell::WheelScript>());
            spin->lerpSpeed = kResponse;
            spin->rotationSpeedX = kWheelDegreesPerUnit * kTruckSpeed * ahead;
        }
        const auto drive = game->truckMovement = truck.Add<rescue::PartMovementScript>();
        drive->wheels = game->wheels;
        drive->boundsX = Between(kTruckStart.x - 0.3f, 0.2f);
        drive->speed = kTruckSpeed;
        drive->lerpSpeed = kResponse;

        Prop(truck, "Turret", Turret(0.7f, livery), Glossy()).At(kBoomPivot);
        boom = Prop(truck, "Boom", Boom(kBoomLength, livery), Glossy()).At(kBoomPivot).Turned(kRight * kBoomRange.y);
        // The handle is a child of the boom and sits on its tip, so driving the truck or pitching
        // the boom carries it, and the first bucket with it.
        handle = boom.Child("Handle").At(kForward * kBoomLength);
        const auto raise = game->verticleMovement = boom.Add<rescue::PartRotationScript>();
        raise->boundsX = kBoomRange;
        raise->speed = kBoomSpeed;
        raise->lerpSpeed = kResponse;
        raise->bucketHandleTransform = handle;
    }

    // Fits out a bucket for either stage and leaves it hidden, so the caller decides when it
    // appears. The kinematic body lets scripts move it while its small collider can still meet the
    // rings' triggers. The arm runs from handle to mount, which ties the second bucket to the boom
    // although it is no child of it.
    Creature ManBucket(Node bucket) const {
        bucket.Tagged("Player").Hidden().Add<SphereCollider>(0.15f);
        AddKinematicBody(bucket);
        Prop(bucket, "Tub", Bucket(paint::kYellow), Glossy()).At(kUp * kBucketFloor);
        const Node mount = Prop(bucket, "Mount", Sphere(0.2f, 8).Paint(livery)).At(Along({-0.62f, -0.2f, 0}));
        Link(bucket, "Arm", TelescopicArm(), handle, mount);
        return Creature(bucket, "rescuer").At(kUp * (kBucketFloor + 0.1f)).Turned({0, 115 * ahead, 0});
    }

    void BuildBuckets() {
        const Node first = handle.Child("Bucket 1").At(Along({0.9f, 0, 0}));
        ManBucket(first);
        first->Show();
        game->bucket1 = first;
        const Node firstRing = Ring(first, GameControl::kSwapTarget, kFirstTarget).Turned({90, 0, 0}).Hidden();
        Once([game = game] { return game->controlTruck; }, [=] { firstRing->Show(); });

        const Node second = Create({}, "Bucket 2");
        const Creature rescuer = ManBucket(second).While("Celebrate", Motion::Celebrate);
        game->bucket2 = second;
        game->characterAnim = rescuer.GetAnimator();
        AddArmsLayer(rescuer);
        game->confetti = Emitter(second, Fx::Confetti, 0.8f);
        // It takes over wherever the first one stopped, and settles at the height of its own target.
        WhenShown(second, [=] {
            second->SetPosition(first->Position());
            // Only y is tweened, which leaves x and z to the steering script. The jump to the
            // first bucket's place has to come before, or the tween would start from the wrong
            // height.
            tween::MoveTo(second, kFirstTarget, 0.6f, tween::Axes::Y).Eased(Ease::InOutSine);
        });
        const auto steer = game->bucketMovement = second.Add<rescue::PartMovementScript>();
        steer->boundsX = Between(kFirstTarget.x + 0.2f, kSecondTarget.x + 0.3f);
        // The bucket stops at z = -3, which is 0.1 short of the second ring's centre but well
        // within its trigger's radius of 0.665. In x it may go from 1 to 2.6, with the ring at
        // 2.3.
        steer->boundsZ = {kSecondTarget.z + 0.1f, 0.3f};
        steer->speed = kBucketSpeed;
        steer->lerpSpeed = kResponse;
        const int ending = isDog ? GameControl::kDogTarget : GameControl::kBirdTarget;
        game->targetBucket2 = Ring(second, ending, kSecondTarget).Hidden();
        game->bucketFinalPosition = game->targetBucket2;
    }

    static void AddArmsLayer(Creature rescuer) {
        Clip pickUp("PickUp", 1);
        for (const Bone arm : {Bone::FrontLegLeft, Bone::FrontLegRight}) {
            pickUp.Rotation(rescuer.BoneNode(arm), {{0, kZero}, {1, {-100, 0, 0}}});
        }
        rescuer.GetAnimator()->AddState(Clip("Rest", 1), 1);
        rescuer.GetAnimator()->AddState(pickUp, 1);
    }

    Node Ring(Node bucket, int number, Vec3 place) const {
        const Node target = Create({}, "Target").At(Along(place));
        const Node ring = Prop(target, "Ring", Torus(kRingRadius, 0.12f, 28, 6).Paint(Rgb(0xFFE93A)), Glowing());
        ring->Get<MeshRenderer>()->castShadows = false;
        Pulses(ring);
        Effect(target, Fx::Twinkle, 1.2f);
        // The trigger's radius is 0.95 * 0.7 = 0.665, smaller than the ring. With its own collider
        // of 0.15, the bucket's centre must come within about 0.8 of the ring's.
        AsTrigger(target.Add<SphereCollider>(kRingRadius * 0.7f));
        const auto script = target.Add<rescue::TargetScript>();
        script->gameControl = game;
        script->bucketTransform = bucket;
        script->targetNumber = number;
        return target;
    }

    // Focus and offset are mirrored together. camPos1, for example, stands at (-0.9 + 0.5, 3.2 +
    // 2.6, 17.5) = (-0.4, 5.8, 17.5) for the parrot, and at x = 0.4 for the dog.
    Node View(Vec3 focus, Vec3 offset) const {
        return Create({}, "View").At(Along(focus + offset)).Facing(Along(focus));
    }

    void BuildCameras() const {
        game->mainCamTransform =
            MainCamera({}, Along(kPerch + Vec3(0.2f, 0.1f, 8.2f)), Along(kPerch - kUp * 0.1f), kFieldOfView);
        game->camPos1 = View({-0.9f, 3.2f, 0}, {0.5f, 2.6f, 17.5f});
        game->camPos2 = View({2.15f, 5.7f, -2}, {1.2f, 3.9f, 8.6f});
        game->camPos3 =
            isDog ? View({4.1f, 1.7f, 2}, {-0.6f, 1.5f, 7.4f}) : View(kSecondTarget + Vec3(0.8f, 0.9f, 0), {0, 1, 8});
    }

    void BuildDog() const {
        const Node house = Create({}, "House").At(Along({kPerch.x - 0.3f, 0, kPerch.z}));
        // The half turn faces the tiled slope towards the camera. At a scale of 0.75 the top row
        // of tiles lies at 7.2 * 0.75 = 5.4, and the dog is set at 5.52 - 0.1 = 5.42, so a new
        // scale needs a new perch height.
        Prop(house, "Walls", House(Rgb(0xFFE2A8), kRoof, 2) + RoofTiles()).Turned({0, 180, 0}).Scaled(0.75f);
        Prop(house, "Ladder",
             SnappedLadder(2.2f).Turned(-14, 0, 0).At(-1, 0, 2.45f) +
                 SnappedLadder(1.7f).Turned(-30, 0, 165).At(-0.9f, 4.2f, 2.2f));
        const Creature stranded = stage.Animal({}, {.motion = Motion::Sad, .height = kAnimalHeight})
                                      .At(Along(kPerch - kUp * 0.1f))
                                      .Turned({0, -14 * ahead, 0});
        Barks(stranded, Motion::Sad);
        game->dog = stranded;

        // Behind the fade, the boom has come down to the street.
        const Vec3 landing = Along({3.3f, -kBucketFloor, 1}), pavement = Along({4.7f, 0, 2.4f});
        // A second dog waits hidden for the ending, so the stranded one need not be brought down.
        // landing.y is 0.55, which puts the tub's floor at 0.55 - 0.55 = 0, on the street. The dog
        // starts beside the tub's centre and hops to the pavement.
        const Creature freed = stage.Animal({}, {.motion = Motion::Celebrate, .height = kAnimalHeight})
                                   .At(landing + Along({0.5f, 0, 0.8f}))
                                   .Hidden();
        game->dogAnim = freed.GetAnimator();
        Effect(freed, Fx::Hearts).At(kUp * kAnimalHeight);
        // The set is gone by the time this runs, so members are copied into the callback by name;
        // a bare `boom` under [=] would capture `this` instead. For the same reason BuildParrot
        // works out `rise` in the capture list, as Along is a member.
        WhenShown(freed, [=, boom = boom, game = game, parked = Along({-0.9f, 0, 0})] {
            boom.Turned(kRight * kBoomRange.y);
            game->truckMovement->object->SetPosition(parked);
            game->bucket2->SetPosition(landing);
            tween::JumpTo(freed, pavement, 0.9f, 1, 0.7f).Delayed(0.3f);
        });
    }

    void BuildParrot() const {
        const Vec3 perch = Along(kPerch);
        Prop({}, "Tree", TallTree(kPerch.y, ahead)).At(perch);
        const Creature stuck = stage.Animal({}, {.motion = Motion::Struggle, .height = kAnimalHeight})
                                   .At(perch)
                                   .Turned({0, -15 * ahead, 0});
        Sings(stuck, stage.row.species, Motion::Struggle, 0.2f, kStrugglesASquawk);
        const Ball chest = stuck.Body().chest;
        const Node coils =
            Prop(stuck, "String", Tube(Helix(chest.radius * 1.3f, 0.4f, 3.2f), 0.03f, 5).Paint(paint::kCream));
        coils.At(chest.center - kUp * 0.3f)->SetParent(stuck.BoneNode(Bone::Body));
        const Node kite = Prop(stuck, "Kite", Kite()).At(Along({0.75f, 0.1f, 0.5f})).Turned({0, 0, 10 * ahead});
        tween::Spin(kite, {0, 0, 14 * ahead}, 0.9f).Eased(Ease::InOutSine).PingPong();
        Link(stuck, "Tether", Line(0.03f, paint::kCream), coils, kite);
        game->birdStuck = stuck;

        const Node loose = Prop({}, "Loose Kite", Kite()).At(perch + Along({0, 1.2f, 0.3f})).Hidden();
        WhenShown(loose, [=] { tween::MoveBy(loose, {0, 6, 0}, 5).Eased(Ease::InSine); });
        game->ropeAnim = loose;

        const Vec3 hands = Along(kSecondTarget + Vec3(1.3f, 0.1f, 0.9f));
        const Creature freed = stage.Animal({}, {.motion = Motion::Fly, .height = kAnimalHeight}).At(hands).Hidden();
        Effect(freed, Fx::Hearts).At(kUp);
        WhenShown(freed,
                  [=, rise = Along({0.15f, 0.9f, 0.6f})] { tween::MoveBy(freed, rise, 2).Eased(Ease::InOutSine); });
        game->birdFree = freed;
        game->birdLookAt = freed.Add<shell::LookAt>();
        game->birdLookAt->target = Create({}, "Open Sky").At(hands + Along({-3, 0.5f, 9}));
        game->birdLookAt->SetEnabled(false);
    }

    void BuildControls() const {
        const auto controls = Layer(hud, "Controls").Hidden();
        const auto stick = Stick(controls);
        // The whole layer is handed over, so showing it brings up the stick and the coach's advice
        // together.
        game->joyStickHandle = controls;
        game->joystick = stick;
        // Turns the remaining gap into a direction for the stick. The cameras look along -z, so
        // screen right is -x and x is negated. In the first stage up means lifting: a bucket at
        // (-2, 3) with the ring at (0.8, 5.7) gives (-2.8, 2.7), left and up. In the second, up
        // means away from the camera, hence -gap.z. Outside both there is nothing to advise.
        Coach(controls, stick, [game = game, first = Along(kFirstTarget), name = stage.row.species]() -> Advice {
            if (game->controlTruck) {
                const Vec3 gap = first - game->bucket1->Position();
                return {"Drive and lift into the ring", {-gap.x, gap.y}};
            }
            if (!game->bucketControl) return {};
            const Vec3 gap = game->targetBucket2->Position() - game->bucket2->Position();
            return {"Steer over to the " + name, {-gap.x, -gap.z}};
        });

        const auto sheet = Fade(hud, kWhite);
        const auto fade = [sheet](float alpha) { sheet.part->color.a = alpha; };
        game->fadePanel = sheet.Add<Animator>();
        game->fadePanel->AddState(Clip("Close", 0.9f).Value(fade, {{0, 0}, {0.9f, 1}}));
        game->fadePanel->AddState(Clip("Open", 0.35f).Value(fade, {{0, 1}, {0.35f, 0}}));
        game->fadePanel->FromAny("Open").OnTrigger("Reverse").Fade(0);
        // Disabled so that no state plays, and the screen is not whitened, before the animator is
        // switched on.
        game->fadePanel->SetEnabled(false);
    }

    const Node hud;
    const LevelStage stage;
    // Members are initialised in the order declared here, so `isDog` has to stay above `ahead` and
    // `livery`, which read it.
    const bool isDog = !shell::LevelLeadger::BirdStuckLevel();
    const float ahead = isDog ? -1 : 1;  // The truck's heading along world x.
    const Color livery = isDog ? paint::kRed : paint::kTeal;
    Ref<GameControl> game;
    Node boom, handle;
};

}  // namespace

void BuildBucketTruck(Scene& scene) {
    BucketTruckSet(scene).Build();
}

}  // namespace tolvo::scenes
