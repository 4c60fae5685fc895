// The games that are played at the controls of a machine: three rescues of the campaign, and the forklift yard.
#pragma once

namespace tolvo {
class Scene;
}

namespace tolvo::scenes {

void BuildBucketTruck(Scene& scene);
void BuildCrane(Scene& scene);
void BuildRescueTruck(Scene& scene);
void BuildForklift(Scene& scene);

void RegisterVehicleScenes();

}  // namespace tolvo::scenes
