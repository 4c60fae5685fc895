#include "scenes/capture/shooting.h"

#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "capture/bullet/bullet_controller.h"
#include "capture/bullet/sniper_controller_zebra.h"
#include "capture/dart/bullet_script.h"
#include "capture/dart/dart_sniper.h"
#include "capture/net/trap_shooter.h"
#include "platform/physics/body.h"
#include "platform/ui/graphics.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/views.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using namespace capture;

constexpr float kDartLength = 1.9f;
constexpr float kStuckDartShare = 0.26f;  // Of the span of the animal.
constexpr float kDartSpin = 540;
constexpr Vec3 kRidingCamera{0.45f, 1.05f, -4.8f};
constexpr Vec3 kRidingAngles{4, -1.5f, 0};
constexpr float kScopeAhead = 6;
constexpr Vec2 kScopeSwing{22, 14};
constexpr float kAnimalsFromCamera = 2.5f;  // Where a riding camera is left behind, in spans of the animal.
constexpr float kBulletFrames = 75;

Node RidingCamera(Node dart) {
    const Node camera = ViewCamera(dart, "DartCamera", Shot::Flight).At(kRidingCamera).Turned(kRidingAngles);
    camera->Get<Camera>()->mask &= ~LayerBit(kPerchLayer);
    return camera;
}

void Furnish(Sniper& sniper, Node hud, const HeldGun& rifle) {
    sniper.Snipper = rifle.root;
    sniper.handSniperAnim = rifle.hands;
    const auto overlay = ScopeOverlay(hud);
    sniper.SnipperPannel = overlay;
    sniper.levelText = overlay.part;
}

// The sniper keeps a list of the animals in play, which are those standing with its target.
void CountAnimals(Sniper& sniper, const art::Creature& animal) {
    Ref<Object> herd = animal->Parent();
    if (!herd) {
        herd = Create({}, "Animals");
        animal->SetParent(herd);
    }
    sniper.animalcounter = sniper.object->Add<shell::AnimalCounter>();
    sniper.animalcounter->AllAnimals = herd;
}

// The sniper turns a dart's root so that it flies along its own y.
Ref<BulletScript> ReadyDart(const DartRange& range) {
    const Node root = Create({}, "Dart").At(range.dartStart).Turned({90, 0, 0}).Hidden();
    AddKinematicBody(root)->useGravity = false;
    const float descent = ToEuler(LookRotation(range.target - range.dartStart)).x;
    const Node frame = root.Child("Frame").Turned({descent - 90, 0, 0});
    const Ref<BulletScript> dart = root.Add<BulletScript>();
    dart->bulletObj = FlyingDart(frame, kDartLength);
    dart->bulletTrans = dart->bulletObj->Child(0);
    dart->rotationSpeed = kDartSpin;
    dart->cam = RidingCamera(frame);
    Watch(dart->cam, Heart(range.animal));
    return dart;
}

void ShowAmmunition(DartSniper& sniper, Node hud, int darts) {
    constexpr float kIcon = 44;
    const Vec2 size{kIcon * static_cast<float>(darts) + 62, 56};
    const Node plate =
        art::Plate(hud, size, art::theme::kSmoke, 28).Named("Darts").Pin(ui::kBottomLeft, size / 2.f + 12.f);
    sniper.dartCounterTxt = art::Label(plate, "0", 32).Sized({40, 44}).Pin(ui::kLeft, {30, 0});
    sniper.DartsGrid = art::Row(plate, "Icons", 0).At({20, 0});
    sniper.uiDarts = [](Place row) -> Node { return art::Icon(row, "dart", kIcon); };
    sniper.hitDartSprt = art::IconSprite("dart_spent");
}

}  // namespace

