/*
 * Builds a creature in a scene from a shared breed, then lets callers pose it, wire it to game
 * logic and measure it. The constructor makes the root object, a rig with its bones, a skinned
 * renderer and an animator, in that order, since each step uses the one before. Methods that pose
 * the creature write to the rig, which copies of a handle share, and the rig works out the bones
 * anew. Ray tests and posed bounds skin the mesh on the processor from the bones' present
 * matrices, so they see held limbs and growth.
 */
#include "art/creatures/creature.h"

#include <sstream>

#include "art/creatures/choreography.h"
#include "art/creatures/creature_rig.h"
#include "platform/physics/collider.h"
#include "platform/storage/assets.h"

namespace tolvo::art {
namespace {

constexpr float kMotionFade = 0.2f;
constexpr float kDentistGape = 58;
// Below these shares of the screen's height the next lighter mesh looks the same.
constexpr float kCloseUpNeededFrom = 0.6f;
constexpr float kNormalNeededFrom = 0.16f;

std::string StateName(Motion motion) {
    return std::string(NameOf(motion));
}

// What follows a motion that plays once. Waking leads to Idle even if the creature rests in Sleep,
// or it would doze off again at once. A resting motion that itself plays once also gives way to
// Idle, or it would start over without end.
Motion Sequel(Motion motion, Motion resting) {
    if (motion == Motion::FallAsleep) return Motion::Sleep;
    return motion == Motion::WakeUp || !Loops(resting) ? Motion::Idle : resting;
}

int SkinIndex(int skin) {
    // The remainder of a negative number is negative in C++, hence the second step: with three
    // skins, -1 gives -1 + 3 = 2, and 4 gives 1.
    return (skin % kSkinCount + kSkinCount) % kSkinCount;
}

// One step lighter. Crowd maps to itself, so a crowd creature shows the same mesh near and far.
Detail DistantDetail(Detail detail) {
    return detail == Detail::CloseUp ? Detail::Normal : Detail::Crowd;
}

void Dress(MeshRenderer& renderer, CreatureRig& rig, const CreatureOptions& options) {
    const int skin = SkinIndex(options.skin);
    rig.detail = options.detail;
    renderer.mesh = rig.breed->MeshFor(options.detail, skin);
    renderer.material = rig.breed->MaterialFor(skin);
    // The order of Bone is also that of the mesh's bind poses and of the bone numbers in its
    // vertices, so it has to be kept here.
    renderer.bones.assign(rig.bones.begin(), rig.bones.end());
    renderer.shadowMesh = renderer.distantMesh = rig.breed->MeshFor(DistantDetail(options.detail), skin);
    renderer.distantBelow = options.detail == Detail::CloseUp ? kCloseUpNeededFrom : kNormalNeededFrom;
}

// The mesh's vertices in world space, as its bones hold them now.
std::vector<Vertex> Skinned(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    std::vector<Mat4> moves;
    // The size is read before the push, so it is the index of the current bone.
    for (const Ref<Object>& bone : renderer.bones) moves.push_back(bone->WorldMatrix() * mesh.bindPoses[moves.size()]);
    std::vector<Vertex> vertices = mesh.vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The weighted sum has to start from the zero matrix; an identity would mix in the unmoved
        // vertex.
        Mat4 move(0);
        for (int k = 0; k < 4; ++k) move += moves[mesh.skin[i].bones[k]] * mesh.skin[i].weights[k];
        vertices[i].position = TransformPoint(move, vertices[i].position);
        vertices[i].normal = glm::mat3(move) * vertices[i].normal;
    }
    return vertices;
}

// The shares of b and c in the point where a ray meets the front of a triangle, and how far along the ray that is.
std::optional<Vec3> Pierce(Ray ray, Vec3 a, Vec3 b, Vec3 c) {
    // A ray down the middle of a mirrored body runs exactly along edges.
    constexpr float kSlack = 1e-4f;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(normal, ray.direction);
    // Triangles seen from behind or edge-on end here, so the division below never meets a zero.
    if (facing <= 0) return std::nullopt;
    const Vec3 moment = glm::cross(ray.origin - a, ray.direction);
    // With a = (0,0,0), b = (1,0,0), c = (0,1,0) and a ray from (0.25,0.5,2) along (0,0,-1),
    // facing is 1 and moment is (-0.5,0.25,0). That gives 0.25 of b, 0.5 of c and a distance of 2.
    const Vec3 hit = Vec3{glm::dot(c - a, moment), glm::dot(a - b, moment), glm::dot(ray.origin - a, normal)} / facing;
    if (hit.x < -kSlack || hit.y < -kSlack || hit.x + hit.y > 1 + kSlack || hit.z < 0) return std::nullopt;
    return hit;
}

// The parts of the face get scaled away, and would take along whatever hung on them.
Bone Steady(Bone bone) {
    // Counts on the right one of a pair coming first in Bone, so that a single range covers both
    // sides of the face.
    const Bone right = std::min(bone, Mirrored(bone));
    const bool isFace =
        bone == Bone::Smile || bone == Bone::Pout || (right >= Bone::EyeRight && right <= Bone::BrowRight);
    return isFace ? Bone::Head : bone;
}

}  // namespace

