// Moves the mark that a trapped bear's body follows: a slow push and a quick pull, over and over, until the last
// dart hits.
#pragma once

#include "platform/tween/tween.h"

namespace tolvo::capture {

class IKBody : public Component {
public:
    void MoveForward();
    void MoveBackward();
    void Stop();

    Vec3 forwardPush;  // Local positions.
    Vec3 backPush;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween push;
};

}  // namespace tolvo::capture
