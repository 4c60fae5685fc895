// What a piece is: its kind, modifier, colour and hit points, and how level files spell them.
#pragma once

#include <optional>
#include <string_view>

namespace tolvo::match3 {

struct TileData {
    // clang-format off
    enum class TileType {
        empty, invisible_brick, match_object, sugar, bee, ice_cube, muffin, cow, fountain, coconut_1, coconut_2,
        yogurt_cup, yogurt, row_breaker, column_breaker, bomb_breaker, rainbow, x_breaker, magnet, x_rainbow,
        bomb_rainbow,
    };
    // clang-format on
    // A watermelon is four sugars: the corner `O` at the bottom left, which draws it, and three `I`.
    enum class TileModifierType { none, ice_cage, watermelon_O, watermelon_I, color };
    enum class TileColor { blue, green, orange, purple, red, yellow, honey };

    TileData() = default;
    TileData(TileType type, TileColor color) : tileType(type), tileColor(color) {}
    TileData(TileType type, TileModifierType modifier, TileColor color, int points)
        : tileType(type), tileModifierType(modifier), tileColor(color), data(points) {}

    TileType tileType = TileType::match_object;
    TileModifierType tileModifierType = TileModifierType::none;
    TileColor tileColor = TileColor::blue;  // Kinds without a colour keep this placeholder.
    int data = 0;                           // Hit points, or a fountain's stage.
};

using TileType = TileData::TileType;
using TileModifierType = TileData::TileModifierType;
using TileColor = TileData::TileColor;

std::string_view NameOf(TileType type);
std::string_view NameOf(TileColor color);

std::string_view Trimmed(std::string_view text);
// These ignore blanks around the name. The two kinds that arise only in play cannot be named.
std::optional<TileType> ParseTileType(std::string_view name);
std::optional<TileModifierType> ParseModifier(std::string_view name);
std::optional<TileColor> ParseColor(std::string_view name);

}  // namespace tolvo::match3
