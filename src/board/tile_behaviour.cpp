/*
 * Carries out what sets the kinds apart when they are drawn, hit, cleared or reach the end of a
 * turn. An exit starts tweens and effects and returns at once with a length in seconds, so the
 * piece is still in its cell when the call ends. Work due later is hung on the piece with `After`
 * and has to check its state again when it runs. `Yogurt::convertedThisTurn` is shared by all
 * yogurts; it is set here but not reset, so a turn must begin with it false for yogurt to spread.
 */
#include "board/tile_behaviour.h"

#include "board/grid_spawner.h"
#include "board/sound_controller.h"
#include "board/tile_spawner.h"
#include "levels/game_manager.h"
#include "levels/popsicle_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr float kMuffinShrinkTime = 0.2f;
constexpr float kCubeShakeScale = 0.5f, kCubeShakeTime = 0.1f;
constexpr float kCoconutFadeAlpha = 0.2f, kCoconutFadeInTime = 0.1f;
constexpr float kYogurtGrowTime = 0.2f, kYogurtSpreadTime = 0.3f, kYogurtClearTime = 0.25f;
constexpr float kRocketTime = TIME_FIRE_ROCKET + TIME_TRANSFORM_PROCESS;

float ShrinkAway(Ref<Tile> tile, float seconds = TIME_CLEAR_TILE) {
    tile->Shrink(seconds);
    return seconds;
}

}  // namespace

void TileBehaviour::UpdateGraphic(Ref<Tile> tile) {
    tile->object->SetLocalScale(kOne);
    Board().tileSpawner->SetTileMainRender(tile);
}

float TileBehaviour::OnClear(Ref<Tile> tile) {
    return ShrinkAway(tile, TIME_BREAK_ANIMATION);
}

float MatchObject::OnClear(Ref<Tile> tile) {
    Effects().CreateEffectTileColor(tile);
    SoundController::sound->MatchSwap(TIME_CLEAR_TILE);
    return ShrinkAway(tile);
}

float Rainbow::OnClear(Ref<Tile> tile) {
    return ShrinkAway(tile);
}

float Bee::OnClear(Ref<Tile> tile) {
    return ShrinkAway(tile);
}

void Bee::LeaveHoney(Ref<Grid> grid) {
    using enum GameManager::GameMode;
    // In other modes the cell stays as it was. Here honey replaces whatever dynamic type the cell
    // had, while `gridDynamicData` is left alone.
    if (GameManager::gameMode != ORDER_FULFILLMENT && GameManager::gameMode != BOSS_BATTLE) return;
    grid->gridData.gridDynamicType = GridDynamicType::HONEY_GRID;
    Board().gridSpawner->SetGridDynamicRender(grid);
}

void IceCube::OnNearbyTileCleared(Ref<Tile> tile, Ref<Tile> cleared) {
    // The ice is chipped whatever kind was cleared; the two tests below decide only what becomes
    // of the cube.
    Ice::UpdateGraphic(tile->grid);
    tween::ScaleTo(tile->object, Vec3(kCubeShakeScale), kCubeShakeTime);
    // The delay makes the tweens follow each other: down to half size by 0.1 s, back to full size
    // by 0.2 s.
    tween::ScaleTo(tile->object, kOne, kCubeShakeTime).Delayed(kCubeShakeTime);
    if (cleared->isSpecialActivable) {
        tile->Damage();
    } else if (cleared->Is(TileType::match_object)) {
        // The whole record is handed over, so modifier and points come along with the colour.
        tile->TransformInto(cleared->tileData);
    }
}

void Muffin::HandleEffectYollowData(Ref<Tile> tile) {
    tile->Shrink(kMuffinShrinkTime);
    Effects().CreateEffectTileType(tile);
}

float Muffin::OnClear(Ref<Tile> tile) {
    HandleEffectYollowData(tile);
    return TIME_CLEAR_TILE;
}

