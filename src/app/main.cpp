#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/options.h"
#include "app/scene_list.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "platform/services/outside.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/window/window.h"

namespace tolvo {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Beyond this the game slows down rather than spend ever longer catching up.
constexpr int kMostStepsPerPicture = 6;
// A display at the frame rate reports times a hair either side of a step; without slack it would get 0 or 2 steps.
constexpr double kSlack = 0.2;

// A scene is not shown before its components have started and put it in order.
void StepToAPicture(Engine& engine) {
    int scenesBefore = 0;
    do {
        scenesBefore = Scenes::LoadCount();
        engine.Step();
    } while (Scenes::LoadCount() != scenesBefore);
}

void RunLoop(Engine& engine, Window& window) {
    double stepsOwed = 1;
    int scenesShown = 0;
    for (Clock::time_point last = Clock::now(); window.PumpEvents() && !Device::WantsToQuit();) {
        const Clock::time_point now = Clock::now();
        stepsOwed += Duration(now - std::exchange(last, now)).count() * Time::TargetFrameRate();
        stepsOwed = std::min<double>(stepsOwed, kMostStepsPerPicture);
        if (stepsOwed < 1 - kSlack) {
            std::this_thread::sleep_for(Duration((1 - stepsOwed) * Time::UnscaledDelta()));
            continue;
        }
        do {
            StepToAPicture(engine);
        } while (--stepsOwed >= 1);
        window.Draw();
        window.Present();
        if (std::exchange(scenesShown, Scenes::LoadCount()) != Scenes::LoadCount())
            Log("showing \"{}\"", Scenes::Current());
    }
}

int Main(int argc, char** argv) {
    Options options;
    options.engine.saveFolder = Prefs::DefaultFolder();
    options.engine.seed = std::random_device()();
    bool fullscreen = false;

    CLI::App app("Tolvo: rescue the animals, nurse them back to health, and match fruit for their hearts.", "tolvo");
    app.set_version_flag("--version", fmt::format("Tolvo {}", Device::Version()));
    AddCommonOptions(app, options);
    app.add_flag("--fullscreen", fullscreen, "Fill the display");
    if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

    Engine engine(options.engine);
    Window window({.size = options.windowSize, .fullscreen = fullscreen, .fitDesktop = app.count("--size") == 0});
    Audio::OpenDevice();
    RegisterScenes();
    Scenes::Load(kStartScene);
    RunLoop(engine, window);
    Audio::CloseDevice();
    return 0;
}

}  // namespace
}  // namespace tolvo

int main(int argc, char** argv) {
    try {
        return tolvo::Main(argc, argv);
    } catch (const std::exception& error) {
        tolvo::Notice("{}", error.what());
        return 1;
    }
}
