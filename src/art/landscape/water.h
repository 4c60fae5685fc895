// The water of a site's own ponds. Free-standing water is `Water` in landscape.h.
#pragma once

#include "art/landscape/landscape.h"

namespace tolvo::art {

void FillPonds(Place place, Environment environment, const std::vector<Patch>& ponds);

}  // namespace tolvo::art
