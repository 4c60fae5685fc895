/*
 * Reads the level list from JSON, and works out from saved progress which levels are won and which
 * comes next. Member and TextOf absorb gaps and mixed types, so 7 and "7" give the same id.
 */
#include "frontend/level_list.h"

#include "platform/base/json.h"
#include "platform/services/format.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

Json Member(const Json& holder, const char* key) {
    return holder.contains(key) ? holder[key] : Json();
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

}  // namespace

std::optional<int> ModeIndex(std::string_view mode) {
    const auto found = std::ranges::find(kModes, mode);
    return found == kModes.end() ? std::optional<int>() : static_cast<int>(found - kModes.begin());
}

LevelList::LevelList(std::string_view json) {
    // Without "data" or "level" the loop runs over a null, which has no elements, and the list
    // stays empty.
    for (const Json& entry : Member(Member(Json::parse(json), "data"), "level")) {
        entries.push_back({ParseInt(TextOf(Member(entry, "numericId"))).value_or(0), TextOf(Member(entry, "mode"))});
    }
}

bool IsFinished(int level) {
    return Prefs::GetString(LevelKey("Level", level)) == "Finish";
}

int StarsOf(int level) {
    return Prefs::GetInt(LevelKey("NumberStar", level));
}

int NextLevel(int levelCount) {
    const int highestWon = Prefs::GetInt("hlevel");
    // With 30 levels, 12 gives 13, while 30 or more goes on to the search, which stops at 30 at
    // the latest.
    if (highestWon >= 0 && highestWon < levelCount) return highestWon + 1;
    int level = 1;
    while (level < levelCount && IsFinished(level)) ++level;
    return level;
}

}  // namespace tolvo::frontend
