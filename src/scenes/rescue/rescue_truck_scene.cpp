// A truck that tows an animal towards -z: the hippo out of a mud hole, or, from a jetty, the whale off the beach.
#include "art/effects/effects.h"
#include "art/props/structures.h"
#include "art/props/truck.h"
#include "art/vehicles/machines.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/trucks/vehicle_controllers.h"
#include "scenes/rescue/driving.h"
#include "scenes/rescue/vehicle_scenes.h"
#include "scenes/stagecraft.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace driving;
using rescue::TowTruck;
using Whale = rescue::Whale_VehicleController;

constexpr int kSpeed = 2;
constexpr float kHaul = 9;  // From the start to the finish.
constexpr Vec3 kFinish{0, 0, -kHaul};
// One past the finish, so that the truck passes through the flag's trigger rather than stopping at
// it.
constexpr Vec3 kEnd{0, 0, -kHaul - 1};
constexpr float kTruckScale = 0.8f;
constexpr float kOpeningTime = 2;
constexpr Color kMud = Rgb(0x7A5236);
constexpr Color kWetSand = Rgb(0xD2A868);

struct Tow {
    Vec3 truckStart;
    Color livery;
    Vec3 view;  // From between the truck and the animal to the camera.
    std::string hint;
};

bool IsHauledOut() {
    // Without a level manager the answer is false, not a failure.
    return shell::LevelManager::instance && shell::LevelManager::instance->TasksDone() > 0;
}

// How far the animal, which starts at the origin, has come.
float Hauled(Ref<Object> animal) {
    // The tow runs towards -z, so the sign is turned: z = -4 counts as 4.
    return -animal->Position().z;
}

// A controller needs the members that are set below. The path is `tow.truckStart` plus the shared
// offsets: the hippo's truck starts at z = -7.9, has its flag trigger at -16.9 and heads for
// -17.9.
template <class Controller>
Ref<Controller> BuildTruck(const Tow& tow) {
    const Node root = Create({}, "Rescue Truck").At(tow.truckStart).Turned({0, 180, 0});
    const auto truck = root.Add<Controller>();
    const Node frame = root.Child("Frame").Scaled(kTruckScale);
    const TruckParts parts = Truck(frame, {.color = tow.livery, .bedLength = 2.6f});
    for (const Node& wheel : parts.wheels) {
        // Taken off the body and put on the frame, so that a tilt of `innerBody` does not carry
        // the wheels along.
        wheel->SetParent(frame);
        truck->wheels.push_back(wheel);
    }
    // `Direct` looks the hitch up by name, as Bed/Winch/Hitch, so a rename here must be made there
    // too.
    Prop(parts.bed, "Winch", Winch(), Glossy()).Child("Hitch").At(kUp * 0.8f);
    Prop(parts.root, "Exhaust", Rod({-0.85f, 1.3f, -0.1f}, {-0.85f, 2.9f, -0.1f}, 0.1f).Paint(paint::kSteel));
    truck->smoke = Effect(parts.root, Fx::Smoke, 0.55f).At({-0.85f, 3, -0.1f}).Hidden();
    truck->innerBody = parts.root;
    truck->innerBodyIdleRotation = frame;
    truck->suspensionTarget = frame.Child("Squat").Turned({-5, 0, 0});
    truck->target = Create({}, "Truck Target").At(tow.truckStart + kEnd);
    truck->speed = kSpeed;
    truck->minPitch = 0.8f;
    truck->maxPitch = 1.4f;
    truck->clip_EngineStart = Sound("whoosh");
    SoundOn(root, "truck_loop")->loop = true;
    AddKinematicBody(root);
    // This box and the finish trigger are both 0.1 deep, so they touch once the root is within 0.1
    // of the finish, after about 8.9 of the 9. A box as long as the truck would end the haul
    // early.
    root.Add<BoxCollider>(Vec3(1, 1, 0.1f), kUp);

    const Node finish = Create({}, "Finish").At(tow.truckStart + kFinish).Tagged("Finish");
    AsTrigger(finish.Add<BoxCollider>(Vec3(3, 3, 0.1f)));
    Prop(finish, "Flag", FinishFlag()).At({1.3f, 0, -1.5f});
    return truck;
}

