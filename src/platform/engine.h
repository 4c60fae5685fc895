// The running game world: its objects, clock, input, physics and saved progress. There is one at a time.
// It needs no window, drawing context or sound device; whoever owns it feeds it input and calls `Step`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvo {

struct EngineOptions {
    std::string saveFolder;      // Empty keeps progress in memory only.
    std::string assetOverrides;  // Files here replace the shipped ones of the same relative path.
    std::uint64_t seed = 1;
    int variant = 0;  // What the publisher answers for "Levels_Weapons".
    bool videos = true;
    std::string leaderboardUrl;
    std::string playerName = "Player";
    std::optional<std::int64_t> clock;  // Pins the calendar.
};

class Engine {
public:
    // Throws if another copy of the game holds the save.
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static const EngineOptions& Options();

    // Runs one frame.
    void Step();
    // Runs `seconds` of wall-clock time, and at least one frame.
    void Run(float seconds);
};

}  // namespace tolvo
