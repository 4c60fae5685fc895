// The forklift yard: a quay along z, with a car on a rack at the water's edge and the goal at the other end.
// It is seen from +x, so that z runs to the right.
#include "art/effects/effects.h"
#include "art/props/structures.h"
#include "art/props/truck.h"
#include "art/vehicles/machines.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "rescue/forklift/forklifter_controller.h"
#include "rescue/forklift/forklifter_game_controller.h"
#include "rescue/forklift/yard.h"
#include "scenes/rescue/driving.h"
#include "scenes/rescue/vehicle_scenes.h"
#include "scenes/stagecraft.h"
#include "shell/level_manager.h"
#include "shell/small/display.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace driving;
using Forklift = rescue::Forklifter_Controller;
using Game = rescue::Forklifter_GameController;

// All these are positions along z: the goal is near 0, the forklift starts at 8, and the rack and
// the water lie beyond.
constexpr float kStart = 8;
constexpr float kRack = 13.65f;  // At the end of its track the forklift has its tines right under the car.
constexpr float kQuayEdge = 14.9f;
// Applies to the height only in effect: the forks undo the scale for themselves.
constexpr float kMastScale = 0.35f;  // Metres for each of the units that the forks' range is given in.
constexpr float kLowestForks = 0.12f;
constexpr float kGrip = 1.5f;
constexpr float kWheelRadius = 0.45f;
constexpr float kStickSpread = 135;
// Along the way there and back, at the height of the cab. They do not count for anything.
constexpr float kStars[] = {10.4f, 12, 4.4f, 2.2f};
constexpr float kStarHeight = 1.1f;
constexpr float kStarSpin = 90;  // Degrees a second.
constexpr float kPopupRise = 1.2f;
constexpr float kPopupTime = 0.9f;

// What differs from one yard to the next. The higher the rack, the further the forks have to rise.
struct Layout {
    float rackHeight;
    Color paint;
    const char* passenger;
};
constexpr Layout kLayouts[] = {{0.45f, paint::kBlue, "dog"}, {1, paint::kPink, "raccoon"}, {0.7f, paint::kTeal, "cat"}};

// Builds all three landscapes hidden and hands over their parent, so that the choice among them is
// the game's.
void BuildEnvironments(Ref<Game> game) {
    const Node all = Create({}, "Environments");
    // Measured across the landscape, which is turned to face the camera.
    const Site site{.center = {0, -0.04f, 7},
                    .clearings = {Corridor({-10, -3}, {8, -3}, 8)},
                    .ponds = {Corridor({kQuayEdge - 3, -40}, {kQuayEdge - 3, 130}, 4.6f)},
                    .groundCover = false};
    for (const Environment environment : {Environment::Green, Environment::Desert, Environment::Autumn}) {
        // The quarter turn lays the landscape's x along the yard's z, which is why the pond above
        // is placed by the quay's edge in x.
        Landscape(all, environment, site).root.Turned({0, -90, 0}).Hidden();
    }
    game->allEnviroments = all;
}

void BuildQuay() {
    constexpr Vec3 kSize{7, 1.6f, 19};
    // Puts the top of the quay at y = 0 and its end at kQuayEdge. It runs from z = -4.1 to 14.9.
    const Vec3 middle{0, -kSize.y / 2, kQuayEdge - kSize.z / 2};
    const Shape kerb = Box({0.25f, 0.12f, 0.95f}).At(3.35f, 0.04f, kQuayEdge - 0.5f).MirroredX();
    // Yellow and iron blocks take turns, 0.95 each. Ten pairs of 1.9 make up the 19 of the quay's
    // length, so a change of one of these numbers needs the others changed too.
    const Shape quay =
        Box(kSize, 0.08f).Paint(Rgb(0xB9BFCB)).At(middle) +
        (kerb.Paint(paint::kYellow) + kerb.Paint(paint::kIron).At(0, 0, -0.95f)).Repeated(10, -kForward * 1.9f) +
        Box({0.12f, 0.01f, 0.7f}).Paint(paint::kCream).At(1.3f, 0, 4.6f).MirroredX().Repeated(6, kForward * 1.3f);
    const Node ground = Prop({}, "Quay", quay);
    ground.Add<BoxCollider>(kSize, middle);
    ground.Add<rescue::Forklift_Ground>();
    const Shape stack = Crate(1.1f).Repeated(2, kForward * 1.2f) + Crate(0.9f).Turned(0, 15, 0).At(0, 1.1f, 0.6f);
    Prop({}, "Stores",
         stack.At(-2.5f, 0, 3.5f) + stack.At(-2.5f, 0, 10) + Barrel().At(-2.6f, 0, 7).Repeated(2, kForward * 0.95f) +
             TrafficCone().At(2.6f, 0, 4.5f).Repeated(4, kForward * 3.f));
}

