/*
 * Reads a level file into the shared `Contance` lists and then turns those lists into cells,
 * pieces, layers and devices in a fixed sequence. `OnCreate` does the reading and `Start` the
 * building; the lists and the board's width and height are what passes between the two. Cells and
 * pieces come first, because the later steps look up their cell by column and row and put their
 * layer or device on top of it. When all is laid, the spawner, the pool and the tile manager are
 * initialised and play begins.
 */
#include "levels/map_building.h"

#include <fmt/core.h>

#include "board/border_painter.h"
#include "board/contance.h"
#include "board/conveyor_belt_controller.h"
#include "board/game_constants.h"
#include "board/grid_spawner.h"
#include "board/input_control_match3.h"
#include "board/input_processor_match3.h"
#include "board/map_condition_checker.h"
#include "board/pooling_manager.h"
#include "board/portal.h"
#include "board/tile_manager_match3.h"
#include "board/tile_spawner.h"
#include "board/touch_input_handler.h"
#include "board/zelq_debug.h"
#include "levels/custom_level_manager.h"
#include "levels/game_manager.h"
#include "levels/goal_items.h"
#include "levels/popsicle_controller.h"
#include "levels/read_json.h"
#include "platform/animation/clip_player.h"
#include "platform/services/log.h"
#include "platform/storage/assets.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

void Skip(std::string_view record, int column, int row, std::string_view reason) {
    ZelqDebug::LogError(fmt::format("Skipped the level's \"{}\" at {}_{}: {}", record, column, row, reason));
}

// Logs the miss itself, so a caller needs only to test for null and go on to its next record.
Ref<Grid> CellOf(std::string_view record, int column, int row) {
    const Ref<Grid> cell = Board().CellAt(column, row);
    if (!cell) Skip(record, column, row, "it is off the board");
    return cell;
}

// Empty for a hole too.
Ref<Grid> PlayableCellOf(std::string_view record, int column, int row) {
    // Only a position off the board is logged. A hole gives null silently, so records that lie on
    // holes disappear without a message.
    const Ref<Grid> cell = CellOf(record, column, row);
    return IsPlayable(cell) ? cell : nullptr;
}

// A size out of range becomes `most`, not the nearest bound: if `most` were 9, both 0 and 12 would
// give 9.
int WithinOrMost(int size, int most) {
    return size >= 1 && size <= most ? size : most;
}

// An empty type counts as a hole too, so such a record is not logged as an unknown piece.
bool NamesHole(std::string_view type) {
    return type.empty() || type == empty_tile_type || type == invisible_brick_tile_type;
}

// The random marker is tested as a prefix and may have more text after it, while `any_tile_color`
// must match in full.
bool IsDrawnColor(std::string_view color) {
    return color.empty() || color == any_tile_color || color.starts_with(random_tile_color);
}

// Shared by ice, crackers and honey. A cell has one dynamic type, so where records overlap the
// last one laid wins, and honey, which `Start` lays last, replaces ice.
void Lay(const std::vector<P_Object>& records, std::string_view name, GridDynamicType layer) {
    for (const P_Object& record : records) {
        const Ref<Grid> cell = PlayableCellOf(name, record.col_Object, record.row_Object);
        if (!cell || Trimmed(record.type_Object) != name) continue;
        cell->gridData.gridDynamicType = layer;
        // A count of 0 or less becomes 1, while 3 stays 3. Honey leaves the cell's number as it
        // was.
        if (layer != GridDynamicType::HONEY_GRID) cell->gridData.gridDynamicData = std::max(1, record.data_Object);
        Board().gridSpawner->SetGridDynamicRender(cell);
    }
}

// The search runs backwards, so of two ends that fit, the later one wins.
void PairPortals(const std::vector<Ref<Portal>>& portals) {
    // Two ends fit when their types differ and their `data` is equal. The inner search stops
    // before index 0, but that portal is not left out: the outer loop takes it first and it looks
    // for its own partner. With an inlet at 0 and a fitting outlet at 1, the first pass links both
    // ways.
    for (const Ref<Portal>& portal : portals) {
        for (auto i = std::ssize(portals) - 1; i >= 1 && !portal->portalMatched; --i) {
            if (portals[i]->portalType == portal->portalType || portals[i]->data != portal->data) continue;
            portal->SetPortalMatched(portals[i]);
            portals[i]->SetPortalMatched(portal);
        }
    }
}

