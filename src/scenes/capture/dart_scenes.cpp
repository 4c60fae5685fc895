/*
 * Builds the scenes in which a rifle is fired from a fixed eye at an animal in a glade, either
 * from the ground or from a watch tower, and one where wolves must be netted before a bear is
 * darted. Places are worked out first: the glade, the target at the animal's chest, the dart's
 * start and the camera's station. The glade is then laid out with those lines kept open, and the
 * controllers, camera and gear follow. The level's mode decides whether the animal walks about or
 * is held in a trap.
 */
#include "art/clinic/troubles.h"
#include "art/props/structures.h"
#include "capture/dart/animal_controller.h"
#include "capture/dart/bear_wolf_controller.h"
#include "capture/dart/game_controller.h"
#include "capture/dart/patrol.h"
#include "capture/dart/trap.h"
#include "capture/net/trap_shooter_bear_wolf.h"
#include "capture/staging.h"
#include "platform/physics/collider.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/glade.h"
#include "scenes/capture/patients.h"
#include "scenes/capture/shooting.h"
#include "scenes/capture/views.h"
#include "shell/elevator_controller.h"
#include "shell/level_leadger.h"
#include "shell/small/display.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace capture;
using Ledger = shell::LevelLeadger;

constexpr float kMagnification = 3;
constexpr Vec3 kEye = DartSniper::SnipperInitialPosition;
constexpr Vec3 kGlade{40.69f, -11, -128.22f};
constexpr float kTrappedHeading = 124;
constexpr float kDartRange = 28;
constexpr float kOpeningTime = 2.1f;
constexpr float kTrapOpeningTime = 3.1f;
constexpr float kLookDown = 0.24f;  // The slope of the line of sight.

// From a tower the eye stays where the rifle belongs, and the glade lies lower.
constexpr float kTowerRange = 4.8f;  // In spans of the animal.
constexpr float kTowerSlope = 0.52f;
constexpr float kTowerHeading = 32;
constexpr float kTowerScale = 2;
constexpr float kEyeAboveDeck = 4.2f;
// The flight past the tower lasts until the view from it has begun to widen.
constexpr float kFlightOverlap = 0.2f;
constexpr Vec3 kFlightStart{15.5f, 2, -32};
// The elevator's limits of aim, and its places for the tiger's tower, are given in spaces of their own.
constexpr float kTowerAimMiddle = -126.5f;
constexpr float kTigerHeading = 12.5f;
constexpr Vec3 kTigerEye{12.5f, 22.83f, -76.7f};
constexpr Vec3 kTigerTower{53.5f, -0.72f, -215.1f};
constexpr float kTigerTowerYaw = 73.58f;

// Levels count from zero, so adding one makes the last level of each world the tower level.
bool IsTowerLevel(const LevelStage& stage) {
    return (stage.level + 1) % shell::kLevelsPerWorld == 0;
}

// A bear level is settled first and takes precedence over the snared ones. Whatever is neither
// counts as nail, the mode in which the animal moves freely.
LevelMode ModeOfLevel() {
    if (Ledger::BearLevel()) return LevelMode::trap;
    const bool snared = Ledger::TigerLevel() || Ledger::TigerL1() || Ledger::TigerL12() || Ledger::BearRingTrapLevel();
    return snared ? LevelMode::rope : LevelMode::nail;
}

// Later levels are harder: the animal wanders farther and faster.
void SetMoving(const Creature& animal, const LevelStage& stage, Vec3 glade, float heading) {
    // Runs from 0 at the first level towards 1 at the last. The cast keeps the division from being
    // cut to a whole number.
    const float progress = static_cast<float>(stage.level) / shell::kLevelCount;
    if (stage.row.species == "elephant" || stage.row.species == "goat") {
        std::vector<Vec3> corners{{9, 0, 1.5f}, {6, 0, -2.5f}, {-9, 0, 1.5f}, {-6, 0, -2.5f}};
        // The corners are written around the origin, so they are turned by the heading first and
        // then moved to the glade. The other order would swing the route away from the animal.
        for (Vec3& corner : corners) corner = glade + Euler(0, heading, 0) * corner;
        animal.Add<elephantcontroller>()->ElephantWaypointsObject =
            Waypoints(animal.WithMood(Mood::Sad), corners, Lerp(1.8f, 2.8f, progress));
    } else {
        Wander(animal, Lerp(7.f, 8.f, progress), Lerp(1.4f, 2.8f, progress), heading, "ForwardTurn");
    }
}

