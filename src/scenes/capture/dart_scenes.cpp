#include "art/clinic/troubles.h"
#include "art/props/structures.h"
#include "capture/dart/animal_controller.h"
#include "capture/dart/bear_wolf_controller.h"
#include "capture/dart/game_controller.h"
#include "capture/dart/patrol.h"
#include "capture/dart/trap.h"
#include "capture/net/trap_shooter_bear_wolf.h"
#include "platform/physics/collider.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/capture/gear.h"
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
constexpr float kTrappedHeading = 148;
constexpr float kOpeningTime = 2.1f;
constexpr float kTrapOpeningTime = 3.1f;

// From a tower the eye stays where the rifle belongs, and the glade lies lower.
constexpr float kTowerDrop = 20;
constexpr float kTowerRange = 40;
constexpr float kTowerHeading = 20;
constexpr float kEyeAboveDeck = 5;
// The elevator's limits of aim, and its places for the tiger's tower, are given in spaces of their own.
constexpr float kTowerAimMiddle = -126.5f;
constexpr float kTigerHeading = 12.5f;
constexpr Vec3 kTigerEye{12.5f, 22.83f, -76.7f};
constexpr Vec3 kTigerTower{53.5f, -0.72f, -215.1f};
constexpr float kTigerTowerYaw = 73.58f;

bool IsTowerLevel(const LevelStage& stage) {
    return (stage.level + 1) % shell::kLevelsPerWorld == 0;
}

Vec2 OnPlan(Vec3 offset) {
    return Vec2(offset.x, offset.z) / kMagnification;
}

// The glade, with open ground towards the eye and along the darts' way, and a pond behind the animal.
void LayOutGlade(const LevelStage& stage, Vec3 glade, Vec3 dartStart) {
    const float side = stage.level % 2 == 0 ? 1 : -1;
    Site site{.center = glade, .radius = 4.2f, .approach = OnPlan(kEye - glade) * 1.25f, .seed = stage.level};
    site.clearings = {Corridor({}, OnPlan(dartStart - glade), 1.5f)};
    site.trails = {Corridor({-1.2f * side, -13}, {1.4f * side, -7}, 0.9f), Corridor({1.4f * side, -7}, {0, -1}, 0.9f)};
    if (stage.level % 3 == 0) site.ponds = {Corridor({-7 * side, 8}, {-2.5f * side, 9}, 2.4f)};
    Magnify(stage.Landscape(site).root, kMagnification);
}

LevelMode ModeOfLevel() {
    if (Ledger::BearLevel()) return LevelMode::trap;
    const bool snared = Ledger::TigerLevel() || Ledger::TigerL1() || Ledger::TigerL12() || Ledger::BearRingTrapLevel();
    return snared ? LevelMode::rope : LevelMode::nail;
}

// Later levels are harder: the animal wanders farther and faster.
void SetMoving(const Creature& animal, const LevelStage& stage, Vec3 glade) {
    const float progress = static_cast<float>(stage.level) / shell::kLevelCount;
    if (stage.row.species == "elephant" || stage.row.species == "goat") {
        const std::vector<Vec3> corners{glade + Vec3(7, 0, -2), glade + Vec3(5, 0, 3), glade + Vec3(-7, 0, -2),
                                        glade + Vec3(-5, 0, 3)};
        animal.Add<elephantcontroller>()->ElephantWaypointsObject =
            Waypoints(animal.WithMood(Mood::Sad), corners, Lerp(1.8f, 2.8f, progress));
    } else {
        Wander(animal, Lerp(5.f, 7.f, progress), Lerp(1.5f, 3, progress), "ForwardTurn");
    }
}

