// Touches on the board, and the interface laid over it.
#include "board/grid.h"
#include "frontend/front_end.h"
#include "levels/game_manager.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

// The first steps of the first board's tutorial lay a button over most of the board: dragging across it, even along the
// very swap that the tutorial is about to ask for, moves no piece.
TEST(Touch, APanelOverTheBoardKeepsItsTouchesToItself) {
    frontend::Visitor player;
    player.PlayLevel(1);
    const Ref<Grid> from = Board().gridList.at(10), to = Board().gridList.at(3);
    const TileColor fromColor = from->tile->tileData.tileColor, toColor = to->tile->tileData.tileColor;
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        player.Drag(player.Locate(from->object), player.Locate(to->object), 0.15f);
        player.Wait(0.6f);
        EXPECT_EQ(GameManager::MOVE, Contance::LIMIT);
        EXPECT_EQ(from->tile->tileData.tileColor, fromColor);
        EXPECT_EQ(to->tile->tileData.tileColor, toColor);
    }
    EXPECT_TRUE(player.SeesText("Make this match to fill Banana's order."));
    player.Drag(player.Locate(from->object), player.Locate(to->object), 0.15f);
    player.Wait(0.3f);
    EXPECT_EQ(GameManager::MOVE, Contance::LIMIT - 1);
}

}  // namespace
}  // namespace tolvo::match3
