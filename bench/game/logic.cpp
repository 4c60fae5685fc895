/*
 * Measures the game's logic alone: a listener sorts the time of each frame by scene while the
 * campaign and then the other scenes are played without drawing. The slowest scene is set against
 * the limit for a frame, and the campaign's length on the game's clock against the time that it
 * really took.
 */
#include "figures.h"
#include "measures.h"
#include "platform/time/time.h"
#include "tour.h"

namespace tolvo::bench {
namespace {

constexpr double kMostFrameMilliseconds = 1;
constexpr double kLeastTimesRealTime = 100;

class FrameLog : public Entity {
public:
    explicit FrameLog(playtest::Player& player) { player.onFrame.Add(this, &FrameLog::OnFrame); }

    std::map<std::string, Samples> scenes;

private:
    // A frame that builds a scene counts as a scene change.
    void OnFrame(double milliseconds) {
        // The exchange yields the count before this frame. If it differs, the frame loaded a scene
        // and is left out, since building one would swamp the ordinary frames.
        if (std::exchange(loads, Scenes::LoadCount()) == Scenes::LoadCount())
            scenes[Scenes::Current()].Add(milliseconds);
    }

    int loads = 0;
};

}  // namespace

bool MeasureLogic(playtest::Player& player, const playtest::CampaignOptions& levels) {
    FrameLog log(player);
    const Stopwatch watch;
    bool met = PlayLap(player, levels);
    // Both clocks are read before the other scenes are visited, so the ratio covers the campaign
    // alone: 3600 s of play in 30 s is 120 times real time.
    const double played = Time::UnscaledNow();
    const double taken = watch.Elapsed() / 1000;
    met &= VisitOtherScenes(player);

    fmt::print("{:<22}{:>8}{:>9}{:>9}{:>9}\n", "logic, ms a frame", "frames", "median", "99 %", "most");
    for (const auto& [name, frames] : log.scenes) {
        fmt::print("{:<22}{:>8}{:>9.3f}{:>9.3f}{:>9.2f}\n", name, frames.Count(), frames.Median(),
                   frames.Percentile(99), frames.Most());
    }
    // The 99th percentile lets rare spikes pass: of 1000 frames, the ten slowest do not count.
    const auto [scene, slowest] = WorstScene(log.scenes, [](const Samples& frames) { return frames.Percentile(99); });
    met &= AtMost("logic a frame, 99th percentile", slowest, kMostFrameMilliseconds, "ms", scene);
    met &= AtLeast("campaign without drawing, in real times", played / taken, kLeastTimesRealTime, "x",
                   fmt::format("{:.0f} s of play in {:.1f} s", played, taken));
    return met;
}

}  // namespace tolvo::bench
