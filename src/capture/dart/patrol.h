// Walks an animal round a ring of waypoints with the navigation agent on its object.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tolvo {
class NavAgent;
}

namespace tolvo::capture {

class Patrol : public Component {
public:
    // Slow motion, while a dart flies.
    void PauseMovement();
    void ResumeMovement();

    Ref<Object> ElephantWaypointsObject;  // Its children, in order.

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Object>> elephantMovePoints;
    Ref<NavAgent> m;
    std::size_t i = 0;
};

// The patrol of a dart level, which ends with the last dart.
class elephantcontroller : public Patrol {
    void Update() override;
};

// The patrol of the cloth-net catch, which never ends.
class TrapLionController : public Patrol {};

}  // namespace tolvo::capture
