/*
 * Makes the gear for catching animals and the marks that hang on them. Shapes are put together
 * from simple solids, and movement is laid down as animator states that other code starts by a
 * trigger or by the "State" number. A stuck dart works in two steps: LodgeGently adds a Lodging,
 * which waits until the dart hangs under something animated and then follows the place that
 * SoftSpot chose for it. NetDome gives the mesh both for the net in flight and for the one that
 * NetOn drops over an animal.
 */
#include "scenes/capture/gear.h"

#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "capture/net/net_controller.h"
#include "platform/physics/body.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tween.h"
#include "scenes/capture/views.h"
#include "scenes/shell/weapons.h"

namespace tolvo::scenes {
namespace {

using namespace art;

// This is local to the eye, to the right of the line of sight and below it. Draw, Idle and Fire
// are keyed as offsets from it, so moving it moves them too.
constexpr Vec3 kRest{0.19f, -0.4f, 1};
constexpr Vec3 kRestAngles{-9, -13, -4};
constexpr Vec3 kAtEye{0, -0.14f, 0.55f};
// Where darts lodge: how far from the hips to the chest, how far off the middle of the side, and how they lean.
constexpr float kFurthestForward = 0.3f;
// These are added to a sideways vector of length 1 and picked by the number of darts already
// lodged. The second dart takes {0, 0.75, -0.2} and so sits higher than the first; the fourth
// takes the first entry again.
constexpr std::array<Vec3, 3> kScatter{{{0, 0.3f, -0.55f}, {0, 0.75f, -0.2f}, {0, -0.1f, -0.8f}}};
constexpr Vec3 kDartLean{0, 0.35f, -0.35f};
constexpr Color kGlove = Rgb(0xF6C99A);
constexpr Color kSleeve = Rgb(0x3FA66B);
constexpr Color kNetRope = Rgb(0xF7DE9C);
constexpr Color kSedative = Rgb(0x8BF05A);

// A fist around the origin, with its sleeve running off to `elbow`.
Shape Arm(Vec3 elbow) {
    // Only the direction of `elbow` counts here, so it must not be the origin.
    const Vec3 wrist = Normalized(elbow) * 0.07f;
    return Ellipsoid({0.062f, 0.055f, 0.068f}, 10).Paint(kGlove) +
           Capsule(0.018f, 0.085f, 6).Paint(kGlove).At(-0.046f, 0.035f, -0.036f).Repeated(3, {0, 0, 0.034f}) +
           Rod(wrist, wrist * 1.6f, 0.06f, 10).Paint(paint::kCream) +
           TaperedTube({wrist * 1.5f, elbow}, 0.056f, 0.08f, 10).Paint(kSleeve);
}

void AnimateGun(Node gun) {
    const Ref<Animator> animator = gun.Add<Animator>();
    // The clip ends at the last key for position, so an angle keyed later than that would not be
    // reached.
    const auto pose = [&](std::string name, std::vector<Key<Vec3>> places, std::vector<Key<Vec3>> angles) {
        return Clip(std::move(name), places.back().time).Position(gun, places).Rotation(gun, angles);
    };
    animator
        ->AddState(pose("Draw", {{0, kRest - kUp * 0.5f}, {0.4f, kRest, Ease::OutBack}},
                        {{0, {30, -13, 0}}, {0.4f, kRestAngles}}))
        .Then("Idle");
    animator->AddState(
        pose("Idle", {{0, kRest}, {1.4f, kRest + Vec3(0.004f, 0.012f, 0)}, {2.8f, kRest}}, {{0, kRestAngles}})
            .Looping());
    // The repeated place holds the gun at the eye from 0.3 to 0.45 seconds before Idle takes over.
    animator->AddState(pose("Aim", {{0, kRest}, {0.3f, kAtEye}, {0.45f, kAtEye}}, {{0, kRestAngles}, {0.3f, kZero}}))
        .Then("Idle");
    animator
        ->AddState(pose("Fire", {{0, kRest}, {0.15f, kRest + Vec3(-0.03f, 0.02f, -0.08f)}, {0.9f, kRest}},
                        {{0, kRestAngles}, {0.2f, {-20, -24, 14}}, {0.6f, {-18, -22, 12}}, {0.9f, kRestAngles}}))
        .Then("Idle");
    animator->FromAny("Aim").OnTrigger("aim").Fade(0.05f);
    animator->FromAny("Fire").OnTrigger("fire").Fade(0.05f);
}

Ref<Animator> AnimateReload(Node hand) {
    // The present place of the hand is taken as its grip, so the hand must be put on the barrel
    // before this is called.
    const Vec3 onBarrel = hand->LocalPosition();
    const Vec3 drawnBack = onBarrel - kForward * 0.15f;
    const Ref<Animator> animator = hand.Add<Animator>();
    animator->AddState(Clip("Hold", 1).Position(hand, {{0, onBarrel}}));
    animator->AddState(Clip("Reload", 0.7f).Position(hand, {{0.15f, onBarrel}, {0.35f, drawnBack}, {0.6f, onBarrel}}))
        .Then("Hold");
    animator->FromAny("Reload").OnTrigger("reload");
    return animator;
}

// An empty mark, there only so that the darts already in an animal can be counted.
class Lodged : public Component {};

// A place on the side of the body that the shot came from, as near to `hit` as it can be without nearing the head.
Node SoftSpot(const Creature& animal, Vec3 hit, Vec3 shooter) {
    // The hit is projected onto the line from hips to chest, and from the point found there a ray
    // is cast back in from the shooter's side to find the skin.
    const Anatomy& body = animal.Body();
    const Node torso = animal.BoneNode(Bone::Body);
    // Each dart takes a place of its own, so that two shots at one mark do not show as one.
    const std::size_t earlier = animal->GetAllInChildren<Lodged>().size();
    const Vec3 spine = body.chest.center - body.hips.center;
    // This is 0 at the hips and 1 at the chest. A shot in the face may give 1.4, which the clamp
    // below brings down to 0.3; a shot behind the hips goes to 0. The two centres must differ, or
    // this divides by zero.
    const float along = glm::dot(animal->ToLocal(hit) - body.hips.center, spine) / glm::dot(spine, spine);
    // Anatomy is measured from the animal's origin but the bone from its own joint, hence the
    // subtraction. Going through the bone makes the point follow the pose of the moment.
    const Vec3 inside =
        torso->ToWorld(body.hips.center + spine * Clamp(along, 0, kFurthestForward) - body.joints[Bone::Body]);
    const float side = animal->ToLocal(shooter).x < 0 ? -1 : 1;
    const Vec3 outwards = animal->Rotation() * Normalized(Vec3(side, 0, 0) + kScatter[earlier % kScatter.size()]);
    // The ray starts two chest radii out and runs inwards, so that it meets the skin on the
    // shooter's side. If it misses, a child at the bone itself serves, and the caller still gets a
    // spot.
    const Ray ray{inside + outwards * (2 * body.chest.radius), -outwards};
    const Node spot = animal.RaycastSkin(ray) ? animal.PointAlong(ray, "Lodged") : torso.Child("Lodged");
    // The mark is added after the count above, or the spot would count itself.
    spot.Add<Lodged>();
    // A dart points along +z, so it looks inwards. Subtracting the lean tips its point down and
    // towards the animal's front, which leaves the tail raised.
    spot->SetRotation(LookRotation(-outwards - animal->Rotation() * kDartLean));
    return spot;
}

// Chooses a spot once, from where the dart is when it first finds an Animator above it, and from
// then on copies the spot's place and rotation. LateUpdate comes after the ordinary updates of the
// frame, so the dart keeps up with the moving skin.
class Lodging : public Component {
    void LateUpdate() override {
        if (!spot && object->GetInParents<Animator>()) {
            // The first camera on screen stands for the shooter, which puts the dart on the side
            // that the player sees. There must be at least one such camera.
            spot = SoftSpot(Creature::Of(object), object->Position(), Camera::OnScreen().front()->object->Position());
        }
        // Until it hangs on something animated, the dart stays where its parent carries it.
        if (!spot) return;
        object->SetPosition(spot->Position());
        object->SetRotation(spot->Rotation());
    }

