// A whole outdoor set in one call: ground with a collider, vegetation, hills, clouds, weather, sun, sky and fog.
// The light is applied when the landscape is first shown. Only the ground is solid, and none of it casts live
// shadows, which leaves the shadow map to the animals.
//
//     art::Landscape(scene, Environment::Snow, {.center = {42, -11, -127}, .approach = {0, -45}});
#pragma once

#include <memory>

#include "art/landscape/environment.h"
#include "art/landscape/site.h"
#include "platform/scene/node.h"

namespace tolvo::art {

class Terrain;

struct Land {
    // The height of the ground, or of a pond's bed, at a place given as `Site::center` is.
    float HeightAt(float x, float z) const;
    Vec3 OnGround(float x, float z) const { return {x, HeightAt(x, z), z}; }

    Node root;
    Node ground;  // Carries the collider: tag it or set its layer as the game needs.
    std::shared_ptr<const Terrain> terrain;
};

Land Landscape(Place place, Environment environment, const Site& site = {});

struct StripPlan {
    Vec3 start;           // On the track, in the middle of the second block.
    float halfWidth = 5;  // Open ground on the far (+z) side of the track's middle,
    float nearSide = 30;  // and on the side of the cameras.
    float blockLength = 60;
    int blockCount = 5;
};

// Ground without end along +x: equal blocks that join in any order. Move the rearmost to the front as the runner
// goes; the horizon follows the camera by itself.
struct Strip {
    Node root;
    std::vector<Node> blocks;  // In order along +x, each with its origin on the track and its own collider.
};

Strip EndlessStrip(Place place, Environment environment, const StripPlan& plan = {});

// Only the light, the weather and the horizon, for a set that brings its own ground or sea. The mountains stand
// `distance` from the node, on its height.
Node Backdrop(Place place, Environment environment, float distance = 230);

// A level sheet of rippling water. Foam laps around `shores`, which are measured from the node.
Node Water(Place place, Environment environment, Vec2 size, const std::vector<Patch>& shores = {});

}  // namespace tolvo::art
