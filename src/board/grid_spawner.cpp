/*
 * Creates cells, conveyors and portals from their templates, links the cells to each other and
 * picks sprites to suit their data. Cells go into a row-by-row array, where each new one is joined
 * in both directions to the neighbours already present. Conveyors are made first and shaped in a
 * later pass, because a bend can only be recognised once the belts around it exist. Sprites are
 * found by position in the lists, so the order of those lists must agree with the index enums.
 */
#include "board/grid_spawner.h"

#include "board/game_constants.h"
#include "board/portal.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;
using enum GridSpawner::StaticSpriteIndex;
using enum GridSpawner::ColorSpriteIndex;
using enum GridSpawner::DynamicSpriteIndex;

// By `GridColorType` and by `ConveyorDirection`.
constexpr std::array kFloorSprites{BLUE_GRID_INDEX,   GREEN_GRID_INDEX, ORANGE_GRID_INDEX,
                                   PURPLE_GRID_INDEX, RED_GRID_INDEX,   YELLOW_GRID_INDEX};
// `CreateNewConveyor` casts the position of a name here to the enum, so reordering the entries
// would turn the belts.
constexpr std::array kConveyorDirections{left_conveyor_direction, right_conveyor_direction, up_conveyor_direction,
                                         down_conveyor_direction};

// The offset reaches the sprites that follow a named one. `at` throws if the list is too short.
template <class Enum>
Sprite Pick(const std::vector<Sprite>& sprites, Enum index, int offset = 0) {
    return sprites.at(static_cast<int>(index) + offset);
}

}  // namespace

Ref<Grid> GridSpawner::CreateNewGrid(Ref<Object> parent, Vec3 position, int mainSpriteGridIndex) {
    const Ref<Grid> grid = Instantiate(gridPrefab, parent).At(position).Scaled(1)->Get<Grid>();
    grid->SetMainRender(mainSpriteGrid.at(mainSpriteGridIndex), true);
    return grid;
}

// `px` is the column and `py` the row: with a width of 9, column 2 in row 3 is at 2 + 3 * 9 = 29.
// Resizing to the same size keeps the cells already stored. The new cell must be in the array
// before it is connected, since it is found there as its own centre.
void GridSpawner::CreateGridConnectedList(Ref<Grid> grid, Cells& gridArray, int width, int height, int px, int py) {
    gridArray.resize(width * height);
    gridArray.at(px + py * width) = grid;
    grid->connectedList = {};
    ConnectGrid(grid, gridArray, width, height, px, py);
}

// Links are made in pairs, so cells may be created in any order: a neighbour that does not exist
// yet is skipped and makes the link when its turn comes. Slot 5 has a zero step and connects the
// cell to itself.
void GridSpawner::ConnectGrid(Ref<Grid> grid, const Cells& gridArray, int colNumber, int rowNumber, int px, int py) {
    for (int slot = 1; slot < Grid::DIR_NUM; ++slot) {
        const auto way = static_cast<Direction>(slot);
        const Index at = GetDirectionInDir(px, py, way);
        const Ref<Grid> neighbour = GetGridInArray(gridArray, colNumber, rowNumber, at.col, at.row);
        if (!neighbour) continue;
        grid->AddToConnectedList(way, neighbour);
        neighbour->AddToConnectedList(Grid::GetOpposedDir(way), grid);
    }
}

Ref<Grid> GridSpawner::GetGridInArray(const Cells& gridArray, int colNumber, int rowNumber, int px, int py) {
    // The column needs its own check, as the index alone would wrap into another row: with 9
    // columns, column -1 in row 1 would be index 8, the end of row 0.
    if (px < 0 || py < 0 || px >= colNumber || py >= rowNumber) return {};
    const int index = px + py * colNumber;
    return index < std::ssize(gridArray) ? gridArray[index] : nullptr;
}

Index GridSpawner::GetDirectionInDir(int x, int y, Direction direction) {
    // The steps are whole numbers from -1 to 1, so the conversion to integers loses nothing.
    const glm::ivec3 step = Grid::GetMapStepWithDirection(direction);
    return {.row = y + step.y, .col = x + step.x};
}

