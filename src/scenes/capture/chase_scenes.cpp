/*
 * Builds a shot at a wandering animal in a glade and two pursuits seen from a moving jeep. In the
 * pursuits the ground is a strip of blocks along the x axis, and the jeep and animals run along it
 * at one shared starting speed, so their spacing holds until one of them changes pace. The
 * player's seat follows the jeep, and the camera and rifle hang on that seat. Sizes and distances
 * grow with a magnification or with the animal's span, so a change to either moves the whole
 * layout.
 */
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/props/truck.h"
#include "art/shapes/noise.h"
#include "art/widgets/hint.h"
#include "capture/bullet/animal_animator_control.h"
#include "capture/bullet/bullet_controller.h"
#include "capture/bullet/sniper_controller_zebra.h"
#include "capture/chase/chase_movement.h"
#include "capture/net/trap_shooter_lion_zebra.h"
#include "platform/physics/body.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/glade.h"
#include "scenes/capture/patients.h"
#include "scenes/capture/shooting.h"
#include "scenes/capture/views.h"
#include "shell/environment_blocks.h"
#include "shell/level_complete.h"
#include "shell/level_three.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace capture;

constexpr float kRunSpeed = 20;
// A quarter turn about the vertical brings an object's forward from z to x, the way the track
// runs.
constexpr Vec3 kAlongTrack{0, 90, 0};
constexpr float kBlockLength = 60;
constexpr float kOpeningReach = 2.2f;  // How much farther off than the jeep the opening may stand.

// The jeep, and the player's place on it, which does not turn with it.
struct Ride {
    Ref<ChaseMovement> jeep;
    Node rig;
};

// Turns a node to face along the track and starts it at the common speed. The caller sets the
// flags that make it a hunter, prey or jeep.
Ref<ChaseMovement> MakeRunner(Node runner) {
    const Ref<ChaseMovement> movement = runner.Turned(kAlongTrack).Add<ChaseMovement>();
    movement->forwardSpeed = kRunSpeed;
    return movement;
}

// An animal that raises dust as it runs, and drops to a walk as it slows.
Ref<ChaseMovement> RunningAnimal(const Creature& animal) {
    const Ref<Animator> animator = animal.GetAnimator();
    // The dust is sized from the body's height and starts at a hind paw, so it suits a small
    // animal as well as a large one.
    const Node dust =
        Effect(animal, Fx::DustTrail, animal.Body().Height() / 2.5f).At(animal.Body().joints[Bone::HindPawLeft]);
    animator->SetEntryState("Run");
    animator->SetFloat("Move", 1);
    // The animal starts in Run with Move at 1. Once Move falls below 0.45 it fades into Walk, and
    // leaving Run also stops the dust.
    animator->GetState("Run").To("Walk").WhenBelow("Move", 0.45f).Fade(0.4f);
    animator->GetState("Run").onExit.Add([dust](float) { dust->GetInChildren<ParticleSystem>()->Stop(); });
    return MakeRunner(animal);
}

// Low bushes and stones between the jeep and the track, which give the eye the speed.
Shape Verge(Environment environment, float width) {
    constexpr int kClumps = 14;
    const Palette& palette = PaletteOf(environment);
    Dice dice(kClumps);
    Shape verge;
    for (int i = 0; i < kClumps; ++i) {
        // Clumps 0, 3, 6, 9 and 12 are rocks and the other nine are bushes.
        const Shape clump =
            i % 3 == 0 ? Rock(palette.rock, i, Fidelity::Near) : Bush(palette.foliage, i, Fidelity::Far);
        // Each clump has its own slot of 60 / 14, about 4.3, and is shifted by at most 0.8 of it.
        // The centres therefore run from -30 to about 29 and stay inside the block, so clumps of
        // neighbouring blocks do not pile up at the seam.
        const float x = kBlockLength * ((i + dice.Range(0, 0.8f)) / kClumps - 0.5f);
        verge += clump.Scaled(dice.Range(0.45f, 0.7f)).At(x, 0, -width * dice.Range(0.3f, 0.68f));
    }
    return verge;
}

