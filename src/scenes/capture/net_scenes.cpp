#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/widgets/hint.h"
#include "capture/chase/tiger_stealth.h"
#include "capture/cloth/crosshair.h"
#include "capture/cloth/game_play.h"
#include "capture/cloth/net.h"
#include "capture/dart/patrol.h"
#include "capture/net/trap_shooter_level_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/cloth.h"
#include "platform/physics/navigation.h"
#include "platform/tween/designed_tween.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/glade.h"
#include "scenes/capture/patients.h"
#include "scenes/capture/shooting.h"
#include "scenes/capture/views.h"
#include "shell/level_three.h"
#include "shell/small/display.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace capture;

constexpr float kMagnification = 2;

struct Hunter {
    const char* species;
    const char* name;
};

Hunter HunterOf(const LevelStage& stage) {
    if (stage.row.species == "dinosaur") return {"big_dinosaur", "big dinosaur"};
    return stage.level < 20 ? Hunter{"wolf", "wolf"} : Hunter{"tiger", "tiger"};
}

// It creeps while its "Speed" is up, and faster the higher that is.
void Stalk(const Creature& predator, const Creature& prey, float haltDistance) {
    constexpr float kCreepSpeed = 0.75f;
    const Ref<Animator> animator = predator.GetAnimator();
    Animator::State& creep = predator.AddState("Creep", Motion::Walk);
    creep.clip.RootMotion(kForward * kCreepSpeed);
    creep.speed = 1.6f;
    creep.speedParameter = "Speed";
    creep.To("Roar").WhenBelow("Speed", 0.01f);
    animator->SetEntryState("Creep");
    animator->SetFloat("Speed", 0.4f);
    animator->applyRootMotion = true;
    const auto stealth = predator.Add<TigerStealth>();
    stealth->target = prey;
    stealth->targetDistance = haltDistance;
}

// On "run" it dashes clear and then hops for joy.
void EscapeOnCue(const Creature& prey) {
    const Ref<Animator> animator = prey.GetAnimator();
    Animator::State& dash = prey.AddState("Dash", Motion::Run);
    dash.clip.RootMotion(kForward * 3.5f);
    dash.To("Celebrate").AtExitTime(1.1f / dash.clip.length);
    animator->FromAny("Dash").OnTrigger("run");
    animator->applyRootMotion = true;
}

Template ClothNet(float size) {
    constexpr float kCornerMass = 0.7f;
    constexpr float kFolded = 0.06f;
    constexpr float kSpreadTime = 0.4f;
    // Of the width spread out.
    constexpr float kHiddenBelow = 0.3f;
    constexpr float kOpenFrom = 0.6f;
    const MeshPtr weight = Sphere(size * 0.025f, 8).Paint(paint::kOrange);
    return [=](Place place) {
        const Material mesh{
            .texture = Sprite("capture/net"), .tiling = {5, 5}, .lit = false, .blended = true, .doubleSided = true};
        const Node root = Prop(place, "Net", {}, mesh).OnLayer(kGunLayer);
        root->Get<MeshRenderer>()->castShadows = false;
        const Ref<Net> net = root.Add<Net>();
        net->cloth = root.Add<Cloth>();
        net->cloth->size = size;
        net->cloth->cells = 16;
        net->cloth->gravityScale = 0.35f;
        net->cloth->SetEnabled(false);
        // The upper corners lead, so that the net comes down over the animal.
        for (const Vec3& way :
             {Vec3(-1, 0.1f, -0.4f), Vec3(1, 0.1f, -0.4f), Vec3(1, 1.5f, 1.1f), Vec3(-1, 1.5f, 1.1f)}) {
            const Node corner = Prop(root, "Corner", weight).At(way * size * kFolded).OnLayer(0);
            const Ref<Body> body = AddKinematicBody(corner);
            body->mass = kCornerMass;
            body->useGravity = false;
            corner.Add<DesignedTween>([=](Ref<Object> moved) {
                const auto done = std::make_shared<float>(0);
                return tween::Value(moved, 0, size * 0.32f, kSpreadTime, [=](float spread) {
                    if (!body->isKinematic)
                        moved->Translate(way * (spread - std::exchange(*done, spread)), Space::World);
                });
            });
            net->cloth->corners.at(net->bones.size()) = corner;
            net->bones.push_back(corner);
            net->bonesRB.push_back(body);
        }
        // Bunched up, the mesh is a tangle of strands: it shows as the weights draw it open.
        const Ref<MeshRenderer> renderer = root->Get<MeshRenderer>();
        renderer->material.color.a = 0;
        root.Add<EachFrame>([=, shown = 0.f]() mutable {
            const float across = (Distance(net->bones[0]->Position(), net->bones[2]->Position()) +
                                  Distance(net->bones[1]->Position(), net->bones[3]->Position())) /
                                 (2 * std::numbers::sqrt2_v<float> * size);
            shown = std::max(shown, SmoothStep(kHiddenBelow, kOpenFrom, across));
            renderer->material.color.a = shown;
        });
        return root;
    };
}

