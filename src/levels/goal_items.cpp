/*
 * Looks up goal names and works out how far a goal's picture has filled.
 */
#include "levels/goal_items.h"

namespace tolvo::match3 {

int IndexOfItem(std::string_view name, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

Sprite SpriteNamed(std::string_view name, std::span<const std::string_view> names, const std::vector<Sprite>& sprites) {
    const int index = IndexOfItem(name, names);
    return index < 0 ? Sprite() : sprites.at(index);
}

// A stage covers the percentages above its lower bound, up to and including its upper one: 3 of 10
// in 4 stages is 30 percent, between 25 and 50, so stage 1.
int FillStage(int done, int total, int stages) {
    const std::int64_t percent = total == 0 ? 0 : std::int64_t{done} * 100 / total;
    for (int stage = 0; stage < stages; ++stage) {
        if (100 * stage / stages < percent && percent <= 100 * (stage + 1) / stages) return stage;
    }
    return -1;
}

}  // namespace tolvo::match3
