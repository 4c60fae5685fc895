// "Chainsaw Clearing": a storm has dropped boughs round the sloth's tree and caged it in. Each is sawn off near the
// ground, with the bar pointing outwards. Bearings are degrees round the sloth, from the front towards the right.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/props/prop.h"
#include "art/props/tools.h"
#include "art/widgets/hint.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"
#include "rescue/clearing/chainsaw_controller.h"
#include "rescue/clearing/cutting_manager.h"
#include "scenes/rescue/cutting_rescues.h"
#include "scenes/rescue/woodwork.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using namespace woodwork;
using rescue::ChainsawController;
using rescue::CuttingManager;

struct Bar {
    float bearing;
    float side;  // Which way the saw points, and the bough falls.
    bool reachesTheTree;
};
// The order here is the order of sawing: the saw's points and the manager's branches are filled
// from it, and the guidance counts along it.
constexpr Bar kBars[] = {{-38, -1, true}, {14, 1, true}, {48, 1, true}, {-12, -1, false}};
constexpr float kFirstView = -12;
constexpr float kSecondView = 18;
constexpr float kRadius = 0.12f;
constexpr Vec3 kCut{0, 0.3f, -1.6f};
constexpr float kSawSize = 0.72f;
constexpr float kSlothHeight = 2.1f;
constexpr Color kDeadWood{1.35f, 1.6f, 1.7f};  // Bleaches bark, so that the boughs stand out against the sloth.
constexpr Color kMoss = Rgb(0x58C070);

// The front is -z, so a positive bearing needs a negative yaw to swing right, towards +x. At 48
// degrees kCut's 1.6 in front becomes x = 1.6 * sin 48 = 1.19 and z = -1.07.
Quat Towards(float bearing) {
    return Euler(0, -bearing, 0);
}

art::Shape Tuft(Vec3 from, Vec3 to, int seed) {
    return Bough({from, to}, 0.05f, 0.03f) + art::Foliage(kMoss, 0.19f, seed, art::Fidelity::Far).At(to);
}

// The part above the cut, at bearing 0.
art::Shape FallenBough(const Bar& bar) {
    // The first stretch runs almost level along z, so the bough leaves the cut square to the cut
    // face and the mark. The points added below start at index 2, which is how the tufts find
    // their places on the path.
    std::vector<Vec3> path{kCut, kCut + Vec3(0, 0.03f, 0.2f)};
    if (!bar.reachesTheTree) {
        path.insert(path.end(), {{0.05f, 0.62f, -0.95f}, {0.45f, 0.85f, -0.6f}, {0.8f, 1.05f, -0.1f}});
        return Bough(art::Spline(path), kRadius, 0.07f).Tinted(kDeadWood) + Tuft(path[2], {-0.35f, 0.85f, -0.8f}, 1);
    }
    path.insert(path.end(), {{0, 0.85f, -1.05f}, {0, 1.7f, -0.98f}, {0, 2.45f, -0.55f}, {0, 2.9f, 0.2f}});
    return Bough(art::Spline(path), kRadius, 0.07f).Tinted(kDeadWood) +
           Tuft(path[3], path[3] + Vec3(0.32f * bar.side, 0.4f, 0), 2) +
           Tuft(path[4], path[4] + Vec3(-0.25f * bar.side, 0.3f, -0.1f), 3);
}