// The animal asleep under a tidy net, with a camera of its own.
Node WrappedAnimal(const LevelStage& stage, Vec3 spot, float height) {
    const Node tableau = Create({}, "WrappedAnimal").At(spot).Hidden();
    const Creature sleeper = stage.Animal(tableau, {.motion = Motion::Sleep, .height = height}).Turned({0, 138, 0});
    const Bounds body = sleeper.Body().bounds;
    Prop(sleeper, "Net", NetDome(body.Size() * Vec3(1.5f, 0.85f, 1.35f))).At({0, 0, body.Center().z});
    HeadStars(sleeper)->Show();
    ViewCamera(tableau, "Camera", Shot::CutScene).At(Vec3(0, 1.4f, -2.7f) * height).Facing(spot + kUp * height * 0.5f);
    return tableau;
}

}  // namespace

void BuildNetTrap(Scene& scene) {
    const LevelStage stage(scene);
    const Hunter hunter = HunterOf(stage);
    const float size = StageHeight(hunter.species, kMagnification);
    const float side = stage.level % 4 == 1 ? 1 : -1;  // Where the prey is.
    const Vec3 eyeSpot = Vec3(0, 1.45f, -3.05f) * size;
    LayOutGlade(stage,
                {.radius = size * 2.6f, .magnification = kMagnification, .eye = eyeSpot, .animalsReach = size * 0.9f});

    const float preyHeight = std::min(StageHeight(stage.row.species, kMagnification), size) * 0.82f;
    const Creature prey = stage.Animal(scene, {.motion = Motion::Eat, .height = preyHeight})
                              .At(Vec3(side * 0.4f, 0, -0.4f) * size)
                              .Turned({0, 180 - side * 28, 0})
                              .WithColliders("Extra");
    const Creature predator = Creature(scene, hunter.species, {.height = size})
                                  .At(Vec3(-side * 0.85f, 0, 1.4f) * size)
                                  .Facing(prey->Position())
                                  .WithColliders("Animal")
                                  .WithMood(Mood::Angry);
    Stalk(predator, prey, size * 1.65f);
    EscapeOnCue(prey);
    for (const Creature& animal : {predator, prey}) NetOn(animal, "die");

    const Node between = Create(scene, "Between").At(Vec3(0, 0.35f, 0) * size);
    const Node eye = ViewCamera(scene, "MainCamera", Shot::Main).At(eyeSpot).Facing(between->Position()).Hidden();
    MakeAimable(eye, 40, {22, 13})->SetEnabled(false);
    const Vec3 overPrey = Vec3(side * 0.5f, 0.8f, -2.7f) * size;
    CutSceneCamera(overPrey, eyeSpot, between, 60, 5.05f);

    const auto shooter = Create(scene, "TrapShooter").Add<TrapShooterLevelManager>();
    EquipNetGun(*shooter, scene.Hud(), eye, predator);
    shooter->onBoardingObj = DragHint(scene.Hud(), fmt::format("Hold and slide to net the {}", hunter.name),
                                      {side * 50, -150}, {side * -70, -130})
                                 .Hidden();
    shooter->nightVision2 = eye.Add<shell::NightVisionImageEffect>();
    shooter->nightVision2->SetEnabled(false);
    shooter->rabbitAnim = prey.GetAnimator();
    shooter->animObj = Effect(predator, Fx::Dust, size / 2).Hidden();
    WhenShown(shooter->animObj, [=] { predator.Play(Motion::Roar); });
    shooter->confeteeObj = Effect(prey, Fx::Confetti, kMagnification).At(kUp * preyHeight).Hidden();
    shooter->levelThree = stage.CompleteInPlace(prey->Position() + kUp * size, kMagnification);
    WhenShown(shooter->confeteeObj,
              [ending = EndingCamera(prey.Child("Crown").At(kUp * preyHeight * 0.85f),
                                     Vec3(side * 0.75f, 0.35f, -1.9f) * size)] { ending->Show(); });
    stage.RestartThrough(shooter, &TrapShooterLevelManager::Restart);
}

