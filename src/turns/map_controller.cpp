/*
 * Carries the board from its intro into play, then opens and closes the phases that
 * `GamePlayController` steps through. A phase opened as a turn gets one end-of-turn pass before
 * `EndTurn` closes it; other phases close as soon as a cascade finds nothing. The two controllers
 * share `isProcessing`, `dropFlag` and `cascadeFlag`, and this one reports how long movements last
 * so that the driver can wait. If a closed phase leaves no move, the pieces are shuffled under a
 * hold that keeps the frame loop still.
 */
#include "turns/map_controller.h"

#include "board/contance.h"
#include "board/conveyor_belt_controller.h"
#include "board/grid_spawner.h"
#include "board/tile_behaviour.h"
#include "board/tile_spawner.h"
#include "levels/game_manager.h"
#include "levels/map_building.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "turns/game_play_controller.h"
#include "turns/no_more_move_bottle.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr float kOrderIntroDelay = 0.5f, kIntroDelay = 1.f / 6;
constexpr float kIntroGrowTime = 0.5f, kIntroSpinTime = 0.45f;
constexpr float kIntroBounceTime = 0.2f, kIntroBounceX = 0.3f;
constexpr int kSidewaysBounceScene = 3;
constexpr float kHintLean = 0.1f;
constexpr float kBottleStagger = 0.005f;

bool IsLoose(Ref<Tile> tile) {
    return tile && tile->isHit && tile->isSwappable && tile->isDroppable;
}

bool TakesFloorColor(Ref<Tile> tile) {
    return tile && (tile->Is(TileType::match_object) || tile->Is(TileType::bomb_breaker) || tile->IsLineBreaker());
}

Tween RockTowards(Ref<Tile> tile, Ref<Tile> other) {
    const Vec3 lean = (other->grid->Coordinates() - tile->grid->Coordinates()) * kHintLean;
    return tween::MoveLocalTo(tile->object, lean, TIME_MOVE_HELP).PingPong();
}

void StopRocking(Ref<Tile>& tile, Tween rocking) {
    // Snaps the piece home only while the hint is rocking it, so a piece that is moving for
    // another reason is not pulled back.
    if (tile && rocking.IsRunning()) tile->object->SetLocalPosition(kZero);
    rocking.Cancel();
    tile = nullptr;
}

}  // namespace

Ref<Grid> MapController::CellAt(int column, int row) const {
    return GridSpawner::GetGridInArray(gridList, Contance::width, Contance::height, column, row);
}

void MapController::GoPlay() {
    const bool ordering = GameManager::gameMode == GameManager::GameMode::ORDER_FULFILLMENT;
    const float delay = ordering ? kOrderIntroDelay : kIntroDelay;
    for (const Ref<Grid>& cell : gridList) {
        if (!IsLoose(TileOn(cell))) continue;
        // Shrunk at once, while the growing and spinning wait for `delay`. The slide starts after
        // the same delay, so the pieces grow as the board comes in.
        cell->tile->object->SetLocalScale(kZero);
        tween::ScaleTo(cell->tile->object, kOne, kIntroGrowTime).Delayed(delay);
        cell->tile->Spin(kIntroSpinTime).Looped(2).Delayed(delay);
    }
    After(delay, &MapController::SlideIn);
}

void MapController::SlideIn() {
    // Read before the slide, which changes x alone. Its y and z are still right for the sideways
    // bounce, which therefore moves the board in x only.
    const Vec3 from = object->Position();
    const Vec3 bounce =
        Scenes::CurrentBuildIndex() == kSidewaysBounceScene ? Vec3(kIntroBounceX, from.y, from.z) : kZero;
    tween::MoveTo(object, kZero, TIME_MOVE_MAP_TO_PLAY, tween::Axes::X).OnComplete([this, bounce] {
        tween::MoveTo(object, bounce, kIntroBounceTime).PingPong(2).OnComplete([this] {
            pauseBT->interactable = true;
            GameManager::gameState = GameManager::GameState::PLAYING;
            // Opens the first phase directly, without `StartProcessingPhase`, so
            // `canRunFinishTurn` is not set and the settling of a new board is not a turn.
            Driver().dropFlag = isProcessing = true;
        });
    });
}

void MapController::StartProcessingPhase(bool newTurn) {
    // The mark is made just as a closed phase opens; a matching swap during an open phase does not
    // turn it into a turn.
    if (!isProcessing && newTurn) canRunFinishTurn = true;
    HideHelp();
    isProcessing = true;
}

// In a turn the first call runs the pass, which clears `canRunFinishTurn` and asks for another
// cascade. When that finds nothing, the second call reaches `EndTurn`.
void MapController::FinishProcessingPhase(bool isFinishTurn) {
    if (isFinishTurn && !canRunFinishTurn) {
        EndTurn();
    } else {
        RunEndOfTurnPass(isFinishTurn);
    }
}

