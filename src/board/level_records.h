// What a puzzle level file says, one record for each entry. Names are kept as the file spells them, and a cell is a
// row and a column counted from the bottom left.
#pragma once

#include <string>
#include <vector>

namespace tolvo::match3 {

// A piece or a hole; also a cell's ice, cracker or honey.
struct P_Object {
    std::string type_Object;
    std::string color_Object;
    int data_Object = 0;  // Hit points, stage or layers.
    std::string modifierType_Object;
    int row_Object = 0;
    int col_Object = 0;
};

struct P_SpawnTable {
    std::string type_SpawnTable;
    float value_SpawnTable = 0;  // The chance, as a fraction.
    int data = 0;
};

struct P_ForcedSpawnQueue {
    std::string type_ForcedSpawnQueue;
    std::string value_ForcedSpawnQueue;  // The colour.
};

struct P_Color {
    std::string color;
    float value = 0;  // Its weight among new pieces.
};

// A spawner cell, with the rules of its own that go before the level's.
struct P_Object_18 {
    int row = 0;
    int column = 0;
    std::string type;
    std::vector<P_ForcedSpawnQueue> listForcedSpawn;
    std::vector<P_SpawnTable> listSpawnTable;
    std::vector<P_Color> listColor;
};

struct P_Goal_Object {
    int value_Goal_Object = 0;  // How many to collect; against a boss, the damage that each deals.
    std::string type_Goal_Object;
    std::string object_type_Goal_Object;
    std::string color_Goal_Object;
};

struct P_Conveyor {
    int row_Conveyor = 0;
    int column_Conveyor = 0;
    std::string data_Conveyor;  // The direction.
    std::string type_Conveyor;
};

struct P_Conveyor_Belt {
    std::string type_Conveyor_Belt;
    int to_column = 0;
    int from_column = 0;
    int to_row = 0;
    int from_row = 0;
};

struct P_Color_Grid {
    int row_Color_Grid = 0;
    int column_Color_Grid = 0;
    std::string color_Color_Grid;
};

struct P_Popsicle {
    int col_Popsicle = 0;
    int row_Popsicle = 0;
    std::string data_Popsicle;  // The size, such as "set_2x2".
    std::string type_Popsicle;
};

struct P_Portal {
    int row = 0;
    int colum = 0;
    int data = 0;  // An inlet and an outlet of one number are linked.
    std::string type;
};

// The boss throws `quantity_B` obstacles every `spawn_time_B` swaps.
struct P_BossScripts {
    int quantity_B = 0;
    int data_B = 0;
    std::string object_type_B;
    int delay_B = 0;
    std::string type_B;
    int spawn_time_B = 0;
    std::string color_B;
};

struct Index {
    int row = 0;
    int col = 0;
};

}  // namespace tolvo::match3