Ref<ParticleSystem> Spatter(Place place, Color color) {
    const auto spray = Emitter(place, Fx::DustTrail, 1.1f);
    spray->settings.colors = {color, color.Shaded(1.15f)};
    spray->settings.radius = 0.9f;
    spray->settings.size = {0.2f, 0.4f};
    spray->settings.rate = 30;
    return spray;
}

// The rope, the hint and the cameras, and what becomes of them and of the animal at the finish.
Dolly Direct(Node hud, const Tow& tow, Ref<TowTruck> truck, Creature animal, Node girth, Motion joy) {
    const Node hitch = truck->innerBody->FindChild("Bed/Winch/Hitch");
    const Node ropes = Create({}, "Ropes");
    const float radius = animal.Body().chest.radius * 1.1f;
    for (const float side : {-radius, radius}) {
        Link(ropes, "Rope", Line(0.05f, paint::kRope), hitch, girth.Child("Shackle").At({side, -radius * 1.15f, 0}));
    }
    const auto hint = HoldHint(hud, tow.hint, {-120, -220}).Hidden();
    // Sits on the HUD and not on the hint, since the hint is what it switches on and off.
    hud.Add<EachFrame>([=] { hint->SetActive(truck->canMove && !Input::Held()); });

    const Node hearts = Effect(animal, Fx::Hearts, 1.8f).At(kUp * animal.Body().Height()).Hidden();
    Once(IsHauledOut, [=] {
        ropes->Hide();
        girth->Hide();
        hearts->Show();
        animal.WithMood(Mood::Happy).Play(joy);
    });
    return CameraDolly([=]() -> Shot {
        const Vec3 subject = animal->ToWorld(animal.Body().chest.center + Vec3(0, 0.2f, 0.3f));
        // The close view of the animal fills the first two seconds, gives way while `tap` is set,
        // and comes back once the animal is out.
        const bool opening = Time::SinceSceneLoad() < kOpeningTime && !truck->tap;
        if (opening || IsHauledOut()) return {subject, Vec3(-1.3f, 1, -3) * animal.Body().Height()};
        return {Lerp(subject, truck->object->Position(), 0.52f), tow.view};
    });
}

void BuildMudHole(float length) {
    constexpr float kRadius = 2.7f;
    const Node hole = Create({}, "Mud Hole").At({0, 0, 1.4f - length / 2});
    // The pool's half length comes to length / 2 + 0.25 * kRadius: for a length of 7 that is 3.5 +
    // 0.675 = 4.175, around a centre at z = -2.1.
    const Vec3 stretch{1, 1, length / 2 / kRadius + 0.25f};
    const Shape pool =
        Disc(kRadius, 28).Paint(kMud).At(0, 0.1f, 0) +
        Torus(kRadius, 0.3f, 36, 6).Lumpy(0.16f, 0.9f).Scaled(1, 0.8f, 1).Paint(kMud.Shaded(0.85f), kMud.Shaded(1.2f));
    Prop(hole, "Mud", pool.Scaled(stretch), {.gloss = 0.6f});
    const MeshPtr bubble = Dome(0.24f, 10).Paint(kMud.Shaded(1.25f));
    for (int i = 0; i < 7; ++i) {
        // Steps of 52 degrees and three distances look scattered without any chance involved. The
        // farthest distance, 2, stays inside the radius of 2.7, and the pool is stretched by the
        // same factor.
        const Vec3 place = Euler(0, i * 52.f, 0) * Vec3(0, 0.08f, 1.5f + 0.25f * (i % 3)) * stretch;
        tween::ScaleTo(Prop(hole, "Bubble", bubble, Glossy()).At(place).Scaled(0.2f), kOne, 0.9f + 0.17f * i).Looped();
    }
}