// Scenery that the sniper shows on one level each.
void AddExtras(GameController& sniper, Vec3 glade) {
    const auto extra = [&](bool wanted, const std::function<Shape()>& shape) -> Ref<Object> {
        return wanted ? Prop({}, "Extras", shape().Scaled(kMagnification)).At(glade).Hidden() : Node();
    };
    const auto poachersCamp = [] {
        return Tent(paint::kIron).Scaled(0.8f).Turned(0, 25, 0).At(2.9f, 0, 3.6f) +
               Crate(0.7f).Turned(0, 20, 0).At(-2.5f, 0, 2.4f) + Barrel(paint::kRed).Scaled(0.8f).At(-3.3f, 0, 1.6f);
    };
    sniper.tigerL1AdditionalElements = extra(Ledger::TigerL1(), poachersCamp);
    sniper.tigerL155AdditionalElements = extra(Ledger::TigerL12(), poachersCamp);
    sniper.elephantAdditionalElements = extra(Ledger::ElephantNailSnow(), [] { return Snowman().At(3, 0, 3.4f); });
    sniper.rabbitAddEle = extra(Ledger::RabbitMitesLevel(), [] {
        return Fence({{-4, 0, 2}, {-1.5f, 0, 3}, {1.5f, 0, 3}, {4, 0, 2}}, 0.9f) +
               HayBale().Scaled(0.8f).At(2.6f, 0, 3.9f);
    });
    sniper.pandaAddEle = extra(Ledger::PandaLevel(), [] {
        return Tyre(0.28f).Turned(90, 0, 0).At(-2.6f, 0.15f, 2.4f).Repeated(3, {0.05f, 0.28f, 0}) +
               Acacia(paint::kLeaf).Scaled(0.85f).At(3.2f, 0, 3.8f);
    });
}

// Returns the mount of the scope.
Node RaiseTower(shell::ElevatorController& elevator, Node eye, Vec3 glade, float heading) {
    const Vec3 ahead = Euler(0, heading, 0) * kForward;
    const Vec3 foot = Vec3(kEye.x, glade.y, kEye.z) - ahead * 1.9f;
    const Node plot = Create({}, "TowerPlot").At(foot).Turned({0, heading, 0});
    elevator.watchTower = Prop(plot, "WatchTower", WatchTower((kTowerDrop - kEyeAboveDeck) / kMagnification))
                              .Scaled(kMagnification)
                              .Hidden();
    if (!Ledger::TigerL12()) {
        const Node lookout = Create({}, "Lookout").At(Lerp(kEye, glade, 0.12f) - kUp * 3.f);
        const Vec3 aside = Euler(0, heading, 0) * kRight;
        elevator.CutSceneCam = CutSceneCamera(foot - ahead * 40.f + aside * 15.f + kUp * 12.f,
                                              foot - ahead * 27.f + aside * 6.f + kUp * 29.f, lookout, 60, 1.4f)
                                   .Hidden();
        return Create({}, "ScopeMount").At(kEye + ahead * 4.f).Turned({0, heading - kTowerAimMiddle, 0});
    }
    plot.Turned({0, heading - kTigerTowerYaw, 0});
    plot.At(foot - plot->Rotation() * kTigerTower);
    const Node mount = Create({}, "ScopeMount").At(kEye - kTigerEye);
    eye->SetParent(mount);
    return mount;
}

}  // namespace

void BuildDartSniper(Scene& scene) {
    const LevelStage stage(scene);
    const bool tower = IsTowerLevel(stage);
    const bool slantwise = tower && !Ledger::TigerL12();
    const float heading = Ledger::TigerL12() ? kTigerHeading : kTowerHeading;
    const Vec3 glade = tower ? kEye + Euler(0, heading, 0) * kForward * kTowerRange - kUp * kTowerDrop : kGlade;

    const Creature animal = Patient(stage, scene, kMagnification).At(glade).Turned({0, kTrappedHeading, 0});
    const Vec3 target = glade + kUp * animal.Body().chest.center.y;
    const float slant = GameController::kTowerDartOffset;
    const Vec3 dartStart =
        slantwise ? target + Vec3(-slant, 12, -slant / std::tan(Radians(GameController::kTowerDartAngles.y)))
                  : Vec3(target.x, Lerp(target.y, kEye.y, 0.7f), kEye.z + 8);
    LayOutGlade(stage, glade, dartStart);

    const auto sniper = Create(scene, "GameController").Add<GameController>();
    if (ModeOfLevel() == LevelMode::nail) {
        SetMoving(animal, stage, glade);
    } else {
        sniper->trapObj = LayTrapFor(animal)->object;
    }
    const auto controller = animal.Add<AnimalController>();
    Introduce(controller, stage, ModeOfLevel());
    AddExtras(*sniper, glade);

    const Node eye = OpeningCamera(scene, kEye, animal, sniper->trapObj ? kTrapOpeningTime : kOpeningTime);
    const auto elevator = Create(scene, "Elevator").Add<shell::ElevatorController>();
    const Node mount =
        tower ? RaiseTower(*elevator, eye, glade, heading) : Create(scene, "ScopeMount").At(kEye + kForward * 6.f);
    EquipDartSniper(*sniper, scene.Hud(), {eye, mount, animal, dartStart, target, controller->TranculizerAmount + 1});
    if (Ledger::TigerL12()) elevator->objects = {eye, sniper->ZoomedCamera};
    elevator->dragCam = sniper->ZoomedCamera->Get<DragCamera>();
    sniper->elevatorController = elevator;
    sniper->instuctions = sniper->OnBoardingPannel->Child(0);
    sniper->ZoomedCamera->Add<shell::NightVisionImageEffect>()->SetEnabled(false);
    stage.RestartThrough(sniper, &GameController::Restart);
}

