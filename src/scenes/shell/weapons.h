// The three pieces of gear that the weapons test variant shows off.
// Each is about one unit long, centred on its origin, and points along +z.
#pragma once

#include "platform/scene/node.h"

namespace tolvo::scenes {

Node RangerRifle(Place place);
Node NetLauncher(Place place);
Node DartBow(Place place);

}  // namespace tolvo::scenes
