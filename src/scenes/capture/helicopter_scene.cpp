/*
 * Builds the level in which a gunner in a helicopter darts a hunter that is chasing another animal
 * round an oval track. Both animals ride the same closed spline, and the camera follows a point
 * kept between them. The dragged crosshair steers the rifle through LookAtMouse, and Gun is given
 * FiredDart to make its darts. Falling asleep is what links the parts at the end: callbacks on
 * that state bring out the stars and, for the hunter, start the closing film.
 */
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "capture/helicopter/bullet.h"
#include "capture/helicopter/camera_follow.h"
#include "capture/helicopter/crosshair.h"
#include "capture/helicopter/gun.h"
#include "capture/helicopter/runners.h"
#include "platform/animation/spline_follower.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/capture/gear.h"
#include "scenes/capture/glade.h"
#include "scenes/capture/views.h"
#include "scenes/shell/weapons.h"
#include "shell/level_leadger.h"
#include "shell/level_three.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using namespace HeliShooting;

constexpr float kAnimalScale = 1.35f;
constexpr Vec2 kTrackRadii{24, 13};
constexpr int kTrackCorners = 10;
constexpr int kWaysidePlants = 40;
constexpr float kLead = 4.6f;
constexpr Vec3 kCameraOffset{0, 8.2f, -23};
constexpr float kCameraPitch = 15.5f;
constexpr float kDartLength = 0.9f;
constexpr float kRotorVolume = 0.5f;

// The loop is muted and not stopped, so it runs on unheard while sound is off or once the game is
// decided.
class RotorNoise : public Component {
    void Start() override {
        source = object->Add<AudioSource>(Sound("helicopter_loop"));
        source->loop = true;
        source->volume = kRotorVolume;
        // Setting the mute before Play keeps a player with sound off from hearing the first moment
        // of the loop.
        Update();
        source->Play();
    }
    void Update() override { source->mute = !shell::LevelLeadger::SFXState() || !GameManager::IsUndecided(); }

    Ref<AudioSource> source;
};

// Corner 0 lies at (0, -13), and the corners go from there towards +x. An index of kTrackCorners
// comes round to corner 0 again.
Vec2 TrackCorner(int index) {
    const float angle = kTau * static_cast<float>(index) / kTrackCorners;
    return Vec2(std::sin(angle), -std::cos(angle)) * kTrackRadii;
}

Ref<SplineFollower> OnTrack(Node runner, float distance, float speed) {
    std::vector<Vec3> corners;
    for (int i = 0; i < kTrackCorners; ++i) corners.push_back({TrackCorner(i).x, 0, TrackCorner(i).y});
    const auto follower = runner.Add<SplineFollower>(tolvo::Spline(corners, true, true), speed);
    follower->distance = distance;
    return follower;
}

void LayPlain(const LevelStage& stage) {
    Site site{.radius = 0,
              .approach = {},
              .clearings = {Corridor({-14, 0}, {14, 0}, 16), Corridor({-16, -20}, {16, -20}, 14)},
              .seed = stage.level};
    // The last path runs from corner 9 to corner 10, which is corner 0, and so closes the ring.
    for (int i = 0; i < kTrackCorners; ++i) site.trails.push_back(Corridor(TrackCorner(i), TrackCorner(i + 1), 2));
    site.ponds = {Corridor({-6, 0}, {3, 1}, 4)};
    stage.Landscape(site).ground.Tagged("ground").Add<Ground>();
    std::vector<MeshPtr> plants;
    // Three meshes are made once and shared by all the wayside plants.
    for (int kind = 0; kind < 3; ++kind) plants.push_back(Undergrowth(stage.environment, kind));
    for (int i = 0; i < kWaysidePlants; ++i) {
        const float angle = kTau * static_cast<float>(i) / kWaysidePlants;
        // The plants stand outside the track in two rings by turns, with radii of (28, 17) and
        // (31, 20).
        const Vec2 spot = Vec2(std::sin(angle), std::cos(angle)) * (kTrackRadii + (i % 2 == 0 ? 4.f : 7.f));
        Prop({}, "Wayside", plants[i % plants.size()])
            .At({spot.x, 0, spot.y})
            .Scaled(1.8f)
            ->Get<MeshRenderer>()
            ->castShadows = false;
    }
    const MeshPtr tree = Acacia(PaletteOf(stage.environment).foliage, Fidelity::Near);
    for (const Vec3& spot : {Vec3(11, 0, -3), Vec3(-13, 0, -4), Vec3(3, 0, 18)})
        SolidProp({}, "Tree", tree).At(spot).Scaled(0.9f);
}

