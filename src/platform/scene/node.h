// The vocabulary of scene and template builders. A `Node` is a handle to an object with chaining setters, so a set
// reads as a description: `Create(scene, "Gate").At({0, 0, 3}).Tagged("Finish").Add<Gate>()`.
// Poses given to a node are local to its parent.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/object.h"

namespace tolvo {

class Scene;

class Node : public Ref<Object> {
public:
    Node() = default;
    Node(const Ref<Object>& target) : Ref<Object>(target) {}

    Node At(Vec3 position) const;
    Node Turned(Vec3 eulerDegrees) const;
    Node Facing(Vec3 worldPoint) const;
    Node Scaled(Vec3 scale) const;
    Node Scaled(float scale) const { return Scaled(Vec3(scale)); }
    Node Named(std::string name) const;
    Node Tagged(std::string tag) const;
    // Sets the layer of the object and of all below it. Children made later take their parent's.
    Node OnLayer(int layer) const;
    Node Hidden() const;
    // Makes a new, last child.
    Node Child(std::string name) const;

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const {
        return (*this)->template Add<T>(std::forward<Args>(args)...);
    }
};

// Where a new object goes: under an object, or at the top of the scene (`scene`, or `{}`).
class Place {
public:
    Place() = default;
    Place(const Scene&) {}
    // Throws for an empty handle, rather than quietly making a root.
    Place(const Ref<Object>& under) : parent(&*under) {}

    Ref<Object> parent;
};

Node Create(Place place, std::string name);

// Runs `build`, holding back every callback of the components it adds until it has ended.
void Build(const std::function<void()>& build);

// A recipe for an object: any function that builds one in the place it is given and returns its root.
using Template = std::function<Node(Place)>;

// The copy is fully wired, and posed, before its first callback. An empty template throws.
Node Instantiate(const Template& recipe, Place place = {});
Node Instantiate(const Template& recipe, Vec3 worldPosition, Quat worldRotation = kNoRotation, Place place = {});

}  // namespace tolvo
