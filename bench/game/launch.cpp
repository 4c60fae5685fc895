/*
 * Compares how long the game and a bare window take to show a picture. Each program is started as
 * a child whose error output runs into a pipe; the clock stops at the line that tells of a
 * picture, and the child is then killed. The ratio of the medians is judged, which makes the
 * target depend less on the machine.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "figures.h"
#include "measures.h"
#include "platform/storage/temporary_folder.h"

namespace tolvo::bench {
namespace {

constexpr double kMostTimesBare = 4;
constexpr int kLaunches = 9;

// Both programs log a line with "showing "; the game's title scene is passed over, so its next
// scene stops the clock.
bool TellsOfFirstPicture(std::string_view line) {
    return line.find("showing ") != line.npos && line.find("Tolvo Splash") == line.npos;
}

// Starts a program that lies beside this one, and ends it once its log tells of a picture other than the title.
double TimeToFirstPicture(std::vector<std::string> words) {
    // Found by way of this program's own path, so the working directory does not matter.
    words[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(words[0]);
    std::vector<char*> arguments;
    // These point into `words`, which must stay unchanged until the child has been started.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) Fail("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const Stopwatch watch;
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, a child that died early would bring no end of file,
    // and the reading below would wait for ever.
    close(ends[1]);
    if (error != 0) Fail("cannot start {}", words[0]);

    std::FILE* log = fdopen(ends[0], "r");
    char line[512] = "";
    bool shown = false;
    while (!shown && std::fgets(line, sizeof line, log)) shown = TellsOfFirstPicture(line);
    // Taken before the child is ended, so that its end is not counted.
    const double milliseconds = watch.Elapsed();
    kill(child, SIGKILL);
    // Reaps the child, and makes sure that it is gone before the next launch is timed.
    waitpid(child, nullptr, 0);
    std::fclose(log);
    // `line` still holds the last words of the child, or nothing if it wrote none.
    if (!shown) Fail("{} showed nothing: {}", words[0], line);
    return milliseconds;
}

struct Launches {
    double game = 0;
    double bare = 0;

    std::string Describe() const { return fmt::format("{:.0f} ms against {:.0f} ms", game, bare); }
};

// The medians, taken in turns so that both meet the same load.
Launches Launch(int times) {
    Samples game;
    Samples bare;
    for (int i = 0; i < times; ++i) {
        // A new folder for each round, so that no launch finds the progress of another.
        const TemporaryFolder save;
        bare.Add(TimeToFirstPicture({"bare_window"}));
        game.Add(TimeToFirstPicture({"tolvo", "--verbose", "--size", "540x960", "--save", save.path}));
    }
    return {game.Median(), bare.Median()};
}

}  // namespace

bool MeasureLaunch() {
    const Launches usual = Launch(kLaunches);
    const bool met =
        AtMost("launch to level 0, in bare windows", usual.game / usual.bare, kMostTimesBare, "x", usual.Describe());
    // Set only after the usual launches; the children inherit it through `environ`.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const Launches first = Launch(3);
    Mention("  with no shader in the driver's cache", first.game / first.bare, "x", first.Describe());
    return met;
}

}  // namespace tolvo::bench
