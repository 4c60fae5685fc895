#include "platform/services/log.h"
#include "playtest/game_view.h"

namespace tolvo::playtest {

Json DescribeBoard(const Player&) {
    return nullptr;
}

bool IsBoardLive() {
    return false;
}

void SolveBoard(Player&) {
    Fail("no board is being played");
}

}  // namespace tolvo::playtest