std::vector<std::string> SpeciesNames() {
    std::istringstream list(Assets::Read("creatures/species.txt"));
    std::vector<std::string> names;
    for (std::string name; list >> name;) names.push_back(name);
    return names;
}

// Loads each species once, with the light Crowd mesh, as only the anatomy is kept. Entries of a
// std::map never move, so references handed out earlier stay valid as more species are added. If
// loading throws, nothing is stored.
const Anatomy& AnatomyOf(std::string_view species) {
    static std::map<std::string, Anatomy, std::less<>> known;
    if (const auto found = known.find(species); found != known.end()) return found->second;
    return known.emplace(species, LoadModel(species, Detail::Crowd).anatomy).first->second;
}

Creature::Creature(Place place, std::string_view species, CreatureOptions options) {
    const std::shared_ptr<Breed> breed = Breed::Of(species, options.height);
    Build([&] {
        Node::operator=(Create(place, std::string(species)));
        rig = Add<CreatureRig>(breed, options.motion);
        rig->GrowBones();
        Dress(*Add<MeshRenderer>(), *rig, options);
        Add<Animator>();
        for (const Motion motion : AllOf<Motion>()) AddState(StateName(motion), motion);
        GetAnimator()->SetEntryState(StateName(options.motion));
    });
}

Creature Creature::Of(Ref<Object> part) {
    Creature creature;
    creature.rig = part->GetInParents<CreatureRig>();
    // The handle refers to the root, whichever part was passed in.
    creature.Node::operator=(creature.rig->object);
    return creature;
}

Creature Creature::OnTrigger(std::string parameter, Motion motion) const {
    GetAnimator()->FromAny(StateName(motion)).OnTrigger(std::move(parameter)).Fade(kMotionFade);
    return *this;
}

Creature Creature::While(std::string parameter, Motion motion) const {
    // It has a state of its own, or the cleared boolean would cut short the same motion when a trigger starts it.
    const std::string own = StateName(motion) + " while " + parameter;
    // A creature put to sleep gets up through WakeUp, which then leads to Idle; after other
    // motions it goes straight back to rest.
    const std::string rest = StateName(motion == Motion::FallAsleep ? Motion::WakeUp : rig->resting);
    // This is the animator's AddState, not the creature's, so a motion that plays once gets no
    // sequel: it is left when the boolean is cleared.
    Animator::State& state = GetAnimator()->AddState(rig->MakeClip(own, motion));
    state.To(rest).When(parameter, false).Fade(kMotionFade);
    // Takes over the cues set so far. Later ones arrive through the rig's twins, so Cue and While
    // can be called in either order.
    state.clip.cues = GetAnimator()->GetState(NameOf(motion)).clip.cues;
    rig->twins.emplace_back(motion, own);
    // Idle needs a way in as well, since waking ends there even when the creature rests in another
    // motion.
    for (const Motion from : {rig->resting, Motion::Idle}) {
        GetAnimator()->GetState(NameOf(from)).To(own).When(parameter).Fade(kMotionFade);
    }
    return *this;
}

Animator::State& Creature::AddState(std::string name, Motion motion) const {
    Animator::State& state = GetAnimator()->AddState(rig->MakeClip(std::move(name), motion));
    return Loops(motion) ? state : state.Then(StateName(Sequel(motion, rig->resting)), kMotionFade);
}

