/*
 * Ties the name of each capture scene to the function that builds it. The functions are handed
 * over without being called, so registering builds no scene by itself.
 */
#include "scenes/capture/capture_scenes.h"

namespace tolvo::scenes {

void RegisterCaptureScenes() {
    Scenes::Register("Dart Sniper", BuildDartSniper);
    Scenes::Register("Bear And Wolves", BuildBearAndWolves);
    Scenes::Register("Bullet Camera", BuildBulletCamera);
    Scenes::Register("Chase", BuildChase);
    Scenes::Register("Lion And Zebra", BuildLionAndZebra);
    Scenes::Register("Net Trap", BuildNetTrap);
    Scenes::Register("Cloth Net", BuildClothNet);
    Scenes::Register("Helicopter", BuildHelicopter);
    Scenes::Register("Device", BuildDevice);
}

}  // namespace tolvo::scenes
