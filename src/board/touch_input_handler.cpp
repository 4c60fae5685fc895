/*
 * Turns the first finger into a world point, looks for a cell's collider there, and passes both on
 * with the phase of the touch.
 */
#include "board/touch_input_handler.h"

#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {

void TouchInputHandler::UpdateUserInput() {
    using enum GameEnum::InputState;
    if (!inputReceiver || Input::Fingers().empty() || Pointer::IsOverUi()) return;
    const Finger& finger = Input::Fingers().front();
    // Stored before the lookup, so the shared position also follows a finger that is over no cell.
    LastestTouchPosition = Camera::Main()->ScreenToWorld(Vec3(finger.position, 0));
    const Ref<Collider2D> touched = Physics::OverlapPoint(LastestTouchPosition, touchInputMask);
    if (!touched) return;

    if (finger.began) Driver().isCheckColorGrid = false;
    inputReceiver->UpdateInput(LastestTouchPosition, touched->object, finger.began ? BEGIN : finger.ended ? END : MOVE);
}

}  // namespace tolvo::match3