// Scenery that the sniper shows on one level each. It is laid out as seen from the eye, as the glade's paths and
// waters are, so that it stands clear of them.
void AddExtras(GameController& sniper, Vec3 glade, Vec3 eye) {
    // The height difference is left out, so that the scenery turns to match the view but stays
    // upright.
    const Quat view = LookRotation(Vec3(glade.x - eye.x, 0, glade.z - eye.z));
    // The shape comes as a function so that it is only modelled on the level that wants it. Other
    // levels get an empty reference, and a wanted piece stays hidden until the sniper shows it.
    const auto extra = [&](bool wanted, const std::function<Shape()>& shape) -> Ref<Object> {
        return wanted ? Prop({}, "Extras", shape().Scaled(kMagnification).Turned(view)).At(glade).Hidden() : Node();
    };
    // The tent stands on one side of the animal and the stores on the other, wherever the glade leaves room.
    const auto poachersCamp = [](float tentSide, float storesBack) {
        // A side of 1 puts the tent at x = 2.9 and the stores at -2.5 and -3.3, and a side of -1
        // mirrors them.
        return Tent(paint::kIron).Scaled(0.8f).Turned(0, 25 * tentSide, 0).At(2.9f * tentSide, 0, 3.6f) +
               Crate(0.7f).Turned(0, 20, 0).At(-2.5f * tentSide, 0, storesBack) +
               Barrel(paint::kRed).Scaled(0.8f).At(-3.3f * tentSide, 0, storesBack - 0.8f);
    };
    sniper.tigerL1AdditionalElements = extra(Ledger::TigerL1(), [&] { return poachersCamp(1, 2.4f); });
    sniper.tigerL155AdditionalElements = extra(Ledger::TigerL12(), [&] { return poachersCamp(-1, 1); });
    sniper.elephantAdditionalElements = extra(Ledger::ElephantNailSnow(), [] { return Snowman().At(3, 0, 3.4f); });
    sniper.rabbitAddEle = extra(Ledger::RabbitMitesLevel(), [] {
        return Fence({{-4, 0, 2}, {-1.5f, 0, 3}, {1.5f, 0, 3}, {4, 0, 2}}, 0.9f) +
               HayBale().Scaled(0.8f).At(2.6f, 0, 3.9f);
    });
    sniper.pandaAddEle = extra(Ledger::PandaLevel(), [] {
        // The tyres lie flat, each 0.28 higher than the last and 0.05 to the side, which makes a
        // slightly crooked stack.
        return Tyre(0.28f).Turned(90, 0, 0).At(-2.6f, 0.15f, 2.4f).Repeated(3, {0.05f, 0.28f, 0}) +
               Acacia(paint::kLeaf).Scaled(0.85f).At(3.2f, 0, 3.8f);
    });
}

// It sets out behind the tower, and passes it on the way down to the animal.
Node FlightPastTower(float heading, const Creature& animal, float seconds) {
    const Node subject = Heart(animal);
    const Vec3 from = kEye + Euler(0, heading, 0) * kFlightStart;
    // The flight ends halfway between the eye and the animal, and keeps the animal's heart in view
    // throughout.
    return CutSceneCamera(from, Lerp(kEye, subject->Position(), 0.5f), subject, kWideView, seconds + kFlightOverlap);
}

// Returns the mount of the scope.
Node RaiseTower(shell::ElevatorController& elevator, Node eye, const Creature& animal, float heading, float opening) {
    const Vec3 ahead = Euler(0, heading, 0) * kForward;
    // The tower stands below the eye but on the animal's ground.
    const Vec3 foot = {kEye.x, animal->Position().y, kEye.z};
    const Node plot = Create({}, "TowerPlot").At(foot).Turned({0, heading, 0});
    // The height is divided by the scale because the tower is scaled afterwards. The deck then
    // ends up 4.2 below the eye at any scale.
    elevator.watchTower = Prop(plot, "WatchTower", WatchTower((kEye.y - foot.y - kEyeAboveDeck) / kTowerScale))
                              .Scaled(kTowerScale)
                              .OnLayer(kPerchLayer)
                              .Hidden();
    elevator.CutSceneCam = FlightPastTower(heading, animal, opening);
    if (!Ledger::TigerL12()) {
        // The elevator's aim is centred on -126.5, so the mount is turned to cancel that. With a
        // heading of 32 the mount turns by 158.5, and adding -126.5 gives 32 again.
        return Create({}, "ScopeMount").At(kEye + ahead * 4.f).Turned({0, heading - kTowerAimMiddle, 0});
    }
    plot.Turned({0, heading - kTigerTowerYaw, 0});
    // Puts the plot where its local point kTigerTower falls exactly on the foot. It uses the
    // plot's rotation, so the turn above must come first.
    plot.At(foot - plot->Rotation() * kTigerTower);
    // The mount is shifted so that kTigerEye in its space is the same point as kEye in the world.
    const Node mount = Create({}, "ScopeMount").At(kEye - kTigerEye);
    eye->SetParent(mount);
    return mount;
}

}  // namespace