Node BuildForks(Node forklift) {
    // The forks move in the mast's scaled units. Placing the mast this much lower makes the bottom
    // of their range come out at kLowestForks: foot + range.x * 0.35 = 0.12.
    const float foot = kLowestForks - Forklift::kForkRange.x * kMastScale;
    const Node mast = forklift.Child("Mast").At({0, foot, 0.6f}).Scaled(kMastScale);
    // Scaled by the inverse of the mast, so that the forks and their colliders keep their true
    // size.
    const Node forks = Prop(mast, "Forks", Forks(), Glossy()).At(kUp * Forklift::kForkRange.x).Scaled(1 / kMastScale);
    AddKinematicBody(forks);
    // The tines and the car have the same grip, so that the car rides along and does not slide off
    // when the forklift drives.
    forks.Add<BoxCollider>(kTines, Vec3(0, kTines.y / 2, kTines.z / 2))->friction = kGrip;
    forks.Add<BoxCollider>(Vec3(kTines.x, 0.9f, 0.1f), kUp * 0.45f);
    return forks;
}

Ref<Forklift> BuildMachine(Ref<Game> game) {
    const Node root = Prop({}, "Forklift", ForkliftBody(paint::kYellow), Glossy()).At(kForward * kStart);
    const auto body = root.Add<Body>();
    // Without gravity and with all but z locked, the machine can only go back and forth along the
    // quay.
    body->useGravity = false;
    body->positionLocks = {true, true, false};
    body->rotationLocks = {true, true, true};
    root.Add<BoxCollider>(Vec3(1.4f, 1, 2), Vec3(0, 0.9f, -1.2f));
    const Shape axle = Wheel(kWheelRadius, 0.4f, paint::kRed).At(0.7f, 0, 0).MirroredX();
    for (const float z : {-0.15f, -1.65f}) {
        const Node wheels = Prop(root, "Wheels", axle).At({0, kWheelRadius, z});
        // The angle comes from the position and not from the stick, so the wheels roll without
        // slipping however the machine is moved. One radius of travel, 0.45, is one radian, about
        // 57 degrees.
        wheels.Add<EachFrame>([=] { wheels.Turned(kRight * Degrees(root->Position().z / kWheelRadius)); });
    }
    // A dark dome that is there all the time, and a slightly larger glowing one over it. Only the
    // glowing one is returned, for the controller to switch, and it starts out hidden.
    const auto lamp = [&](float z, Color color) {
        const Node glass =
            Prop(root, "Siren", Dome(0.17f, 10).Paint(color.Shaded(0.55f))).At({0, kForkliftRoof + 0.06f, z});
        return Prop(glass, "Light", Dome(0.2f, 10).Scaled(1, 1.3f, 1).Paint(color), Glowing()).Hidden();
    };
    const auto forklift = root.Add<Forklift>();
    // The forks hang under the root, so they go along with the drive and add only their own lift.
    forklift->FrontLifter = BuildForks(root);
    forklift->CarSyrenRed = lamp(-0.6f, paint::kRed);
    forklift->CarSyrenBlue = lamp(-1.1f, paint::kBlue);
    forklift->speed = 2.6f;
    forklift->lifterspeed = 0.9f;

    const Node seat = root.Child("Seat").At(kForkliftSeat);
    Creature(seat, "rescuer", {.height = 1.75f})
        .At(-kUp * 0.3f)
        .Hold(Bone::FrontLegLeft, {-65, 0, 0})
        .Hold(Bone::FrontLegRight, {-65, 0, 0});
    // Tips the driver with the drive stick, by up to 10 degrees. The stick is read from the game
    // here, so BuildControls has to run before this.
    const auto lean = seat.Add<rescue::Forklifter_Joystick2>();
    lean->joystick = game->moveHandle_Joystick;
    lean->clampAngle = {10, 0, 0};
    lean->rotateSpeed = 8;

    // All of the machine is the player's: the bay, the car and the stars know it by that.
    const auto tags = root.Add<shell::TagScript>();
    tags->tagField = "Player";
    tags->AssignTag();
    return forklift;
}

