/*
 * Turns the command line into one run of one player: a campaign, a batch of boards, a stretch of
 * random input, or, with no subcommand, a loop that answers commands from standard input. The
 * parser writes straight into the option structs, so they must be filled before the player is
 * built from the engine options. The three subcommands report through the exit status, 0 for
 * success and 1 for failure, and an exception that reaches the outermost function gives 1 too.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "platform/services/calendar.h"
#include "platform/services/log.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/board_player.h"
#include "playtest/console.h"
#include "playtest/game_view.h"
#include "playtest/monkey.h"

namespace tolvo::playtest {
namespace {

// Both ends of the ranges below are allowed, so this level itself can be played. The campaign's
// default last level is the same number and has to change with it.
constexpr int kLastLevel = 69;

struct MonkeyOptions {
    float seconds = 0;
    int level = 0;
    std::string scene;
};

void AddOwnOptions(CLI::App& app, EngineOptions& engine) {
    app.add_option("--seed", engine.seed, "Seed of the game's random numbers")->type_name("N");
    app.add_option("--assets", engine.assetOverrides, "Files that replace the shipped ones")
        ->check(CLI::ExistingDirectory);
    // The callbacks hold a reference to the engine options and run during parsing, so the options
    // must outlive that. An unreadable time becomes a usage error instead of an unset clock.
    const auto setClock = [&](const std::string& text) {
        if (!(engine.clock = Calendar::Parse(text)))
            throw CLI::ValidationError("--clock", "expected a time such as 2026-01-31T09:00:00");
    };
    app.add_option_function<std::string>("--clock", setClock, "The date and time at the start");
    app.add_flag_callback(
        "--no-videos", [&] { engine.videos = false; }, "Have no rewarded video available");
}

bool RunMonkey(Player& player, const MonkeyOptions& options, std::uint64_t seed) {
    // These go through the console like the monkey's own commands, and stay at the head of the
    // list, so a printed run repeats its starting point too.
    std::vector<std::string> commands{fmt::format("set level {}", options.level),
                                      fmt::format("set InfiniteLevel {}", options.level)};
    if (!options.scene.empty()) commands.push_back("load " + options.scene);
    for (const std::string& command : commands) {
        const Json answer = Json::parse(Execute(player, command));
        if (answer.contains("error")) Fail("{}", answer["error"].get<std::string>());
    }
    for (std::string& command : Monkey(player, options.seconds, seed)) commands.push_back(std::move(command));
    if (Failures().empty()) {
        std::cout << "no failure in " << options.seconds << " s\n";
        return true;
    }
    Notice("to repeat this, give these commands to playtest with the same options (--seed {})", seed);
    for (const std::string& command : commands) std::cout << command << '\n';
    return false;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Tolvo without a window. Reads one command a line and answers each in JSON.", "playtest");
    // Lets the shared options stand after a subcommand, as in "campaign --seed 3". Subcommands
    // inherit this when they are added, so it has to be set first.
    app.fallthrough();
    AddCommonOptions(app, options);
    AddOwnOptions(app, options.engine);

    CampaignOptions campaign;
    CLI::App* campaignCommand = app.add_subcommand("campaign", "Play level after level from a fresh save");
    campaignCommand->add_option("--from", campaign.from, "First level")->check(CLI::Range(0, kLastLevel));
    campaignCommand->add_option("--to", campaign.to, "Last level")->check(CLI::Range(0, kLastLevel));
    campaignCommand->add_option("--shots", campaign.shots, "Folder for screenshots and contact sheets");

    MonkeyOptions monkey;
    CLI::App* monkeyCommand = app.add_subcommand("monkey", "Send seeded random input");
    monkeyCommand->add_option("--seconds", monkey.seconds, "Game time")->required()->check(CLI::PositiveNumber);
    monkeyCommand->add_option("--level", monkey.level, "Level to start in")->check(CLI::Range(0, kLastLevel));
    monkeyCommand->add_option("--scene", monkey.scene, "Scene to start in");

    BoardsOptions boards;
    CLI::App* boardsCommand = app.add_subcommand("boards", "Play each puzzle level several times");
    boardsCommand->add_option("--from", boards.from, "First level file")->check(CLI::PositiveNumber);
    boardsCommand->add_option("--to", boards.to, "Last level file")->check(CLI::PositiveNumber);
    boardsCommand->add_option("--games", boards.games, "Games of each")->check(CLI::PositiveNumber);
    boardsCommand->add_flag("--random", boards.random, "Play at random, with boosters and pauses");
    if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

    // Declared before the player so that it is destroyed after it: the engine may use the folder
    // until its own end.
    const TemporaryFolder scratch;
    if (options.engine.saveFolder.empty()) options.engine.saveFolder = scratch.path;
    Player player(options.engine, options.windowSize);
    if (*campaignCommand) return PlayCampaign(player, campaign) ? 0 : 1;
    if (*boardsCommand) return PlayBoards(player, boards, options.engine.seed) ? 0 : 1;
    if (*monkeyCommand) return RunMonkey(player, monkey, options.engine.seed) ? 0 : 1;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // The flush matters to a script on the other end of a pipe, which may wait for this answer
        // before it sends the next command.
        if (!line.empty()) std::cout << Execute(player, line) << std::endl;
    }
    return 0;
}

}  // namespace
}  // namespace tolvo::playtest

int main(int argc, char** argv) {
    try {
        return tolvo::playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        tolvo::Notice("{}", error.what());
        return 1;
    }
}
