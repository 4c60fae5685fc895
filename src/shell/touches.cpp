/*
 * Requires both an unselected pointer and a positive time step.
 */
#include "shell/touches.h"

#include "platform/input/pointer.h"
#include "platform/time/time.h"

namespace tolvo::shell {

bool TouchIsForTheGame() {
    return !Pointer::Selected() && Time::Delta() > 0;
}

}  // namespace tolvo::shell