    Ref<Object> spot;
};

// The radius of the bell at a share of its height.
float BellRadius(float height) {
    // The fifth power keeps the sides steep and rounds off only the top: 1 at the ground, about
    // 0.82 at a height of 0.8, and 0 at 1. Above 1 the root would be of a negative number.
    return std::sqrt(1 - std::pow(height, 5.f));
}

// The root is for the caller to place, while the clips move its child "Sway", which must stay the
// first child. Both hands hang under Sway and so follow the gun.
HeldGun HoldGun(Node eye, const Template& model) {
    const Node root = eye.Child("Gun");
    const Node gun = root.Child("Sway").At(kRest).Turned(kRestAngles);
    model(gun);
    Prop(gun, "RightHand", Arm({0.16f, -0.25f, -0.35f})).At({0.015f, -0.11f, -0.21f});
    const Node leftHand = Prop(gun, "LeftHand", Arm({-0.36f, -0.36f, -0.36f})).At({-0.012f, -0.05f, 0.15f});
    AnimateGun(gun);
    // Shadows and the layer are set last, so that they reach the model and both hands.
    for (const auto& part : root->GetAllInChildren<MeshRenderer>()) part->castShadows = part->receiveShadows = false;
    return {root.OnLayer(kGunLayer), AnimateReload(leftHand)};
}

}  // namespace

HeldGun HoldRifle(Node eye) {
    return HoldGun(eye, RangerRifle);
}

// It is held low and aslant, so that the net on its arms shows and does not hide the animals.
HeldGun HoldNetGun(Node eye) {
    const HeldGun gun = HoldGun(eye, [](Place hands) { return NetLauncher(hands).Scaled(0.9f); });
    // The root is moved and not Sway, whose position the clips overwrite.
    gun.root.At({0.05f, -0.12f, 0.2f});
    return gun;
}

Node Dart(Place place, float length) {
    const Shape fin =
        Extrude({{0.03f, 0.72f}, {0.17f, 0.9f}, {0.17f, 1.04f}, {0.03f, 0.96f}}, 0.018f).Paint(paint::kPink);
    // The dart is built upright with its tip at 0 and its fins ending at 1.04, so scaling by
    // `length` gives very nearly that length. The turn of -90 then lays the tail along -z and
    // leaves the tip at the origin.
    const Shape dart = Cone(0.003f, 0.014f, 0.24f, 6).Paint(paint::kSteel).At(0, 0.12f, 0) +
                       Cone(0.022f, 0.062f, 0.08f, 10).Paint(paint::kRed).At(0, 0.26f, 0) +
                       Cylinder(0.058f, 0.36f, 0, 10).Paint(kSedative, paint::kGlass).At(0, 0.48f, 0) +
                       Cylinder(0.068f, 0.06f, 0.015f, 10).Paint(paint::kRed).At(0, 0.68f, 0) +
                       Capsule(0.035f, 0.34f, 8).Paint(paint::kCream).At(0, 0.83f, 0) + fin.Around(4);
    return Prop(place, "Dart", dart.Turned(-90, 0, 0).Scaled(length), Glossy());
}

Node FlyingDart(Place place, float length) {
    const Node root = Create(place, "FlyingDart");
    // This comes before the streak, because callers take child 0 as the part that spins.
    Dart(root, length);
    const auto streak = root.Child("Streak").At({0, 0, -length}).Add<LineRenderer>();
    // Local points make the streak move stiffly with the dart, starting at its tail and reaching
    // one and a half lengths behind it.
    streak->worldSpace = false;
    streak->points = {kZero, {0, 0, -length * 1.5f}};
    streak->startWidth = length * 0.1f;
    streak->endWidth = length * 0.02f;
    streak->startColor = kWhite.WithAlpha(0.6f);
    streak->endColor = kWhite.WithAlpha(0);
    return root;
}

void LodgeGently(Node dart) {
    dart.Add<Lodging>();
}

Shape NetDome(Vec3 size) {
    constexpr int kStrands = 12;
    constexpr float kHeights[] = {0.01f, 0.22f, 0.44f, 0.64f, 0.8f, 0.92f, 0.985f};
    const float rope = size.y * 0.016f;
    // Strands wind both ways from knot to knot, which makes a diamond mesh.
    Shape net;
    for (int strand = 0; strand < kStrands; ++strand) {
        for (const float winding : {0.5f, -0.5f}) {
            std::vector<Vec3> knots;
            for (const float height : kHeights) {
                // Each knot moves on by half the gap between strands. At knot k, strand s of one
                // winding meets strand s + k of the other: at knot 2, strand 0 (0 + 1) and strand
                // 2 (2 - 1) both stand at 30 degrees.
                const float angle = kTau * (strand + winding * knots.size()) / kStrands;
                const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * BellRadius(height) / 2.f;
                knots.push_back(Vec3(across.x, height, across.y) * size);
            }
            // The last height stops short of 1, and this knot joins all strands at the crown.
            knots.push_back(kUp * size);
            net += Tube(knots, rope, 3).Paint(kNetRope);
            // Both windings of a strand start from the same knot, so only one adds a ball. Taking
            // every other strand of the 12 gives six balls.
            if (winding > 0 && strand % 2 == 0)
                net += Sphere(rope * 3.4f, 6).Paint(paint::kOrange).At(knots.front() + kUp * rope * 3.f);
        }
    }
    return net;
}

Template ThrownNet(float span) {
    // The mesh is made once and shared by all nets from this template. The turn points the mouth
    // forward, with the rim 0.2 spans ahead of the root and the crown 0.4 behind it.
    const MeshPtr mesh = NetDome({span, span * 0.6f, span}).Turned(-90, 0, 0).At(0, 0, span * 0.2f);
    return [mesh](Place place) {
        const Node root = Create(place, "Net");
        root.Add<Body>()->useGravity = false;
        const Node rope = Prop(root, "Rope", mesh);
        const Vec3 bundle{0.12f, 0.12f, 0.3f};
        const Ref<Animator> animator = root.Add<Animator>();
        animator->AddState(Clip("Bundle", 0.15f).Scale(rope, {{0, bundle * 0.1f}, {0.15f, bundle}}));
        // The clips join at equal scales, `bundle` and then 0.8, so that the net does not jump in
        // size when one follows another.
        animator->AddState(Clip("Opening", 0.35f).Scale(rope, {{0, bundle}, {0.35f, Vec3(0.8f)}}));
        // It gives way to the net that stays on the animal.
        animator->AddState(
            Clip("Spread", 0.55f).Scale(rope, {{0, Vec3(0.8f)}, {0.1f, kOne}, {0.35f, kOne}, {0.55f, kZero}}));
        animator->FromAny("Opening").WhenEquals("State", 1).Fade(0);
        animator->FromAny("Spread").WhenEquals("State", 2).Fade(0.05f);
        root.Add<capture::NetController>()->anim = animator;
        return root;
    };
}

void NetOn(const Creature& animal, const std::string& trigger) {
    const Bounds body = animal.Body().bounds;
    const Node net =
        Prop(animal, "Net", NetDome(body.Size() * Vec3(1.5f, 1.1f, 1.35f))).At({0, 0, body.Center().z}).Hidden();
    animal.AddState("Netted", Motion::Struggle).onEnter.Add([=] {
        // A second trigger finds the net already shown and does not drop it again.
        if (net->IsActiveSelf()) return;
        net.Scaled({1.4f, 1.25f, 1.4f})->Show();
        tween::ScaleTo(net, kOne, 0.35f).Eased(Ease::OutBack);
        animal.WithMood(Mood::Sad);
        Effect(animal, Fx::Dust, body.Size().y / 2);
    });
    animal.GetAnimator()->FromAny("Netted").OnTrigger(trigger);
}

Node HeadStars(const Creature& animal) {
    const Ball head = animal.Body().head;
    // The stars hang on the head bone, so its joint is taken off to turn a point in the animal's
    // space into one in the bone's.
    const Vec3 crown = head.center + kUp * head.radius * 1.25f - animal.Body().joints[Bone::Head];
    return SleepStars(animal.BoneNode(Bone::Head), head.radius * 0.75f).At(crown).Hidden();
}

Node Heart(const Creature& animal) {
    // Returning the point made earlier also keeps the callback below from being added twice.
    if (const Node made = animal->FindChild("Heart")) return made;
    const Anatomy& body = animal.Body();
    const Node heart = animal.Child("Heart").At(Lerp(body.hips.center, body.chest.center, 0.7f));
    // A sleeper lies low with its head stretched out, and the cameras that watch this point must keep all of it in
    // view.
    const Vec3 asleep{0, body.chest.radius, Lerp(body.chest.center.z, body.head.center.z, 0.3f)};
    // The animal must have its "FallAsleep" state before this is called.
    animal.GetAnimator()->GetState("FallAsleep").onEnter.Add([=] {
        tween::MoveLocalTo(heart, asleep, 1).Eased(Ease::InOutSine);
    });
    return heart;
}

float StageHeight(std::string_view species, float magnification) {
    // At a magnification of 1, a height of 1 becomes 1.77, while a height of 3 becomes 3.01 and
    // hardly changes.
    return (1.15f + 0.62f * AnatomyOf(species).Height()) * magnification;
}

}  // namespace tolvo::scenes
