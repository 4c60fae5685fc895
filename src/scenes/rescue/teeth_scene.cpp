// A wide-open mouth with a row of stained teeth: a drill takes the tartar off, and then fills the one with a hole.
#include "art/clinic/instruments.h"
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/shapes/noise.h"
#include "art/widgets/hint.h"
#include "platform/physics/body.h"
#include "rescue/teeth/cleaning_manager.h"
#include "rescue/teeth/grinder.h"
#include "scenes/rescue/mite_props.h"
#include "scenes/rescue/treatments.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using art::Shape;
using rescue::CleaningManager;

constexpr int kTeethLayer = 9;
constexpr int kTeeth = 6;
constexpr float kArc = 50;          // Degrees to either side of the middle of the jaw.
constexpr float kGumShare = 0.84f;  // Of the way from the middle of the jaw to the lip.
constexpr Color kGum = Rgb(0xF0708C);
constexpr int kHollowTooth = 3;
constexpr int kPiecesPerTooth = 6;
constexpr Vec2 kDrillPixel{340, 230};

Sprite Swatch(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
    return Sprite::FromPixels(1, 1, {byte(color.r), byte(color.g), byte(color.b), 255});
}

// The point of the bench where the gum runs, so many degrees round the jaw from its middle.
Vec3 OnGum(const CloseUp& set, float degrees) {
    const Vec2 reach = kGumShare * Vec2{set.girth, set.limbLength};
    const float angle = Radians(degrees);
    return set.bench->ToLocal(set.limb->ToWorld({-std::sin(angle) * reach.x, 0, std::cos(angle) * reach.y}));
}

// The ridge that the teeth stand in, with sound back teeth that carry the row on into the mouth.
void BuildGum(const CloseUp& set, const Shape& tooth, float size) {
    constexpr int kReach = 120;
    std::vector<Vec3> ridge;
    for (int degrees = -kReach; degrees <= kReach; degrees += 10) {
        ridge.push_back(OnGum(set, static_cast<float>(degrees)) - kForward * (0.3f * size));
    }
    Shape gum = art::Tube(ridge, 0.5f * size, 10).Paint(kGum);
    for (const float degrees : {-92.f, -71.f, 71.f, 92.f}) {
        gum += tooth.Scaled(0.8f).At(OnGum(set, degrees) + Vec3{0, 0.5f, -0.45f} * size);
    }
    art::Prop(set.bench, "Gum", gum, art::Glossy());
}

// In an arc along the front of the lower jaw, each facing the camera with its -z.
std::vector<Node> BuildRowOfTeeth(const CloseUp& set, float& size) {
    size = 2 * kGumShare * set.girth * std::sin(Radians(kArc)) / (kTeeth - 1);
    const Shape tooth = art::Box({size, 1.3f * size, 0.8f * size}, 0.3f * size, 2).Tapered(1.08f, 1);
    BuildGum(set, tooth, size);
    const MeshPtr mesh = tooth;
    std::vector<Node> teeth;
    for (int index = 0; index < kTeeth; ++index) {
        // Evenly across the screen rather than along the jaw, so that none hides behind another.
        const float across = Lerp(-1.f, 1.f, index / (kTeeth - 1.f)) * std::sin(Radians(kArc));
        const Node node = art::Prop(set.bench, "Tooth", mesh, art::Glossy()).OnLayer(kTeethLayer);
        node.At(OnGum(set, Degrees(std::asin(across))) + Vec3{0, 0.7f, -0.5f} * size)
            .Turned({0, -18 * across, 10 * across});
        node.Add<BoxCollider>(Vec3{size, 1.3f * size, 0.7f * size});
        teeth.push_back(node);
    }
    return teeth;
}

Node BuildTartar(const CloseUp& set, const std::vector<Node>& teeth, float size) {
    const Node tartar = set.bench.Child("Tartar").OnLayer(kTeethLayer);
    const MeshPtr crust = art::Ellipsoid(Vec3{0.24f, 0.23f, 0.12f} * size, 8).Lumpy(0.04f * size, 0.2f * size);
    for (const Node& tooth : teeth) {
        for (int index = 0; index < kPiecesPerTooth; ++index) {
            const float jitter = std::sin(2.4f * tartar->ChildCount());
            const int row = index / 2;
            const Vec3 spot{(index % 2 - 0.5f) * 0.42f + 0.07f * jitter, (row - 1.2f) * 0.3f + 0.06f * jitter, -0.4f};
            const Color stain = Lerp(Rgb(0xE0B33A), Rgb(0x9BA833), 0.5f + 0.5f * jitter);
            const Node piece = art::Prop(tartar, "Piece", crust, {.color = stain}).Tagged("Pieces");
            piece->SetPosition(tooth->ToWorld(spot * size));
            piece->SetRotation(tooth->Rotation());
            AsTrigger(piece.Add<SphereCollider>(0.24f * size));
            AddKinematicBody(piece);
        }
    }
    return tartar;
}

