// How pieces and layers travel into a cell.
#include "board/game_constants.h"
#include "board/grid.h"
#include "board/sound_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;
using enum Tile::MoveFinishType;

// Seconds of scaling after arrival, which `MoveTileToCenter` adds to the moving time and returns
// to its caller.
constexpr float kGrowTime = 0.3f;
// Seconds before the landing at which the drop sound starts.
constexpr float kDropSoundLead = 0.1f;
constexpr Vec3 kFallingScale{1 - TILE_SCALE_DROP, 1 + TILE_SCALE_DROP, 1};
constexpr Vec3 kLandingScale{1 + TILE_SCALE_BOUNCE, 1 - TILE_SCALE_BOUNCE, 1};

void Squash(Ref<Tile> piece, Tile::MoveFinishType finishType) {
    if (finishType == BOUNCE) tween::ScaleTo(piece->object, kFallingScale, TIME_TILE_BOUNE);
}

// `cameFrom` is the starting point relative to the centre, so a piece from (0, 3) overshoots to
// (0, -`TILE_BOUNCE`) and returns. The second scaling is delayed by the length of the first, so
// that they follow one another.
void Bounce(Ref<Tile> piece, Vec2 cameFrom) {
    const Vec3 overshoot(-Normalized(cameFrom) * TILE_BOUNCE, 0);
    piece->moveAction = tween::MoveLocalTo(piece->object, overshoot, TIME_TILE_BOUNE).PingPong(2);
    tween::ScaleTo(piece->object, kLandingScale, TIME_TILE_BOUNE);
    tween::ScaleTo(piece->object, kOne, TIME_TILE_BOUNE).Delayed(TIME_TILE_BOUNE);
}

void Grow(Ref<Tile> piece) {
    piece->object->SetLocalScale({0, 0, 1});
    tween::ScaleTo(piece->object, kOne, kGrowTime);
}

// Accepts null because a holder can travel without a piece in it.
void SetMoving(Ref<Tile> piece, bool moving) {
    if (piece) piece->isMoving = moving;
}

}  // namespace

// The moving time includes the growth but not a bounce, so `isMoving` can be cleared while the
// bounce still plays. `BeginMove` has to precede `Arrive`, or it would cancel the tween that
// `Arrive` starts.
float Grid::MoveTileToCenter(float time, Tile::MoveFinishType finishType) {
    if (!tile) return 0;
    const float finishTime = finishType == GROW ? kGrowTime : 0;
    BeginMove(time + finishTime);
    Squash(tile, finishType);
    Arrive(time, finishType);
    return finishTime;
}

void Grid::MoveTileThroughPortal(Vec3 portalInPosition, Vec3 portalOutPosition, float timeToInPortal,
                                 float timeToMoveCenterGrid, Tile::MoveFinishType finishType, bool isSoundDrop) {
    if (!tile) return;
    // One call covers both legs, so the piece counts as moving without a break at the portal.
    BeginMove(timeToInPortal + timeToMoveCenterGrid);
    Squash(tile, finishType);
    tile->moveAction = tween::MoveLocalTo(tile->object, portalInPosition, timeToInPortal).OnComplete([=, this] {
        // The cell may have lost its piece during the first leg.
        if (!tile) return;
        // The jump comes before `Arrive`, which takes the current position as the start of the
        // fall and derives the direction of the bounce from it.
        tile->object->SetLocalPosition(portalOutPosition);
        Arrive(timeToMoveCenterGrid, finishType, isSoundDrop);
    });
}

void Grid::MoveTileFromSpawner(Vec3 spawnerPosition, float timeToMoveToSpawner, float timeToMoveCenterGrid,
                               Tile::MoveFinishType finishType, bool isSoundDrop) {
    // The moving timer is started afresh when the wait is over, this time for the fall.
    QueueTileAtSpawner(spawnerPosition, timeToMoveToSpawner, [=, this] {
        BeginMove(timeToMoveCenterGrid);
        Squash(tile, finishType);
        Arrive(timeToMoveCenterGrid, finishType, isSoundDrop);
    });
}

