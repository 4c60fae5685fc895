// The hub of one puzzle board ("map" means board): its cells, factories and rules, the firing of pieces, and the phases
// of a turn. A phase lasts from when the board starts to resolve something until it has settled. Only a phase that a
// matching swap opened is a turn, and ends with the conveyors moving and the yogurt spreading.
#pragma once

#include <memory>

#include "board/board_interfaces.h"
#include "board/tile_manager_match3.h"
#include "platform/tween/tween.h"

namespace tolvo::ui {
class Button;
}

namespace tolvo::match3 {

class ConveyorBeltController;
class CountStarLevel;
class GridSpawner;
class MapBuilding;
class NoMoreMoveBottle;
class TileSpawner;
class TouchInputHandler;

// Its object carries the cells and starts off the screen to one side: the intro slides it to world x 0, then bounces
// it towards the world's origin and back.
class MapController : public Component {
public:
    Ref<GridSpawner> gridSpawner;
    Ref<TileSpawner> tileSpawner;
    Ref<ConveyorBeltController> conveyorBeltController;
    Ref<TouchInputHandler> touchInputHandler;
    Ref<NoMoreMoveBottle> noMoreMoveBottle;
    Ref<ui::Button> pauseBT;  // Not interactable until the intro ends.
    Ref<CountStarLevel> countStar;
    Ref<MapBuilding> mapBuilding;

    // The board builder makes these.
    Cells gridList;  // Holes too, row by row from the bottom left.
    std::unique_ptr<TileManagerMatch3> tileManager;
    std::unique_ptr<IMapConditionChecker> mapConditionChecker;
    std::unique_ptr<IMapConditionChecker> mapConditionCheckerMatch2x2;
    std::unique_ptr<IGameInputProcessor> gameInputProcessor;
    std::unique_ptr<IGameInputControl> gameInputControl;

    bool isSwapping = false;
    bool isProcessing = false;
    bool canRunFinishTurn = false;  // The open phase is a turn whose conveyors and yogurt are still to move.
    Cells processingGrids;          // Those that a piece is moving into.
    Ref<Tile> helpTile1, helpTile2;

    // Empty off the board.
    Ref<Grid> CellAt(int column, int row) const;

    // Plays the intro, and opens play when it ends.
    void GoPlay();
    void StartProcessingPhase(bool newTurn);
    void FinishProcessingPhase(bool isFinishTurn);
    // These return how long the pieces take.
    float Drop();
    float DropDiagonal();
    float Spawn();
    // True if anything matched.
    bool Cascade();
    bool HasMove();
    // Repaints what stands on a colour floor.
    void CheckColorGrid();
    void NoMoreMove();

    // Hits the piece; a special also blasts from `effectGrid`.
    void ExecuteTile(Ref<Tile> tile, Ref<Grid> effectGrid, bool ignoreEffect, bool affectNearby);
    // Makes what the match earns. True if the rest of the match should fly into the piece.
    bool UpgradeTile(Ref<Tile> tile, int lengthCount, int dirCount, Direction swapDirection, Direction matchDirection,
                     const Cells& matchedList, bool matched2x2);
    void ActiveBoosterSwapped(Ref<Tile> tile1, Ref<Tile> tile2);
    Routine Row(Ref<Grid> grid);
    Routine Column(Ref<Grid> grid);

    // A selected cell is not marked.
    void ShowGridSelector(Ref<Grid>) {}
    void HideGridSelector() {}

    void SetHelpGrid(Ref<Grid> grid, Ref<Grid> swapGrid);
    void ShowHelp();
    void HideHelp();

private:
    void SlideIn();
    void RunEndOfTurnPass(bool isFinishTurn);
    void EndTurn();
    void Reshuffle();

    Tween helpTween1, helpTween2;
};

}  // namespace tolvo::match3