void BuildHippo(Scene& scene, const LevelStage& stage) {
    constexpr float kSunk = 0.95f, kMudLength = 7;
    const Tow tow{{0, 0, -7.9f}, paint::kOrange, {-5.4f, 6.2f, -14.2f}, "Hold to pull the hippo out"};
    stage.Landscape({.radius = 5,
                     .approach = {-9, -32},
                     .clearings = {Corridor({-2, -4}, {-5, -26}, 7)},
                     .trails = {Corridor({0, -6}, {0, -40}, 1.7f)},
                     .groundCover = false});
    BuildMudHole(kMudLength);
    const auto truck = BuildTruck<rescue::Hippo_VehicleController>(tow);
    // The controller is given this outer node to haul, which leaves the hippo's own position free
    // for its rise out of the mud.
    const Node outer = Create({}, "Hippo").Turned({0, 180, 0});
    const Creature hippo = stage.Animal(outer, {.motion = Motion::Sad, .height = 3.2f}).At(-kUp * kSunk);
    const Node wave = Prop(outer, "Mud Wave",
                           Torus(1.05f, 0.22f, 20, 6).Lumpy(0.1f, 0.5f).Scaled(1, 1, 1.45f).Paint(kMud.Shaded(1.15f)),
                           {.gloss = 0.6f});
    hippo.While("Wading", Motion::Walk);
    const auto spray = Spatter(outer, kMud);
    outer.Add<EachFrame>([=] {
        // Stays 0 up to a haul of 3.5. At 5.25 it is 0.5, so the hippo is 0.475 below the ground
        // and the wave at -0.4; from 7 on the hippo stands on the ground.
        const float out = SmoothStep(kMudLength - 3.5f, kMudLength, Hauled(outer));
        hippo.At(kUp * Lerp(-kSunk, 0, out));
        wave.At(kUp * Lerp(0.1f, -0.9f, out));
        const bool wading = truck->canMove && truck->tap;
        hippo.GetAnimator()->SetBool("Wading", wading);
        // No spray once the hippo stands free, even while the truck still pulls.
        wading&& out < 1 ? spray->Play() : spray->Stop();
    });
    truck->hippo = outer;
    truck->hippoTarget = Create({}, "Hippo Target").At(kEnd);
    truck->lCObject = WinCue(stage, 0, kFinish + kUp * 2.f, 1.3f);
    Direct(scene.Hud(), tow, truck, hippo, Girth(hippo, hippo.Body().chest.center.z - 0.3f, paint::kYellow),
           Motion::Celebrate);
}

Shape Jetty(float length, float deck) {
    constexpr float kPlank = 0.6f, kBay = 3;
    const Shape plank = Box({2.9f, 0.14f, kPlank - 0.05f}).At(0, deck - 0.07f, 0);
    // Planks come in pairs of two shades, each pair taking 1.2: a length of 19 gives 15.83,
    // rounded to 16 pairs.
    return (plank.Paint(paint::kWood) + plank.Paint(paint::kWood.Shaded(0.92f)).At(0, 0, -kPlank))
               .Repeated(RoundToInt(length / kPlank / 2), -kForward * (2 * kPlank)) +
           Cylinder(0.16f, 2.4f, 0.05f, 8)
               .Paint(paint::kDarkWood)
               .At(1.45f, deck - 0.9f, 0)
               .MirroredX()
               .Repeated(RoundToInt(length / kBay), -kForward * kBay);
}

