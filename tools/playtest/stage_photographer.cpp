/*
 * Follows a player's frames, takes screenshots while a level is being played, and sorts them out
 * when the next scene load or a call to collect ends the stage. Automatic shots and touch times
 * gather separately from the marked moments; at the end the choices join the marks, and all are
 * named after the scene.
 */
#include "playtest/stage_photographer.h"

#include "platform/time/time.h"
#include "shell/level_manager.h"

namespace tolvo::playtest {
namespace {

constexpr double kFirstShot = 0.5;
constexpr double kInterval = 1;
// A stage's last moments are often a fade.
constexpr double kBeforeTheEnd = 0.6;

}  // namespace

StagePhotographer::StagePhotographer(Player& watched) : player(watched) {
    player.onFrame.Add(this, &StagePhotographer::OnFrame);
    player.onMoment.Add(this, &StagePhotographer::OnMoment);
}

std::vector<StagePhotographer::Picture> StagePhotographer::Collect() {
    EndStage();
    return std::exchange(chosen, {});
}

void StagePhotographer::OnFrame(double) {
    const double now = Time::UnscaledNow();
    // The load count also tells a replay of the same scene apart. The old stage must end before
    // the name changes, since its pictures carry that name.
    if (sceneLoad != Scenes::LoadCount()) {
        EndStage();
        sceneLoad = Scenes::LoadCount();
        scene = Scenes::Current();
        nextShot = now + kFirstShot;
    }
    const auto canvas = shell::LevelManager::instance;
    if (!canvas || canvas->panel_LC->IsActive()) return;
    if (Input::Held()) touches.push_back(now);
    if (now < nextShot) return;
    roll.push_back({"", player.Screenshot(), now});
    nextShot = now + kInterval;
}

void StagePhotographer::OnMoment(std::string name) {
    marked.push_back({std::move(name), player.Screenshot(), Time::UnscaledNow()});
}

void StagePhotographer::EndStage() {
    if (!roll.empty()) {
        if (!touches.empty()) {
            Choose("opening", touches.front());
            // Adding half an interval picks the shot nearest the middle touch: with shots at 0.5,
            // 1.5 and 2.5 s, a touch at 2.1 s gives 2.6 and so the one at 2.5 s.
            Choose("action", touches[touches.size() / 2] + kInterval / 2);
        }
        Choose("ending", Time::UnscaledNow() - kBeforeTheEnd);
    }
    std::ranges::stable_sort(marked, {}, &Picture::time);
    for (Picture& picture : marked) chosen.push_back({scene + " " + picture.name, std::move(picture.bitmap)});
    marked.clear();
    roll.clear();
    touches.clear();
}

// The last picture taken by then, or failing that the first.
void StagePhotographer::Choose(const std::string& name, double time) {
    // A choice is stored among the marks, so a name already there wins.
    if (std::ranges::count(marked, name, &Picture::name) > 0) return;
    const auto later = std::ranges::upper_bound(roll, time, {}, &Picture::time);
    const Picture& picture = later == roll.begin() ? *later : *std::prev(later);
    marked.push_back({name, picture.bitmap, picture.time});
}

}  // namespace tolvo::playtest