// Reaches the motion's own state and those made by While, but not further states from AddState,
// which aren't listed as twins.
Creature Creature::Cue(Motion motion, float seconds, std::function<void()> call) const {
    GetAnimator()->GetState(NameOf(motion)).clip.At(seconds, call);
    for (const auto& [twinMotion, name] : rig->twins) {
        if (twinMotion == motion) GetAnimator()->GetState(name).clip.At(seconds, call);
    }
    return *this;
}

void Creature::Play(Motion motion, float fadeSeconds) const {
    GetAnimator()->CrossFade(NameOf(motion), fadeSeconds);
}

Ref<Animator> Creature::GetAnimator() const {
    return (*this)->Get<Animator>();
}

Ref<MeshRenderer> Creature::GetRenderer() const {
    return (*this)->Get<MeshRenderer>();
}

MeshPtr Creature::MeshIn(int skin, bool distant) const {
    return rig->breed->MeshFor(distant ? DistantDetail(rig->detail) : rig->detail, SkinIndex(skin));
}

Material Creature::MaterialIn(int skin) const {
    return rig->breed->MaterialFor(SkinIndex(skin));
}

Creature Creature::Hold(Bone bone, Vec3 eulerDegrees, float seconds) const {
    rig->Hold(bone, eulerDegrees, seconds);
    return *this;
}

Creature Creature::Release(Bone bone, float seconds) const {
    rig->Hold(bone, std::nullopt, seconds);
    return *this;
}

// Turns add up down the leg. A front one gets -72 - 10 - 8 = -90 degrees about x, which brings the
// sole from facing down to facing forward; a hind one gets 58 + 40 + 10 = 108 the other way. The
// sideways turn changes sign with the side, told by the order of the pair in Bone.
Creature Creature::RaisePaw(Bone paw, float seconds) const {
    const Bone shin = ParentOf(paw);
    const bool front = paw == Bone::FrontPawRight || paw == Bone::FrontPawLeft;
    const float outward = paw < Mirrored(paw) ? 14 : -14;
    Hold(ParentOf(shin), front ? Vec3{-72, outward, 0} : Vec3{58, -outward, 0}, seconds);
    return Hold(shin, {front ? -10 : 40, 0, 0}, seconds).Hold(paw, {front ? -8 : 10, 0, 0}, seconds);
}

Creature Creature::LowerPaw(Bone paw, float seconds) const {
    return Release(paw, seconds).Release(ParentOf(paw), seconds).Release(ParentOf(ParentOf(paw)), seconds);
}

Creature Creature::OpenMouth(float amount, float seconds) const {
    // This also ends a hold on the head that was set separately.
    if (amount <= 0) return Release(Bone::Jaw, seconds).Release(Bone::Head, seconds);
    // The head tips back as well, or the jaw would sink into the chest.
    return Hold(Bone::Jaw, {kDentistGape * amount, 0, 0}, seconds).Hold(Bone::Head, {-24 * amount, 0, 0}, seconds);
}

Creature Creature::Enlarge(Bone bone, float factor) const {
    // Kept as the excess over 1, so zero means natural size. A second call replaces the first: 2
    // and then 3 gives 3, not 6.
    rig->growth[bone] = factor - 1;
    rig->Refresh();
    return *this;
}

Creature Creature::WithEyes(Eyes eyes) const {
    rig->eyes = eyes;
    rig->Refresh();
    return *this;
}

Creature Creature::WithMood(Mood mood) const {
    rig->mood = mood;
    rig->Refresh();
    return *this;
}

Creature Creature::KeepStill(bool still) const {
    rig->still = still;
    rig->Refresh();
    return *this;
}

