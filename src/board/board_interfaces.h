// The three roles between a touch and a match: the swap input, the rules that judge a swap, and the matcher.
// Two more stand ready for other gravity and other goals.
#pragma once

#include "board/direction.h"
#include "board/fwd.h"
#include "platform/scene/object.h"

namespace tolvo::match3 {

namespace GameEnum {
enum class InputState { BEGIN, MOVE, END, CANCEL };
enum class ProcessType { NONE, SWAP, CASCADE, CHAIN };
}  // namespace GameEnum

class IGameInputControl {
public:
    virtual ~IGameInputControl() = default;
    virtual void UpdateInput(Vec2 position, Ref<Object> touched, GameEnum::InputState state) = 0;
    // Drops the selection.
    virtual void DisposeInput() = 0;
};

class IMapConditionChecker {
public:
    virtual ~IMapConditionChecker() = default;
    // The move it finds becomes the hint.
    virtual bool CheckAvailableMove() = 0;
    // Whether a match starts at the cell and runs up or left.
    virtual bool CheckHitInGrid(Ref<Grid> grid) const = 0;
    virtual bool CheckSwappable(Ref<Grid> grid1, Ref<Grid> grid2) const = 0;
    virtual bool CheckSwapExecutable(Ref<Grid> grid1, Ref<Grid> grid2) const = 0;
    // Whether the piece would match on `target`, having come from its neighbour in `comeDirection`.
    virtual bool CheckMatchSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) const = 0;
};

class IGameInputProcessor {
public:
    virtual ~IGameInputProcessor() = default;
    // True if anything matched.
    virtual bool ProcessInput(const Cells& cells, GameEnum::ProcessType type) = 0;
};

// Gravity and shuffling, for a board with rules other than `TileSpawner`'s. The floats are the seconds that moves take.
class ITileSpawner {
public:
    virtual ~ITileSpawner() = default;
    virtual float SpawnTiles(Direction direction) = 0;
    virtual float ShrinkTiles(Direction direction, bool diagonalDrop) = 0;
    virtual void SpawnInitialTiles() = 0;
    virtual void RandomSwapTiles(const Cells& cells) = 0;
    virtual void ResetBoard(const Cells& cells) = 0;
};

// A goal that is asked whether it is reached. The present ones set `Contance::GAME_WIN` themselves.
class IObjectiveChecker {
public:
    virtual ~IObjectiveChecker() = default;
    virtual bool IsCompleted() const = 0;
    virtual bool ProcessChecker(bool fakeSwap) = 0;
};

}  // namespace tolvo::match3
