/*
 * Starts the publisher, listens for its ready event while enabled, and then runs Play, which
 * stores the test flags, sets the frame rate and loads the level's scene.
 */
#include "shell/splash.h"

#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "platform/services/outside.h"
#include "platform/time/time.h"
#include "shell/level_leadger.h"

namespace tolvo::shell {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void Splash::Play() {
    const int variant = Publisher::RemoteInt("Levels_Weapons", 0);
    LogError("Variant {}", variant);
    // At most one flag is true: 2 sets only the weapons flag, and a number outside 0 to 3 sets
    // none. The flags go in before the scene loads because ChooseCatalogue decides by two of them.
    LevelLeadger::SetControlVariant(variant == 0);
    LevelLeadger::SetLevelRedesignVariant(variant == 1);
    LevelLeadger::SetWeaponsUnlockVariant(variant == 2);
    LevelLeadger::SetCancleMatch3Variant(variant == 3);
    Time::SetTargetFrameRate(kFramesPerSecond);
    Scenes::Load(LevelLeadger::instance->ReturnSceneName());
}

void Splash::OnCreate() {
    Publisher::Start();
}

void Splash::OnEnable() {
    Publisher::Ready().Add(this, &Splash::OnDrastReadyEvent);
}

void Splash::OnDisable() {
    Publisher::Ready().Remove(this);
}

}  // namespace tolvo::shell
