// The scenes of the rescues that need neither a vehicle nor a saw.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::scenes {

void BuildIceFloe(Scene& scene);
void BuildMeadowlark(Scene& scene);
void BuildBearShard(Scene& scene);
void BuildPumaEye(Scene& scene);
void BuildFire(Scene& scene);
void BuildTurtles(Scene& scene);
void BuildCrocodile(Scene& scene);

inline void RegisterSmallRescueScenes() {
    Scenes::Register("Ice Floe", BuildIceFloe);
    Scenes::Register("Level Medow Lark", BuildMeadowlark);
    Scenes::Register("Bear Shard", BuildBearShard);
    Scenes::Register("Puma Eye", BuildPumaEye);
    Scenes::Register("Fire", BuildFire);
    Scenes::Register("Turtles", BuildTurtles);
    Scenes::Register("Crocodile", BuildCrocodile);
}

}  // namespace tolvo::scenes
