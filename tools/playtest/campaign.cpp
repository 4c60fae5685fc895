#include "platform/services/log.h"
#include "playtest/game_view.h"

namespace tolvo::playtest {

Json DescribeTasks() {
    return nullptr;
}

void SolveLevel(Player&) {
    Fail("no level is being played");
}

bool PlayCampaign(Player&, const CampaignOptions&) {
    return false;
}

}  // namespace tolvo::playtest
