/*
 * Sets up the level in which a plunger is put on a thorn in a sleeping cow and the thorn is swiped
 * out. The sore on the cow's back is found first, because the camera, the thorn and the plunger
 * are all placed from it. The DeviceController on the plunger gets the thorn's tag, while the
 * camera and the thorn are also handed over through GameController::instance. DeviceHints reads
 * that controller's flags as the game runs and switches the two hints.
 */
#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "capture/dart/game_controller.h"
#include "capture/device/device_controller.h"
#include "capture/device/swipe_logger.h"
#include "capture/device/swipe_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/views.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace capture;

// Shows the hint for whichever gesture the device is waiting for.
class DeviceHints : public Component {
public:
    Ref<DeviceController> device;
    Ref<Object> drag;
    Ref<Object> swipe;

private:
    void Update() override {
        drag->SetActive(device->movefree);
        swipe->SetActive(device->removethepart && !device->runonce);
    }
};

// A plunger, with the rim of its cup around the origin and its handle along +z.
Shape Plunger() {
    return (Dome(0.2f).Paint(paint::kTeal) + Torus(0.2f, 0.025f).Paint(paint::kCream) +
            Rod({0, 0.15f, 0}, {0, 0.6f, 0}, 0.035f).Paint(paint::kSteel) +
            Capsule(0.06f, 0.36f).AlongX().Paint(paint::kOrange).At(0, 0.62f, 0))
        .AlongZ();
}

}  // namespace

void BuildDevice(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.radius = 5});
    const Creature animal =
        Creature(scene, "cow", {.motion = Motion::Sleep, .height = 2.2f}).Turned({0, 115, 0}).KeepStill();
    // HeadStars returns its stars hidden, and this animal is asleep from the start.
    HeadStars(animal)->Show();
    const Vec3 sore = animal.Point(Spot::Back)->Position();
    const Node camera = ViewCamera(scene, "MainCamera", Shot::Main, 50)
                            .At(sore + Vec3(0.45f, 1.4f, -6.4f))
                            .Facing(sore + Vec3(0.45f, 0.3f, 0));

    // The part is drawn out along this object's +z.
    const Node site = Create(scene, "Site").At(sore).Turned({-80, 180, 0});
    // The angles of the site point its +z almost straight up, leaning about ten degrees towards
    // the camera, which stands on the -z side of the sore.
    Prop(site, "Sore", Sore(0.24f).Turned(0, 180, 0));
    const Node part = Prop(site, "InfectedPart", Thorn().Turned(0, 180, 0).Scaled(0.8f)).Tagged("Infected");
    part.Add<SphereCollider>(0.25f);

    const Node plunger = Prop(site, "Device", Plunger(), Glossy());
    // Turning the offset by the camera's rotation puts the plunger to the right of the sore and
    // above it in the picture, so the camera must be placed before this line.
    plunger->SetPosition(sore + camera->Rotation() * Vec3(0.8f, 0.95f, 0));
    plunger.Add<SphereCollider>(0.3f, Vec3(0, 0, 0.25f));
    const Ref<Body> body = plunger.Add<Body>();
    body->useGravity = false;
    // With gravity off and every axis locked, physics cannot move the plunger; it moves only when
    // code sets its position.
    body->positionLocks = body->rotationLocks = {true, true, true};
    const auto device = plunger.Add<DeviceController>();
    // This must stay the same word as the tag on the part above.
    device->infectedMaterialTag = "Infected";
    Create(scene, "SwipeManager").Add<SwipeManager>();

    const auto dish = Prop(scene, "Dish", KidneyDish(), Glossy()).At({-0.3f, -0.4f, -1.7f}).Add<SwipeLogger>();
    dish->targetPos = {-0.3f, 0.02f, -1.7f};
    dish->speed = 6;
    stage.RestartThrough(dish, &SwipeLogger::Restart);

    // The darts have done their work: the sniper is only there to say which camera and part are meant.
    const auto sniper = Create(scene, "GameController").Add<GameController>();
    sniper->SetEnabled(false);
    sniper->bulletCam = camera;
    sniper->infectedpart = part;
    GameController::instance = sniper;

    const auto hints = scene.Hud().Add<DeviceHints>();
    hints->device = device;
    hints->drag = DragHint(scene.Hud(), "Put the plunger on the thorn", plunger, part);
    hints->swipe = DragHint(scene.Hud(), "Swipe to pull it out", {0, -60}, {0, 200}).Hidden();
}

}  // namespace tolvo::scenes
