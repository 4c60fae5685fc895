/*
 * Gathers the registrations of all the groups of scenes into one call, which must be made before
 * the first scene is loaded.
 */
#include "app/scene_list.h"

#include "scenes/board/board_template.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/parks/park_scenes.h"
#include "scenes/rescue/cutting_rescues.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/rescue/treatments.h"
#include "scenes/rescue/vehicle_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace tolvo {

void RegisterScenes() {
    scenes::RegisterShellScenes();
    scenes::RegisterTreatmentScenes();
    scenes::RegisterCuttingRescueScenes();
    scenes::RegisterSmallRescueScenes();
    scenes::RegisterVehicleScenes();
    scenes::RegisterCaptureScenes();
    // This scene is registered directly with its builder; the others are left to the functions of
    // their groups.
    Scenes::Register("GamePlay", scenes::BuildGamePlay, 3);
    scenes::RegisterFrontEndScenes();
    scenes::RegisterParkScenes();
}

}  // namespace tolvo