// The track lies along the x axis, and the jeep drives beside it at `distance`.
void LayTrack(const LevelStage& stage, float magnification, float distance) {
    // The whole strip is magnified at the end, so lengths meant as final are divided by the
    // magnification first. For a distance of 48 at 4.6 the verge's width is about 10.4, which
    // grows back to 48, while a block of 60 becomes 276 long.
    const Strip strip = EndlessStrip({}, stage.environment,
                                     {.halfWidth = 3.5f,
                                      .nearSide = kOpeningReach * distance / magnification,
                                      .blockLength = kBlockLength,
                                      .blockCount = 4});
    const auto blocks = strip.root.Add<shell::EnvironmentBlocksManager>();
    // One mesh is made here and shared by all the blocks, so they repeat the same verge.
    const MeshPtr verge = Verge(stage.environment, distance / magnification);
    for (const Node& block : strip.blocks) {
        Prop(block, "Verge", verge)->Get<MeshRenderer>()->castShadows = false;
        blocks->blocks.push_back(block);
        // Past the middle of a block, the one before it is out of sight.
        const Node gate =
            block.Child("Gate").At({kBlockLength * 0.45f, 0, -distance / magnification}).OnLayer(kIgnoreRaysLayer);
        // The gate stands on the jeep's line and is a thin trigger, 1 along the track and 10 high
        // and deep. It lets the jeep through and reports the passage to the manager of the blocks.
        // Its layer keeps it out of the way of rays.
        AsTrigger(gate.Add<BoxCollider>(Vec3(1, 10, 10)));
        gate.Add<shell::EnvironmentTrigger>()->blocksManager = blocks;
    }
    // This comes after the verges and gates are hung on the blocks, so that they grow with the
    // strip.
    Magnify(strip.root, magnification);
    stage.UseEnvironment(strip.root);
}

// It drives ahead of the animals, so that they come towards the player and share a tall picture.
Ride DriveAhead(Vec3 seat) {
    constexpr float kStandingHeight = 3.5f;  // Of an eye above the road, on the bed of an unscaled truck.
    constexpr Vec3 kStandingPlace{0.45f, kStandingHeight, -1.2f};
    // The truck is scaled until an eye standing on its bed reaches the height of the seat, which
    // leaves its wheels at height 0. A seat at height 19 gives a scale of about 5.4.
    const float scale = seat.y / kStandingHeight;
    // The standing place is turned as the truck will be, so that subtracting it from the seat
    // gives the truck's position. The quarter turn takes (0.45, 3.5, -1.2) to (-1.2, 3.5, -0.45)
    // before scaling.
    const Vec3 toSeat = Euler(kAlongTrack) * kStandingPlace * scale;
    const TruckParts parts = Truck({});
    const Node truck = parts.root.Named("Jeep").Tagged("Player").Scaled(scale).At(seat - toSeat);
    const Shape guard =
        Tube(art::Spline({{-1.1f, 0, 1.5f},
                          {-1.1f, 0.75f, 1.3f},
                          {-1.1f, 0.8f, 0},
                          {-1.1f, 0.8f, -1.2f},
                          {-0.8f, 0.8f, -1.5f},
                          {0.8f, 0.8f, -1.5f},
                          {1.1f, 0, -1.5f}}),
             0.04f)
            .Paint(paint::kTeal) +
        Rod({-1.1f, 0, 0}, {-1.1f, 0.8f, 0}, 0.03f).Paint(paint::kSteel).Repeated(3, {0, 0, -0.6f}) +
        Rod({-0.7f, 0, -1.5f}, {-0.7f, 0.8f, -1.5f}, 0.03f).Paint(paint::kSteel).Repeated(3, {0.6f, 0, 0});
    Prop(parts.bed, "Guard", guard, Glossy());
    // The guard is already in place, so this reaches it too.
    for (const auto& part : truck->GetAllInChildren<MeshRenderer>()) part->castShadows = false;
    AddKinematicBody(truck.OnLayer(kPerchLayer));
    // The bumper is the part meant to set off the gates, hence the Player tag. As a trigger it
    // pushes nothing aside.
    AsTrigger(truck.Child("Bumper").Tagged("Player").OnLayer(kIgnoreRaysLayer).Add<SphereCollider>(0.5f));
    const Ref<ChaseMovement> jeep = MakeRunner(truck);
    jeep->isJeep = jeep->reducesSpeed = true;
    const Node rig = Create({}, "Seat");
    // The rig follows at a fixed offset instead of being the truck's child, which keeps the
    // truck's turn and scale away from the camera and rifle.
    Shadow(rig, truck, toSeat);
    return {jeep, rig};
}

}  // namespace

