// The spawn rules of one board. A new piece comes from the first of these that has something to say: the spawner's
// forced queue, the level's, the spawner's table or colours, the level's table, the level's weighted colours.
#pragma once

#include "board/fwd.h"
#include "board/game_constants.h"
#include "board/level_records.h"
#include "board/tile_data.h"

namespace tolvo::match3 {

class TileManagerMatch3 {
public:
    // Takes its own copy of the level's rules, which play uses up.
    void InitData();
    TileData GetTileData(Ref<Grid> spawner);

    static TileData GetTileDataByPQueue(const P_ForcedSpawnQueue& entry);
    static TileData GetTileDataBySpawnTable(const P_SpawnTable& entry, const std::vector<P_Color>& colors);
    static TileColor GetTileColorFromSpawnTable(const std::vector<P_Color>& colors);
    // Only ice cubes, bees, muffins and coconuts can be spawned; any other name gives a plain piece.
    static TileType GetTileType(std::string_view name);
    static TileColor GetTileColor(std::string_view name);

    // Marks for pieces that wait to be processed or removed. The present rules need none.
    void AddQueuedTile(Ref<Tile> tile) { queuedTileList.push_back(tile); }
    void AddProcessTile(Ref<Tile> tile) { waitingForProcessTiles.push_back(tile); }
    void AddDelayedKillTile(Ref<Tile> tile) { waitingForKillTiles.push_back(tile); }
    bool IsOnProcessTile(Ref<Tile> tile) const;
    bool IsOnDelayedKillTile(Ref<Tile> tile) const;
    // Takes the piece's marks off.
    void OnTileCleared(Ref<Tile> tile);
    void TileSpawn() {}
    void OnTileSpawned(Ref<Tile>) {}
    void SetMaxGemColor(int count) { maxGemColor = count; }

    int maxGemColor = GameConstants::MAX_COLOR;

private:
    P_Object_18* CheckInLayer18(Ref<Grid> grid);

    std::vector<P_Object_18> spawnerList;
    std::vector<P_SpawnTable> spawnTableList;
    std::vector<P_ForcedSpawnQueue> forcedSpawnQueueList;
    std::vector<Ref<Tile>> queuedTileList, waitingForProcessTiles, waitingForKillTiles;
};

}  // namespace tolvo::match3
