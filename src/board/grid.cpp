/*
 * Keeps the state of one cell and ties its piece, portal, conveyor and layers to the scene. The
 * setters attach an object to the holder it should travel with and, for a piece or conveyor,
 * record the cell in it. Falling and refilling find their way through `connectedList`, whose slot
 * numbers are the numeric values of `Direction`, and `Inlet` overrides the neighbour where a
 * portal leads in. A hit enters at `Damage`, goes to the piece first, and reaches the floor layer
 * and the neighbours once the piece reports that it took effect.
 */
#include "board/grid.h"

#include "board/grid_spawner.h"
#include "board/popsicle.h"
#include "board/portal.h"
#include "board/show_sprite.h"
#include "board/tile_behaviour.h"
#include "board/zelq_debug.h"
#include "platform/render/sprite_renderer.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using enum Direction;

constexpr float kFloorScale = 0.8f;
// Seconds that the honey stays visible and in force after its effect has started.
constexpr float kHoneyLingers = 0.1f;
// Clockwise, so that neighbouring entries are 45 degrees apart.
constexpr std::array kCompass{TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, TOP_LEFT};

// A refused value leaves the coordinate as it was, so `GridPosition(-1, 3)` ends up as row 0,
// column 3.
void SetCoordinate(int& coordinate, int value) {
    if (value >= 0) {
        coordinate = value;
    } else {
        ZelqDebug::LogDebug("Value is not valid");
    }
}

// The pose is reset after the change of parent, because position and scale are relative to the new
// one.
void Centre(Ref<Object> child, Ref<Object> parent) {
    child->SetParentKeepingLocalPose(parent);
    child->SetLocalPosition(kZero);
    child->SetLocalScale(kOne);
}

// The two directions `eighths` of a turn to either side: the one further left first, or else the upper one.
std::vector<Direction> ToEitherSide(Direction direction, int eighths) {
    const int count = kCompass.size();
    // For `BOTTOM` and one eighth, the index is 4 and the entries at 5 and 3 are `BOTTOM_LEFT` and
    // `BOTTOM_RIGHT`. `CENTER` and `UNKNOWN` are not on the compass and give an empty list.
    const int index = std::ranges::find(kCompass, direction) - kCompass.begin();
    if (index == count) return {};
    // Adding `count` keeps the index from going negative: one step back from `TOP` is (0 + 8 - 1)
    // % 8 = 7, `TOP_LEFT`.
    std::vector sides{kCompass[(index + eighths) % count], kCompass[(index + count - eighths) % count]};
    // Sorting by x and then by falling y fixes the order. For `LEFT`, both diagonals have x = -1,
    // so `TOP_LEFT` precedes `BOTTOM_LEFT`.
    std::ranges::sort(sides, {}, [](Direction side) {
        const Vec3 step = Grid::GetMapStepWithDirection(side);
        return std::pair(step.x, -step.y);
    });
    return sides;
}

}  // namespace

GridPosition::GridPosition(int newRow, int newColumn) {
    SetRow(newRow);
    SetColumn(newColumn);
}

void GridPosition::SetRow(int value) {
    SetCoordinate(row, value);
}

void GridPosition::SetColumn(int value) {
    SetCoordinate(column, value);
}

// Resets the floor colour, and sets the layer count to -1, which draws no ice or cracker. The
// overload that takes a whole record stores it and leaves the renderers alone.
void Grid::SetGridData(GridType type, GridStaticType staticType, GridDynamicType dynamicType) {
    gridData = {type, staticType, GridColorType::NONE, dynamicType, -1};
    if (IsHole()) mainRender->SetEnabled(false);
}

void Grid::SetMainRender(Sprite sprite, bool enable) {
    ShowSprite(mainRender, std::move(sprite), enable);
}

void Grid::SetStaticRender(Sprite sprite, bool enable) {
    ShowSprite(staticRender, std::move(sprite), enable);
    staticRender->object->SetLocalScale(Vec3(kFloorScale));
}

void Grid::SetDynamicRender(Sprite sprite, bool enable) {
    ShowSprite(dynamicRender, std::move(sprite), enable);
}

void Grid::SetMainRender(Ref<SpriteRenderer> render, bool enable) {
    // `std::exchange` returns the old renderer, so `enable` acts on that one and the new one keeps
    // its own state.
    std::exchange(mainRender, render)->SetEnabled(enable);
}

void Grid::SetStaticRender(Ref<SpriteRenderer> render, bool enable) {
    std::exchange(staticRender, render)->SetEnabled(enable);
}

void Grid::SetDynamicRender(Ref<SpriteRenderer> render, bool enable) {
    std::exchange(dynamicRender, render)->SetEnabled(enable);
}

