/*
 * Ties each vehicle scene's name to its builder, so that opening a scene by name builds its game.
 */
#include "scenes/rescue/vehicle_scenes.h"

#include "platform/scene/scene.h"

namespace tolvo::scenes {

void RegisterVehicleScenes() {
    Scenes::Register("Bucket Truck", BuildBucketTruck);
    Scenes::Register("Crane", BuildCrane);
    Scenes::Register("Rescue Truck", BuildRescueTruck);
    Scenes::Register("Forklift", BuildForklift);
}

}  // namespace tolvo::scenes