void BuildBulletCamera(Scene& scene) {
    constexpr float kMagnification = 3;
    const LevelStage stage(scene);
    const Creature animal = Patient(stage, scene, kMagnification).OnTrigger("Hit", Motion::FallAsleep);
    // The animal stands at the origin, so the height of its chest is enough to give the target.
    const Vec3 target = kUp * animal.Body().chest.center.y;
    const float span = SpanOf(animal);
    const Vec3 station = StationFor(target, target + Vec3(0, 0.24f, -1), span);
    const Opening opening{station, target, span};
    LayOutGlade(stage, {.eye = station, .openTo = {opening.Start()}});
    // From level 40 on the animal moves faster over the same reach.
    Wander(animal, 8, stage.level < 40 ? 2.6f : 3.6f);
    GlanceAt(animal, station);
    SleepFacing(animal, station);
    const Node rig = Create(scene, "Hide").At(station);
    const Node eye = OpeningCamera(rig, opening);
    const auto sniper = AddBulletSniper<SniperController>(scene.Hud(), rig, eye, animal, "Hold to aim, let go to fire");
    stage.RestartThrough(sniper, &SniperController::Restart);

    const auto sleeper = animal.Add<AnimalAnimatorControl>();
    sleeper->stunParticle = HeadStars(animal);
    sleeper->fadePanel = Node(Curtain(scene.Hud(), 0.4f)->object).Hidden();
}

void BuildChase(Scene& scene) {
    constexpr float kMagnification = 2.6f;
    // In spans of the hunter.
    constexpr Vec3 kSeat{3.5f, 1.8f, -2.9f};
    constexpr Vec3 kLead{1.4f, 0, -0.62f};
    const LevelStage stage(scene);

    // A rhino is hunted by the dinosaur and any other species by the tiger. The skin and the
    // hint's wording below follow this choice.
    const std::string hunter = stage.row.species == "rhino" ? "big_dinosaur" : "tiger";
    const Creature predator =
        Creature(scene, hunter, {.skin = hunter == "tiger" ? 0 : 1, .height = StageHeight(hunter, kMagnification)})
            .WithColliders("Animal")
            .WithMood(Mood::Angry)
            .OnTrigger("Die", Motion::FallAsleep);
    const float span = SpanOf(predator);
    // The seat lies on the negative z side, so the sign is turned to give LayTrack a positive
    // distance.
    LayTrack(stage, kMagnification, -kSeat.z * span);
    const Anatomy& preyBuild = AnatomyOf(stage.row.species);
    // Neither the prey's height nor its length may exceed 0.9 of the hunter's span. A prey 1 high
    // and 2 long is made 0.45 spans high, which makes it 0.9 long, and one taller than long gets
    // the full 0.9 in height.
    const float preyHeight = 0.9f * span * std::min(1.f, preyBuild.Height() / preyBuild.Length());
    const Creature prey = stage.Animal(scene, {.height = preyHeight})
                              .At(kLead * span)
                              .WithColliders()
                              .OnTrigger("Die", Motion::Celebrate);
    // The young one runs behind and on the far side of the track, out of the line between the
    // player and the hunter.
    const Creature young = stage.Animal(scene, {.detail = Detail::Crowd, .height = preyHeight * 0.6f}).At({-14, 0, 8});
    const Ref<ChaseMovement> chaser = RunningAnimal(predator);
    const Ref<ChaseMovement> chased = RunningAnimal(prey);
    // The hunter's speed varies with the prey as its target, so the gap between them is not fixed.
    chaser->isTiger = chaser->speedVaries = chaser->reducesSpeed = true;
    chaser->speedTarget = prey;
    chased->isDeer = chased->reducesSpeed = true;
    chased->animationStart = 0.4f;
    RunningAnimal(young)->npc = true;

    const Ride ride = DriveAhead(kSeat * span);
    const Node eye = OpeningCamera(ride.rig, {.station = kSeat * span,
                                              .subject = predator->ToWorld(predator.Body().chest.center),
                                              .span = 1.35f * span,
                                              .climb = 1.4f});
    const auto sniper = AddBulletSniper<SniperController>(
        scene.Hud(), ride.rig, eye, predator,
        hunter == "tiger" ? "Hold to aim at the tiger" : "Hold to aim at the dinosaur");
    sniper->bulletController->endCamFOV = 52;
    const Node stars = HeadStars(predator);
    // The stars mark the hit on the hunter: showing them also ends its angry look.
    stars.Add<shell::WinEvents>();
    WhenShown(stars, [=] { predator.WithMood(Mood::Auto); });
    sniper->bulletController->tigerStunParticles = stars;

    const auto completion = stage.CompleteInPlace({}, kMagnification);
    const Node middle = Create(scene, "Middle");
    // The point lies three tenths of the way back from the prey to the hunter, at three quarters
    // of the prey's height, and moves with the prey. The ending camera is built around it.
    Shadow(middle, prey, kUp * preyHeight * 0.75f - kLead * (0.3f * span));
    Shadow(completion->confetti, prey, kUp * preyHeight);
    chaser->levelThree = chased->levelThree = completion;
    // The prey's "Die" trigger leads to a celebration here, and entering that state shows the
    // ending camera.
    prey.GetAnimator()
        ->GetState("Celebrate")
        .onEnter.Add(EndingCamera(middle, Vec3(1.7f, 0.9f, -2.2f) * span), &Object::Show);
}

