// The real game with every level replaced by a bare one that a row of buttons ticks, wins or loses, so that the
// campaign's flow can be played without depending on any mini-game.
#pragma once

#include <gmock/gmock.h>

#include "art/widgets/widgets.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "playtest/player.h"
#include "scenes/shell/level_stage.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"

namespace tolvo::shell {

inline constexpr Vec2 kEmptySpace{270, 450};

inline void BuildPracticeLevel(Scene& scene) {
    const scenes::LevelStage stage(scene);
    const auto row = art::Row(scene.Hud(), "Controls").Pin(ui::kBottom, {0, 30});
    // The lambda holds row by reference, which is enough because the buttons are all made before
    // this function returns. The click handlers capture nothing from here and look up the
    // LevelManager at the moment of the tap.
    const auto button = [&](const char* name) { return art::Button(row, name, art::theme::kBlue, {100, 50}); };
    button("Task").OnClick([] { LevelManager::instance->OnTaskComplete(); });
    button("Intro").OnClick([] { LevelManager::instance->EnableSafariBtn(); });
    button("Win").OnClick(stage.CompleteInPlace({}), &Component::SetEnabled, true);
    button("Leave").OnClick([] { Scenes::Load("Level3"); });
    button("Lose").OnClick([] { LevelManager::instance->LevelFailed(); });
}

class PracticeGame : public playtest::Player {
public:
    using Save = std::vector<std::pair<const char*, int>>;

    // The bare levels are registered and the save is written before the first Step, so the frame
    // that it runs already finds both. A number stored after construction comes too late for that
    // frame.
    explicit PracticeGame(const Save& save = {}, EngineOptions options = {}) : Player(std::move(options)) {
        const auto catalogue = StaticSceneFlow::Load("current");
        // Rows that share a scene name simply register the same builder again.
        for (const auto& row : catalogue->animals) Scenes::Register(row.levelName, BuildPracticeLevel);
        for (const auto& [key, value] : save) Prefs::SetInt(key, value);
        Step();
    }
    // Every test that plays a PracticeGame also checks, without asking, that no failure was logged
    // by the time its game goes away.
    ~PracticeGame() { EXPECT_THAT(Failures(), testing::IsEmpty()); }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::UnscaledNow();
        Await("the condition", condition);
        return Time::UnscaledNow() - start;
    }
    double SecondsUntilNextScene() {
        // The count is taken when the call begins, so a load that has already happened does not
        // satisfy it, while a reload of the same scene does.
        return SecondsUntil([before = Scenes::LoadCount()] { return Scenes::LoadCount() > before; });
    }
    void Win() {
        TapButton("Win");
        Await("the reward panel", [] { return LevelManager::instance->panel_LC->IsActive(); });
    }
    void WinAndGoOn() {
        Win();
        TapButton("NoThanks");
        SecondsUntilNextScene();
        Wait(1.5f);
    }
};

}  // namespace tolvo::shell
