// One fire, which goes out after so many seconds of water in all, in as many bursts as the player likes.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::rescue {

class FireGroup : public Component {
public:
    void Extinguishing(bool state);
    // Sends every trapped animal to the ground below `escapePoint`.
    void KangarooEscape();

    float extinguishTime = 2;  // Still needed.
    bool extinguishing = false;
    bool done = false;
    Event<> onExtinguised;
    Ref<Object> escapePoint;

private:
    void Update() override;

    RoutineHandle hapticLoop;
};

}  // namespace tolvo::rescue
