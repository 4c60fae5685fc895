/*
 * Hands out pieces and effects from lists and takes them back, oldest first. A piece is renewed on
 * its way in, so GetTile can give it out as it is. An effect is stripped of its tweens and hidden
 * on its way in, then placed and shown on its way out.
 */
#include "board/pooling_manager.h"

#include "board/game_constants.h"
#include "board/tile.h"
#include "board/tile_spawner.h"
#include "platform/render/sprite_renderer.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using GameConstants::TILE_POOLING_NUMBER;

constexpr int kMaxTiles = 2 * TILE_POOLING_NUMBER;
constexpr int kMaxEffects = 20;
constexpr Vec3 kShockScale{0.8f, 0.8f, 1};

void Park(Ref<Object> object, Ref<Object> holder) {
    object->SetParentKeepingLocalPose(holder);
    object->SetLocalPosition(kZero);
}

}  // namespace

void PoolingManager::InitTilePooling() {
    // A part-filled pool gets a whole batch. With N for TILE_POOLING_NUMBER that makes at most N -
    // 1 + N pieces, still below kMaxTiles.
    if (std::ssize(tileList) >= TILE_POOLING_NUMBER) return;
    for (int i = 0; i < TILE_POOLING_NUMBER; ++i) AddTileToPool(Board().tileSpawner->CreateNewTile());
}

void PoolingManager::AddTileToPool(Ref<Tile> tile) {
    // The holder as parent marks a piece as pooled, so none is queued twice. A piece from GetTile
    // keeps that parent until its taker moves it.
    if (!tile || tile->object->Parent() == tilePooling) return;
    tile->Renew();
    if (std::ssize(tileList) >= kMaxTiles) return tile->object->DestroyNow();
    Park(tile->object, tilePooling);
    tileList.push_back(tile);
}

Ref<Tile> PoolingManager::GetTile() {
    if (tileList.empty()) AddTileToPool(Board().tileSpawner->CreateNewTile());
    const Ref<Tile> tile = tileList.front();
    tileList.pop_front();
    return tile;
}

void PoolingManager::AddShockColorToPool(Ref<Object> effect, EffectList& list) {
    AddOrderColorToPool(effect, list);
    if (!effect) return;
    // A pooled effect has had its tweens cancelled by now, so none can overwrite this reset.
    effect->SetLocalScale(kShockScale);
    if (const auto render = effect->Get<SpriteRenderer>()) render->color = kWhite;
}

void PoolingManager::AddOrderColorToPool(Ref<Object> effect, EffectList& list) {
    if (!effect) return;
    if (std::ssize(list) >= kMaxEffects) return effect->Destroy();
    tween::Cancel(effect);
    effect->Hide();
    Park(effect, effectPooling);
    list.push_back(effect);
}

Ref<Object> PoolingManager::GetEffectBonusFromPool(EffectList& list, Vec3 position) {
    const Ref<Object> effect = list.at(0);
    list.erase(list.begin());
    effect->SetParentKeepingLocalPose(Effects().effects);
    effect->SetPosition(position);
    // Shown last, so that it does not appear at its old place first.
    effect->Show();
    return effect;
}

Ref<Object> PoolingManager::GetEffectOrderColorFromPool(EffectList& list, Ref<Tile> tile) {
    return GetEffectBonusFromPool(list, tile->object->Position());
}

}  // namespace tolvo::match3
