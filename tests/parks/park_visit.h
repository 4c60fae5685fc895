// A game whose save outlasts a relaunch, for visits to the care centre and the parks.
#pragma once

#include <gmock/gmock.h>

#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "playtest/player.h"

namespace tolvo::parks {

class ParkVisit : public testing::Test {
protected:
    using Keys = std::vector<std::pair<std::string, int>>;

    ParkVisit() { Launch(); }
    // This body runs before the members are destroyed, so the player still exists when its
    // failures are read.
    ~ParkVisit() override { EXPECT_THAT(Failures(), testing::IsEmpty()); }

    void Launch(EngineOptions options = {}) {
        if (player) {
            EXPECT_THAT(Failures(), testing::IsEmpty());
        }
        // The old player goes before the new one is built, so two of them never hold the same save
        // folder.
        player.reset();
        options.saveFolder = save.path;
        options.assetOverrides = assets.path;
        player.emplace(options);
    }
    // Keys from an earlier Open stay set unless they are overwritten. Half a second of the scene
    // has already run on return, which later timings must allow for.
    void Open(std::string_view scene, const Keys& keys = {}) {
        for (const auto& [key, value] : keys) Prefs::SetInt(key, value);
        player->Load(scene);
        player->Wait(0.5f);
    }
    void AwaitScene(std::string_view scene) {
        player->Await(scene, [&] { return Scenes::Current() == scene; });
        player->Wait(0.1f);
    }
    bool Reaches(std::string_view button) const { return player->FindButton(button).has_value(); }
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        player->Await("the condition", condition);
        return Time::Now() - start;
    }
    void Rename(const std::string& name) {
        player->TapButton("Name");
        // Backspaces for the whole present text clear it first; an empty name therefore just
        // leaves the field empty.
        player->Type(std::string(FindFirst<ui::TextField>()->text.size(), '\b') + name);
        player->Wait(0.1f);
    }

    // Declared before the player and so destroyed after it; a running game keeps its folders.
    TemporaryFolder save, assets;
    std::optional<playtest::Player> player;
};

}  // namespace tolvo::parks