void Grid::SetDynamicComponent(Ref<Object> holder) {
    if (!holder) return;
    dynamicComponents = holder;
    // The holder's first child must carry the sprite renderer, as in the template.
    dynamicRender = holder->Child(0)->Get<SpriteRenderer>();
    holder->SetParent(object);
}

void Grid::SetStaticComponent(Ref<Object> holder) {
    if (!holder) return;
    staticComponents = holder;
    staticRender = holder->Child(0)->Get<SpriteRenderer>();
    holder->SetParent(object);
}

void Grid::SetBorder(Ref<Object> border) {
    Centre(border, borders);
}

// The link back to the cell is what `GridSpawner::SetConveyorsProperties` uses to ask for the
// shape. `hasConveyor` is not set here, and `GetConveyorType` answers `NONE` while it is false.
void Grid::SetConveyor(Ref<Conveyor> piece) {
    if (!piece) return;
    conveyor = piece;
    conveyor->grid = this;
    Centre(piece->object, object);
}

void Grid::SetPortal(Ref<Portal> end) {
    if (!end) return;
    portal = end;
    // Under the static holder, the portal travels with the floor when a belt moves that holder.
    Centre(end->object, staticComponents);
}

void Grid::SetPopsicle(Ref<Popsicle> popsicle) {
    if (!popsicle) return;
    _popsicle = popsicle;
    Centre(popsicle->object, object);
}

void Grid::SetTile(Ref<Tile> piece, bool setInCenter) {
    tile = piece;
    if (!piece) {
        // An emptied cell has nothing left to wait for, so it leaves the list of cells in motion.
        std::erase(Board().processingGrids, Ref(this));
        return;
    }
    // The dynamic holder carries the piece along on a belt. Without `setInCenter` the piece stays
    // where it was, which gives a following move its starting point.
    piece->object->SetParent(dynamicComponents);
    piece->object->SetLocalScale(kOne);
    if (setInCenter) piece->object->SetLocalPosition(kZero);
    piece->grid = this;
}

void Grid::ExchangeTiles(Ref<Grid> other) {
    // Kept aside because the first `SetTile` overwrites `tile`. Either side may be empty, which is
    // how a piece falls into a gap.
    const Ref<Tile> mine = tile;
    SetTile(other->tile);
    other->SetTile(mine);
}

// Null unless the cell is a portal cell, its portal is an outlet and that outlet has a partner, so
// an unmatched outlet behaves like an ordinary cell.
Ref<Grid> Grid::Inlet() const {
    const bool isOutlet = gridData.gridStaticType == GridStaticType::PORTAL_GRID && portal &&
                          portal->portalType == Portal::PortalType::OUTLET;
    return isOutlet && portal->portalMatched ? portal->portalMatched->grid : nullptr;
}

Ref<Grid> Grid::Upstream(Direction gravity) const {
    const Ref<Grid> inlet = Inlet();
    return inlet ? inlet : GetGridInDir(GetOpposedDir(gravity));
}

bool Grid::HasGridInDir(Direction direction) const {
    return IsPlayable(GetGridInDir(direction));
}

Direction Grid::GetDirOfGrid(Ref<Grid> cell) const {
    const auto found = std::ranges::find(connectedList, cell);
    return found == connectedList.end() ? UNKNOWN : static_cast<Direction>(found - connectedList.begin());
}

// Reads the neighbours' belts, so the links, conveyors and directions around the cell must be in
// place first.
Conveyor::ConveyorType Grid::GetConveyorType() const {
    using enum Conveyor::ConveyorType;
    if (!hasConveyor || !conveyor) return NONE;

    const auto conveyorAt = [&](Direction side) {
        const Ref<Grid> cell = GetGridInDir(side);
        return cell && cell->hasConveyor ? cell->conveyor : nullptr;
    };
    // A bend needs the belt at `from` to run into this cell and this one to run towards a belt at
    // `to`. If the belt below heads up and this one heads right, `joins(BOTTOM, RIGHT)` gives
    // `TOP_LEFT_CORNER`; the same bend run backwards matches too.
    const auto turns = [&](Direction from, Direction to) {
        return conveyorAt(from) && conveyorAt(to) && conveyorAt(from)->Heading() == GetOpposedDir(from) &&
               conveyor->Heading() == to;
    };
    const auto joins = [&](Direction a, Direction b) { return turns(a, b) || turns(b, a); };
    if (joins(BOTTOM, RIGHT)) return TOP_LEFT_CORNER;
    if (joins(BOTTOM, LEFT)) return TOP_RIGHT_CORNER;
    if (joins(TOP, LEFT)) return BOTTOM_RIGHT_CORNER;
    if (joins(TOP, RIGHT)) return BOTTOM_LEFT_CORNER;
    return LINE;
}