Node Branch(Scene& scene, const Bar& bar) {
    const Quat turn = Towards(bar.bearing);
    const art::Shape butt =
        Bough(art::Spline({{0, -0.1f, -1.78f}, kCut + Vec3(0, -0.05f, -0.13f), kCut}), kRadius * 1.1f, kRadius);
    art::Prop(scene, "Butt", (butt.Tinted(kDeadWood) + CutFace(kCut, kForward, kRadius)).Turned(turn));

    const art::Shape mark = art::Cylinder(kRadius * 1.15f, 0.1f).Paint(art::paint::kRed).AlongZ().At(kCut);
    const Node branch = LoosePiece(scene, "Branch", (FallenBough(bar) + mark).Turned(turn));
    // Kinematic, so the bough stays up until it is cut. The clearing of that flag is also what the
    // builder waits for.
    AddKinematicBody(branch);
    branch.Add<MeshCollider>(branch->Get<MeshRenderer>()->mesh, true)->SetEnabled(false);
    // The bearing is turned into the mesh and not into the node, so the directions of the fall
    // have to be turned here as well. At bearing 0, a side of 1 sends the bough right, upwards and
    // a little towards the viewer.
    TumblesWhenLoose(branch, turn * Vec3(2 * bar.side, 2, -0.6f), turn * Vec3(0, 0, -2.2f * bar.side), 0.9f);
    return branch;
}

// The tree, and the boughs behind the sloth that stay.
void AddDen(Scene& scene, Color leaves) {
    art::Shape den = Bough(art::Spline({{0, -0.2f, 1}, {0.05f, 1.5f, 0.95f}, {0, 3.6f, 0.6f}}), 0.62f, 0.36f)
                         .Tinted({0.7f, 0.7f, 0.8f}) +
                     art::Foliage(leaves, 1.7f, 5).Scaled(1.2f, 0.7f, 1).At(0, 4.1f, 0.6f);
    for (const float bearing : {-100.f, 105.f}) {
        den += Bough(art::Spline({{0, -0.2f, -1.5f}, {0, 1.5f, -1.05f}, {0, 3, -0.1f}}), kRadius, 0.07f)
                   .Tinted(kDeadWood)
                   .Turned(Towards(bearing))
                   .At(0, 0, 0.45f);
        // The order of the moves matters: the bush is moved out first and then swung round the
        // origin, while the bough above is turned first and then shifted back as a whole.
        den += art::Bush(leaves, 2, art::Fidelity::Near).Scaled(0.7f).At(0, 0, -1.5f).Turned(Towards(bearing));
    }
    art::Prop(scene, "Den", den);
}

Node Viewpoint(Scene& scene, float bearing) {
    return Create(scene, "CameraPoint").At(Towards(bearing) * Vec3(0, 3.1f, -7.3f)).Facing({0, 0.9f, 0});
}

// The bar rests on top of the mark.
Node CuttingPose(Scene& scene, const Bar& bar) {
    const Vec3 above = kCut + kUp * (kRadius + art::kChainsawBar.y * kSawSize / 2);
    // A bar pointing the other way is the same pose turned by 180 degrees: bearing -38 with side
    // -1 gives 180 + 38 = 218, and bearing 14 with side 1 gives -14.
    return Create(scene, "Point")
        .At(Towards(bar.bearing) * above)
        .Turned({0, (bar.side > 0 ? 0 : 180) - bar.bearing, 0});
}

Ref<ChainsawController> Saw(Scene& scene, Node camera) {
    // The resting place is a child of the camera and goes with it from view to view, but the saw
    // is a separate node that merely starts in the same pose.
    const Node rest = camera.Child("Rest").At({0.12f, -0.95f, 4.4f}).Turned({0, -10, 0});
    const Node saw = Create(scene, "Chainsaw").At(rest->Position()).Turned(rest->EulerAngles());
    const auto controller = saw.Add<ChainsawController>();
    // Point 0 is the rest, so an index above 0 means that the saw is at a bough. The builder
    // appends the cutting poses after it.
    controller->points = {rest};
    controller->cameraTransform = camera;
    controller->movementSpeed = 3;
    controller->camMoveDistance = 0.45f;

    const Node model = Chainsaw(saw, art::paint::kYellow, [=] { return controller->pointIndex > 0; }).Scaled(kSawSize);
    const auto sawdust =
        art::Emitter(saw.Child("Sawdust").At({0.1f, -0.15f, 0}).Turned({-40, 100, 0}), art::Fx::Sawdust, 0.7f);
    const auto motor = SoundOn(saw, "chainsaw_loop", true);
    saw.Add<EachFrame>([=] {
        const bool cutting = controller->IsCutting();
        // The sinking into the wood is done on the model alone, so the saw's node can keep to its
        // cutting pose. Halfway through a cut the model aims for 2 * 0.12 * 0.5 = 0.12 below;
        // without a cut the depth is 0 and it rises again.
        const float depth = cutting ? 2 * kRadius * controller->timer / controller->maxTime : 0;
        model.At(Lerp(model->LocalPosition(), -kUp * depth, 0.25f));
        motor->pitch = Lerp(motor->pitch, cutting ? 1.1f : 0.55f, 0.2f);
        cutting ? sawdust->Play() : sawdust->Stop();
    });
    return controller;
}

