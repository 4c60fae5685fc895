// The real game at the first frame of a capture level. The treatments that follow are left empty.
#pragma once

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "playtest/walkthrough.h"
#include "playtest/walkthroughs/aiming.h"
#include "shell/level_manager.h"

namespace tolvo::capture {

using playtest::kThumbRest;

// Keeps every line that is logged while it lives, shown or not.
class Journal {
public:
    Journal() {
        SetLogListener([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    }
    ~Journal() { SetLogListener({}); }
    bool Has(LogLevel level, std::string_view line) const {
        return std::ranges::find(lines, std::pair(level, std::string(line))) != lines.end();
    }

private:
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// How many times the clip has started since the last look.
inline int TimesHeard(const Sound& clip) {
    return static_cast<int>(std::ranges::count(Audio::TakeStarted(), clip.Name()));
}

// Two frames and a little.
inline constexpr double kOnTime = 0.045;

class Hunt : public playtest::Player {
public:
    explicit Hunt(int level, int variant = 0) : Player({.variant = variant}) {
        for (const char* scene : {"Level2", "Level2 Old", "Level Medow Lark"}) Scenes::Register(scene, [](Scene&) {});
        Prefs::SetInt("level", level);
        Boot();
        deadline = Time::UnscaledNow() + 200;
    }
    ~Hunt() { EXPECT_THAT(Failures(), testing::IsEmpty()); }

    static int Ticks() { return shell::LevelManager::instance->TasksDone(); }
    static int Level() { return Prefs::GetInt("level"); }
    static bool Shows(std::string_view name) { return static_cast<bool>(FindObject(name)); }
    static bool ScopeIsUp() { return Shows("ScopeOverlay"); }
    static bool HasFailed() { return Shows("FailurePanel"); }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        Await("the condition", condition);
        return Time::Now() - start;
    }
    double SecondsUntilNextScene() {
        return SecondsUntil([before = Scenes::LoadCount()] { return Scenes::LoadCount() > before; });
    }
    void AwaitGun() {
        Await("the gun", [] { return Shows("Gun"); });
        Wait(0.6f);
    }
    // Plays until the capture is over: the level is booked, or another scene has opened.
    void Win() {
        playtest::PlayUntil(*this, [scene = Scenes::LoadCount(), level = Level()] {
            return Scenes::LoadCount() > scene || Level() != level;
        });
    }
    void ShootAt(std::string_view tag) { playtest::ShootAt(*this, tag); }
    void ShootAtTheGround() {
        playtest::RaiseScope(*this);
        Glide(kThumbRest - Vec2(0, 220), 0.2f);
        Release();
    }
    // The first tap raises the scope and the second fires through it, with its own raise still under way.
    void TapTap() {
        Tap(kThumbRest);
        Wait(0.5f);
        Tap(kThumbRest);
    }
};

}  // namespace tolvo::capture
