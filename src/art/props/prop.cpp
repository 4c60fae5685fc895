/*
 * Joins a shape and a material into a scene node, with a mesh collider if it should be solid.
 */
#include "art/props/prop.h"

#include "platform/physics/collider.h"

namespace tolvo::art {

Node Prop(Place place, std::string name, MeshPtr shape, Material material) {
    const Node node = Create(place, std::move(name));
    node.Add<MeshRenderer>(std::move(shape), std::move(material));
    return node;
}

Node SolidProp(Place place, std::string name, MeshPtr shape, Material material) {
    // The shape is passed as a copy here because the collider on the next line still needs it.
    const Node node = Prop(place, std::move(name), shape, std::move(material));
    node.Add<MeshCollider>(std::move(shape));
    return node;
}

Material Glossy() {
    return {.gloss = 0.6f};
}

Material Glowing() {
    return {.lit = false};
}

}  // namespace tolvo::art
