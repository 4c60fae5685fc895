#include "scenes/capture/patients.h"

#include "art/clinic/troubles.h"
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "capture/dart/animal_controller.h"
#include "capture/dart/bullet_script.h"
#include "capture/dart/ik_body.h"
#include "capture/dart/trap.h"
#include "capture/dart/wound.h"
#include "platform/animation/body_ik.h"
#include "platform/animation/spline_follower.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/navigation.h"
#include "platform/physics/rope.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tween.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/views.h"
#include "shell/level_leadger.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using capture::LevelMode;

constexpr float kWalkInSpeed = 3.4f;
constexpr float kWalkInTime = 1.4f;
constexpr float kTriggerRadius = 0.1f;
constexpr Color kSnareRope = paint::kBlue;
constexpr float kGlance = 34;         // Degrees that the neck turns at most.
constexpr float kSleepingSlant = 52;  // Degrees between a sleeper's nose and its audience.
// The clinic's things are made for close-ups, in which a limb is about this thick.
constexpr float kCloseUpGirth = 0.42f;

Shape Enlarged(Shape (*make)(float), float radius) {
    return make(kCloseUpGirth).Scaled(radius / kCloseUpGirth);
}

// Degrees to the animal's right.
float BearingOf(Vec3 place, const Creature& animal) {
    const Vec3 seen = animal->ToLocal(place);
    return Degrees(std::atan2(seen.x, seen.z));
}

Shape Stocks(float radius) {
    const Shape band = Cylinder(radius * 1.04f, radius * 0.16f, 0, 8).Paint(paint::kIron).At(0, -0.24f * radius, 0);
    return Cylinder(radius, radius * 0.9f, 0, 8).Faceted().Paint(paint::kWood) +
           band.Repeated(2, kUp * (0.48f * radius));
}

void ShowTrouble(const Creature& animal, const LevelStage& stage) {
    const Anatomy& body = animal.Body();
    const float size = body.hips.radius * 1.9f;
    const auto onFlanks = [&](const Shape& trouble) {
        const MeshPtr mesh = trouble.Turned(0, 180, 0).Scaled(size);
        for (const Spot flank : {Spot::FlankLeft, Spot::FlankRight}) Prop(animal.Point(flank), "Trouble", mesh);
    };
    const std::pair<const char*, Shape (*)()> lodged[] = {
        {"thorn", Thorn}, {"splinter", Splinter}, {"stick", Stick}, {"glass", GlassShard}, {"hook", FishHook}};
    for (const auto& [task, shape] : lodged) {
        if (stage.CountTasks(task) == 0) continue;
        const Vec3 haunch = animal->ToWorld(Lerp(body.hips.center, body.chest.center, 0.2f));
        Prop(animal.PointAlong({haunch + animal->Right() * body.Length(), -animal->Right()}), "Trouble",
             (Sore(0.2f) + shape().Turned(35, 25, 0)).Turned(0, 180, 0).Scaled(size));
    }
    if (stage.CountTasks("syringe") + stage.CountTasks("scalpel") + stage.CountTasks("bird") > 0) {
        onFlanks(Sore(0.06f).Scaled(1, 1, 1.6f).At(0, 0.085f, 0).Around(3, kForward));
    }
    if (stage.CountTasks("mite") + stage.CountTasks("suction") > 0) {
        onFlanks(Sore(0.2f) + (MiteBody() + MiteLegs()).Scaled(0.55f).At(0, 0.11f, -0.04f).Around(3, kForward));
    }
    if (stage.CountTasks("tyre") > 0) {
        const Vec3 joint = body.joints[Bone::Neck];
        const Shape tyre =
            Enlarged(Tyre, body.neck.radius * 1.1f).Turned(LookRotation(body.joints[Bone::Head] - joint));
        Prop(animal.BoneNode(Bone::Neck), "Trouble", tyre).At(body.neck.center - joint);
    }
    if (stage.CountTasks("hammer") > 0) {
        Prop(animal.BoneNode(Bone::FrontShinRight), "Trouble", Stocks(body.frontShin.radius * 1.55f))
            .At(body.frontShin.center - body.joints[Bone::FrontShinRight]);
    }
}

Shape Stake(float height) {
    return (Cone(0.12f, 0.17f, 1, 8).Paint(paint::kWood).At(0, 0.4f, 0) +
            Cylinder(0.2f, 0.12f, 0.04f, 8).Paint(paint::kCutWood).At(0, 0.92f, 0) +
            Torus(0.16f, 0.05f, 10, 5).Paint(kSnareRope).At(0, 0.5f, 0).Repeated(2, {0, 0.1f, 0}))
        .Scaled(height);
}

Shape LevelRing(const Shape& half) {
    return half.Around(2, kForward).Turned(90, 0, 0);
}

