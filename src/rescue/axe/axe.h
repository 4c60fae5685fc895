// The two small parts of the axe game: the axe, whose swing reports the moment it lands, and a group of branches
// that one blow brings down.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::rescue {

class Axe : public Component {
public:
    void Hit() { HitCut(); }

    Event<> HitCut;
};

class Branches : public Component {
public:
    // Gives each piece a body and the hull of the mesh that it shows.
    void CutAll();

    std::vector<Ref<Object>> pieces;
};

}  // namespace tolvo::rescue
