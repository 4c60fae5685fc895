// The safari park, where the rescued animals live on islands.
// The campaign tells it through `NewAnimal` to present its newest animal on the next visit.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::parks {

class SafariManager : public Component {
public:
    static inline bool NewAnimal = false;
};

}  // namespace tolvo::parks
