/*
 * Moves the camera by a share of the gap per frame, so at a smoothSpeed of 0.125 a gap of 8 units
 * becomes 7.
 */
#include "capture/helicopter/camera_follow.h"

#include "capture/helicopter/game_manager.h"

namespace tolvo::HeliShooting {

void CameraFollow::Update() {
    if (GameManager::IsIn(GameState::GameOver)) return;
    object->SetPosition(Lerp(object->Position(), target->Position() + positionOffset, smoothSpeed));
    const Vec3 angles = object->EulerAngles();
    object->SetEulerAngles({rotationOffsetX, angles.y, angles.z});
}

}  // namespace tolvo::HeliShooting