// Each bough takes a fresh press, which a finger that is still down has to be told.
void AddGuidance(Scene& scene, Ref<CuttingManager> game) {
    const auto hint = art::HoldHint(scene.Hud(), "", {190, -130});
    const auto bar = ProgressBar(scene.Hud(), "chainsaw");
    bar.Add<EachFrame>([=] {
        const auto saw = game->chainsawController;
        // Shown only with the saw at rest, the controls on and the camera still.
        hint->SetActive(saw->pointIndex == 0 && !game->disableControls && !game->camAnimationPlaying);
        hint.part->text = Input::Held()              ? "Let go, then hold again"
                          : game->currentBranch == 1 ? "Hold to saw the first branch"
                                                     : "Hold to saw the next branch";
        // Boughs done, plus the part of the current one: halfway through the second gives (2 - 1 +
        // 0.5) / 4 = 0.375.
        bar.part->fillAmount = (game->currentBranch - 1 + saw->timer / saw->maxTime) / std::size(kBars);
        bar->SetActive(!game->IsCleared());
    });
}

}  // namespace

void BuildChainsawClearing(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape(
        {.radius = 6, .approach = {0, -10}, .clearings = {art::Circle({0, -6}, 4.5f)}, .seed = stage.level});
    AddDen(scene, art::PaletteOf(stage.environment).foliage);
    const auto sloth =
        stage.Animal(scene, {.detail = art::Detail::CloseUp, .motion = art::Motion::Sad, .height = kSlothHeight});
    sloth.At({0, 0, -0.1f}).Turned({0, 180, 0});

    const Node first = Viewpoint(scene, kFirstView);
    const Node camera = MainCamera(scene, first->Position(), first->Position() + first->Forward(), 45);
    const auto game = Create(scene, "CuttingManager").Add<CuttingManager>();
    const auto saw = Saw(scene, camera);
    game->chainsawController = saw;
    game->cameraTransform = camera;
    game->camSpeed = 2.6f;
    saw->cameraPoint1 = first;
    saw->cameraPoint2 = game->cameraPoint2 = Viewpoint(scene, kSecondView);
    for (const Bar& bar : kBars) {
        const Node branch = Branch(scene, bar);
        game->branches.push_back(branch);
        // Added in step with the branches, so that points[i + 1] belongs to branches[i].
        saw->points.push_back(CuttingPose(scene, bar));
        // The body's release is the sign that the bough has been cut through, and it sets off the
        // crack and the chips.
        Once([=] { return !branch->Get<Body>()->isKinematic; },
             [=, crack = SoundOn(camera, "axe_hit")] {
                 crack->Play();
                 art::Effect({}, art::Fx::WoodChips).At(Towards(bar.bearing) * kCut);
             });
    }
    game->levelThree = stage.CompleteInPlace({0, 2, -0.5f});
    Once([=] { return game->IsCleared(); },
         [=] {
             saw->object->Hide();
             Rejoice(sloth);
             tween::MoveBy(sloth, Towards(kSecondView) * Vec3(0, 0, -0.6f), 1.5f).Delayed(0.5f);
         });
    AddGuidance(scene, game);
}

}  // namespace tolvo::scenes