// Makes `animal` a runner on the track, with `Kind` as its behaviour. Call it before anything that
// looks up the "FallAsleep" state, which the "Die" trigger set here brings in.
template <class Kind>
Ref<Kind> Run(const Creature& animal, float distance, float speed) {
    AddKinematicBody(animal.WithColliders().OnTrigger("Die", Motion::FallAsleep));
    OnTrack(animal, distance, speed);
    const Ref<Kind> runner = animal.Add<Kind>();
    runner->animator = animal.GetAnimator();
    runner->absorbedBullet = [](Place place) {
        // The runner shrinks it to a tenth.
        const Node stuck = Create(place, "StuckDart");
        // Ten times the length, shrunk to a tenth, shows the stuck dart at 0.9, as long as the one
        // that flew. Lodging moves the dart inside `stuck`, not `stuck` itself.
        LodgeGently(Dart(stuck, kDartLength * 10));
        return stuck;
    };
    const Node stars = HeadStars(animal);
    // Mood::Auto takes the place of a mood set earlier, such as the hunter's anger.
    runner->animator->GetState("FallAsleep").onEnter.Add([=] {
        animal.WithMood(Mood::Auto);
        stars->Show();
    });
    return runner;
}

Node FiredDart(Place place) {
    const Node root = Create(place, "Bullet").Tagged("bullet").OnLayer(kIgnoreRaysLayer);
    const Ref<Body> body = root.Add<Body>();
    body->useGravity = false;
    // The root keeps its heading when it hits something. Only the inner dart is given to be spun,
    // so the camera that rides on the root does not roll with it.
    body->rotationLocks = {true, true, true};
    root.Add<SphereCollider>(0.12f);
    const Ref<Bullet> bullet = root.Add<Bullet>();
    bullet->rotatingTransform = FlyingDart(root, kDartLength)->Child(0);
    bullet->cameraTransform = ViewCamera(root, "BulletCamera", Shot::Flight).At({0.4f, 0.65f, -3.6f});
    return root;
}

// A look at the sleeping hunter, and then a flight beside the one that got away.
void FilmEnding(const Creature& predator, const Creature& prey) {
    constexpr float kLookTime = 1.7f;
    constexpr float kCatchUpTime = 1;
    const Node subject = Create({}, "EndingSubject");
    const Node camera = EndingCamera(subject, {2, 6, -9});
    // Heart is called here, while the scene is built, and the callback keeps the two points. Both
    // animals must therefore have been through Run already.
    predator.GetAnimator()->GetState("FallAsleep").onEnter.Add([=, from = Heart(predator), to = Heart(prey)] {
        subject.Add<EachFrame>([=, start = Time::SinceSceneLoad() + kLookTime] {
            // This stays 0 during the look and then rises smoothly to 1. If the hunter falls
            // asleep at 20 seconds, the view leaves it at 21.7 and reaches the prey at 22.7.
            const float moved = SmoothStep(start, start + kCatchUpTime, Time::SinceSceneLoad());
            subject->SetPosition(Lerp(from->Position(), to->Position(), moved));
        });
        // The subject is put on the hunter before the camera is shown, so that the first picture
        // is not of the place where the subject was created.
        subject->SetPosition(from->Position());
        camera->Show();
    });
}

// The doorway of the helicopter as the gunner sees it: its frame, a skid and the tips of the rotor.
void FrameWithCabin(Node camera) {
    // The namespace must be named: art::Spline gives points for a tube, while tolvo::Spline is the
    // path that the runners follow. The curve ends at x = 0, where it meets its mirror image.
    const std::vector<Vec3> doorway = art::Spline(
        {{-0.41f, 0.9f, 1.5f}, {-0.41f, 0, 1.5f}, {-0.4f, -0.52f, 1.5f}, {-0.27f, -0.68f, 1.5f}, {0, -0.7f, 1.5f}});
    const Shape skid = Rod({0, -1.1f, 3}, {1, -1.1f, 3}, 0.04f).Paint(paint::kSteel) +
                       Rod({0.3f, -1.1f, 3}, {0.24f, -0.8f, 1.5f}, 0.028f).Paint(paint::kIron);
    const Shape cabin =
        (Tube(doorway, 0.035f).Paint(paint::kOrange) + skid +
         Extrude({{-0.41f, -0.5f}, {-0.28f, -0.69f}, {0, -0.71f}, {0, -0.8f}, {-0.5f, -0.8f}, {-0.5f, -0.5f}}, 0.01f)
             .At(0, 0, 1.5f)
             .Paint(paint::kCream))
            .MirroredX();
    const Node frame = Prop(camera, "Cabin", cabin, Glossy());
    const Node mast = frame.Child("Mast").At({0, 1.35f, -0.5f});
    mast.Add<RotorNoise>();
    const Shape blades = Box({0.5f, 0.02f, 11}).Around(2).Turned(0, 45, 0) + Box({0.5f, 0.02f, 11}).Turned(0, -45, 0);
    tween::Spin(Prop(mast, "Rotor", blades.Paint(paint::kRubber), {.color = kWhite.WithAlpha(0.3f)}), {0, 360, 0},
                0.55f)
        .Looped();
    // This comes after the mast and rotor are added, so that the layer and the shadow setting
    // reach them too.
    for (const auto& part : frame.OnLayer(kGunLayer)->GetAllInChildren<MeshRenderer>()) part->castShadows = false;
}

