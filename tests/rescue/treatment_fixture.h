// A game that stands at the opening of one level's treatment, with whatever capture comes before it left out.
#pragma once

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "playtest/storyboard.h"
#include "playtest/walkthrough.h"
#include "playtest/walkthroughs/treatments.h"
#include "rescue/rescue_film.h"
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

// Signs that every treatment's film shares, besides the rescues' own.
inline playtest::Sign Confetti() {
    return playtest::Played("Effect/Particles");
}
// An animator's float "speed".
inline playtest::Sign SpeedSet(std::string object, float speed) {
    const playtest::Sign sign{.kind = Journal::Kind::Motion, .subject = std::move(object), .what = "float"};
    return sign.Where([](const Journal::Entry& entry) { return entry.detail == "speed"; }, "speed").Valued(speed);
}
// Of the object whose path ends so, where its children's names begin with its own.
inline playtest::Sign PathEnds(playtest::Sign sign, std::string path) {
    return sign.Where([=](const Journal::Entry& entry) { return entry.subject.ends_with(path); }, "itself");
}
// An animator's playback speed.
inline playtest::Sign SpeedOf(std::string animator, float speed) {
    return playtest::Sign{.kind = Journal::Kind::Motion, .subject = std::move(animator), .what = "speed"}.Valued(speed);
}
// Of the object at exactly this path.
inline playtest::Sign Named(playtest::Sign sign, std::string path) {
    return sign.Where([=](const Journal::Entry& entry) { return entry.subject == path; }, "at " + path);
}
// A tween whose goal lies within `reach` of a point.
inline playtest::Sign TweenedTo(std::string object, std::string label, Vec3 goal, float reach = 0.01f) {
    return playtest::Tweened(std::move(object), std::move(label))
        .Where([=](const Journal::Entry& entry) { return Distance(entry.vector, goal) <= reach; }, "to its goal");
}
// The camera within `reach` of a point.
inline playtest::Sign CameraAt(std::string camera, Vec3 point, float reach = 0.01f) {
    return playtest::CameraMoved(std::move(camera))
        .Where([=](const Journal::Entry& entry) { return Distance(entry.vector, point) <= reach; }, "at its aim");
}
// The camera's field of view, within a tenth of a degree.
inline playtest::Sign Viewing(std::string camera, float fieldOfView) {
    return playtest::CameraMoved(std::move(camera))
        .Where([=](const Journal::Entry& entry) { return std::abs(entry.value - fieldOfView) < 0.1f; },
               "a view of " + std::to_string(fieldOfView));
}

}  // namespace tolvo::rescue