// Returns the filling, hidden, inside a dark hole that the tartar covers at first.
Node BuildCavity(Node tooth, float size) {
    const Shape hole = art::Ellipsoid(Vec3{0.3f, 0.34f, 0.06f} * size).Paint(Rgb(0x4A2C22));
    const Node cavity = art::Prop(tooth, "Cavity", hole).At(-kForward * (0.39f * size));
    const Node target = cavity.Child("Filling Parent").Hidden();
    AsTrigger(target.Add<SphereCollider>(0.55f * size));
    const Node filling = art::Prop(
        cavity, "Filling", art::Ellipsoid(Vec3{0.34f, 0.38f, 0.13f} * size).Paint(art::paint::kYellow), art::Glossy());
    filling.Scaled(0.05f).Hidden().Add<shell::EnableDisableEvents>()->onEnable.Add(Ref<Object>(target), &Object::Show);
    return filling;
}

Node BuildDrill(const CloseUp& set) {
    const Node tool = Create({}, "Grinder");
    tool.At(set.front->ToWorld(set.AtPixel(set.front, kDrillPixel)))->SetRotation(set.bench->Rotation());
    Material look = art::Glossy();
    look.texture = Swatch(Rgb(0x9FDCFF));
    set.PutAwayAtEnd(
        art::Prop(tool, "Model", art::DentalDrill().Turned(0, 0, -30).Turned(14, -14, 0).Scaled(0.85f), look));

    const auto grinder = tool.Add<rescue::Grinder>();
    grinder->camera1 = set.camera;
    grinder->layers = LayerBit(kTeethLayer);
    grinder->movementSpeed = 25;
    grinder->rotationSpeed = 1.5f;
    grinder->targetArea = AimMarker(set, 0.26f);
    grinder->vacuumParticles = AirStream(tool.Child("Intake").At({0, 0, -0.2f}), 0.25f);
    grinder->drops = Create({}, "Drops")
                         .Turned({-130, 0, 0})
                         .Add<ParticleSystem>(ParticleSettings{.colors = {art::paint::kGlass, kWhite},
                                                               .loop = true,
                                                               .coneAngle = 70,
                                                               .lifetime = {0.3f, 0.5f},
                                                               .speed = {1, 2.2f},
                                                               .size = {0.04f, 0.08f},
                                                               .acceleration = {0, -7, 0}});
    return tool;
}

}  // namespace

void BuildTeeth(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::Mouth,
                       .room = {{-0.6f, -0.4f}, {0.6f, 0.4f}},
                       .largestHead = 1.6f,
                       .largestGirth = 0.95f,
                       .headShare = 0.9f});
    float size = 0;
    const std::vector<Node> teeth = BuildRowOfTeeth(set, size);
    const auto manager = Create(scene, "Dentist").Add<CleaningManager>();
    manager->teethPiecesParentTrans = BuildTartar(set, teeth, size);
    manager->noOfPieces = manager->teethPiecesParentTrans->ChildCount();
    manager->cavity = BuildCavity(teeth[kHollowTooth], size);
    manager->grinder = BuildDrill(set);
    manager->toolTexture = Swatch(Rgb(0xFFD95A));
    // The head fills the screen, and would hide confetti that rose behind it.
    manager->confetee = set.confetti.At(set.bench->ToWorld({0, -1.5f, -0.6f})).Scaled(0.6f);

    HideAtFirstTouch(art::DragHint(set.hud, "Drag the drill over the stains", manager->grinder, teeth[1]));
    const Node fillHint =
        art::HoldHint(set.hud, "Hold the tool on the hole", art::HintSpot(manager->cavity->Parent(), {0, -0.15f, 0}))
            .Hidden();
    manager->object->Add<EachFrame>(
        [=] { fillHint->SetActive(manager->grindingDoneFlag && manager->cavity->LocalScale().y < 0.2f); });
    set.patient->isWorkedOn = Input::Held;
}

}  // namespace tolvo::scenes