Creature Creature::WithColliders(std::string tag, bool triggers) const {
    const Anatomy& body = Body();
    const auto fit = [&](Bone bone, Vec3 from, Vec3 to, float radius) {
        const Vec3 joint = body.joints[bone];
        // The ends are given in the body's space at rest and stored relative to the bone's joint,
        // so the capsule travels with the bone.
        BoneNode(bone).Child("Collider").Tagged(tag).Add<CapsuleCollider>(from - joint, to - joint, radius)->isTrigger =
            triggers;
    };
    // Hung on Body rather than Torso, whose scale the motions change. The flank's distance from
    // the midline serves as the radius.
    fit(Bone::Body, body.hips.center, body.chest.center, body.spots[Spot::FlankRight].position.x);
    fit(Bone::Neck, body.joints[Bone::Neck], body.joints[Bone::Head], std::min(body.neck.radius, body.head.radius));
    // Both ends coincide, which makes this one a sphere.
    fit(Bone::Head, body.head.center, body.head.center, body.head.radius);
    const float snout = body.mouth.radius;
    // Ends one radius short of the nose, so that the rounded tip just reaches it.
    fit(Bone::Head, body.head.center, body.spots[Spot::Nose].position - kForward * snout, snout);
    if (body.plan == BodyPlan::Swimmer) return *this;
    for (const Bone leg : {Bone::FrontLegRight, Bone::FrontLegLeft, Bone::HindLegRight, Bone::HindLegLeft}) {
        const Ball& shin = leg == Bone::FrontLegRight || leg == Bone::FrontLegLeft ? body.frontShin : body.hindShin;
        // Counts on the paw standing two places after its leg in Bone. The capsule is straight and
        // hangs on the upper bone, so bending the shin doesn't bend it.
        fit(leg, body.joints[leg], body.joints[leg + 2], shin.radius);
    }
    return *this;
}

// Sized from the body at rest, so later poses and Enlarge leave it as it is.
Creature Creature::WithBoxCollider(bool trigger) const {
    Add<BoxCollider>(Body().bounds.Size(), Body().bounds.Center())->isTrigger = trigger;
    return *this;
}

Node Creature::BoneNode(Bone bone) const {
    return rig->bones[bone];
}

Node Creature::Point(Spot spot) const {
    // Each spot has one object, made on first use; later calls return the same one, with whatever
    // was hung on it.
    Node& point = rig->points[spot];
    if (point) return point;
    const SkinPoint& rest = Body().spots[spot];
    point = BoneNode(rest.bone).Child(std::string(NameOf(spot)) + "Point").At(rest.position - Body().joints[rest.bone]);
    point->SetLocalRotation(LookRotation(rest.normal));
    return point;
}

Node Creature::PointAlong(Ray ray, std::string name) const {
    const std::optional<SkinPoint> hit = RaycastSkin(ray);
    if (!hit) throw std::runtime_error("The ray for " + name + " misses " + (*this)->name);
    // Makes a new object on each call, unlike Point. It is placed in world space, so the bone's
    // present pose is accounted for.
    const Node point = BoneNode(hit->bone).Child(std::move(name));
    point->SetPosition(hit->position);
    point->SetRotation(LookRotation(hit->normal));
    return point;
}

// Skins the whole mesh and tries each triangle on every call, so it suits building a scene better
// than running each frame.
std::optional<SkinPoint> Creature::RaycastSkin(Ray ray) const {
    const Mesh& mesh = *GetRenderer()->mesh;
    const std::vector<Vertex> vertices = Skinned(*GetRenderer());
    std::optional<SkinPoint> nearest;
    float distance = INFINITY;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = vertices[mesh.indices[i]], &b = vertices[mesh.indices[i + 1]],
                     &c = vertices[mesh.indices[i + 2]];
        const std::optional<Vec3> hit = Pierce(ray, a.position, b.position, c.position);
        if (!hit || hit->z >= distance) continue;
        distance = hit->z;
        // The share left over belongs to a: hits of 0.25 and 0.5 leave it 0.25.
        const Vec3 normal = a.normal * (1 - hit->x - hit->y) + b.normal * hit->x + c.normal * hit->y;
        // The bone is the first one listed for the triangle's first corner, moved to the head if
        // it is a part of the face.
        nearest = {ray.At(distance), Normalized(normal), Steady(Bone{mesh.skin[mesh.indices[i]].bones[0]})};
    }
    return nearest;
}

std::vector<Vertex> Creature::PosedVertices() const {
    return Skinned(*GetRenderer());
}

Bounds Creature::PosedBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : Skinned(*GetRenderer())) bounds.Include(vertex.position);
    return bounds;
}

const Anatomy& Creature::Body() const {
    return rig->breed->model.anatomy;
}

}  // namespace tolvo::art
