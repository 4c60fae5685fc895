/*
 * Binds the shared options to the fields that they fill, and turns the outcome of parsing into an
 * exit status or none. A bad window size is reported by an exception of the parser's own kind, so
 * it ends like any other mistake on the command line.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/services/format.h"
#include "platform/services/log.h"

namespace tolvo {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(std::string_view text) {
    // Without an "x" the whole text is read as the width and the height becomes 0: "540" gives 540
    // by 0, which the range check turns down. Text that is no number becomes 0 in the same way.
    const std::size_t cross = text.find('x');
    const glm::ivec2 size{ParseInt(text.substr(0, cross)).value_or(0),
                          cross == text.npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0)};
    // Clamping changes the size only if a side is out of range, so one comparison covers both
    // sides and both limits.
    if (size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, such as 540x960", kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

void AddCommonOptions(CLI::App& app, Options& options) {
    app.add_option("--save", options.engine.saveFolder, "Folder that progress is kept in")->type_name("DIR");
    app.add_option("--variant", options.engine.variant, "Variant of the campaign, 0 to 3")->type_name("N");
    // The callback keeps a reference to `options`, which must therefore live until the parsing is
    // done.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); }, "Size of the window")
        ->type_name("WxH");
    app.add_option("--leaderboard", options.engine.leaderboardUrl, "Address of a leaderboard service")
        ->type_name("URL");
    app.add_option("--player", options.engine.playerName, "Your name on the leaderboard")->type_name("NAME");
    app.add_flag_callback(
        "--verbose", [] { SetVerbose(true); }, "Show the game's log");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError` and so must be caught first; otherwise a request for
        // help would be reported as a mistake, with status 2.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        Notice("{} (see --help)", error.what());
        return kUsageStatus;
    }
}

}  // namespace tolvo