Ref<Grid> TopOfColumn(int column) {
    // Higher rows lie higher on the board, so the search goes down from the top row and passes
    // over holes.
    for (int row = Contance::height - 1; row >= 0; --row) {
        if (const Ref<Grid> cell = Board().CellAt(column, row); IsPlayable(cell)) return cell;
    }
    // A column made up of holes has no top, so the caller must test for null.
    return {};
}

// Takes lists of different record types in one call, since it needs no more of each than `clear`.
template <class... Lists>
void ClearAll(Lists&... lists) {
    (lists.clear(), ...);
}

}  // namespace

void MapBuilding::OnCreate() {
    // These flags live outside the component, so what an earlier board left in them has to be
    // cleared here.
    Contance::GAME_WIN = Contance::GAME_LOSE = Contance::GAME_PAUSE = false;

    level = CustomLevelManager::LevelFile();
    const std::string file = fmt::format("_New/MapOskerra{}.json", level);
    const bool exists = Assets::Find(file).has_value();
    if (!exists) ZelqDebug::LogError("There is no level file " + file);
    // A missing file is passed on as empty text, so that `ReadMapData` still empties the lists and
    // the former level's records are not built again.
    ReadMapData(exists ? Assets::Read(file) : "", level);
}

void MapBuilding::ReadMapData(const std::string& text, int /*levelNumber*/) {
    // The lists outlive a board. They are emptied before the parser runs, so that a text that
    // fails to parse cannot leave the previous level in place. A new record list has to be added
    // here as well.
    ClearAll(Contance::LIST_OBJECT, Contance::LIST_OBJECT_ICE, Contance::LIST_OBJECT_CRACKER,
             Contance::LIST_OBJECT_HONEY, Contance::LIST_OBJECT_CONVEYOR, Contance::LIST_OBJECT_GRID_COLOR,
             Contance::LIST_CONVEYOR_BELT, Contance::LIST_PORTAL_INFO_18, Contance::LIST_OBJECT_18,
             Contance::LIST_POPSICLE, Contance::LIST_SPAWNTABLE, Contance::LIST_FORCEDSPAWNQUEUE, Contance::LIST_COLOR);
    try {
        jsonParser->ReadDataJson(text, 0);
    } catch (const std::exception& error) {
        // The error stops here, and `Start` builds from whatever the lists hold by then.
        ZelqDebug::LogError(error.what());
    }
}

// The order matters. Records need the grid to find their cells, and pieces must precede the
// layers, because `PlacePiece` resets the cell's grid data and would wipe out ice or honey. Belts
// join conveyors that must already exist, and the default spawners avoid cells that have a portal.
void MapBuilding::Start() {
    CreateProcessingComponents();
    InitTileColorList();
    CreateGridContainer();
    FillTilesForGrids();
    CheckValidFillTiles();
    FillIcesForGrids();
    FillCrackersForGrids();
    FillHoneyForGrids();
    FillColorForGrids();
    CreateConveyors();
    CreateConveyorBelts();
    CreatePortals();
    SetSpawnersForGrids();
    CreatePopsicles();
    borderPainter->CreateBorders(mapController->gridList);

    tileSpawner->InitProcessData();
    PoolingManager::poolingManager->InitPool();
    mapController->tileManager->InitData();
    mapController->GoPlay();
}

void MapBuilding::CreateProcessingComponents() {
    MapController& map = *mapController;
    map.tileManager = std::make_unique<TileManagerMatch3>();
    map.mapConditionChecker = std::make_unique<MapConditionCheckerMatch3>(mapController);
    map.mapConditionCheckerMatch2x2 = std::make_unique<MapConditionCheckerMatch2x2>(mapController);
    map.gameInputProcessor = std::make_unique<InputProcessorMatch3>(mapController);
    map.gameInputControl = std::make_unique<InputControlMatch3>(mapController);
    // The handler gets a plain pointer while the map controller keeps the object alive, so
    // replacing `gameInputControl` means setting this again.
    map.touchInputHandler->inputReceiver = map.gameInputControl.get();
}

void MapBuilding::InitTileColorList() {
    // Starts again from the level's own colours, which lets `CheckValidFillTiles` call it before
    // each redraw. A colour that is listed twice stays in the list twice.
    tileSpawner->randomTileColorList.clear();
    tileSpawner->randomTileColorDict.clear();
    for (const P_Color& entry : Contance::LIST_COLOR) tileSpawner->randomTileColorList.push_back(entry.color);
}

