/*
 * Runs the fountain tile: it counts upgrades, shows its stage, and on the last one throws honey or
 * fruit into randomly picked cells. OnUpgrade raises the count kept in the tile's data and either
 * shows the new stage or calls Activate, which starts the count again at 1 and schedules Throw.
 * The targets live in the static gridTransformList, emptied on activation and filled when the
 * throw begins. Board data changes as a throw starts, while the tweens only bring the pictures
 * along.
 */
#include "board/grid_spawner.h"
#include "board/pooling_manager.h"
#include "board/tile_behaviour.h"
#include "board/tile_spawner.h"
#include "platform/animation/clip_player.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"
#include "turns/map_utilities.h"

namespace tolvo::match3 {
namespace {

constexpr float kSwellScale = 1.2f, kSwellTime = 0.35f;
constexpr float kFadeAlpha = 0.3f, kFadeTime = 0.2f;
// Twice kFadeTime, so the throw starts as the fountain has faded back in.
constexpr float kThrowDelay = 0.4f;
// Covers the whole show: fruit leaves at 0.4 and lands at 0.4 + 0.7 = 1.1 seconds, honey at 0.95.
constexpr float kActiveTime = 1.4f;
constexpr float kFruitFlight = 0.7f, kHoneyFlight = 0.55f;
constexpr float kDisplacedLingers = 0.2f;
constexpr float kLeavesLifetime = 5;

void ShowStage(Ref<Tile> fountain) {
    fountain->isTransforming = true;
    if (fountain->_ft) fountain->_ft->SetAnimation(0, "animation", false);
    // From its true size, which a swell that is still running has left.
    fountain->object->SetLocalScale(kOne);
    tween::ScaleTo(fountain->object, Vec3(kSwellScale), kSwellTime).Eased(Ease::InBounce).PingPong(2);
    tween::FadeTo(fountain->mainRender, kFadeAlpha, kFadeTime);
    // The picture is swapped at the faintest point, 0.2 seconds in, so the tile's data must hold
    // the new stage by then. isTransforming drops at the same moment, before the fade back ends.
    fountain->After(kFadeTime, [fountain] {
        Board().tileSpawner->SetTileMainRender(fountain);
        tween::FadeTo(fountain->mainRender, 1, kFadeTime);
        fountain->isTransforming = false;
    });
}

void TrailLeaves(Ref<Tile> piece, Ref<Object> carrier, float seconds) {
    const Ref<Object> leaves = Driver().Leaves(carrier->Position(), piece, carrier);
    // The particles are stopped when the flight ends, but the object stays until five seconds
    // after its creation: 4.3 more seconds for fruit.
    tween::After(leaves, seconds, [leaves] {
        for (const auto& particles : leaves->GetAllInChildren<ParticleSystem>()) particles->Stop();
    });
    leaves->Destroy(kLeavesLifetime);
}

void GrowInFlight(Ref<Object> thrown, float seconds) {
    thrown->SetLocalScale(Fountain::SCALE_FRUIT);
    tween::ScaleTo(thrown, kOne, seconds);
}

void ThrowHoney(Ref<Tile> fountain, Ref<Grid> cell) {
    // The cell counts as honey from here on, before the picture has crossed the board.
    cell->gridData.gridDynamicType = GridDynamicType::HONEY_GRID;
    Board().gridSpawner->SetGridDynamicRender(cell);
    const Ref<SpriteRenderer> honey = cell->dynamicRender;
    // In flight the honey is drawn among the tiles; it returns to the grid layer on landing.
    honey->sortingLayer = "Tile";
    honey->object->SetPosition(fountain->object->Position());
    if (honey->object->ChildCount() == 0) TrailLeaves(nullptr, honey->object, kHoneyFlight);
    tween::MoveLocalTo(honey->object, kZero, kHoneyFlight).OnComplete([honey] { honey->sortingLayer = "Grid"; });
}

void ThrowFruit(Ref<Tile> fountain, Ref<Grid> cell) {
    // The old tile has to give way before SetTile puts the fruit in its place.
    if (cell->tile) cell->tile->Displace(kDisplacedLingers);
    const Ref<Tile> fruit = PoolingManager::poolingManager->GetTile();
    fruit->SetTileData(TileData(TileType::match_object, fountain->tileData.tileColor));
    fruit->UpdateTileDisplay();
    cell->SetTile(fruit);
    fruit->object->SetPosition(fountain->object->Position() - kForward);
    TrailLeaves(fruit, fruit->object, kFruitFlight);
    GrowInFlight(fruit->object, kFruitFlight);
    cell->MoveTileToCenter(kFruitFlight, Tile::MoveFinishType::NO_ACTION);
}

void Throw(Ref<Tile> fountain) {
    Cells& targets = Fountain::gridTransformList;
    // All targets are picked before anything is thrown, so no throw affects a later pick. A draw
    // that finds no cell is skipped, and fewer than FRUIT_NUMBER pieces may fly.
    for (int i = 0; i < Fountain::FRUIT_NUMBER; ++i) {
        if (const auto cell = MapUtilities::GetRandomGridFromList(Board().gridList, targets)) targets.push_back(cell);
    }
    const auto throwInto = fountain->tileData.tileColor == TileColor::honey ? ThrowHoney : ThrowFruit;
    for (const Ref<Grid>& cell : targets) throwInto(fountain, cell);
}

}  // namespace

void Fountain::OnUpgrade(Ref<Tile> tile) {
    // The count stops at STATE_NUMBER. Reaching it activates at once, so that value is never shown
    // as a stage of its own.
    if (tile->tileData.data < STATE_NUMBER) ++tile->tileData.data;
    if (tile->tileData.data >= STATE_NUMBER) {
        Activate(tile->grid);
    } else {
        ShowStage(tile);
    }
}

void Fountain::Activate(Ref<Grid> grid) {
    const Ref<Tile> fountain = TileOn(grid);
    if (!fountain) return;
    Driver().HoldFor(kActiveTime);
    // Comes before ShowStage, whose delayed swap then draws the first stage again.
    fountain->SetData(1);
    ShowStage(fountain);
    gridTransformList.clear();
    fountain->After(kThrowDelay, [fountain] { Throw(fountain); });
}

}  // namespace tolvo::match3
