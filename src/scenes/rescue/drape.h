// The green cloth that an operation is done through. It is cut from the patient's own shape, so it lies snugly on any
// species.
#pragma once

#include "scenes/rescue/close_up.h"

namespace tolvo::scenes {

// Hangs a cloth over the back, with a window of this size taped around the wound. Returns both as one object.
Node Drape(const CloseUp& set, Vec2 window);

}  // namespace tolvo::scenes