void BuildDartSniper(Scene& scene) {
    const LevelStage stage(scene);
    const bool tower = IsTowerLevel(stage);
    const bool slantwise = tower && !Ledger::TigerL12();
    const float heading = !tower ? 0 : slantwise ? kTowerHeading : kTigerHeading;
    const Creature animal = Patient(stage, scene, kMagnification).Turned({0, kTrappedHeading + heading, 0});
    const float span = SpanOf(animal);
    // From a tower the glade lies 4.8 spans ahead along the heading and about 2.5 spans lower.
    // Taking spans keeps a large animal from filling the view and a small one from being lost in
    // it.
    const Vec3 glade = tower ? kEye + Euler(0, heading, 0) * Vec3(0, -kTowerSlope, 1) * (kTowerRange * span) : kGlade;
    animal.At(glade);
    const Vec3 target = glade + kUp * animal.Body().chest.center.y;
    const float slant = GameController::kTowerDartOffset;
    // The z step is the x step divided by the tangent of the yaw, so the dart's level path to the
    // target has exactly that yaw. An angle of 45 would make both steps equal. Without the slant
    // the dart flies straight along z from 28 away.
    const Vec3 dartStart =
        slantwise ? target + Vec3(-slant, 17, -slant / std::tan(Radians(GameController::kTowerDartAngles.y)))
                  : Vec3(target.x, target.y + (tower ? 11 : 5), target.z - kDartRange);
    const Opening opening{.station = tower ? kEye : StationFor(target, target + Vec3(0, kLookDown, -1), span),
                          .subject = target,
                          .span = span,
                          .seconds = ModeOfLevel() == LevelMode::nail ? kOpeningTime : kTrapOpeningTime};
    // The glade must also be clear where the opening flight begins, which on a tower level lies
    // behind the tower.
    const Vec3 farthest = tower ? kEye + Euler(0, heading, 0) * kFlightStart : opening.Start();
    LayOutGlade(stage, {.center = glade, .eye = opening.station, .openTo = {dartStart, farthest}});
    GlanceAt(animal, opening.station);

    const auto sniper = Create(scene, "GameController").Add<GameController>();
    // Only an animal in nail mode walks about and lies down facing the dart. For the other modes a
    // trap is laid around it and handed to the sniper.
    if (ModeOfLevel() == LevelMode::nail) {
        SetMoving(animal, stage, glade, heading);
        SleepFacing(animal, dartStart);
    } else {
        sniper->trapObj = LayTrapFor(animal)->object;
    }
    const auto controller = animal.Add<AnimalController>();
    Introduce(controller, stage, ModeOfLevel(), heading);
    AddExtras(*sniper, glade, opening.station);

    const Node eye =
        tower ? ViewCamera(scene, "MainCamera", Shot::Main).At(kEye).Facing(target) : OpeningCamera(scene, opening);
    const auto elevator = Create(scene, "Elevator").Add<shell::ElevatorController>();
    const Node mount = tower ? RaiseTower(*elevator, eye, animal, heading, opening.seconds)
                             : Create(scene, "ScopeMount").At(kEye + kForward * 6.f);
    // The last value is one more than the controller's own amount, read after Introduce has set
    // the controller up. The lines below use the zoomed camera and the onboarding panel, so they
    // have to stay after this call.
    EquipDartSniper(*sniper, scene.Hud(), {eye, mount, animal, dartStart, target, controller->TranculizerAmount + 1});
    // On this level the elevator has to carry both the main camera and the scope.
    if (Ledger::TigerL12()) elevator->objects = {eye, sniper->ZoomedCamera};
    elevator->dragCam = sniper->ZoomedCamera->Get<DragCamera>();
    sniper->elevatorController = elevator;
    sniper->instuctions = sniper->OnBoardingPannel->Child(0);
    // Night vision is attached to the scope but stays off until something enables it.
    sniper->ZoomedCamera->Add<shell::NightVisionImageEffect>()->SetEnabled(false);
    stage.RestartThrough(sniper, &GameController::Restart);
}