void MapController::RunEndOfTurnPass(bool isFinishTurn) {
    float time = 0;
    if (isFinishTurn) canRunFinishTurn = false;
    const bool conveyed = isFinishTurn && conveyorBeltController->HandleConvey(time);
    bool acted = conveyed;
    // `|=` does not short-circuit, so each cell gets its call even after an earlier one has acted.
    for (const Ref<Grid>& cell : gridList) acted |= cell->OnTurnEnded(time, isFinishTurn);

    if (acted) Driver().SetExecutionDelay(time);
    if (conveyed) Driver().Resume();
    // `RunCascade` was reached by spending this flag. Without setting it again the phase would
    // stay open and never reach `EndTurn`.
    Driver().cascadeFlag = true;
}

void MapController::EndTurn() {
    // Cleared ahead of the level check, because `IsSettled` is false while a phase is open.
    isProcessing = false;
    StartRoutine(Driver().CheckStateGame());
    Driver().BossDropBlocker();
    if (HasMove()) {
        // `noAnyMove` is lifted as soon as a move exists. While it stands, no further reshuffle is
        // tried.
        Driver().noAnyMove = false;
    } else if (!Driver().noAnyMove) {
        NoMoreMove();
    }
    processingGrids.clear();
    Yogurt::convertedThisTurn = false;
}

float MapController::Drop() {
    // The fall is a statement of its own so that it runs before the spawn, which then fills the
    // cells it emptied. Both movements overlap, so the longer time is the one to wait for.
    const float fall = tileSpawner->ShrinkTiles(BOTTOM, false);
    return std::max(fall, Spawn());
}

float MapController::DropDiagonal() {
    return tileSpawner->ShrinkTiles(BOTTOM, true);
}

float MapController::Spawn() {
    return tileSpawner->SpawnTiles(BOTTOM);
}

bool MapController::Cascade() {
    return gameInputProcessor->ProcessInput(gridList, GameEnum::ProcessType::CASCADE);
}

bool MapController::HasMove() {
    return mapConditionChecker->CheckAvailableMove() || mapConditionCheckerMatch2x2->CheckAvailableMove();
}

void MapController::CheckColorGrid() {
    for (const Ref<Grid>& cell : mapBuilding->listColorGrid) {
        const Ref<Tile> tile = TileOn(cell);
        if (!TakesFloorColor(tile) || cell->gridData.gridColorType == GridColorType::NONE) continue;
        // The cast needs both enums to give a colour the same number.
        const auto color = static_cast<TileColor>(cell->gridData.gridColorType);
        // Stores the floor's colour, and skips the new sprite and the stars if the piece already
        // had it.
        if (std::exchange(tile->tileData.tileColor, color) == color) continue;
        tile->SetMainRender(tileSpawner->SpriteOf(tile->tileData));
        tileSpawner->ShowStarsEffect(tile);
    }
}

void MapController::NoMoreMove() {
    if (noMoreMoveBottle->animating) return;
    HideHelp();
    const float shown = noMoreMoveBottle->ShowBottle(0);
    // The cap starts to open once the bottle is shown, so the hold is the sum: 0.3 to show and 0.2
    // to open would hold for 0.5 seconds.
    Driver().HoldFor(shown + noMoreMoveBottle->OpenCap(shown), [this] { Reshuffle(); });
}

// The pieces change cells at once; their flights only show it.
void MapController::Reshuffle() {
    NoMoreMoveBottle& bottle = *noMoreMoveBottle;
    Cells candidates;
    float time = 0;
    for (const Ref<Grid>& cell : gridList) {
        // Specials keep their place, as do pieces that cannot be hit, swapped or dropped.
        if (!IsLoose(TileOn(cell)) || cell->tile->isSpecialActivable) continue;
        candidates.push_back(cell);
        // The cell is added first, so the stagger counts from one: the tenth piece leaves at 0.05
        // seconds.
        time = std::max(time, bottle.PutTileInBottle(cell->tile, kBottleStagger * candidates.size()));
    }
    tileSpawner->ResetBoard(candidates);

    using Bottle = NoMoreMoveBottle;
    for (const auto step : {&Bottle::CloseCap, &Bottle::ActiveSwapping, &Bottle::OpenCap,
                            &Bottle::ReturnAllTilesToGrids, &Bottle::CloseCap, &Bottle::HideBottle}) {
        // Each step gets the moment at which it should start and returns its length, so the order
        // of this list is the order on screen.
        time += (bottle.*step)(time);
    }
    Driver().HoldFor(time + SPEED_SWAP_TILE, [] {
        Driver().SetExecutionDelay(TIME_DELAY_AFTER_REROLLMAP);
        Driver().cascadeFlag = true;
    });
}

void MapController::SetHelpGrid(Ref<Grid> grid, Ref<Grid> swapGrid) {
    // The old pair has to stop before its references are overwritten, or its pieces would be left
    // leaning.
    HideHelp();
    helpTile1 = grid->tile;
    helpTile2 = swapGrid->tile;
}

void MapController::ShowHelp() {
    // The pair may have been cleared by `HideHelp`, or a piece may have left its cell since the
    // hint was chosen.
    if (!helpTile1 || !helpTile2 || !helpTile1->grid || !helpTile2->grid) return;
    helpTween1 = RockTowards(helpTile1, helpTile2);
    helpTween2 = RockTowards(helpTile2, helpTile1);
}

void MapController::HideHelp() {
    StopRocking(helpTile1, helpTween1);
    StopRocking(helpTile2, helpTween2);
}

}  // namespace tolvo::match3
