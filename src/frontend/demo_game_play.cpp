/*
 * Runs two endless loops that dress a tile and a cell: each method does its work once and then
 * books itself again, the tile after 2 seconds and the cell after 3.
 */
#include "frontend/demo_game_play.h"

#include "board/grid.h"
#include "board/zelq_debug.h"
#include "platform/base/random.h"

namespace tolvo::frontend {
namespace {

namespace ZelqDebug = match3::ZelqDebug;

constexpr float kTileSeconds = 2;
constexpr float kGridSeconds = 3;

// The list must hold at least one sprite, since callers pass the index straight to at().
int AnyIndex(const std::vector<Sprite>& sprites) {
    return Random().Range(0, static_cast<int>(sprites.size()));
}

}  // namespace

void DemoGamePlay::Start() {
    SetRenderTile();
    SetRenderGrid();
}

void DemoGamePlay::SetRenderTile() {
    ZelqDebug::LogDebug("SetRenderTile");
    tile->SetMainRender(mainRenderTileList.at(AnyIndex(mainRenderTileList)));
    tile->SetEnhanceRender(enhanceRenderTileList.at(AnyIndex(enhanceRenderTileList)), true);
    After(kTileSeconds, &DemoGamePlay::SetRenderTile);
}

void DemoGamePlay::SetRenderGrid() {
    ZelqDebug::LogDebug("SetRenderGrid");
    grid->SetMainRender(mainRenderGridList.at(AnyIndex(mainRenderGridList)), true);
    const int row = AnyIndex(staticRenderGridList);
    const int column = AnyIndex(dynamicRenderTileList);
    grid->SetStaticRender(staticRenderGridList.at(row), true);
    grid->SetDynamicRender(dynamicRenderTileList.at(column), true);
    // The position records the sprites chosen, not a place on a board: static sprite 1 with
    // dynamic sprite 4 gives {1, 4}.
    grid->gridPosition = {row, column};
    ZelqDebug::LogDebug("grid.postion.row: " + std::to_string(row));
    ZelqDebug::LogDebug("grid.postion.column: " + std::to_string(column));
    tile->object->SetParent(grid->object);
    // A local zero, set after the new parent, puts the tile on the cell's own origin.
    tile->object->SetLocalPosition(kZero);
    After(kGridSeconds, &DemoGamePlay::SetRenderGrid);
}

}  // namespace tolvo::frontend
