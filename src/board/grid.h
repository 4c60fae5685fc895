// One cell of the puzzle board: its layers, the piece that stands in it and its neighbours. It animates pieces into its
// centre and passes hits on to them. Positions are local to the cell, which is one unit wide; row 0 is at the bottom.
#pragma once

#include <array>
#include <functional>

#include "board/conveyor.h"
#include "board/direction.h"
#include "board/tile.h"

namespace tolvo::match3 {

// The object layer of the cells' colliders.
inline constexpr int kGridLayer = 15;

struct GridPosition {
    GridPosition() = default;
    GridPosition(int newRow, int newColumn);
    // These refuse a negative value.
    void SetRow(int value);
    void SetColumn(int value);

    int row = 0;
    int column = 0;
};

struct GridData {
    enum class GridType { NORMAL_GRID, NULL_GRID };
    enum class GridStaticType { NORMAL_GRID, SPAWNER_GRID, PORTAL_GRID };
    // The floor repaints what stands on it. Numbered like `TileColor`.
    enum class GridColorType { BLUE_GRID, GREEN_GRID, ORANGE_GRID, PURPLE_GRID, RED_GRID, YELLOW_GRID, NONE };
    enum class GridDynamicType { NORMAL_GRID, HONEY_GRID, ICE_GRID, CRACKER_GRID };

    GridType gridType = GridType::NORMAL_GRID;
    GridStaticType gridStaticType = GridStaticType::NORMAL_GRID;
    GridColorType gridColorType = GridColorType::NONE;
    GridDynamicType gridDynamicType = GridDynamicType::NORMAL_GRID;
    int gridDynamicData = 0;  // Layers of ice or cracker left.
};

using GridType = GridData::GridType;
using GridStaticType = GridData::GridStaticType;
using GridColorType = GridData::GridColorType;
using GridDynamicType = GridData::GridDynamicType;

// The template's root is on `kGridLayer` and carries a 1 x 1 `Collider2D`; its sprites sort on the layer "Grid".
class Grid : public Component {
public:
    using Direction = match3::Direction;
    static constexpr int DIR_NUM = 10;

    Ref<SpriteRenderer> mainRender;     // The background square.
    Ref<Object> staticComponents;       // A holder at the centre, whose first child carries
    Ref<SpriteRenderer> staticRender;   // the colour floor, disabled at first.
    Ref<Object> dynamicComponents;      // The holder of the piece, whose first child carries
    Ref<SpriteRenderer> dynamicRender;  // the honey, ice or cracker, disabled at first.
    Ref<Object> borders;                // An empty holder for the frame pieces.

    GridPosition gridPosition;
    GridData gridData;
    Ref<Tile> tile;
    std::array<Ref<Grid>, DIR_NUM> connectedList;  // By direction; `CENTER` is the cell itself.
    Ref<Conveyor> conveyor;
    Ref<Portal> portal;
    Ref<Popsicle> _popsicle;
    bool hasConveyor = false;
    bool hasPopsicle = false;
    bool isBottom = false;  // Nothing falls on from here.

    void SetGridData(GridType type, GridStaticType staticType, GridDynamicType dynamicType);
    void SetGridData(GridData record) { gridData = record; }
    void SetGridPosition(GridPosition position) { gridPosition = position; }
    void AddToConnectedList(Direction slot, Ref<Grid> cell) { connectedList.at(static_cast<int>(slot)) = cell; }
    void SetMainRender(Sprite sprite, bool enable);
    void SetStaticRender(Sprite sprite, bool enable);
    void SetDynamicRender(Sprite sprite, bool enable);
    // These put another renderer in its place, having shown or hidden the old one.
    void SetMainRender(Ref<SpriteRenderer> render, bool enable);
    void SetStaticRender(Ref<SpriteRenderer> render, bool enable);
    void SetDynamicRender(Ref<SpriteRenderer> render, bool enable);
    // These adopt a holder where it stands, so that a conveyor can slide it in.
    void SetDynamicComponent(Ref<Object> holder);
    void SetStaticComponent(Ref<Object> holder);
    void SetBorder(Ref<Object> border);
    void SetConveyor(Ref<Conveyor> piece);
    void SetPortal(Ref<Portal> end);
    void SetPopsicle(Ref<Popsicle> popsicle);
    Ref<Tile> GetTile() const { return tile; }
    void SetTile(Ref<Tile> piece, bool setInCenter = false);
    // Neither piece moves on the screen.
    void ExchangeTiles(Ref<Grid> other);

