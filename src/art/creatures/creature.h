// An animal or the rescuer in a scene: one skinned mesh in one draw call, bone objects, and an animator that holds
// every `Motion`. Its feet are at its origin, it faces +z, and it is measured in metres.
//     const auto tiger = art::Creature(scene, "tiger", {.skin = 1}).At({0, 0, 6}).Turned({0, 150, 0})
//                            .While("Walking", Motion::Walk).OnTrigger("Death", Motion::FallAsleep)
//                            .WithColliders("Animal");
//     art::Thorn(tiger.Point(Spot::FlankRight));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/creatures/motion.h"
#include "art/sculpt/anatomy.h"
#include "platform/animation/animator.h"
#include "platform/scene/node.h"

namespace tolvo {
class MeshRenderer;
struct Material;
struct Mesh;
struct Vertex;
}  // namespace tolvo

namespace tolvo::art {

class CreatureRig;

// In the order of assets/species.json.
std::vector<std::string> SpeciesNames();
// At its natural size. Throws for an unknown species.
const Anatomy& AnatomyOf(std::string_view species);

struct CreatureOptions {
    int skin = 0;  // Wraps around the three there are.
    Detail detail = Detail::Normal;
    Motion motion = Motion::Idle;  // What it starts in, and returns to.
    float height = 0;              // Standing; 0 keeps the species' own. The root object's scale stays 1.
};

enum class Eyes { Auto, Open, Shut };
enum class Mood { Auto, Happy, Sad, Angry };

// A handle to the root object, which is named after the species and carries the `Animator`.
class Creature : public Node {
public:
    Creature() = default;
    Creature(Place place, std::string_view species, CreatureOptions options = {});
    // The creature that the object is, or is part of. Throws if there is none.
    static Creature Of(Ref<Object> part);

    Creature At(Vec3 position) const { return Node::At(position), *this; }
    Creature Turned(Vec3 eulerDegrees) const { return Node::Turned(eulerDegrees), *this; }
    Creature Facing(Vec3 worldPoint) const { return Node::Facing(worldPoint), *this; }
    Creature Scaled(float scale) const { return Node::Scaled(scale), *this; }
    Creature Named(std::string name) const { return Node::Named(std::move(name)), *this; }
    Creature Tagged(std::string tag) const { return Node::Tagged(std::move(tag)), *this; }
    Creature OnLayer(int layer) const { return Node::OnLayer(layer), *this; }
    Creature Hidden() const { return Node::Hidden(), *this; }

    // The names that the logic uses. A trigger works from any state; a boolean from rest, and until it is cleared.
    Creature OnTrigger(std::string parameter, Motion motion) const;
    Creature While(std::string parameter, Motion motion) const;
    // A further state for `Animator::Play`, or to wire by hand. One that plays once then goes on as its motion does.
    Animator::State& AddState(std::string name, Motion motion) const;
    // A clip event, so many seconds into the motion's own state.
    Creature Cue(Motion motion, float seconds, std::function<void()> call) const;
    template <class T, class Method>
    Creature Cue(Motion motion, float seconds, Ref<T> listener, Method method) const {
        return Cue(motion, seconds, [=] {
            if (listener) ((*listener).*method)();
        });
    }
    void Play(Motion motion, float fadeSeconds = 0.2f) const;
    Ref<Animator> GetAnimator() const;
    Ref<MeshRenderer> GetRenderer() const;
    // What it would wear in another of the three skins, at the detail it was made with: its mesh, the mesh it shows
    // from afar, and the material over them. Meshes are made on the first call.
    std::shared_ptr<const Mesh> MeshIn(int skin, bool distant = false) const;
    Material MaterialIn(int skin) const;

    // These hold through every motion. With no `seconds` they act at once, so a builder can then measure the pose.
    // Degrees from rest about the creature's own axes: negative x swings a leg forward and lifts the chin.
    Creature Hold(Bone bone, Vec3 eulerDegrees, float seconds = 0) const;
    Creature Release(Bone bone, float seconds = 0) const;
    // Holds out the leg that ends in `paw`: a front one forward, a hind one back, with the sole showing.
    Creature RaisePaw(Bone paw = Bone::FrontPawRight, float seconds = 0) const;
    Creature LowerPaw(Bone paw = Bone::FrontPawRight, float seconds = 0) const;
    // 1 is wide enough for a dentist, and 0 hands the jaw back to the motions.
    Creature OpenMouth(float amount = 1, float seconds = 0) const;
    // Draws a limb, and all that hangs from it, so many times its size.
    Creature Enlarge(Bone bone, float factor) const;
    Creature WithEyes(Eyes eyes) const;
    Creature WithMood(Mood mood) const;
    // For work under a close camera: in the starting motion only ears, eyes and tail move.
    Creature KeepStill(bool still = true) const;

    // Capsules on the torso, neck, head and legs, each on a child of its bone named "Collider", with this tag.
    Creature WithColliders(std::string tag = "Untagged", bool triggers = false) const;
    // One box around the standing body, on the root object.
    Creature WithBoxCollider(bool trigger = false) const;

    // Things put under it keep their size in metres. The torso and the face get scaled.
    Node BoneNode(Bone bone) const;
    // An object on the skin that moves with it. Its +z points out of the body.
    Node Point(Spot spot) const;
    // The same, where a ray in world space first meets the mesh as it is posed now. Throws if it misses.
    Node PointAlong(Ray ray, std::string name = "SkinPoint") const;
    // In world space.
    std::optional<SkinPoint> RaycastSkin(Ray ray) const;
    Bounds PosedBounds() const;
    std::vector<Vertex> PosedVertices() const;
    // At rest, in the root object's space, at the height that was asked for.
    const Anatomy& Body() const;

private:
    Ref<CreatureRig> rig;
};

}  // namespace tolvo::art