// A pair of jaws that lie open and snap shut.
Node LegTrap(Node site, float radius) {
    constexpr float kTrapRadius = 0.7f;
    const Node trap = Prop(site, "LegTrap", TrapBase(kTrapRadius), Glossy())
                          .At({0, radius * 0.12f, 0})
                          .Turned({0, 20, 0})
                          .Scaled(radius / kTrapRadius);
    Clip open("Open", 0.3f), close("Close", 0.12f);
    for (const float side : {1.f, -1.f}) {
        const Node jaw = Prop(trap, "Jaw", TrapJaw(kTrapRadius, side), Glossy());
        const Vec3 flat{side * 86, 0, 0};
        open.Rotation(jaw, {{0, flat}});
        close.Rotation(jaw, {{0, flat}, {0.12f, {side * 30, 0, 0}, Ease::OutBack}});
    }
    const Ref<Animator> animator = trap.Add<Animator>();
    animator->AddState(open).To("Close").OnTrigger("Close").Fade(0);
    animator->AddState(close).To("Open").OnTrigger("Open");
    return trap.Hidden();
}

// A noose on the ground, tied to a stake. Sprung, it is a ring on the leg and a rope that the animal tugs at.
void Snare(capture::Trap& trap, const Creature& animal, float radius) {
    const Ball shin = animal.Body().frontShin;
    const Vec3 stakeFoot{radius * 2.3f, 0, -radius * 1.1f};
    const Vec3 knot = stakeFoot + kUp * radius * 0.75f;
    const Node snare = Prop(trap.object, "Snare", Stake(radius * 1.35f).At(stakeFoot)).Hidden();
    snare.Add<Animator>();
    trap.ropeObj = snare;
    const Vec3 rim = Normalized(stakeFoot) * radius;
    const Shape lead =
        Tube(art::Spline({rim, Lerp(rim, stakeFoot, 0.6f), knot - kUp * 0.15f}), 0.08f).Paint(kSnareRope);
    trap.ringObj = Prop(snare, "Noose", LevelRing(RopeRingHalf(radius)) + lead).At({0, 0.15f, 0});
    trap.bearLevelObjs = {Prop(trap.ringObj, "Spikes", LevelRing(RingSpikes(radius))).Hidden()};

    const float snug = shin.radius * 1.15f;
    const bool spiked = shell::LevelLeadger::BearRingTrapLevel();
    const Shape ring =
        LevelRing(spiked ? Enlarged(IronRingHalf, snug) + Enlarged(RingSpikes, snug) : Enlarged(RopeRingHalf, snug));
    const Node onLeg = Prop(animal.BoneNode(Bone::FrontShinRight), "Ring", ring);
    trap.ringPos = onLeg.At(shin.center - animal.Body().joints[Bone::FrontShinRight]).Hidden();

    const Node tether = snare.Child("Tether").Hidden();
    tether.Add<Rope>(knot, kUp * shin.center.y)->slack = 1.05f;
    tether.Add<RopePin>(0);
    tether.Add<RopePin>(1, onLeg);
    const auto line = tether.Add<LineRenderer>();
    line->SetWidth(0.17f);
    line->SetColor(kSnareRope);
    trap.bearRingPos = tether;
}

// The marks that a trapped bear's paws and body are held to.
void RigTugging(const Creature& bear) {
    const auto effector = [&](Bone bone) {
        return BodyIK::Effector{bear.BoneNode(bone), bear.Child("Mark").At(bear.Body().joints[bone])};
    };
    const Ref<BodyIK> solver = bear.Add<BodyIK>();
    solver->rightHand = effector(Bone::FrontPawRight);
    solver->leftHand = effector(Bone::FrontPawLeft);
    solver->body = effector(Bone::Body);
    const auto tug = solver->body.target->Add<capture::IKBody>();
    tug->forwardPush = solver->body.target->LocalPosition() + kForward * 2.f;
    tug->backPush = solver->body.target->LocalPosition() - kForward * 3.5f;
}

// The struggle quickens with the "Blend" that the wound writes.
void StruggleWhenCaught(const Creature& animal, Node dust) {
    const Ref<Animator> animator = animal.GetAnimator();
    Animator::State& caught = animal.AddState("Caught", Motion::Struggle);
    caught.clip.Value([animator, &caught](float) { caught.speed = 0.75f + animator->GetFloat("Blend") * 0.7f; },
                      {{0, 0}});
    caught.onEnter.Add([=] {
        animator->applyRootMotion = false;
        animal.WithMood(Mood::Sad);
        dust->Show();
    });
    animator->FromAny("Caught").OnTrigger("Caught");
}

}  // namespace

Creature Patient(const LevelStage& stage, Place place, float magnification) {
    const Creature animal = stage.Animal(place, {.height = StageHeight(stage.row.species, magnification)})
                                .Named(stage.row.name)
                                .WithColliders("Animal");
    ShowTrouble(animal, stage);
    return animal;
}