    bool IsHole() const { return gridData.gridType == GridType::NULL_GRID; }
    bool IsSpawner() const { return gridData.gridStaticType == GridStaticType::SPAWNER_GRID; }
    // The column and row as x and y.
    Vec3 Coordinates() const { return Vec3(gridPosition.column, gridPosition.row, 0); }
    // The cell whose portal leads here, if there is one.
    Ref<Grid> Inlet() const;
    // Where the pieces that fall here come from: through the portal, or else from against `gravity`.
    Ref<Grid> Upstream(Direction gravity) const;
    Ref<Grid> GetGridInDir(Direction direction) const { return connectedList.at(static_cast<int>(direction)); }
    // False for a hole too.
    bool HasGridInDir(Direction direction) const;
    Direction GetDirOfGrid(Ref<Grid> cell) const;
    // Diagonals and the cell itself count.
    bool CheckIsAdjacent(Ref<Grid> cell) const { return GetDirOfGrid(cell) != Direction::UNKNOWN; }
    Conveyor::ConveyorType GetConveyorType() const;

    static Direction GetOpposedDir(Direction direction);
    static Vec3 GetMapStepWithDirection(Direction direction);
    static float GetDropTimeModifierWithDirection(Direction direction);
    // The two directions 45 degrees to either side, and the two across.
    static std::vector<Direction> GetDroppableDiagonalDirections(Direction direction);
    static std::vector<Direction> GetAdjacentDirections(Direction direction);

    // Returns how long the piece goes on moving after `time`.
    float MoveTileToCenter(float time, Tile::MoveFinishType finishType);
    void MoveTileThroughPortal(Vec3 portalInPosition, Vec3 portalOutPosition, float timeToInPortal,
                               float timeToMoveCenterGrid, Tile::MoveFinishType finishType, bool isSoundDrop);
    void MoveTileFromSpawner(Vec3 spawnerPosition, float timeToMoveToSpawner, float timeToMoveCenterGrid,
                             Tile::MoveFinishType finishType, bool isSoundDrop);
    // Keeps a new piece out of sight for `seconds`, then shows it at `spawnerPosition` and calls `enter`.
    void QueueTileAtSpawner(Vec3 spawnerPosition, float seconds, std::function<void()> enter);
    void MoveDynamicComponentToCenter(float time) { SlideHolder(dynamicComponents, time); }
    void MoveStaticComponentToCenter(float time) { SlideHolder(staticComponents, time); }
    void MoveDynamicComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid);
    void MoveStaticComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid);
    void FinishMoving(bool swapping);

    void Damage(bool isAffectNearby);
    // Peels one layer of honey, ice or cracker.
    void OnTileCleared();
    // Takes away a layer of ice or cracker, without an effect.
    void RemoveLayer();
    void AffectNearbyGrid(Ref<Tile> tileHandle);
    void OnNearByTileCleared(Ref<Tile> tileHandle, bool isSugar_C);
    // True if the piece acted; `timeRef` is then raised to the time that takes.
    bool OnTurnEnded(float& timeRef, bool isFinishTurn);

private:
    void BeginMove(float seconds);
    void Arrive(float seconds, Tile::MoveFinishType finishType, bool isSoundDrop = false);
    void SlideHolder(Ref<Object> holder, float seconds);
    void RideBelt(Ref<Object> holder, Vec3 exit, Vec3 entry, float secondsOut, float secondsIn);
};

// It exists and is not a hole.
inline bool IsPlayable(const Ref<Grid>& cell) {
    return cell && !cell->IsHole();
}

inline Ref<Tile> TileOn(const Ref<Grid>& cell) {
    return IsPlayable(cell) ? cell->GetTile() : nullptr;
}

}  // namespace tolvo::match3
