/*
 * Implements the chaining setters and the functions that make objects. A setter changes the object
 * through the handle, which throws when empty, and returns the same node for the next link.
 * Recipes run inside `Build`, which brackets them with the world's begin and end calls.
 */
#include "platform/scene/node.h"

#include "platform/scene/world.h"
#include "platform/services/log.h"

namespace tolvo {

Node Node::At(Vec3 position) const {
    (*this)->SetLocalPosition(position);
    return *this;
}

Node Node::Turned(Vec3 eulerDegrees) const {
    (*this)->SetLocalEulerAngles(eulerDegrees);
    return *this;
}

Node Node::Facing(Vec3 worldPoint) const {
    (*this)->LookAt(worldPoint);
    return *this;
}

Node Node::Scaled(Vec3 scale) const {
    (*this)->SetLocalScale(scale);
    return *this;
}

Node Node::Named(std::string name) const {
    (*this)->name = std::move(name);
    return *this;
}

Node Node::Tagged(std::string tag) const {
    (*this)->tag = std::move(tag);
    return *this;
}

Node Node::OnLayer(int layer) const {
    // Hidden objects are included, or they would appear later on their old layer.
    for (const Ref<Object>& object : (*this)->Descendants(Include::Hidden)) object->layer = layer;
    return *this;
}

Node Node::Hidden() const {
    (*this)->Hide();
    return *this;
}

Node Node::Child(std::string name) const {
    return Create(*this, std::move(name));
}

Node Create(Place place, std::string name) {
    return Ref<Object>(World::CreateObject(std::move(name), place.parent.Get()));
}

void Build(const std::function<void()>& build) {
    World::BeginBuild();
    try {
        build();
    } catch (...) {
        // A builder that throws must still close the build it opened, as begin and end have to
        // pair up.
        World::EndBuild();
        throw;
    }
    World::EndBuild();
}

Node Instantiate(const Template& recipe, Place place) {
    if (!recipe) Fail("empty template");
    Node copy;
    Build([&] { copy = recipe(place); });
    return copy;
}

Node Instantiate(const Template& recipe, Vec3 worldPosition, Quat worldRotation, Place place) {
    Node copy;
    // The inner call ends a build of its own; this outer one lasts until the world pose is set.
    Build([&] {
        copy = Instantiate(recipe, place);
        copy->SetPosition(worldPosition);
        copy->SetRotation(worldRotation);
    });
    return copy;
}

}  // namespace tolvo