// Honey has no thickness and ignores the count. For ice and cracker, a count out of range leaves
// the renderer as it is, and so does a normal cell; clearing the sprite is left to `Grid`.
void GridSpawner::SetGridDynamicRender(Ref<Grid> grid) {
    const GridDynamicType type = grid->gridData.gridDynamicType;
    const int layers = grid->gridData.gridDynamicData;
    if (type == GridDynamicType::HONEY_GRID) {
        grid->SetDynamicRender(Pick(dynamicSpriteGrid, HONEY), true);
    } else if (type != GridDynamicType::NORMAL_GRID && layers >= GRID_DYNAMIC_DATA_1X &&
               layers <= GRID_DYNAMIC_DATA_3X) {
        // The sprites of a kind must lie in order of thickness: two layers of ice pick the one
        // right after `ICE_1X`.
        const auto thinnest = type == GridDynamicType::ICE_GRID ? ICE_1X : CRACKER_1X;
        grid->SetDynamicRender(Pick(dynamicSpriteGrid, thinnest, layers - 1), true);
    }
}

void GridSpawner::SetGridStaticRender(Ref<Grid> grid) {
    const GridColorType floor = grid->gridData.gridColorType;
    // `NONE` comes after the six colours and has no entry in `kFloorSprites`, so the lookup would
    // throw for it.
    if (floor == GridColorType::NONE) return;
    grid->SetStaticRender(Pick(colorSpriteGrid, kFloorSprites.at(static_cast<int>(floor))), true);
}

// The record is stored first because the drawing reads it back from the cell. The colour floor is
// not drawn here; that takes `SetGridStaticRender`.
void GridSpawner::SetGridProperties(Ref<Grid> grid, GridData gridData) {
    grid->SetGridData(gridData);
    SetGridDynamicRender(grid);
}

Ref<Conveyor> GridSpawner::CreateNewConveyor(Ref<Grid> grid, const P_Conveyor& record) {
    if (!grid || record.type_Conveyor.empty() || record.data_Conveyor.empty()) return {};
    const Ref<Conveyor> conveyor = Instantiate(conveyorPrefab, grid->object)->Get<Conveyor>();
    const auto name = std::ranges::find(kConveyorDirections, Trimmed(record.data_Conveyor));
    // An unknown name leaves the direction that the template came with.
    if (name != kConveyorDirections.end()) {
        conveyor->SetConveyorDirection(static_cast<Conveyor::ConveyorDirection>(name - kConveyorDirections.begin()));
    }
    grid->SetConveyor(conveyor);
    return conveyor;
}

// Call this when the whole belt is placed and `hasConveyor` is set on its cells; a conveyor whose
// cell answers `NONE` is passed over without a sprite.
void GridSpawner::SetConveyorsProperties(const std::vector<Ref<Conveyor>>& conveyorList) {
    for (const Ref<Conveyor>& conveyor : conveyorList) {
        const Conveyor::ConveyorType shape = conveyor->grid->GetConveyorType();
        if (shape == Conveyor::ConveyorType::NONE) continue;
        const auto sprite = shape == Conveyor::ConveyorType::LINE ? CONVEYOR_LINE_INDEX : CONVEYOR_CORNER_INDEX;
        conveyor->SetProperties(shape, conveyor->conveyorDirection, Pick(staticSpriteGrid, sprite));
    }
}

// Returns null for a missing cell or an empty type. A type that is neither inlet nor outlet still
// yields a portal attached to the cell, but without properties.
Ref<Portal> GridSpawner::CreateNewPortal(Ref<Grid> grid, const P_Portal& record) {
    if (!grid || record.type.empty()) return {};
    const Ref<Portal> portal = Instantiate(portalPrefab, grid->object)->Get<Portal>();
    if (Trimmed(record.type) == portal_inlet) {
        portal->SetProperties(Portal::PortalType::INTLET, record.data, Pick(staticSpriteGrid, PORTAL_INLET_INDEX));
    } else if (Trimmed(record.type) == portal_outlet) {
        portal->SetProperties(Portal::PortalType::OUTLET, record.data, Pick(staticSpriteGrid, PORTAL_OUTLET_INDEX));
    }
    // The link is made both ways: the cell needs its portal, and a walk upstream has to get from
    // the matched portal back to a cell.
    grid->SetPortal(portal);
    portal->SetGrid(grid);
    return portal;
}

}  // namespace tolvo::match3