void Grid::QueueTileAtSpawner(Vec3 spawnerPosition, float seconds, std::function<void()> enter) {
    if (!tile) return;
    tile->object->SetLocalPosition(spawnerPosition);
    // Without a wait the piece is not hidden, and `enter` runs before this call returns.
    if (seconds <= 0) return enter();
    BeginMove(seconds);
    // Hiding follows `BeginMove`, which shows the piece. The `BeginMove` inside `enter` is what
    // brings it back into sight.
    tile->object->Hide();
    tile->moveAction = tween::After(tile->object, seconds, [this, enter] {
        if (tile) enter();
    });
}

// Starts a move from a clean state; the cell must hold a piece. The old tween and timer are
// cancelled, so that an earlier move can neither pull the piece elsewhere nor clear `isMoving` too
// soon.
void Grid::BeginMove(float seconds) {
    tile->object->Show();
    tile->isMoving = true;
    tile->moveAction.Cancel();
    tile->moveTimer.Cancel();
    // The timer holds the piece and not the cell, so the right flag is cleared even if the piece
    // has changed cells.
    tile->moveTimer = tile->After(seconds, [piece = tile] { piece->isMoving = false; });
    Cells& moving = Board().processingGrids;
    // A cell is listed once, however many moves follow each other.
    if (std::ranges::find(moving, Ref(this)) == moving.end()) moving.push_back(this);
}

void Grid::Arrive(float seconds, Tile::MoveFinishType finishType, bool isSoundDrop) {
    if (isSoundDrop) After(seconds - kDropSoundLead, [] { SoundController::sound->dropSoundPlay(); });
    // The start is captured now, because on landing the piece is at the centre and its direction
    // is lost.
    const auto land = [this, finishType, piece = tile, start = Vec2(tile->object->LocalPosition())] {
        if (finishType == BOUNCE) Bounce(piece, start);
        if (finishType == GROW) Grow(piece);
        FinishMoving(finishType == SWAP);
    };
    tile->moveAction = tween::MoveLocalTo(tile->object, kZero, seconds)
                           .Eased(finishType == NO_ACTION_DIAGONAL ? Ease::OutSine : Ease::Linear)
                           .OnComplete(land);
}

void Grid::FinishMoving(bool swapping) {
    // The cell leaves the list before the driver is told, so it no longer appears there as moving.
    // A swap is not reported.
    std::erase(Board().processingGrids, Ref(this));
    if (!swapping) Driver().OnTileFinishedMoving();
}

void Grid::MoveDynamicComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid) {
    RideBelt(dynamicComponents, destFrom, sourceTo, timeToDestFrom, timeToMoveCenterGrid);
}

void Grid::MoveStaticComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid) {
    RideBelt(staticComponents, destFrom, sourceTo, timeToDestFrom, timeToMoveCenterGrid);
}

// The piece rides as a child of the dynamic holder and is marked even when the static one moves.
// The cell is not entered in `processingGrids`.
void Grid::SlideHolder(Ref<Object> holder, float seconds) {
    SetMoving(tile, true);
    tween::MoveLocalTo(holder, kZero, seconds).OnComplete([piece = tile] { SetMoving(piece, false); });
}

void Grid::RideBelt(Ref<Object> holder, Vec3 exit, Vec3 entry, float secondsOut, float secondsIn) {
    SetMoving(tile, true);
    tween::MoveLocalTo(holder, exit, secondsOut).OnComplete([=, this] {
        // The holder jumps from the exit to the entry and then slides to the centre, so one belt
        // step has two legs with their own times.
        holder->SetLocalPosition(entry);
        SlideHolder(holder, secondsIn);
    });
}

}  // namespace tolvo::match3
