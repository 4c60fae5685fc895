// The puzzle's fixed vocabulary and tuning: the names that level files use, board sizes, animation times in seconds,
// and the lists of directions along which the matchers and blasts walk the board.
#pragma once

#include <array>
#include <string_view>

#include "board/direction.h"

namespace tolvo::match3::GameConstants {

using Name = std::string_view;
using enum Direction;

inline constexpr Name LOADING_SCENE_NAME = "Loading";
inline constexpr Name HOME_SCENE_NAME = "Home";
inline constexpr Name LEVEL_SELECT_SCENE_NAME = "MapLevel";
inline constexpr Name GAMEPLAY_SCENE_NAME = "GamePlay";
inline constexpr Name OBJECT_EDITOR_SCENE_NAME = "ObjectEditor";

// The text of a mode may also name something else: "popsicle" is an object in the level as well,
// so compare it only with a value known to be a mode.
inline constexpr Name GAMEMODE_OREDER = "order_fulfillment";
inline constexpr Name GAMEMODE_BOSS = "boss_battle";
inline constexpr Name GAMEMODE_POSICLE = "popsicle";
inline constexpr Name GAMEMODE_CLEAR_JUICE = "clear_juice";

// Level files carry these texts, so a constant can be renamed freely, but a changed text no longer
// matches existing levels. The names muffin, muffins, muff and muffs are four separate ones, and
// comparing string views is exact, case included.
inline constexpr Name empty_tile_type = "empty";
inline constexpr Name invisible_brick_tile_type = "invisible_brick";
inline constexpr Name match_object_tile_type = "match_object";
inline constexpr Name sugar_tile_type = "sugar";
inline constexpr Name bee_tile_type = "bee";
inline constexpr Name ice_cube_tile_type = "ice_cube";
inline constexpr Name muffin_tile_type = "muffin";
inline constexpr Name muffins_tile_type = "muffins";
inline constexpr Name muff_tile_type = "muff";
inline constexpr Name muffs_tile_type = "muffs";
inline constexpr Name cow_tile_type = "cow";
inline constexpr Name ice_cage_tile_type = "ice_cage";
inline constexpr Name fountain_tile_type = "fountain";
inline constexpr Name coconut_1_tile_type = "coconut_1";
inline constexpr Name coconut_2_tile_type = "coconut_2";
inline constexpr Name yogurt_cup_tile_type = "yogurt_cup";
inline constexpr Name yogurt_tile_type = "yogurt";
inline constexpr Name row_breaker_tile_type = "row_breaker";
inline constexpr Name column_breaker_tile_type = "column_breaker";
inline constexpr Name bomb_breaker_tile_type = "bomb_breaker";
inline constexpr Name rainbow_tile_type = "rainbow";
inline constexpr Name x_breaker_tile_type = "x_breaker";
inline constexpr Name magnet_tile_type = "magnet";
inline constexpr Name x_rainbow_tile_type = "x_rainbow";
inline constexpr Name bomb_rainbow_tile_type = "bomb_rainbow";

// The text "ice_cage" is also a tile name above. The string alone cannot tell a modifier from a
// tile; the place it was read from has to.
inline constexpr Name ice_cage_tile_modifier_type = "ice_cage";
inline constexpr Name watermelon_O_tile_modifier_type = "watermelon_O";
inline constexpr Name watermelon_I_tile_modifier_type = "watermelon_I";
inline constexpr Name sugar_color_tile_modifier_type = "color";

// The first six, blue to yellow, name a definite colour, as many as MAX_COLOR counts. The other
// five, any and the random ones, do not, so they must not be counted as colours.
inline constexpr Name blue_tile_color = "blue";
inline constexpr Name green_tile_color = "green";
inline constexpr Name orange_tile_color = "orange";
inline constexpr Name purple_tile_color = "purple";
inline constexpr Name red_tile_color = "red";
inline constexpr Name yellow_tile_color = "yellow";
inline constexpr Name any_tile_color = "any";
inline constexpr Name random_tile_color = "random";
inline constexpr Name random2_tile_color = "random2";
inline constexpr Name random3_tile_color = "random3";
inline constexpr Name random4_tile_color = "random4";

// These name layers and fittings of a cell, not tiles. Contance::HONEY has the same text as
// honey_grid but stands for a goal, so a change to one does not carry over to the other.
inline constexpr Name cracker_grid = "cracker";
inline constexpr Name honey_grid = "honey";
inline constexpr Name ice_grid = "ice";
inline constexpr Name conveyor_belt = "conveyor_belt";
inline constexpr Name portal_inlet = "portal_inlet";
inline constexpr Name portal_outlet = "portal_outlet";
inline constexpr Name spawner = "spawner";
inline constexpr Name popsicle = "popsicle";

// Popsicle sizes, width by height.
inline constexpr Name set_1x1 = "set_1x1";
// Since width comes first, set_1x2 is one column by two rows and set_2x1 is two columns by one
// row. Swapping the numbers turns the shape on its side; it does not give another spelling of the
// same one.
inline constexpr Name set_2x2 = "set_2x2";
inline constexpr Name set_3x3 = "set_3x3";
inline constexpr Name set_4x4 = "set_4x4";
inline constexpr Name set_1x2 = "set_1x2";
inline constexpr Name set_2x1 = "set_2x1";
inline constexpr Name set_2x4 = "set_2x4";
inline constexpr Name set_4x2 = "set_4x2";

// Up and down correspond to TOP and BOTTOM in Direction. The numbering differs between the enums,
// with ConveyorDirection::UP at 2 and Direction::TOP at 8, so convert through a table and not by a
// cast.
inline constexpr Name up_conveyor_direction = "up";
inline constexpr Name down_conveyor_direction = "down";
inline constexpr Name left_conveyor_direction = "left";
inline constexpr Name right_conveyor_direction = "right";

// Nine columns by eight rows make 72 cells. A pool of 100 tiles covers one tile for each of them
// with 28 to spare, a margin to check again if the board grows.
inline constexpr int MAP_WIDTH = 9;
inline constexpr int MAP_HEIGHT = 8;
inline constexpr int TILE_POOLING_NUMBER = 100;
inline constexpr int MAX_COLOR = 6;
inline constexpr int numberStateFountain = 4;
inline constexpr int GRID_DYNAMIC_DATA_1X = 1;
inline constexpr int GRID_DYNAMIC_DATA_2X = 2;
inline constexpr int GRID_DYNAMIC_DATA_3X = 3;
inline constexpr int MAX_RESET = 200;
inline constexpr int CACHE_NUMBER_GRID_CHECKING = 16;
// A line match needs three cells, a square one needs all of its 2 x 2 = 4.
inline constexpr int MATCH3_MIN = 3;
inline constexpr int MATCH2X2_MIN = 4;

// These switches are compile-time constants, so changing one takes effect only in code that is
// rebuilt with this header.
inline constexpr bool ENABLE_SWAP_WITH_EMPTY_GRID = false;
inline constexpr bool DISPLAY_POINT_BUBBLE = false;
inline constexpr bool ENABLE_DIAGONAL_DROP = true;
inline constexpr bool ENABLE_SWAP_WHILE_PROCESS = false;
inline constexpr bool ENABLE_PATCH_SPAWNER = true;

inline constexpr float SPEED_SWAP_TILE = 0.19f;
inline constexpr float SPEED_LIGHTNING_PROJECTILE_PER_GRID = 0.1f;
inline constexpr float SPEED_PER_GRID = 0.2f;
inline constexpr float SPEED_DROP_TILE_EACH_STEP = 0.1f;
inline constexpr float TIME_SWAP_DELAY = 0.1f;
inline constexpr float TIME_BREAK_ANIMATION = 0.15f;
inline constexpr float TIME_BETWEEN_MAGIC_HITS = 0.1f;
inline constexpr float TIME_FINISH_MOVING_ANIMATION = 0;
inline constexpr float TIME_DELAY_BEFORE_SPECIAL_SWAP_EFFECT = 0.03f;
inline constexpr float TIME_DELAY_AFTER_REROLLMAP = 0.1f;
inline constexpr float TIME_DELAY_BEFORE_SHOWING_HELP = 10;
inline constexpr float TIME_GAMEPLAY_SHOWUP = 0.75f;
inline constexpr float TIME_HUD_OBJECTIVE = 0.1f;
inline constexpr float TIME_MOVE_HELP = 0.4f;
inline constexpr float TIME_MOVE_MAP_TO_PLAY = 0.5f;
inline constexpr float TIME_TILE_BOUNE = 0.1f;
inline constexpr float TIME_CLEAR_TILE = 0.3f;
inline constexpr float TIME_COMBINED_TILE = 0.25f;
inline constexpr float TIME_TRANSFORM_PROCESS = 0.2f;
inline constexpr float TIME_ROTATE_TILE = 0.5f;
inline constexpr float TIME_TO_MOVE_NEAR_MAGNET = 0.3f;
inline constexpr float TIME_DELAY_ACTIVE_AFTER_TRANSFORM_BOOSTER = 0.3f;
inline constexpr float TIME_FIRE_ROCKET = 0.75f;
inline constexpr float TILE_BOUNCE = 0.1f;
inline constexpr float TILE_SCALE_DROP = 0.1f;
inline constexpr float TILE_SCALE_BOUNCE = 0.1f;
// The length of a diagonal step when a straight one is 1: from (0, 0) to (1, 1) it is the root of
// 1 + 1.
inline constexpr float SQRT2 = 1.4142135f;

// Each stands for an axis, together with its opposite.
inline constexpr std::array DIRECTIONS_CHECK_MATCHABLE3{TOP, LEFT};
// Here the cell looked at is the bottom right corner of the square. Every square has just one such
// corner, so going over all cells with this list meets each square once.
inline constexpr std::array DIRECTIONS_CHECK_MATCHABLE_2X2{LEFT, TOP, TOP_LEFT};
// The three other cells of a square, seen from each of its corners.
inline constexpr std::array DIRECTIONS_CORNER1{LEFT, TOP, TOP_LEFT};
// The cell is the bottom left corner in this list, the top left one in DIRECTIONS_CORNER3 and the
// top right one in DIRECTIONS_CORNER4. From column 3, row 3 it reaches (4, 3), (3, 4) and (4, 4).
inline constexpr std::array DIRECTIONS_CORNER2{RIGHT, TOP, TOP_RIGHT};
inline constexpr std::array DIRECTIONS_CORNER3{RIGHT, BOTTOM, BOTTOM_RIGHT};
inline constexpr std::array DIRECTIONS_CORNER4{BOTTOM, LEFT, BOTTOM_LEFT};
// Together the lists cover the four 2 by 2 squares that a cell can belong to. The element type is
// deduced from the lists, so all of them must hold the same number of directions.
inline constexpr std::array CORNER_ARRAY{DIRECTIONS_CORNER1, DIRECTIONS_CORNER2, DIRECTIONS_CORNER3,
                                         DIRECTIONS_CORNER4};
// Straight neighbours only; adding a diagonal here would allow it wherever this list is walked.
inline constexpr std::array DIRECTIONS_SWAPPABLE{TOP, BOTTOM, LEFT, RIGHT};
inline constexpr std::array DIRECTIONS_TILE_CLEAR_AFFECTING{TOP, BOTTOM, LEFT, RIGHT};
// Both ways are needed, because a walk that starts inside the row covers only one part of it in
// each direction.
inline constexpr std::array DIRECTIONS_TILE_CLEAR_ROW{LEFT, RIGHT};
inline constexpr std::array DIRECTIONS_TILE_CLEAR_COLUMN{TOP, BOTTOM};
inline constexpr std::array DIRECTIONS_TILE_CLEAR_X{TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT};
// Paired by index with NUMBER_TILE_CLEAR_BOMB, so the two must keep the same length and order;
// moving a diagonal among the first four would give it a reach of 2. Two cells along each straight
// way and one along each diagonal make 4 * 2 + 4 * 1 = 12 cells, a diamond around the starting
// cell.
inline constexpr std::array DIRECTIONS_TILE_CLEAR_BOMB{TOP,      BOTTOM,    LEFT,         RIGHT,
                                                       TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT};
// The bomb's reach along each of those.
inline constexpr std::array NUMBER_TILE_CLEAR_BOMB{2, 2, 2, 2, 1, 1, 1, 1};

}  // namespace tolvo::match3::GameConstants
