// How the boss fights back: each obstacle takes the cell of a plain piece at once, and flies there from the boss's
// paws.
#include "board/game_constants.h"
#include "board/grid.h"
#include "board/pooling_manager.h"
#include "board/tile_spawner.h"
#include "levels/game_manager.h"
#include "platform/base/random.h"
#include "turns/boss_script.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr float kThrowTime = 1;
// Slightly longer than the flight, so the obstacle is settled in its cell only after its tween has
// ended.
constexpr float kLandingTime = 1.01f;
// From the boss's feet, on the screen's middle line.
constexpr float kLiftHeight = 1.5f;
constexpr float kReleaseHeight = 0.8f;
constexpr float kThrowDepth = -9;
constexpr float kSwing = 1;

bool IsPlainPiece(Ref<Tile> tile) {
    return tile && tile->Is(TileType::match_object) && tile->Has(TileModifierType::none);
}

}  // namespace

void BossScript::BossDropObstacle_Blocker() {
    // Capped at the number of cells, so a large setting cannot ask for more obstacles than the
    // board has room for.
    const int quantity = std::min<int>(Contance::bossScripts.quantity_B, Board().gridList.size());
    if (quantity <= 0 || GameManager::MOVE <= 0 || currentPercent <= 0) return;
    AnimationHitBoss(object, Contance::TUNG_VAT_CAN, false);
    for (int obstacle = 0; obstacle < quantity; ++obstacle) {
        // A draw that finds no cell is skipped, so fewer obstacles than `quantity` may fly.
        if (const Ref<Grid> cell = GetRandomGrid(Contance::LIST_INDEX_BLOCKER)) Throw(cell);
    }
    // Cells are barred from a second pick only within one drop.
    listGridTemp.clear();
}

Ref<Grid> BossScript::GetRandomGrid(const std::vector<Index>& list) {
    // Draws at random and tries again when the cell is empty, not plain or already picked. After
    // `MAX_RESET` tries it gives up, even if a plain piece is still somewhere in the list.
    for (int attempt = 0; attempt < MAX_RESET && !list.empty(); ++attempt) {
        const Index drawn = list[Random().Range(0, static_cast<int>(list.size()))];
        const Ref<Grid> cell = Board().CellAt(drawn.col, drawn.row);
        if (!IsPlainPiece(TileOn(cell)) || std::ranges::count(listGridTemp, cell) > 0) continue;
        listGridTemp.push_back(cell);
        return cell;
    }
    return {};
}

void BossScript::Throw(Ref<Grid> cell) {
    const Ref<Tile> replaced = cell->tile;
    const Ref<Tile> obstacle = PoolingManager::poolingManager->GetTile();
    // Starts as a plain piece of the replaced colour. `SetDataTile` then lays a cage over it or
    // changes its type.
    obstacle->SetTileData(TileData(TileType::match_object, replaced->tileData.tileColor));
    SetDataTile(obstacle, Contance::bossScripts.object_type_B);
    // A cage flies empty, and closes around a piece like the one it replaces.
    if (obstacle->Is(TileType::match_object)) obstacle->object->Child(0)->Hide();
    // The board holds the obstacle from here on, while it is still to fly. `replaced` was kept
    // above because the cell no longer leads to it.
    cell->SetTile(obstacle);
    replaced->Displace(kLandingTime);

    const float feet = object->Position().y;
    obstacle->object->SetPosition({0, feet + kLiftHeight, kThrowDepth});
    // With the feet at height 2, the obstacle is placed at 3.5 and the path's first point is at
    // 2.8.
    MoveObstruction(obstacle->object, {0, feet + kReleaseHeight, kThrowDepth}, cell->object->Position());
    Driver().HoldFor(kLandingTime, [obstacle] {
        obstacle->object->SetLocalPosition(kZero);
        Board().isProcessing = true;
        Driver().cascadeFlag = true;
    });
}

void BossScript::SetDataTile(Ref<Tile> tile, const std::string& objType) {
    // A cage is a modifier on a piece, whereas the other three are types of their own. Any other
    // name changes neither.
    if (objType == ice_cage_tile_type) {
        tile->SetTileModifierType(objType);
    } else if (objType == sugar_tile_type || objType == muffin_tile_type || objType == yogurt_tile_type) {
        tile->SetTileType(objType);
    }
    tile->SetData(Contance::bossScripts.data_B);
    // Drawn last, once the type, modifier and data that make up the tile are set.
    Board().tileSpawner->SetTileMainRender(tile);
    Board().tileSpawner->SetTileEnhanceRender(tile);
}

void BossScript::MoveObstruction(Ref<Object> obj, Vec3 start, Vec3 end) {
    // The path bends through a random point up to 1 to either side, between the two heights and at
    // half the depth, -4.5.
    const Vec3 middle{Random().Range(-kSwing, kSwing), Random().Range(start.y, end.y), kThrowDepth / 2};
    tween::MoveAlong(obj, {start, middle, end}, kThrowTime);
    After(kThrowTime, [this, obj] { Done_Move(obj); });
}

void BossScript::Done_Move(Ref<Object> obj) {
    // Brings back the piece inside a cage, which `Throw` hid for the flight.
    obj->Child(0)->Show();
}

}  // namespace tolvo::match3
