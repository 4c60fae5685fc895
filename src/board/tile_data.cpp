/*
 * Translates kinds, modifiers and colours to the names in level files and back. A name's place in
 * its table is the enumerator's value, so tables and enumerations must change together. Parsing
 * trims the name, searches the table, and gives no value if nothing matches.
 */
#include "board/tile_data.h"

#include <algorithm>
#include <span>

#include "board/game_constants.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

// Each in the order of its enumeration.
// clang-format off
constexpr std::array kTypeNames{
    empty_tile_type, invisible_brick_tile_type, match_object_tile_type, sugar_tile_type, bee_tile_type,
    ice_cube_tile_type, muffin_tile_type, cow_tile_type, fountain_tile_type, coconut_1_tile_type, coconut_2_tile_type,
    yogurt_cup_tile_type, yogurt_tile_type, row_breaker_tile_type, column_breaker_tile_type, bomb_breaker_tile_type,
    rainbow_tile_type, x_breaker_tile_type, magnet_tile_type, x_rainbow_tile_type, bomb_rainbow_tile_type};
constexpr std::array kModifierNames{
    Name("none"), ice_cage_tile_modifier_type, watermelon_O_tile_modifier_type, watermelon_I_tile_modifier_type,
    sugar_color_tile_modifier_type};
constexpr std::array kColorNames{
    blue_tile_color, green_tile_color, orange_tile_color, purple_tile_color, red_tile_color, yellow_tile_color,
    honey_grid};
// clang-format on
constexpr std::array kMuffinAliases{muffins_tile_type, muff_tile_type, muffs_tile_type};

template <class Enum>
std::optional<Enum> Find(std::span<const Name> names, std::string_view name) {
    const auto found = std::ranges::find(names, Trimmed(name));
    if (found == names.end()) return {};
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view NameOf(TileType type) {
    // `at` checks the index, so a value cast from outside the enumeration does not read past the
    // table.
    return kTypeNames.at(static_cast<int>(type));
}

std::string_view NameOf(TileColor color) {
    return kColorNames.at(static_cast<int>(color));
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // The result is a view into the caller's text and must not outlive it. For two blanks, "ab"
    // and a blank, first is 2 and last is 3, giving length 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<TileType> ParseTileType(std::string_view name) {
    if (Find<int>(kMuffinAliases, name)) return TileType::muffin;
    // Searches the 19 names from `empty` to `magnet`. A new kind that levels may name has to stand
    // before `x_rainbow`.
    return Find<TileType>(std::span(kTypeNames).first(static_cast<int>(TileType::x_rainbow)), name);
}

std::optional<TileModifierType> ParseModifier(std::string_view name) {
    const auto modifier = Find<TileModifierType>(kModifierNames, name);
    // A written "none" gives the same result as an unknown name.
    return modifier == TileModifierType::none ? std::nullopt : modifier;
}

std::optional<TileColor> ParseColor(std::string_view name) {
    return Find<TileColor>(kColorNames, name);
}

}  // namespace tolvo::match3
