// Makes the board's cells, links them to their neighbours, draws their layers and furnishes them with conveyors and
// portals. The board builder drives it; in play only the layers are redrawn.
#pragma once

#include "board/grid.h"
#include "board/level_records.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

class GridSpawner : public Component {
public:
    enum class StaticSpriteIndex {
        CONVEYOR_CORNER_INDEX,
        CONVEYOR_LINE_INDEX,
        PORTAL_INLET_INDEX,
        PORTAL_OUTLET_INDEX
    };
    // clang-format off
    enum class ColorSpriteIndex {
        NONE_GRID_INDEX, RED_GRID_INDEX, GREEN_GRID_INDEX, BLUE_GRID_INDEX, ORANGE_GRID_INDEX, YELLOW_GRID_INDEX,
        PURPLE_GRID_INDEX,
    };
    // clang-format on
    enum class DynamicSpriteIndex { CRACKER_1X, CRACKER_2X, CRACKER_3X, HONEY, ICE_1X, ICE_2X, ICE_3X };

    Template gridPrefab;                    // With a `Grid` on its root.
    Template conveyorPrefab;                // With a `Conveyor`.
    Template portalPrefab;                  // With a `Portal`.
    std::vector<Sprite> mainSpriteGrid;     // The light and the dark square.
    std::vector<Sprite> staticSpriteGrid;   // By `StaticSpriteIndex`.
    std::vector<Sprite> colorSpriteGrid;    // By `ColorSpriteIndex`; shown at 0.8 of their size.
    std::vector<Sprite> dynamicSpriteGrid;  // By `DynamicSpriteIndex`.

    Ref<Grid> CreateNewGrid(Ref<Object> parent, Vec3 position, int mainSpriteGridIndex);
    // Stores the cell in `gridArray`, which runs row by row and grows to fit, and links it to those already there.
    static void CreateGridConnectedList(Ref<Grid> grid, Cells& gridArray, int width, int height, int px, int py);
    static void ConnectGrid(Ref<Grid> grid, const Cells& gridArray, int colNumber, int rowNumber, int px, int py);
    // Empty off the board.
    static Ref<Grid> GetGridInArray(const Cells& gridArray, int colNumber, int rowNumber, int px, int py);
    static Index GetDirectionInDir(int x, int y, Direction direction);

    void SetGridDynamicRender(Ref<Grid> grid);
    void SetGridStaticRender(Ref<Grid> grid);
    void SetGridProperties(Ref<Grid> grid, GridData gridData);

    Ref<Conveyor> CreateNewConveyor(Ref<Grid> grid, const P_Conveyor& record);
    // Gives each its shape, once all of them stand.
    void SetConveyorsProperties(const std::vector<Ref<Conveyor>>& conveyorList);
    Ref<Portal> CreateNewPortal(Ref<Grid> grid, const P_Portal& record);
};

}  // namespace tolvo::match3