// The car may be lost, but never its passenger.
void BailOut(Creature passenger) {
    // Lands at least 1.5 past the edge of the quay, so in the water and not on the stones. From a
    // car at z = 13 that is 16.4; from one at 18 it is 18.
    const Vec3 water{passenger->Position().x + 1.5f, -0.7f, std::max(passenger->Position().z, kQuayEdge + 1.5f)};
    // Needs the car as parent, so it comes before the passenger is let go.
    Effect({}, Fx::Splash, 2).At(passenger->Parent()->Position());
    rescue::PlaySound(&shell::SoundManager::TurtleInWater);
    // Taken off the car, so that it no longer sinks or vanishes with it.
    passenger->SetParent({});
    passenger.Turned({0, 120, 0}).Play(Motion::Swim);
    tween::JumpTo(passenger, water, 2, 1, 0.8f);
}

void BuildCar(Node root, const Layout& layout, Ref<Game> game) {
    // Raised by its clearance, so that the bottoms of the wheels touch the top of the rack.
    const Node car =
        Prop(root, "Car", Car(layout.paint), Glossy()).At({0, layout.rackHeight + kCarClearance, kRack}).Tagged("Car");
    car.Add<Body>();
    car.Add<BoxCollider>(kCarBody, kUp * kCarBody.y / 2.f)->friction = kGrip;
    // Two blocks stand in for the wheels. The space between them under the floor is where the
    // tines go in.
    for (const float x : {-kCarAxle, kCarAxle}) {
        car.Add<BoxCollider>(Vec3(0.4f, kCarClearance, kCarBody.z), Vec3(x, -kCarClearance / 2, 0));
    }
    car.Child("topCollider").At(kUp * (kCarBody.y + 0.3f)).Add<BoxCollider>(Vec3(1.6f, 0.3f, 1));
    car.Add<rescue::Lifter_Car>();
    const Creature passenger = Creature(car, layout.passenger, {.motion = Motion::Sit, .height = 1.6f})
                                   .At({-0.25f, kCarBody.y - 0.1f, 0})
                                   .Turned({0, 115, 0});
    // The passenger is tested first, since it may be gone by the time the confetti comes.
    WhenShown(game->confetti, [=] {
        if (passenger) passenger.Play(Motion::Celebrate);
    });
    // The car is tested before its position is read, since it may have been destroyed. The top of
    // the quay is at 0, so a car below that has gone over the edge.
    Once([=] { return car && car->Position().y < 0; }, [=] { BailOut(passenger); });
}

// A box that only notices what enters. The caller adds the component that reacts to it.
Node Zone(Node root, std::string name, Vec3 middle, Vec3 size) {
    const Node zone = root.Child(std::move(name)).At(middle);
    AsTrigger(zone.Add<BoxCollider>(size));
    return zone;
}

void BuildLayout(Node root, const Layout& layout, Ref<Game> game) {
    const float height = layout.rackHeight;
    // The slab is 0.12 thick and centred 0.06 below the height, so its top is exactly where the
    // car stands.
    const Shape trestle = Box({0.6f, 0.12f, 1.9f}, 0.04f).Paint(paint::kOrange).At(0, height - 0.06f, 0) +
                          Box({0.14f, height - 0.1f, 0.14f})
                              .Paint(paint::kIron)
                              .At(0.2f, height / 2 - 0.05f, 0.8f)
                              .MirroredX()
                              .MirroredZ();
    // One trestle under each pair of wheels. The middle is left open for the forks to come in from
    // below.
    for (const float x : {-kCarAxle, kCarAxle}) {
        Prop(root, "Rack", trestle).At({x, 0, kRack}).Add<BoxCollider>(Vec3(0.6f, height, 1.9f), kUp * height / 2.f);
    }
    BuildCar(root, layout, game);
    // The goal answers to the machine and the water to the car. The water starts 0.2 beyond the
    // quay and reaches up to y = 0.1, so a falling car meets it and a parked one does not.
    Zone(root, "Goal", {0, 1, -1.3f}, {4, 2, 0.4f}).Add<rescue::PannelActivator>()->tagOfCollider = "Player";
    Zone(root, "Water", {0, -0.9f, kQuayEdge + 4.2f}, {20, 2, 8}).Add<rescue::PannelActivator>()->tagOfCollider = "Car";
    // Only a car that rides on the forks comes by here.
    Zone(root, "Fastener", {0, height + 3, kStart + 1}, {4, 3.4f, 2}).Add<rescue::triggerscript>();
}