void EquipDartSniper(DartSniper& sniper, Node hud, const DartRange& range) {
    sniper.MainCamera = range.eye;
    Furnish(sniper, hud, HoldRifle(range.eye));
    CountAnimals(sniper, range.animal);
    sniper.Snipper->Hide();
    // The sniper puts its rifle back at a fixed place, and the eye may have crept nearer than that.
    sniper.Snipper->Add<EachFrame>([rifle = sniper.Snipper] { rifle->SetLocalPosition(kZero); });
    const float distance = Distance(range.scopeMount->Position(), range.target);
    sniper.ZoomedCamera = ScopeCamera(range.scopeMount, ViewOf(range.animal, distance), kScopeSwing);

    for (int i = 1; i < range.darts; ++i) {
        const Ref<BulletScript> dart = ReadyDart(range);
        sniper.darts.push_back(dart->object);
        sniper.bulletCams.push_back(dart->cam);
    }
    const Ref<BulletScript> last = ReadyDart(range);
    last->lastbullet = true;
    sniper.LastDart = last->object;
    sniper.bulletCam = last->cam;
    sniper.BulletCamDistance = SpanOf(range.animal) * kAnimalsFromCamera;
    sniper.DummyDart = [length = kStuckDartShare * SpanOf(range.animal)](Place place) {
        const Node stuck = Create(place, "StuckDart").Hidden();
        LodgeGently(Dart(stuck, length));
        return stuck;
    };
    sniper.DummyCamPosition = range.scopeMount;

    ShowAmmunition(sniper, hud, range.darts);
    const Node onBoarding = art::Layer(hud, "OnBoarding").Hidden();
    sniper.OnBoardingPannel = onBoarding;
    sniper.OnboardingText = art::HoldHint(onBoarding, "Hold to aim");
    const Ref<Animator> curtain = Curtain(hud, 0.4f);
    curtain->SetEnabled(false);
    sniper.FadePannel = curtain->object;
}

template <class Controller>
Ref<Controller> AddBulletSniper(Node hud, Node rig, Node eye, const art::Creature& animal, const std::string& hint) {
    const HeldGun rifle = HoldRifle(eye);
    const Ref<Controller> sniper = rifle.root.Add<Controller>();
    Furnish(*sniper, hud, rifle);
    CountAnimals(*sniper, animal);
    sniper->mainCamera = eye->Get<Camera>();
    sniper->gunCamera = GunCamera(eye);
    sniper->lookobjpos = Heart(animal);
    sniper->OnBoardingPannel = art::HoldHint(hud, hint).Hidden();
    const float depth = animal->Position().z - eye->Position().z;
    const float distance = Distance(animal->Position(), eye->Position());
    const Node mount = rig.Child("ScopeMount");
    mount->SetPosition(eye->Position() + kForward * kScopeAhead);
    sniper->ZoomedCamera = ScopeCamera(mount, ViewOf(animal, depth - kScopeAhead), kScopeSwing);

    const Node bullet = Create({}, "Bullet").Hidden();
    const Ref<BulletController> flight = bullet.Add<BulletController>();
    flight->bulletTransform = Dart(bullet, kDartLength);
    LodgeGently(flight->bulletTransform);
    flight->bulletCamera = RidingCamera(bullet)->Get<Camera>();
    flight->bulletCamera->SetEnabled(false);
    flight->mainCamera = sniper->mainCamera;
    flight->gunCamera = sniper->gunCamera;
    flight->rotationSpeed = kDartSpin;
    flight->forwardSpeed = distance / kBulletFrames;
    flight->camDistance = (SpanOf(animal) * kAnimalsFromCamera + kRidingCamera.z) * depth / distance;
    flight->endCamFOV = ViewOf(animal, distance) * 1.05f;
    sniper->bulletController = flight;
    return sniper;
}
template Ref<SniperController> AddBulletSniper(Node, Node, Node, const art::Creature&, const std::string&);
template Ref<SniperControllerZebra> AddBulletSniper(Node, Node, Node, const art::Creature&, const std::string&);

void EquipNetGun(TrapShooter& shooter, Node hud, Node eye, const art::Creature& target) {
    shooter.mainCameraObj = eye;
    shooter.gunTrans = HoldNetGun(eye).root.Hidden();
    shooter.snippingPanelObj = ScopeOverlay(hud);
    shooter.targetAnimalTrans = target;
    shooter.netPrefab = ThrownNet(target.Body().Height() * 1.5f);
}

}  // namespace tolvo::scenes