void MapBuilding::CreateGridContainer() {
    // The corrected sizes are written back to `Contance`, because `TopOfColumn` and
    // `SetSpawnersForGrids` use them later.
    const int width = Contance::width = WithinOrMost(Contance::width, MAP_WIDTH);
    const int height = Contance::height = WithinOrMost(Contance::height, MAP_HEIGHT);
    Cells cells;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Centres the board on the origin: with a width of 9, columns 0 and 8 lie at -4 and 4,
            // and with 8, columns 0 and 7 lie at -3.5 and 3.5.
            const Vec3 position{column - (width - 1) / 2.f, row - (height - 1) / 2.f, 0};
            const Ref<Grid> cell = gridSpawner->CreateNewGrid(gridContainer, position, (column + row) % 2);
            cell->SetGridPosition({row, column});
            // This call also has to add the cell to `cells`, as nothing else here fills that list.
            GridSpawner::CreateGridConnectedList(cell, cells, width, height, column, row);
        }
    }
    mapController->gridList = std::move(cells);
}

void MapBuilding::FillTilesForGrids() {
    for (const P_Object& record : Contance::LIST_OBJECT) {
        const std::string_view type = Trimmed(record.type_Object);
        const Ref<Grid> cell = CellOf(type, record.col_Object, record.row_Object);
        if (!cell) continue;
        // The first record for a cell wins. Either a piece or a hole marks the cell as taken.
        if (cell->tile || cell->IsHole()) {
            Skip(type, record.col_Object, record.row_Object, "the cell is listed twice");
        } else if (NamesHole(type)) {
            cell->SetGridData(GridType::NULL_GRID, GridStaticType::NORMAL_GRID, GridDynamicType::NORMAL_GRID);
        } else if (ParseTileType(type)) {
            PlacePiece(cell, record);
        } else {
            Skip(type, record.col_Object, record.row_Object, "there is no such piece");
        }
    }
}

void MapBuilding::PlacePiece(Ref<Grid> cell, const P_Object& record) {
    cell->SetGridData(GridType::NORMAL_GRID, GridStaticType::NORMAL_GRID, GridDynamicType::NORMAL_GRID);
    const Ref<Tile> piece = tileSpawner->CreateNewTile(cell, record);
    if (piece->Is(TileType::fountain)) {
        piece->_ft = Instantiate(Driver().leavesEff, piece->object).Named("leaves")->Get<Skeleton2D>();
    }
    cell->SetTile(piece, true);
    // Kept with its record so that `CheckValidFillTiles` can draw it again. A piece whose colour
    // the level fixes is not touched there.
    if (IsDrawnColor(record.color_Object)) drawnPieces.emplace_back(cell, record);
}

void MapBuilding::CheckValidFillTiles() {
    // The check comes before each redraw, so a board that passes at once stays as drawn. There are
    // at most `MAX_RESET` + 1 redraws; after that the board is kept as it is, which stops a level
    // that cannot pass from looping for ever.
    for (int pass = 0; pass <= MAX_RESET && tileSpawner->CheckInitialMatch(); ++pass) {
        InitTileColorList();
        for (const auto& [cell, record] : drawnPieces) tileSpawner->ReSetTileData(cell, record);
    }
}

void MapBuilding::FillIcesForGrids() {
    Lay(Contance::LIST_OBJECT_ICE, ice_grid, GridDynamicType::ICE_GRID);
}

void MapBuilding::FillCrackersForGrids() {
    Lay(Contance::LIST_OBJECT_CRACKER, cracker_grid, GridDynamicType::CRACKER_GRID);
}

void MapBuilding::FillHoneyForGrids() {
    Lay(Contance::LIST_OBJECT_HONEY, honey_grid, GridDynamicType::HONEY_GRID);
}

void MapBuilding::FillColorForGrids() {
    for (const auto& [row, column, color] : Contance::LIST_OBJECT_GRID_COLOR) {
        // The record gives the row first, but the lookup takes the column first.
        const Ref<Grid> cell = PlayableCellOf(color, column, row);
        if (!cell || color.empty()) continue;
        // The index is cast straight to the enum, so `kColorItems` and `GridColorType` must keep
        // the same order. An unknown name leaves the colour type alone, yet the cell still joins
        // `listColorGrid`.
        if (const int index = IndexOfItem(color, kColorItems); index >= 0) {
            cell->gridData.gridColorType = static_cast<GridColorType>(index);
        }
        gridSpawner->SetGridStaticRender(cell);
        if (std::ranges::count(listColorGrid, cell) == 0) listColorGrid.push_back(cell);
    }
}