void BuildGoal(Ref<Game> game) {
    const Node goal = Create({}, "Goal Bay").At(kForward * 0.9f);
    // The green slab is smaller and thicker than the cream one, which leaves a cream border of
    // 0.15 and keeps the two tops from flickering.
    Prop(goal, "Paint", Box({4, 0.02f, 5.6f}).Paint(paint::kCream) + Box({3.7f, 0.04f, 5.3f}).Paint(Rgb(0x4CC46A)));
    Prop(goal, "Flag", FinishFlag().Scaled(1.5f).Turned(0, -90, 0)).At({-2.2f, 0, -2.6f});
    // The signal for a delivery. Its being shown sets off the sound, the passenger's cheer and the
    // ribbon, so it has to exist before the signs and the layouts are built.
    game->confetti = Effect(goal, Fx::Confetti, 1.3f).At({0, 2, 1.5f}).Hidden();
    WhenShown(game->confetti, [] { rescue::PlaySound(&shell::SoundManager::Confetee); });
}

// A burst of sparkle with a word of praise over it, which drifts up and fades.
Node Sparkle(Place place) {
    const Node root = Create(place, "Sparkle");
    EffectTemplate(Fx::Healed, 1.2f)(root);
    const Node word = root.Child("Praise").At(kUp * 0.6f);
    const auto text = word.Add<TextRenderer>();
    text->text = "Nice!";
    text->style = theme::Outlined(0.55f);
    text->color = paint::kYellow;
    text->box = {3, 1};
    text->faceCamera = text->throughSolids = true;
    // Over the burst that it comes out of, and over the forklift too.
    const auto sorting = word.Add<shell::SortText>();
    sorting->sortingLayerName = "Forground";
    sorting->sortingOrder = 1;
    // Rise, fade and removal share one time, so the word is gone just as the root is destroyed.
    tween::MoveBy(word, kUp * kPopupRise, kPopupTime).Eased(Ease::OutQuad);
    tween::FadeTo(text, 0, kPopupTime).Eased(Ease::InQuad);
    SoundOn(root, "puzzle_star")->playOnEnable = true;
    root->Destroy(kPopupTime);
    return root;
}

// Stars to pick up on the way, for the fun of it.
void BuildStars() {
    const Node stars = Create({}, "Stars");
    // One mesh, shared by all the stars.
    const MeshPtr star = Extrude(StarOutline(5, 0.45f, 0.21f), 0.12f, 0.04f).Paint(paint::kYellow);
    // Two stand between the start and the rack, and two between the start and the bay.
    for (const float z : kStars) {
        const Node pickUp = Prop(stars, "Star", star, {.emission = Rgb(0x8A6A10)}).At({0, kStarHeight, z});
        pickUp->Get<MeshRenderer>()->castShadows = false;
        // Multiplied by the frame time, so that a turn takes 4 seconds at any frame rate.
        pickUp.Add<EachFrame>([pickUp] { pickUp->Rotate(kUp * (kStarSpin * Time::Delta())); });
        AsTrigger(pickUp.Add<SphereCollider>(0.45f));
        AddKinematicBody(pickUp);
        pickUp.Add<shell::PowerUp>()->pickupEffect = Sparkle;
    }
}

// Each stick works along one axis only, driving on the left of the screen and lifting on the
// right. The name is copied for the widget first and only then moved into the label.
Widget<ui::Joystick> Lever(Node hud, std::string name, bool sideways) {
    const auto stick = Stick(hud, sideways ? -kStickSpread : kStickSpread).Named(name);
    stick.part->horizontal = sideways;
    stick.part->vertical = !sideways;
    Label(stick, std::move(name), 28).At({0, 112});
    return stick;
}

// The next step towards having the car up on the forks.
Advice AdviseLoading(Ref<Game> game) {
    // Silent before the round and again as soon as the message to back out is up, so that the two
    // never give advice at once.
    if (!game->gameStarted || game->moveBack_Msg->IsActiveSelf()) return {};
    const Ref<Object> car = FindWithTag("Car"), forks = Forklift::instance->FrontLifter;
    // Comes before the check on distance, since tines above the underside of the car can't slide
    // in below it.
    if (forks->Position().y > car->Position().y) return {"Lower the forks", {0, -1}};
    // Seven tenths of the tines' length is near enough. Until then the push is to the right, which
    // on the screen is towards the rack.
    if (car->Position().z - forks->Position().z > kTines.z * 0.7f) return {"Slide the forks under the car", {1, 0}};
    return {"Lift the car", {0, 1}};
}

