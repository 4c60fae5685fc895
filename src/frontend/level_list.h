// The levels that a map shows, and what the saved progress says of them. Levels are numbered from 1.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace tolvo::frontend {

// Modes are indexed in this order wherever there is one thing for each.
inline constexpr std::array<std::string_view, 4> kModes{"order_fulfillment", "boss_battle", "clear_juice", "popsicle"};
std::optional<int> ModeIndex(std::string_view mode);

// The level buttons' pictures, a pair for each mode.
struct ModeSprites {
    const Sprite& Unplayed(int mode) const { return *std::array{&it4, &it6, &it2, &it8}.at(mode); }
    const Sprite& Played(int mode) const { return *std::array{&it3, &it5, &it1, &it7}.at(mode); }

    Sprite it1, it2, it3, it4, it5, it6, it7, it8;
};

class LevelList {
public:
    struct Entry {
        int numericId = 0;
        std::string mode;
    };

    LevelList() = default;
    // Throws if the text is not JSON; whatever is merely missing reads as 0 or empty.
    explicit LevelList(std::string_view json);

    int Count() const { return static_cast<int>(entries.size()); }
    // Blank beyond either end.
    Entry At(int index) const { return index >= 0 && index < Count() ? entries[index] : Entry{}; }

private:
    std::vector<Entry> entries;
};

// "Level" and 3 make "Level3".
inline std::string LevelKey(std::string_view record, int level) {
    return std::string(record) + std::to_string(level);
}
bool IsFinished(int level);
int StarsOf(int level);
// The one after the highest won. Wins in the care centre count as a level far off the map; then it is the first
// that is not finished, or else the last.
int NextLevel(int levelCount);

}  // namespace tolvo::frontend
