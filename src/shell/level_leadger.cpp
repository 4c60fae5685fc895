/*
 * Turns the saved level number into a valid index and a scene name, and lets one `LevelLeadger`
 * hold `instance`.
 */
#include "shell/level_leadger.h"

#include "shell/service.h"

namespace tolvo::shell {

int LevelLeadger::Level() {
    const int stored = Prefs::GetInt("level");
    return IsLevel(stored) ? stored : 0;
}

std::string LevelLeadger::ReturnSceneName() {
    return ChooseCatalogue().CurrentRow().levelName;
}

void LevelLeadger::OnCreate() {
    if (!BecomeService(instance, this)) Destroy();
}

}  // namespace tolvo::shell