void BuildControls(Node hud, Ref<Game> game) {
    const auto drive = Lever(hud, "Drive", true), lift = Lever(hud, "Lift", false);
    game->moveHandle_Joystick = drive;
    game->liftHandle_Joystick = lift;
    // Built hidden and handed to the game. Its being up also silences the loading advice.
    game->moveBack_Msg = Coach(hud, drive, [game] {
                             return game->gameStarted ? Advice{"Now back into the green bay", {-1, 0}} : Advice{};
                         }).Hidden();
    // Both coaches ask for the same advice, and each passes on only what its own stick can do. A
    // push of {1, 0} shows here and leaves the lift's coach empty.
    Coach(hud, drive, [game] {
        const Advice next = AdviseLoading(game);
        return next.push.x != 0 ? next : Advice{};
    });
    Coach(hud, lift, [game] {
        const Advice next = AdviseLoading(game);
        return next.push.y != 0 ? next : Advice{};
    });
}

void BuildSigns(Node hud, Ref<Game> game) {
    game->onBoarding = Ribbon(hud, "Bring the car to the flag", theme::kOrange, 480).Pin(ui::kTop, {0, -170}).Hidden();

    const auto leave = RoundButton(hud, "home", theme::kOrange)
                           .Named("Restart")
                           .Pin(ui::kTopLeft, {52, -60})
                           .OnClick(game, &Game::Restart);
    // Levels count from 0, so level 0 reads as Yard 1. The LL widens the sum before the one is
    // added.
    Label(hud, "Yard " + std::to_string(game->levelNo() + 1LL), 40).Pin(ui::kTop, {0, -60});
    const auto praise = Ribbon(hud, "Delivered!", theme::kGreen, 280).Pin(ui::kTop, {0, -140}).Hidden();
    PopsIn(praise);
    WhenShown(game->confetti, [=] { praise->Show(); });
    // The game itself says nothing of a lost car.
    const auto oops = Ribbon(hud, "Oops! The car fell", theme::kRed, 380).Pin(ui::kTop, {0, -200}).Hidden();
    PopsIn(oops);
    // The way out is all that is left once the round is over.
    const auto wayOut = TapHint(hud, "", leave).Hidden();

    // Waits for the start first and only then for the end. Before the round gameStarted is false
    // too, so a single wait for the end would go off at once.
    Once([=] { return game->gameStarted; },
         [=] {
             Once([=] { return !game->gameStarted; },
                  [=] {
                      wayOut->Show();
                      // No confetti at the end of a round means that the car was lost. This relies
                      // on the confetti being up by the time the end is noticed.
                      if (!game->confetti->IsActiveSelf()) oops->Show();
                  });
         });
}

}  // namespace

void BuildForklift(Scene& scene) {
    // The yard is no level, so a level's canvas has no place over it.
    if (shell::LevelManager::instance) shell::LevelManager::instance->object->Root()->Destroy();
    // The game comes first because the builders below fill in its fields. After that the order
    // counts: the goal makes the confetti that signs and layouts watch, and the controls make the
    // stick that the machine reads.
    const auto game = Create(scene, "Game").Add<Game>();
    BuildEnvironments(game);
    BuildQuay();
    BuildStars();
    BuildGoal(game);
    BuildControls(scene.Hud(), game);
    BuildSigns(scene.Hud(), game);
    const Ref<Object> forklift = BuildMachine(game)->object;
    const Node layouts = Create(scene, "Layouts");
    // All are built hidden under one parent, which is handed to the game as allLevels.
    for (const Layout& layout : kLayouts) BuildLayout(layouts.Child("Layout").Hidden(), layout, game);
    game->allLevels = layouts;
    // Keeps the machine and the car both in view, and looks at the rack when there is no car.
    CameraDolly([=]() -> Shot {
        const Ref<Object> car = FindWithTag("Car");
        const float middle = (forklift->Position().z - 1.2f + (car ? car->Position().z : kRack)) / 2;
        // At the start the middle is (6.8 + 13.65) / 2 = 10.2, the span is 2.2 and the camera
        // stands 1.45 times its nearest distance away. The cap of 5 limits that to twice.
        const float span = std::abs(middle - forklift->Position().z);
        return {{0, 1.35f, middle}, Vec3(11.5f, 4.6f, -3.5f) * (1 + std::min(span, 5.f) * 0.2f)};
    });
}

}  // namespace tolvo::scenes
