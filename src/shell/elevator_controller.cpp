/*
 * Prepares the scene if the current level is the last of its world, and otherwise only clears
 * `isElevator`. Start picks one of two set-ups and shows the watch tower after it, so that the
 * tiger's tower is in place before it appears.
 */
#include "shell/elevator_controller.h"

#include "platform/input/drag_camera.h"
#include "shell/level_leadger.h"

namespace tolvo::shell {
namespace {

constexpr DragCamera::Limits kTowerX{-158, -95};
constexpr DragCamera::Limits kTowerY{5, 35};

constexpr DragCamera::Limits kTigerX{5, 20};
constexpr DragCamera::Limits kTigerY{10, 40};
constexpr Vec3 kTigerFirstObject{12.5f, 22.83f, -76.7f};
constexpr Vec3 kTigerSecondObject{12.5f, 22.83f, -71.7f};
constexpr Vec3 kTigerTower{53.5f, -0.72f, -215.1f};
constexpr float kTigerTowerYaw = 73.58f;

}  // namespace

void ElevatorController::SetLimits(Ref<DragCamera> camera, float minY, float maxY) {
    camera->xLimits = kTowerX;
    camera->yLimits = {minY, maxY};
}

void ElevatorController::Start() {
    // Levels count from 0: with five to a world, level 4 gives 5 % 5 = 0, and level 54 gives 55 %
    // 5 = 0.
    isElevator = (LevelLeadger::Level() + 1) % kLevelsPerWorld == 0;
    if (!isElevator) return;
    LevelLeadger::TigerL12() ? SetUpTigerTower() : SetUpTower();
    if (watchTower) watchTower->Show();
}

void ElevatorController::SetUpTower() {
    CutSceneCam->Show();
    // `at` throws if `objectsTransforms` is the shorter list; surplus positions are ignored.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetLocalPosition(objectsTransforms.at(i));
    SetLimits(dragCam, kTowerY.min, kTowerY.max);
}

void ElevatorController::SetUpTigerTower() {
    // Uses the camera on the second object, not `dragCam`. This `at` also checks the indexes used
    // below.
    const auto camera = objects.at(1)->Get<DragCamera>();
    camera->xLimits = kTigerX;
    camera->yLimits = kTigerY;
    objects[0]->SetLocalPosition(kTigerFirstObject);
    objects[1]->SetLocalPosition(kTigerSecondObject);
    if (!watchTower) return;
    watchTower->SetLocalPosition(kTigerTower);
    // Only the yaw is replaced; the tower keeps its other two angles.
    const Vec3 angles = watchTower->LocalEulerAngles();
    watchTower->SetLocalEulerAngles({angles.x, kTigerTowerYaw, angles.z});
}

}  // namespace tolvo::shell