void Introduce(const Ref<capture::AnimalController>& controller, const LevelStage& stage, LevelMode mode,
               float heading) {
    const Creature animal = Creature::Of(controller->object).OnTrigger("Death", Motion::FallAsleep);
    controller->levelMode = mode;
    controller->TranculizerAmount = std::max(stage.CountTasks("dart") - 1, 0);
    controller->OnBoardingForCurrentAnimal = "Hold to aim, let go to fire";
    controller->cameraLookObject = Heart(animal);
    controller->headparticles = HeadStars(animal);
    const Node closeUp = Create({}, "CloseUp");
    Shadow(closeUp, controller->cameraLookObject, Euler(0, heading, 0) * Vec3(0, 0.6f, -2.1f) * SpanOf(animal));
    controller->infectedBodyArea = closeUp;
    capture::BulletScript::OnDeath.Add(controller, [animal] { animal.WithMood(Mood::Auto).WithEyes(Eyes::Shut); });
}

void GlanceAt(const Creature& animal, Vec3 audience) {
    const auto glancing = animal.Add<EachFrame>([=] {
        animal.Hold(Bone::Neck, {0, kGlance * std::sin(Radians(BearingOf(audience, animal))), 0}, 0.2f);
    });
    animal.GetAnimator()->GetState("FallAsleep").onEnter.Add([=] {
        glancing->SetEnabled(false);
        animal.Release(Bone::Neck, 0.5f);
    });
}

void SleepFacing(const Creature& animal, Vec3 audience) {
    animal.GetAnimator()->GetState("FallAsleep").onEnter.Add([=] {
        const float bearing = BearingOf(audience, animal);
        tween::Spin(animal, kUp * (bearing - std::copysign(kSleepingSlant, bearing)), 0.8f).Eased(Ease::InOutSine);
    });
}

void Wander(const Creature& animal, float reach, float speed, float heading, const std::string& trigger) {
    // A flat figure of eight, so that it turns round with its face to the player.
    constexpr int kCorners = 16;
    std::vector<Vec3> path;
    for (int i = 0; i < kCorners; ++i) {
        const float phase = kTau * static_cast<float>(i) / kCorners;
        path.push_back(animal->LocalPosition() +
                       Euler(0, heading, 0) * Vec3(std::sin(phase), 0, 0.15f * std::sin(2 * phase)) * reach);
    }
    const Ref<Animator> animator = animal.WithMood(Mood::Sad).GetAnimator();
    const auto follower = animal.Add<SplineFollower>(tolvo::Spline(path, true, true), speed);
    // It sets out to the right, with its hurt side showing.
    follower->distance = follower->path.Length() * 0.83f;
    follower->pacedBy = animator;
    animal.AddState("Wander", Motion::Limp).onExit.Add([follower](float) { follower->follow = false; });
    if (trigger.empty()) {
        animator->SetEntryState("Wander");
    } else {
        animator->FromAny("Wander").OnTrigger(trigger);
    }
}

Node Waypoints(const Creature& animal, const std::vector<Vec3>& corners, float speed) {
    const Node route = Create({}, "Waypoints");
    for (const Vec3& corner : corners) route.Child("Waypoint").At(corner);
    animal.At(corners.back()).Facing(corners.front());
    const Ref<NavAgent> agent = animal.Add<NavAgent>();
    agent->speed = speed;
    agent->angularSpeed = 70;
    animal.GetAnimator()->SetEntryState("Walk");
    return route;
}

Ref<capture::Trap> LayTrapFor(const Creature& animal) {
    const Vec3 paw = animal.Body().joints[Bone::FrontPawRight] * Vec3(1, 0, 1);
    const float radius = animal.Body().frontShin.radius * 1.9f;
    const Node site = Create({}, "Trap").At(animal->ToWorld(paw)).Turned(animal->EulerAngles()).Hidden();
    AddKinematicBody(site);
    AsTrigger(site.Add<SphereCollider>(kTriggerRadius));
    const Ref<capture::Trap> trap = site.Add<capture::Trap>();
    trap->trapObj = LegTrap(site, radius * 1.15f);
    Snare(*trap, animal, radius);

    const Node wound = animal.Child("Wound").At(paw - kForward * (2 * kTriggerRadius));
    AsTrigger(wound.Add<SphereCollider>(kTriggerRadius));
    wound.Add<capture::Wound>()->animal = animal;
    if (animal->name == "Bear") RigTugging(animal);
    StruggleWhenCaught(animal, Effect(site, Fx::Dust, radius * 1.5f).Hidden());

    const Ref<Animator> animator = animal.GetAnimator();
    animal->Translate(-kForward * (kWalkInSpeed * kWalkInTime));
    animal.AddState("Forward", Motion::Walk).clip.RootMotion(kForward * kWalkInSpeed);
    animator->FromAny("Forward").OnTrigger("Forward").Fade(0);
    animator->applyRootMotion = true;
    return trap;
}

}  // namespace tolvo::scenes
