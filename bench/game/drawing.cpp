/*
 * Plays two laps of the campaign and then the other scenes, while a listener on the player's frame
 * event draws a sample of pictures and files their figures under the current scene's name. Scene
 * changes are timed apart, across the frames that they take. The process's memory peak is read
 * between the laps to show what the second one adds. At the end the figures are printed as a
 * table, and the worst scene of each series is judged.
 */
#include <fstream>

#include "figures.h"
#include "measures.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"
#include "tour.h"

namespace tolvo::bench {
namespace {

// The first four limits are set against the worst scene, the last two against the process as a
// whole. A figure equal to its limit still meets it.
constexpr double kMostChangeMilliseconds = 150;
constexpr double kMostTriangles = 30000;
constexpr double kMostDrawCalls = 150;
constexpr double kMostMedianMilliseconds = 33;
constexpr double kMostMebibytes = 260;
constexpr double kMostGrowthPercent = 5;

// Drawing every frame of the tour would take an hour.
constexpr double kSecondsBetweenPictures = 1;

struct ScenePictures {
    Samples triangles;
    Samples shadowTriangles;
    Samples drawCalls;
    Samples elapsed;
    Samples processor;
    // From the frame that tears down the scene before to the end of this one's first picture.
    Samples change;
};

class PictureLog : public Entity {
public:
    explicit PictureLog(playtest::Player& watched) : player(watched) { player.onFrame.Add(this, &PictureLog::OnFrame); }

    std::map<std::string, ScenePictures> scenes;

private:
    // As in the game, a scene's first picture follows its first frame.
    void OnFrame(double milliseconds) {
        // The exchange stores the new count and yields the old one, so this holds for a frame in
        // which a scene was loaded. If the next frame loads again, its time joins the same sum.
        if (std::exchange(loads, Scenes::LoadCount()) != Scenes::LoadCount()) {
            changeSoFar = changeSoFar.value_or(0) + milliseconds;
        } else if (changeSoFar) {
            // Takes the sum and empties it, so the following frames count as ordinary ones. A
            // loading frame of 40 ms, a first frame of 10 ms and a picture of 25 ms make a change
            // of 75 ms.
            const double change = *std::exchange(changeSoFar, {}) + milliseconds + Draw();
            // What comes before the first level is the launch.
            if (loads > 2) scenes[Scenes::Current()].change.Add(change);
        } else if (Time::UnscaledNow() >= nextPicture) {
            Draw();
        }
    }

    double Draw() {
        // Counted on the game's clock, not the wall's. The picture that ends a scene change sets
        // it too, and so puts off the next sampled one.
        nextPicture = Time::UnscaledNow() + kSecondsBetweenPictures;
        const Stopwatch watch;
        const FrameStats stats = player.Draw();
        // Read before the scene's record is looked up, so that the bookkeeping does not count as
        // drawing.
        const double elapsed = watch.Elapsed();
        ScenePictures& scene = scenes[Scenes::Current()];
        scene.processor.Add(watch.Processor());
        scene.elapsed.Add(elapsed);
        scene.triangles.Add(stats.triangles);
        scene.shadowTriangles.Add(stats.shadowTriangles);
        scene.drawCalls.Add(stats.drawCalls);
        return elapsed;
    }

    playtest::Player& player;
    int loads = 0;
    std::optional<double> changeSoFar;
    double nextPicture = 0;
};

// The most that this process has had resident, the driver and every library included.
double PeakMebibytes() {
    // Linux gives the high-water mark as a line such as "VmHWM: 266240 kB", which makes 260 MiB.
    // Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes / 1024;
}

void PrintTable(const std::map<std::string, ScenePictures>& scenes) {
    fmt::print("{:<22}{:>9}{:>10}{:>9}{:>7}{:>11}{:>9}{:>9}{:>11}\n", "drawing", "pictures", "triangles", "shadow",
               "calls", "median ms", "95 %", "CPU ms", "change ms");
    for (const auto& [name, scene] : scenes) {
        // The widths must match those of the heading. Triangles, calls and changes are shown at
        // their greatest, times as medians; a series without values prints as 0.
        fmt::print("{:<22}{:>9}{:>10.0f}{:>9.0f}{:>7.0f}{:>11.1f}{:>9.1f}{:>9.1f}{:>11.0f}\n", name,
                   scene.elapsed.Count(), scene.triangles.Most(), scene.shadowTriangles.Most(), scene.drawCalls.Most(),
                   scene.elapsed.Median(), scene.elapsed.Percentile(95), scene.processor.Median(), scene.change.Most());
    }
}

bool JudgePictures(const std::map<std::string, ScenePictures>& scenes) {
    // Reduces the chosen series to one figure a scene, then judges the greatest of these and names
    // its scene. A percentage of 100 takes a scene's costliest picture, 50 its median.
    const auto judge = [&](std::string_view what, Samples ScenePictures::*series, double percent, double target,
                           std::string_view unit) {
        const auto [name, worst] =
            WorstScene(scenes, [&](const ScenePictures& scene) { return (scene.*series).Percentile(percent); });
        return AtMost(what, worst, target, unit, name);
    };
    bool met = judge("scene change with its first picture", &ScenePictures::change, 100, kMostChangeMilliseconds, "ms");
    // `&=` does not stop at a miss, as `&&` would, so the later lines are still printed.
    met &= judge("triangles", &ScenePictures::triangles, 100, kMostTriangles, "");
    met &= judge("draw calls", &ScenePictures::drawCalls, 100, kMostDrawCalls, "");
    met &= judge("drawing a picture, median", &ScenePictures::elapsed, 50, kMostMedianMilliseconds, "ms");
    return met;
}

}  // namespace

bool MeasureDrawing(playtest::Player& player, const playtest::CampaignOptions& levels) {
    // The clips that a sound device loads belong to the memory.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver must be named before this, since SDL reads the variable when its audio starts.
    Audio::OpenDevice();
    PictureLog log(player);
    bool met = PlayLap(player, levels);
    // The mark cannot fall, so a later reading tells only of growth: 200 MiB and then 208 MiB is 4
    // %.
    const double firstPeak = PeakMebibytes();
    met &= PlayLap(player, levels);
    const double secondPeak = PeakMebibytes();
    // Visited after both readings: these scenes count towards the peak but not towards the growth.
    met &= VisitOtherScenes(player);
    Audio::CloseDevice();

    PrintTable(log.scenes);
    met &= JudgePictures(log.scenes);
    met &= AtMost("memory at its peak", PeakMebibytes(), kMostMebibytes, "MiB");
    met &= AtMost("  growth in a second lap", 100 * (secondPeak / firstPeak - 1), kMostGrowthPercent, "%",
                  fmt::format("{:.0f} MiB, then {:.0f} MiB", firstPeak, secondPeak));
    return met;
}

}  // namespace tolvo::bench