void BuildLionAndZebra(Scene& scene) {
    constexpr float kMagnification = 4.6f;
    // Nearer than this, a net thrown ahead of its mark would never come close enough to close.
    constexpr Vec3 kSeat{48, 19, -48};
    constexpr float kLead = 15;
    const LevelStage stage(scene);
    LayTrack(stage, kMagnification, -kSeat.z);

    const Creature lion = Creature(scene, "lion", {.height = StageHeight("lion", kMagnification)})
                              .WithColliders("Animal")
                              .WithMood(Mood::Angry);
    lion.OnTrigger("Attack", Motion::Attack);
    const Creature zebra = Patient(stage, scene, kMagnification).At({kLead, 0, 0}).OnTrigger("Die", Motion::FallAsleep);
    // The tag goes on each collider's own object, because a hit is met on a body part and not on
    // the root.
    for (const Ref<Collider>& part : zebra->GetAllInChildren<Collider>()) part->object->tag = "Zebra";
    for (const Creature& netted : {lion, zebra}) NetOn(netted, "die");
    const Ref<ChaseMovement> chaser = RunningAnimal(lion);
    const Ref<ChaseMovement> chased = RunningAnimal(zebra);
    chaser->isTiger = true;
    chased->isZebra = chased->reducesSpeed = chased->leader = true;
    chased->confeteeObj = Effect(zebra, Fx::Confetti, kMagnification).At(kUp * zebra.Body().Height()).Hidden();
    chased->fadePanelObj = Node(Curtain(scene.Hud(), 0.5f)->object).Hidden();

    // Halfway to the zebra would be 7.5. The view is set a little ahead of that, at 10.1, and both
    // the main camera and the net's scope face it.
    const Vec3 between{kLead / 2 + 2.6f, 4.5f, 0};
    const Ride ride = DriveAhead(kSeat);
    const Node eye = ViewCamera(ride.rig, "MainCamera", Shot::Main, 35).Facing(between);
    chaser->zebraLevel = chased->zebraLevel = ride.jeep->zebraLevel = true;
    const auto sniper =
        AddBulletSniper<SniperControllerZebra>(scene.Hud(), ride.rig, eye, zebra, "Now dart the hurt zebra");
    // The lion has to be netted before the zebra is darted, so the rifle waits hidden. The net
    // shooter below holds it as TranqSniper and also borrows its gun camera, which is why the
    // sniper is built first.
    sniper->object->Hide();
    sniper->stunnedParticles = HeadStars(zebra);

    const auto shooter = Create(scene, "TrapShooter").Add<TrapShooterLionZebra>();
    EquipNetGun(*shooter, scene.Hud(), eye, lion);
    shooter->zoomCamera = ScopeCamera(ride.rig.Child("NetScopeMount").Facing(between), 34, {16, 9});
    shooter->onBoardingObj = DragHint(scene.Hud(), "Hold and slide to net the lion", {60, -140}, {-60, -140}).Hidden();
    shooter->gunCamera = sniper->gunCamera;
    shooter->TranqSniper = sniper->object;
    shooter->zebraTrans = zebra;
}

}  // namespace tolvo::scenes