void BuildBearAndWolves(Scene& scene) {
    const LevelStage stage(scene);
    const Vec3 bearSpot = kGlade + Vec3(-3.4f, 0, -2);
    const Vec3 wolfSpot = kGlade + Vec3(4.6f, 0, 6.5f);
    const Creature bear = Patient(stage, scene, kMagnification).At(bearSpot).Turned({0, kTrappedHeading + 8, 0});
    const Vec3 target = bearSpot + kUp * bear.Body().chest.center.y;
    const Vec3 dartStart{target.x, target.y + 5, target.z - kDartRange};
    const Vec3 station = kGlade + Vec3(0, 13, -24);
    // The line of the dart is kept clear as well as the view from the station, since the two start
    // from different places.
    LayOutGlade(stage, {.center = kGlade, .radius = 15, .eye = station, .openTo = {dartStart}, .animalsReach = 6});
    GlanceAt(bear, station);

    const auto sniper = Create(scene, "BearWolfController").Add<BearWolfController>();
    sniper->trapObj = LayTrapFor(bear)->object;
    const auto controller = bear.Add<BearController>();
    Introduce(controller, stage, LevelMode::trap);
    // Set after Introduce, so that this wording stands.
    controller->OnBoardingForCurrentAnimal = "Net the wolves, then dart the bear";
    NetOn(bear, "die");
    sniper->bearPoint = controller->cameraLookObject;

    const Node between = Create(scene, "Between").At(kGlade + Vec3(0, 2.5f, 0));
    const Node eye = ViewCamera(scene, "MainCamera", Shot::Main, 45).At(station).Facing(between->Position());
    MakeAimable(eye, kWideView, {24, 12})->SetEnabled(false);
    // The flight ends at the station where the main camera already waits, looking at the same
    // point, so the handover does not jump.
    CutSceneCamera(kGlade + Vec3(3, 7, -27), station, between, kWideView, 4.1f);
    const Node mount = Create(scene, "ScopeMount").At(kEye + kForward * 6.f);
    EquipDartSniper(*sniper, scene.Hud(), {eye, mount, bear, dartStart, target, controller->TranculizerAmount + 1});

    const auto wolf = [&](int skin, Vec3 offset) {
        const Creature made =
            Creature(scene, "wolf", {.skin = skin, .height = 4.6f}).At(wolfSpot + offset).Turned({0, 218, 0});
        // Halfway through its idle the first wolf goes on to roar and the second to attack, so the
        // pair do not move alike.
        made.WithMood(Mood::Angry).GetAnimator()->GetState("Idle").To(skin == 0 ? "Roar" : "Attack").AtExitTime(0.5f);
        NetOn(made, "trapped");
        return made;
    };
    const Creature nearWolf = wolf(0, {1.3f, 0, -2.2f});
    const Creature farWolf = wolf(1, {-2, 0, 2.6f});
    const Node pack = Create(scene, "Wolves").At(wolfSpot + kUp * 2.3f).Tagged("Finish");
    // One box covers both wolves. Centred 2.3 above the ground and 4.8 high, it reaches from just
    // below the ground to just above a wolf of 4.6.
    pack.Add<BoxCollider>(Vec3(7, 4.8f, 8));

    const auto shooter = Create(scene, "TrapShooter").Add<TrapShooterBearWolf>();
    EquipNetGun(*shooter, scene.Hud(), eye, nearWolf);
    // The net's hint reuses the panel of the dart sniper, so the sniper must be equipped before
    // this.
    shooter->onBoardingObj = sniper->OnBoardingPannel;
    shooter->wolfObj = pack;
    shooter->wolf1Anim = nearWolf.GetAnimator();
    shooter->wolf2Anim = farWolf.GetAnimator();
    shooter->bearAnim = bear.GetAnimator();
}

}  // namespace tolvo::scenes
