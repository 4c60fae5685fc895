// The start-up step. It waits for the publisher, turns the remote test variant into the ledger's four flags and
// opens the player's current level.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::shell {

class Splash : public Component {
public:
    void OnDrastReadyEvent() { Play(); }
    void Play();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo::shell
