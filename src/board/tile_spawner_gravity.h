// A spawner for a full-sized board whose gravity may point any way. It knows the order in which the cells would fall
// and can shuffle, but it lets nothing fall. No level uses it.
#pragma once

#include <array>

#include "board/board_interfaces.h"
#include "board/grid.h"

namespace tolvo::match3 {

class TileSpawnerGravity : public ITileSpawner {
public:
    explicit TileSpawnerGravity(Ref<MapController> map);

    float SpawnTiles(Direction) override { return 0; }
    float ShrinkTiles(Direction, bool) override { return 0; }
    void SpawnInitialTiles() override {}
    void RandomSwapTiles(const Cells& cells) override;
    void ResetBoard(const Cells& cells) override;
    // True while the board holds a line of three or has no move that makes one.
    bool CheckInitialMatch();

    // By direction.
    std::array<std::vector<int>, Grid::DIR_NUM> groupStartIDs, IDs;

private:
    Ref<MapController> mapController;
};

}  // namespace tolvo::match3