void MapBuilding::CreateConveyors() {
    ConveyorBeltController& belts = *conveyorBeltController;
    for (const P_Conveyor& record : Contance::LIST_OBJECT_CONVEYOR) {
        const Ref<Grid> cell = PlayableCellOf(conveyor_belt, record.column_Conveyor, record.row_Conveyor);
        // A second conveyor on the same cell is dropped, so the first record wins.
        if (!cell || cell->hasConveyor || record.data_Conveyor.empty()) continue;
        if (Trimmed(record.type_Conveyor) != conveyor_belt) continue;
        cell->hasConveyor = true;
        belts.conveyorList.push_back(gridSpawner->CreateNewConveyor(cell, record));
    }
    belts.hasConveyor = !Contance::LIST_OBJECT_CONVEYOR.empty();
    // Called after the loop because it needs the final number of conveyors.
    belts.InitCacheData(std::ssize(belts.conveyorList));
    gridSpawner->SetConveyorsProperties(belts.conveyorList);
}

void MapBuilding::CreateConveyorBelts() {
    for (const P_Conveyor_Belt& record : Contance::LIST_CONVEYOR_BELT) {
        const Ref<Grid> from = CellOf("belt", record.from_column, record.from_row);
        const Ref<Grid> to = CellOf("belt", record.to_column, record.to_row);
        // A belt is kept as a pair of conveyors, not of cells. If either end has none, the record
        // is dropped without a message.
        if (from && to && from->conveyor && to->conveyor) {
            conveyorBeltController->conveyorBeltList.push_back({from->conveyor, to->conveyor});
        }
    }
}

void MapBuilding::CreatePortals() {
    if (Contance::LIST_PORTAL_INFO_18.empty()) return Log("Its Done");
    for (const P_Portal& record : Contance::LIST_PORTAL_INFO_18) {
        const std::string_view type = Trimmed(record.type);
        const Ref<Grid> cell = PlayableCellOf(type, record.colum, record.row);
        if (!cell || cell->portal || (type != portal_inlet && type != portal_outlet)) continue;
        cell->gridData.gridStaticType = GridStaticType::PORTAL_GRID;
        portalController->portalList.push_back(gridSpawner->CreateNewPortal(cell, record));
    }
    // Pairing waits until all portals are made, since either end may come first in the level.
    PairPortals(portalController->portalList);
}

void MapBuilding::SetSpawnersForGrids() {
    for (const P_Object_18& record : Contance::LIST_OBJECT_18) {
        const Ref<Grid> cell = PlayableCellOf(spawner, record.column, record.row);
        if (cell) cell->gridData.gridStaticType = GridStaticType::SPAWNER_GRID;
    }
    // The level's own spawners replace the default altogether: a single record is enough to keep
    // the column tops from being marked.
    if (!Contance::LIST_OBJECT_18.empty()) return;
    for (int column = 0; column < Contance::width; ++column) {
        const Ref<Grid> top = TopOfColumn(column);
        // The static type holds one value, so marking a portal cell here would overwrite its
        // `PORTAL_GRID`.
        if (top && !top->portal) top->gridData.gridStaticType = GridStaticType::SPAWNER_GRID;
    }
}

void MapBuilding::CreatePopsicles() {
    for (const P_Popsicle& record : Contance::LIST_POPSICLE) {
        if (Trimmed(record.type_Popsicle) != popsicle) continue;
        // Null means that the record was empty or covered no cell of the board.
        if (const auto made = popsicleController->CreateNewPopsicle(record)) {
            popsicleController->popsicleList.push_back(made);
        }
    }
}

void MapBuilding::TestResetBoard() {
    Cells plain;
    for (const Ref<Grid>& cell : mapController->gridList) {
        const Ref<Tile> piece = TileOn(cell);
        // Special pieces and those that cannot be swapped are left out, so the reset does not
        // touch them.
        if (piece && piece->isSwappable && piece->isHit && !piece->isSpecialActivable) plain.push_back(cell);
    }
    tileSpawner->ResetBoard(plain);
}

}  // namespace tolvo::match3
