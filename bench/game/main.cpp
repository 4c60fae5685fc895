/*
 * Reads what to measure from the command line, prepares the player where one is needed, and turns
 * the verdict into an exit status: 0 if the targets were met, 1 if one was missed or an exception
 * got this far.
 */
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "measures.h"
#include "platform/journal.h"
#include "platform/storage/temporary_folder.h"
#include "shell/level_leadger.h"

namespace tolvo::bench {
namespace {

int Main(int argc, char** argv) {
    Options options;
    playtest::CampaignOptions levels;
    std::string what;
    bool journal = false;
    CLI::App app("Measures the whole game against its targets, and fails if one is missed.", "bench_game");
    AddCommonOptions(app, options);
    app.add_option("what", what, "What to measure")->required()->check(CLI::IsMember({"launch", "logic", "drawing"}));
    app.add_option("--from", levels.from, "First level")->check(CLI::Range(0, shell::kLevelCount - 1));
    app.add_option("--to", levels.to, "Last level")->check(CLI::Range(0, shell::kLevelCount - 1));
    app.add_flag("--journal", journal, "Keep the tests' journal of what a player perceives while measuring");
    // Tests whether there is a status, not its value: after a request for help the status is 0,
    // and the program must still end here.
    if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
    // Launches are timed in processes of their own, so no player is made in this one.
    if (what == "launch") return MeasureLaunch() ? 0 : 1;

    // Declared before the player, so it is destroyed after it and the folder outlasts its user.
    const TemporaryFolder scratch;
    if (options.engine.saveFolder.empty()) options.engine.saveFolder = scratch.path;
    playtest::Player player(options.engine, options.windowSize);
    // The player keeps a journal for the tests; the game is measured without one unless it is asked for.
    if (!journal) Journal::Listen({});
    // The check on `what` leaves only "drawing" for the second choice.
    return (what == "logic" ? MeasureLogic : MeasureDrawing)(player, levels) ? 0 : 1;
}

}  // namespace
}  // namespace tolvo::bench

int main(int argc, char** argv) {
    try {
        return tolvo::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        tolvo::Notice("{}", error.what());
        return 1;
    }
}