// The element is far larger than its picture, so that a finger anywhere on the screen drags it.
Node DraggedCrosshair(Node hud) {
    // The element is two screens wide and its bounds three screens less 60, which leaves it one
    // screen less 60 to move in. Within those bounds its middle stops 30 short of the screen's
    // edges, and it still covers the whole screen there.
    const Vec2 reach = kScreenSize * 2.f;
    const auto bounds = Holder(hud, "CrosshairBounds", reach + kScreenSize - 60.f);
    const auto element = Plate(bounds, reach, kWhite.WithAlpha(0)).Blocking().Named("Crosshair").At({0, -130});
    const Ref<DragUI> drag = element.Add<DragUI>();
    drag->ParentRT = bounds.Element();
    drag->MyRect = element.Element();
    const Ref<Crosshair> crosshair = element.Add<Crosshair>();
    crosshair->canvas = hud->Get<ui::Element>();
    crosshair->crosshairAestheticObj = art::Picture(element, Sprite("ui/crosshair"), {104, 104});
    return element;
}

}  // namespace

void BuildHelicopter(Scene& scene) {
    const LevelStage stage(scene);
    LayPlain(stage);

    // A dinosaur would dwarf or outmatch a lion as prey, so it gets a hunter of its own kind.
    const std::string hunter = stage.row.species == "dinosaur" ? "big_dinosaur" : "lion";
    const float speed = stage.level < 60 ? 5.5f : 7;
    const auto height = [](std::string_view species) { return StageHeight(species, kAnimalScale); };
    const Creature predator(scene, hunter, {.motion = Motion::Run, .height = height(hunter)});
    const Creature prey = stage.Animal(scene, {.motion = Motion::Run, .height = height(stage.row.species)});
    Run<Chaser>(predator.WithMood(Mood::Angry), 0, speed);
    // The prey starts kLead farther along the same track at the same speed, so the hunter does not
    // gain on it by the spline alone.
    Run<Escaper>(prey, kLead, speed);
    const Node between = Create(scene, "Between");
    // At 0.62 the point lies nearer the prey than the hunter, which keeps the view a little ahead
    // of the chase.
    between.Add<EachFrame>([=] { between->SetPosition(Lerp(predator->Position(), prey->Position(), 0.62f)); });
    // This needs the "FallAsleep" states that the two calls of Run have added.
    FilmEnding(predator, prey);

    // The camera begins at (-30, 22.2, -49), where it would stand for a target at (-30, 14, -26),
    // well away from the track.
    const Node camera =
        ViewCamera(scene, "MainCamera", Shot::Main, Gun::kIdleView).At(Vec3(-30, 14, -26) + kCameraOffset);
    const Ref<CameraFollow> flight = camera.Add<CameraFollow>();
    flight->target = between;
    flight->positionOffset = kCameraOffset;
    flight->rotationOffsetX = kCameraPitch;
    flight->smoothSpeed = 0.1f;
    FrameWithCabin(camera);

    // As a child of the camera, the rifle keeps its place in the picture while the helicopter
    // flies.
    const Node rifle = RangerRifle(camera).At({0.19f, -0.43f, 1.2f}).Scaled(0.62f).OnLayer(kGunLayer);
    rifle->Get<MeshRenderer>()->castShadows = false;
    const Ref<Gun> gun = Create(scene, "Gun").Add<Gun>();
    gun->gunAestheticObject = rifle;
    // The muzzle inherits the rifle's scale, so 5 here is 3.1 units ahead of the rifle's origin.
    gun->bulletSpawnPoint = rifle.Child("Muzzle").At({0, 0, 5});
    gun->bulletPrefab = FiredDart;
    const Ref<LookAtMouse> aim = gun->object->Add<LookAtMouse>();
    aim->gun = rifle;
    aim->crosshair = DraggedCrosshair(scene.Hud());
    const Node hint =
        DragHint(scene.Hud(), hunter == "lion" ? "Slide the sight onto the lion" : "Slide the sight onto the big one",
                 {40, -220}, {-40, -110});
    // The first touch anywhere hides the hint, whether or not it moves the sight.
    Input::Events().down.Add(hint, [hint](const Finger&) { hint->Hide(); });

    const Ref<shell::LevelThree> completion = stage.CompleteInPlace({}, 2);
    Shadow(completion->confetti, prey, kUp * 3.f);
    // The component is enabled while its object is about to be hidden below, so that showing the
    // object later is enough to set it going.
    completion->SetEnabled(true);
    Create(scene, "GameManager").Add<GameManager>()->levelCompleteObj = Node(completion->object).Hidden();
}

}  // namespace tolvo::scenes