void BuildWhale(Scene& scene, const LevelStage& stage) {
    constexpr float kShore = 4.2f, kDraught = 0.95f;
    const Tow tow{{3.3f, 0.2f, -6}, paint::kRed, {0.5f, 7, -15}, "Hold to tow the whale to sea"};
    // So large a circle makes a nearly straight shore: centred at z = -304.2 with a radius of 300,
    // it begins at z = -4.2.
    stage.Landscape({.radius = 5, .ponds = {Circle({0, -300 - kShore}, 300)}});
    // The deck takes its height from the truck's start, so that the wheels stand on the planks.
    Prop({}, "Jetty", Jetty(19, tow.truckStart.y)).At({tow.truckStart.x, 0, -1.5f});
    const auto truck = BuildTruck<Whale>(tow);

    // It lies on its side by as much as the haul will roll it back.
    const float roll = kHaul * Time::TargetFrameRate() / Whale::kSpeedPerRollDegree;
    const Node outer = Create({}, "Whale").Turned({0, 180, 0}).Scaled({Whale::kWidthRange.y, 1, 1});
    // Undoes the outer node's width, so that the whale begins in its true shape.
    const Node keel = outer.Child("Keel").Scaled({1 / Whale::kWidthRange.y, 1, 1});
    const Node roller = keel.Child("Roller").Turned({0, 0, roll});
    const Creature whale = stage.Animal(roller, {.motion = Motion::Sad, .height = 3.8f});
    const float axis = whale.Body().chest.center.y;
    // The whale hangs below the roller by `axis`, so it rolls about its chest instead of its feet.
    // With an axis of 1.2 the roller is at 1.05, and the whale's own origin at -0.15 when level.
    roller.At(kUp * (axis - 0.15f));
    whale.At(-kUp * axis);
    const Node bow = Create({}, "Bow");
    const Node soil =
        Prop(bow, "Soil", Dome(1).Lumpy(0.15f, 0.5f).Scaled(1.5f, 2, 0.8f).Paint(kWetSand)).Scaled({1, 0.05f, 1});
    truck->mudParticle = Spatter(bow, kWetSand);
    outer.Add<EachFrame>([=, reach = whale.Body().bounds.max.z - 0.3f] {
        const float afloat = SmoothStep(kShore - 1.5f, kShore + 3, Hauled(outer));
        keel.At(-kUp * (kDraught * afloat));
        // The bow is no child of the whale, so it is moved along here each frame; that keeps the
        // soil and the spray from rolling with the body.
        bow.At(outer->Position() - kForward * reach);
        soil.At(-kUp * SmoothStep(kShore - 3.5f, kShore - 1, Hauled(outer)));
    });
    const Node splash = Effect(bow, Fx::Splash, 2).Hidden();
    // Asked of the bow, not of the whale's middle: with a `reach` of 2 the splash comes after a
    // haul of 2.2.
    Once([=] { return Hauled(bow) > kShore; },
         [=] {
             splash->Show();
             truck->mudParticle->settings.colors = {kWhite};
             rescue::PlaySound(&shell::SoundManager::TurtleInWater);
         });
    Prop({}, "Wet Sand", Disc(2.3f, 20).Scaled(1, 1, 1.3f).Paint(kWetSand)).At(kUp * 0.02f);

    truck->whale = roller;
    truck->whaleOuter = outer;
    truck->whaleTarget = Create({}, "Whale Target").At(kEnd);
    truck->soil = soil;
    truck->lCObj = WinCue(stage, 0, kFinish + kUp * 2.f, 1.3f);
    const Dolly dolly = Direct(scene.Hud(), tow, truck, whale,
                               Girth(whale, whale.Body().chest.center.z - 0.1f, paint::kYellow), Motion::Celebrate);
    // Only the whale's scene uses the dolly that `Direct` returns: its camera also gets a
    // follower, aimed at the dolly's own focus.
    dolly.camera.Add<rescue::CameraFollow>()->target = dolly.focus;
}

}  // namespace

void BuildRescueTruck(Scene& scene) {
    const LevelStage stage(scene);
    shell::LevelLeadger::Whale() ? BuildWhale(scene, stage) : BuildHippo(scene, stage);
}

}  // namespace tolvo::scenes
