// Turns a level file into a playable board. It reads the file when it is created, so that every other component finds
// the level store filled when it starts, and builds when it starts. A bad record is logged and skipped.
#pragma once

#include <string>
#include <vector>

#include "board/level_records.h"
#include "platform/scene/object.h"

namespace tolvo::match3 {

class BorderPainter;
class ConveyorBeltController;
class Grid;
class GridSpawner;
class MapController;
class PopsicleController;
class PortalController;
class ReadJson;
class TileSpawner;

class MapBuilding : public Component {
public:
    void ReadMapData(const std::string& text, int levelNumber);
    void InitTileColorList();
    // Reshuffles the plain pieces at once, for developers.
    void TestResetBoard();

    Ref<MapController> mapController;
    Ref<ReadJson> jsonParser;
    Ref<GridSpawner> gridSpawner;
    Ref<TileSpawner> tileSpawner;
    Ref<ConveyorBeltController> conveyorBeltController;
    Ref<PopsicleController> popsicleController;
    Ref<PortalController> portalController;
    Ref<BorderPainter> borderPainter;
    Ref<Object> gridContainer;

    int level = 1;
    std::vector<Ref<Grid>> listColorGrid;  // The cells with a colour floor.

private:
    void OnCreate() override;
    void Start() override;

    void CreateProcessingComponents();
    void CreateGridContainer();
    void FillTilesForGrids();
    void PlacePiece(Ref<Grid> cell, const P_Object& record);
    void CheckValidFillTiles();
    void FillIcesForGrids();
    void FillCrackersForGrids();
    void FillHoneyForGrids();
    void FillColorForGrids();
    void CreateConveyors();
    void CreateConveyorBelts();
    void CreatePortals();
    void SetSpawnersForGrids();
    void CreatePopsicles();

    std::vector<std::pair<Ref<Grid>, P_Object>> drawnPieces;  // Those whose colour is left to chance.
};

}  // namespace tolvo::match3