void Coconut1::OnUpgrade(Ref<Tile> tile) {
    tile->isTransforming = true;
    tween::FadeTo(tile->mainRender, kCoconutFadeAlpha, kTransformTime);
    tile->After(kTransformTime, [tile] {
        // A clear that began during the fade wins, and the piece does not change kind on its way
        // out.
        if (tile->isOnClearingProcess) return;
        tile->SetProperties(TileType::coconut_2, tile->tileData.tileColor, 0);
        tween::FadeTo(tile->mainRender, 1, kCoconutFadeInTime);
    });
}

float Coconut2::OnClear(Ref<Tile> tile) {
    Effects().CreateEffectTileType(tile);
    return ShrinkAway(tile);
}

void Yogurt::UpdateGraphic(Ref<Tile> tile) {
    tile->object->SetLocalScale(kZero);
    Board().tileSpawner->SetTileMainRender(tile);
    // Cancelling has to come before the new tween, or it would stop the growth too and leave the
    // piece at scale zero.
    tween::Cancel(tile->object);
    tween::ScaleTo(tile->object, kOne, kYogurtGrowTime);
}

float Yogurt::OnClear(Ref<Tile> tile) {
    // Set before the test below, so a hit on a yogurt that cannot be destroyed also prevents this
    // turn's spread. Such a piece plays no exit and reports length 0.
    convertedThisTurn = true;
    if (!tile->isDestroyable) return 0;
    tween::Cancel(tile->object);
    tile->Spin(kYogurtClearTime).Looped();
    tile->Shrink(kYogurtClearTime).Eased(Ease::InBack);
    Effects().CreateEffectYogurt(tile);
    return kYogurtClearTime;
}

float Yogurt::OnTurnEnded(Ref<Tile> tile) {
    if (!tile->grid || convertedThisTurn) return 0;
    Activate(tile->grid);
    // The time is returned even if no neighbour was fit to turn.
    return kYogurtSpreadTime;
}

void Yogurt::Activate(Ref<Grid> grid) {
    for (const Direction side : DIRECTIONS_TILE_CLEAR_AFFECTING) {
        // Tested before each side, so the first fit neighbour in the order of the directions turns
        // and the rest are spared. The flag being static, this also ends the search for other
        // yogurts.
        if (convertedThisTurn) return;
        const Ref<Tile> piece = TileOn(grid->GetGridInDir(side));
        if (!piece || !piece->MatchesByColor() || !piece->isSwappable || piece->isSpecialActivable) continue;
        piece->TransformInto({TileType::yogurt, TileColor::blue});
        convertedThisTurn = true;
    }
}

void Cow::Activate(Ref<Grid> grid, std::string_view animation) {
    const Ref<Tile> cow = TileOn(grid);
    if (!cow) return;
    // The effect goes with the smile; other clips just replace the looping animation.
    if (animation == ANIMATION_NAME) Effects().CreateEffectTileType(cow);
    if (const auto skeleton = cow->enhanceRender->object->GetInChildren<Skeleton2D>()) {
        skeleton->SetAnimation(0, animation, true);
    }
}

void IceCage::OnUpgrade(Ref<Tile> tile) {
    Driver().showIceCageEff(tile->enhanceRender->object->Position());
    Tile::SetEnableSpriteRender(tile->enhanceRender, false);
    tile->tileData.tileModifierType = TileModifierType::none;
    tile->SetTileType(TileType::match_object);
    // Comes last because `SpriteOf` reads kind and colour from the record that the lines above
    // change.
    tile->SetMainRender(Board().tileSpawner->SpriteOf(tile->tileData));
}

void Ice::UpdateGraphic(Ref<Grid> grid) {
    if (grid->gridData.gridDynamicType != GridDynamicType::ICE_GRID || grid->gridData.gridDynamicData <= 0) return;
    Effects().CreateEffectDynamic(grid);
    grid->RemoveLayer();
    SoundController::sound->IceSoundPlay();
    Driver().popsicleControll->HandlePopsicle();
}

float Rocket::TransformProcess(Ref<Tile> source, Ref<Tile> target, TileType type) {
    // With either piece missing nothing is held, marked or launched, but the caller gets the same
    // length to wait.
    if (source && target) {
        Driver().Hold();
        target->isTransforming = true;
        Effects().CreateEffectRocket(source, target, type);
    }
    return kRocketTime;
}

}  // namespace tolvo::match3