void BuildClothNet(Scene& scene) {
    constexpr Vec3 kEye{0, 6, -15};
    constexpr Vec3 kEndingSpot{0, 0, -2};
    const LevelStage stage(scene);
    LayOutGlade(stage, {.radius = 9,
                        .magnification = kMagnification,
                        .eye = kEye,

                        .animalsReach = 2.5f});

    const float height = StageHeight(stage.row.species, kMagnification) * 0.9f;
    const Creature animal =
        stage.Animal(scene, {.height = height}).WithColliders("target").OnTrigger("die", Motion::FallAsleep);
    const float side = stage.level < 30 ? 1 : -1;
    animal.Add<TrapLionController>()->ElephantWaypointsObject = Waypoints(
        animal, {{-5.5f * side, 0, -1}, {-4 * side, 0, 2.5f}, {5.5f * side, 0, -1}, {2.2f * side, 0, 1.5f}}, 1);
    Create(scene, "Walkable").Add<NavArea>(MeshPtr(Disc(12)));

    const auto game = Create(scene, "GamePlay").Add<GamePlay>();
    game->Lion = animal->Get<NavAgent>();
    game->LionAnimator = animal.GetAnimator();
    game->col = animal->GetAllInChildren<CapsuleCollider>();
    game->target = {Heart(animal)};
    game->NetOpeningDistance = height * 1.5f;
    game->net = ClothNet(height * 2.3f);
    const Node pegs = Create(scene, "Pegs");
    Shadow(pegs, animal);
    // The far corners stay high, so that they pass over the animal's back and not under it.
    for (const Vec3& peg :
         {Vec3(-1, 0.05f, -0.8f), Vec3(1, 0.05f, -0.8f), Vec3(1, 0.75f, 1.5f), Vec3(-1, 0.75f, 1.5f)}) {
        game->bonesStop.push_back(pegs.Child("Peg").At(peg * height * 0.85f));
    }

    const Vec3 middle = kUp * height * 0.5f;
    const Node eye = ViewCamera(scene, "MainCamera", Shot::Main, 38).At(kEye);
    eye.Add<EachFrame>([=] { eye->LookAt(middle + kRight * (0.9f * animal->Position().x)); });

    game->cutSceneCam = eye->Get<Camera>();
    game->gun = HoldNetGun(eye).root.Hidden();
    game->netParent = game->Gun = eye.Child("Muzzle").At({0, -0.9f, 5});
    const Node scope = ViewCamera(scene, "Scope", Shot::Scope, 50).At(kEye).Facing(middle).Hidden();
    MakeAimable(scope, 50, {26, 12});
    scope.Add<Crosshair>();
    game->cam = scope->Get<Camera>();

    game->SnipperPannel = ScopeOverlay(scene.Hud());
    game->instruction =
        RubHint(scene.Hud(), fmt::format("Hold and slide to aim at the {}", stage.row.species)).Hidden();
    game->fadePannel = Curtain(scene.Hud(), 0.5f, true);
    game->fadePannel->SetEnabled(false);
    game->dummyLionObj = WrappedAnimal(stage, kEndingSpot, height);
    WhenShown(game->dummyLionObj, [=] {
        animal->Hide();
        for (const auto& part : FindFirst<Net>()->object->GetAllInChildren<MeshRenderer>()) part->SetEnabled(false);
    });
    stage.CompleteInPlace(kEndingSpot + kUp * height, kMagnification)->object->name = "LevelThree";
    stage.RestartThrough(game, &GamePlay::Restart);
}

}  // namespace tolvo::scenes