Direction Grid::GetOpposedDir(Direction direction) {
    // Opposite directions add up to `DIR_NUM`: 2 and 8 are down and up, and 5, the centre, is its
    // own opposite.
    return static_cast<Direction>(DIR_NUM - static_cast<int>(direction));
}

Vec3 Grid::GetMapStepWithDirection(Direction direction) {
    if (direction < BOTTOM_LEFT || direction > TOP_RIGHT) return kZero;
    // The directions are numbered like a keypad, row by row from the bottom left. For 8, `key` is
    // 7, so x is 7 % 3 - 1 = 0 and y is 7 / 3 - 1 = 1, one cell up.
    const int key = static_cast<int>(direction) - 1;
    return Vec3(key % 3 - 1, key / 3 - 1, 0);
}

float Grid::GetDropTimeModifierWithDirection(Direction direction) {
    const Vec3 step = GetMapStepWithDirection(direction);
    return step.x != 0 && step.y != 0 ? GameConstants::SQRT2 : 1;
}

std::vector<Direction> Grid::GetDroppableDiagonalDirections(Direction direction) {
    auto sides = ToEitherSide(direction, 1);
    // From a diagonal, the sideways step is tried first.
    if (direction == BOTTOM_RIGHT || direction == TOP_RIGHT) std::ranges::reverse(sides);
    return sides;
}

std::vector<Direction> Grid::GetAdjacentDirections(Direction direction) {
    return ToEitherSide(direction, 2);
}

// A cage absorbs the hit, and the floor and neighbours then feel nothing. `piece` is held through
// the call so that the neighbours hear of the piece that was hit, whatever the cell contains
// afterwards.
void Grid::Damage(bool isAffectNearby) {
    const Ref<Tile> piece = tile;
    if (!piece) return;
    if (piece->Has(TileModifierType::ice_cage)) {
        piece->OnUpgrade();
    } else if (!piece->isTransforming && piece->Damage()) {
        OnTileCleared();
        if (isAffectNearby) AffectNearbyGrid(piece);
    }
}

void Grid::OnTileCleared() {
    switch (gridData.gridDynamicType) {
        case GridDynamicType::NORMAL_GRID: break;
        case GridDynamicType::HONEY_GRID:
            Effects().CreateEffectDynamic(this);
            // The type changes together with the sprite, so the cell still counts as honey during
            // the delay.
            After(kHoneyLingers, [this] {
                dynamicRender->sprite = {};
                gridData.gridDynamicType = GridDynamicType::NORMAL_GRID;
            });
            break;
        case GridDynamicType::ICE_GRID: Ice::UpdateGraphic(this); break;
        case GridDynamicType::CRACKER_GRID:
            if (gridData.gridDynamicData <= 0) break;
            // The effect comes before the removal, which for the last layer turns the cell into a
            // normal one.
            Effects().CreateEffectDynamic(this);
            RemoveLayer();
            break;
    }
}

void Grid::RemoveLayer() {
    // From 2 layers to 1 the thinner sprite is drawn; from 1 to 0 the cell becomes normal and the
    // sprite is cleared.
    if (--gridData.gridDynamicData > 0) {
        Board().gridSpawner->SetGridDynamicRender(this);
    } else {
        gridData.gridDynamicType = GridDynamicType::NORMAL_GRID;
        dynamicRender->sprite = {};
    }
}

void Grid::AffectNearbyGrid(Ref<Tile> tileHandle) {
    if (!tileHandle) return;
    for (const Direction side : GameConstants::DIRECTIONS_TILE_CLEAR_AFFECTING) {
        if (HasGridInDir(side)) GetGridInDir(side)->OnNearByTileCleared(tileHandle, true);
    }
}

void Grid::OnNearByTileCleared(Ref<Tile> tileHandle, bool isSugar_C) {
    if (tile) tile->OnNearbyTileCleared(tileHandle, isSugar_C ? NameOf(tileHandle->tileData.tileColor) : "");
}

// `timeRef` is left alone when nothing acted. It keeps the larger value, so one variable passed
// through many cells collects the longest time: 0.5 stays 0.5 after a piece that takes 0.3.
bool Grid::OnTurnEnded(float& timeRef, bool isFinishTurn) {
    float time = 0;
    if (!tile || !tile->OnTurnEnded(time, isFinishTurn)) return false;
    timeRef = std::max(timeRef, time);
    return true;
}

}  // namespace tolvo::match3