void BuildBearAndWolves(Scene& scene) {
    const LevelStage stage(scene);
    const Vec3 bearSpot = kGlade + Vec3(-4.5f, 0, 0);
    const Vec3 wolfSpot = kGlade + Vec3(6.5f, 0, -1);
    const Creature bear = Patient(stage, scene, kMagnification).At(bearSpot).Turned({0, kTrappedHeading - 10, 0});
    const Vec3 target = bearSpot + kUp * bear.Body().chest.center.y;
    const Vec3 dartStart{target.x, target.y + 1, kEye.z + 8};
    LayOutGlade(stage, kGlade, dartStart);

    const auto sniper = Create(scene, "BearWolfController").Add<BearWolfController>();
    sniper->trapObj = LayTrapFor(bear)->object;
    const auto controller = bear.Add<BearController>();
    Introduce(controller, stage, LevelMode::trap);
    controller->OnBoardingForCurrentAnimal = "Net the wolves, then dart the bear";
    NetOn(bear, "die");
    sniper->bearPoint = controller->cameraLookObject;

    const Node between = Create(scene, "Between").At(kGlade + Vec3(1, 3, 0));
    const Node eye = ViewCamera(scene, "MainCamera", Shot::Main, 45).At(kEye).Facing(between->Position());
    MakeAimable(eye, 40, {24, 12})->SetEnabled(false);
    CutSceneCamera(kGlade + Vec3(-15, 5, -21), kGlade + Vec3(3, 6, -30), between, 62, 3.5f);
    const Node mount = Create(scene, "ScopeMount").At(kEye + kForward * 6.f);
    EquipDartSniper(*sniper, scene.Hud(), {eye, mount, bear, dartStart, target, controller->TranculizerAmount + 1});

    const auto wolf = [&](int skin, Vec3 offset) {
        const Creature made =
            Creature(scene, "wolf", {.skin = skin, .height = 4.6f}).At(wolfSpot + offset).Turned({0, 238, 0});
        made.WithMood(Mood::Angry).GetAnimator()->GetState("Idle").To(skin == 0 ? "Roar" : "Attack").AtExitTime(0.5f);
        NetOn(made, "trapped");
        return made;
    };
    const Creature nearWolf = wolf(0, {1.2f, 0, -2.8f});
    const Creature farWolf = wolf(1, {-1.6f, 0, 2.8f});
    const Node pack = Create(scene, "Wolves").At(wolfSpot + kUp * 2.3f).Tagged("Finish");
    pack.Add<BoxCollider>(Vec3(7, 4.8f, 8));

    const auto shooter = Create(scene, "TrapShooter").Add<TrapShooterBearWolf>();
    EquipNetGun(*shooter, scene.Hud(), eye, nearWolf);
    shooter->onBoardingObj = sniper->OnBoardingPannel;
    shooter->wolfObj = pack;
    shooter->wolf1Anim = nearWolf.GetAnimator();
    shooter->wolf2Anim = farWolf.GetAnimator();
    shooter->bearAnim = bear.GetAnimator();
}

}  // namespace tolvo::scenes
