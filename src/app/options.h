// The command-line options that the game and its playtest tool have in common.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/engine.h"

namespace CLI {
class App;
}

namespace tolvo {

struct Options {
    EngineOptions engine;
    glm::ivec2 windowSize{540, 960};
};

void AddCommonOptions(CLI::App& app, Options& options);
// The exit status if the program is done (help was asked for, or the words were wrong), else nothing.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace tolvo
