/*
 * Holds the one shared Lighting and keeps each Sun in the roster while it is enabled.
 */
#include "platform/render/lighting.h"

#include "platform/scene/roster.h"

namespace tolvo {

Lighting& Lighting::Current() {
    static Lighting current;
    return current;
}

void Sun::OnEnable() {
    Roster<Sun>::Join(this);
}

void Sun::OnDisable() {
    Roster<Sun>::Leave(this);
}

}  // namespace tolvo
