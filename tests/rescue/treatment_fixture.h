// A game that stands at the opening of one level's treatment, with whatever capture comes before it left out.
#pragma once

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "playtest/walkthrough.h"
#include "playtest/walkthroughs/treatments.h"
#include "scenes/shell/level_stage.h"
#include "shell/level_manager.h"

namespace tolvo::rescue {

inline const std::set<int> kOwnSceneTreatments{11, 12, 13, 16, 21, 28, 30, 32, 36, 41, 56, 58, 59};

class Treatment : public playtest::Player {
public:
    explicit Treatment(int level, int variant = 0) : Player({.variant = variant}) {
        Prefs::SetInt("level", level);
        Boot();
        if (!kOwnSceneTreatments.contains(level)) Load(variant == 0 ? "Level2" : "Level2 Old");
        Wait(0.5f);
    }
    ~Treatment() { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    int Ticks() const { return shell::LevelManager::instance->TasksDone(); }
    static bool IsOver() { return Scenes::Current() == "Level3"; }
    void PlayOut() { playtest::PlayUntil(*this, IsOver, 60); }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        Await("the condition", condition);
        return Time::Now() - start;
    }
};

}  // namespace tolvo::rescue
