/*
 * Takes a piece from its set-up through hits and clearing to its return to the pool. What a type
 * can do, how it is drawn and how it clears come from one row of a table, and SetTileType copies
 * the row's capabilities into the tile's flags. A hit enters at Damage, which redraws the piece or
 * calls Clear. Clear starts the ending and, once its seconds have passed, LeaveBoard frees the
 * cell and pools the tile. Timed steps are delayed calls on the tile, which Renew cancels before
 * the tile is used again.
 */
#include "board/tile.h"

#include "board/grid.h"
#include "board/level_records.h"
#include "board/pooling_manager.h"
#include "board/show_sprite.h"
#include "board/sound_controller.h"
#include "board/sugar_color.h"
#include "levels/count_star_level.h"
#include "levels/load_mode_game.h"
#include "platform/render/sprite_renderer.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"
#include "turns/special_pieces.h"

namespace tolvo::match3 {
namespace {

constexpr int kClearPoints = 15;
constexpr float kCowSmileTime = 1;

// Bits that Grant spreads over the tile's flags; kFree stands for both falling and swapping.
enum Capability { kColored = 1, kFree = 2, kHit = 4, kDestroyable = 8, kSensitive = 16, kSpecial = 32 };
constexpr int kFruit = kFree | kHit | kDestroyable;

// What one type does. A transformTime of 0 or less means that TransformInto changes the data
// alone, and onClear returns the seconds until the piece may leave the board.
struct Kind {
    int capabilities;
    float transformTime;
    void (*updateGraphic)(Ref<Tile>);
    float (*onClear)(Ref<Tile>);
};

template <class Behaviour>
constexpr Kind Row(int capabilities) {
    // The lambda lets Sugar fit the table: its UpdateGraphic also takes a colour, and a plain
    // function pointer cannot supply a default argument.
    return {capabilities, Behaviour::kTransformTime, [](Ref<Tile> tile) { Behaviour::UpdateGraphic(tile); },
            Behaviour::OnClear};
}

// By `TileType`.
constexpr std::array kKinds{
    Row<Blocker>(0),  // empty
    Row<Blocker>(0),  // invisible_brick
    Row<MatchObject>(kFruit | kColored),
    Row<Sugar>(kDestroyable | kSensitive),
    Row<Bee>(kFruit),
    Row<IceCube>(kFree | kDestroyable | kSensitive),
    Row<Muffin>(kFree | kDestroyable | kSensitive),
    Row<Cow>(kSensitive),
    Row<Fountain>(kColored | kSensitive),
    Row<Coconut1>(kFruit),
    Row<Coconut2>(kFruit),
    Row<Blocker>(kSensitive),  // yogurt_cup
    Row<Yogurt>(kDestroyable | kSensitive),
    Row<RowBreaker>(kFruit | kColored | kSpecial),
    Row<ColumnBreaker>(kFruit | kColored | kSpecial),
    Row<BombBreaker>(kFruit | kColored | kSpecial),
    Row<Rainbow>(kFree | kDestroyable | kSpecial),
    Row<XBreaker>(kFruit | kColored | kSpecial),
    Row<Magnet>(kFree | kDestroyable | kSpecial),
    Row<XRainbow>(kFruit | kSpecial),
    Row<BombRainbow>(kFruit | kSpecial),
};

// The enum's value is the index, so the rows must stay in the order of TileType. A value past the
// last row throws.
const Kind& KindOf(const Tile& tile) {
    return kKinds.at(static_cast<int>(tile.tileData.tileType));
}

// Writes every capability flag, so 0 clears them all. A bee has 2 + 4 + 8 = 14: it falls, swaps,
// matches and can be destroyed, but has no colour.
void Grant(Tile& tile, int capabilities) {
    tile.isColored = capabilities & kColored;
    tile.isDroppable = tile.isSwappable = capabilities & kFree;
    tile.isHit = capabilities & kHit;
    tile.isDestroyable = capabilities & kDestroyable;
    tile.isSensitive = capabilities & kSensitive;
    tile.isSpecialActivable = capabilities & kSpecial;
}

void Rest(Ref<Object> object) {
    // Tweens go first, or a running one could undo the values set below.
    tween::Cancel(object);
    object->Show();
    object->SetLocalRotation(kNoRotation);
    object->SetLocalScale(kOne);
}

void Blank(Ref<SpriteRenderer> render, bool enabled) {
    Rest(render->object);
    render->sprite = {};
    render->color = kWhite;
    render->SetEnabled(enabled);
}

}  // namespace

void Tile::SetTileData(TileData data) {
    tileData = data;
    SetTileType(data.tileType);
}

void Tile::SetTileData(const P_Object& record) {
    // The type must come first: it resets the flags that the modifier then changes.
    SetTileType(record.type_Object);
    SetTileModifierType(record.modifierType_Object);
    SetTileColor(record.color_Object);
    SetData(record.data_Object);
}

void Tile::SetTileType(TileType type) {
    tileData.tileType = type;
    ResetProperties();
    Grant(*this, KindOf(*this).capabilities);
}

void Tile::SetTileType(std::string_view name) {
    const auto type = ParseTileType(name);
    // An unknown name clears the flags but leaves the old type in tileData.
    if (!type) return ResetProperties();
    SetTileType(*type);
    if (Is(TileType::sugar) && !sugarsEffet) Driver().SugarEff(this);
}

void Tile::SetTileModifierType(std::string_view name) {
    const auto modifier = ParseModifier(name);
    if (!modifier) return;
    tileData.tileModifierType = *modifier;
    // A modified piece is held in its cell but can still be part of a match.
    isHit = true;
    isDroppable = isSwappable = false;
}

void Tile::SetTileColor(std::string_view name) {
    tileData.tileColor = ParseColor(name).value_or(tileData.tileColor);
}

void Tile::ResetProperties() {
    Grant(*this, 0);
    isMoving = isOnClearingProcess = isTransforming = false;
    combinedTarget = nullptr;
    moveAction = {};
}

void Tile::SetProperties(TileType type, TileColor color, int data) {
    // The old type and colour count towards the orders, so this must come before they are
    // overwritten.
    if (!isRocket) ExtraCount();
    SetTileType(type);
    tileData.tileColor = color;
    tileData.data = data;
    UpdateTileDisplay();
}

void Tile::Renew() {
    // A pending LeaveBoard or transformation would otherwise strike the tile in its next use.
    CancelDelayedCalls();
    Rest(object);
    Blank(mainRender, true);
    Blank(enhanceRender, false);
    mainRender->sortingOrder = 0;
    for (const Ref<Object>& attached : {leavesEffect, sugarsEffet, sugar_scr ? sugar_scr->object : nullptr}) {
        if (attached) attached->DestroyNow();
    }

    tileData = {};
    ResetProperties();
    isRocket = isMatch = false;
    grid = nullptr;
    watermelon_Org = nullptr;
    watermelon_I.clear();
}

void Tile::UpdateTileDisplay(std::string_view color) {
    // The table's function takes no colour, and a colour sugar needs the one that hit it.
    if (Is(TileType::sugar)) return Sugar::UpdateGraphic(this, color);
    KindOf(*this).updateGraphic(this);
}

void Tile::SetMainRender(Sprite sprite) {
    mainRender->sprite = std::move(sprite);
}

void Tile::SetEnhanceRender(Sprite sprite, bool enabled) {
    ShowSprite(enhanceRender, std::move(sprite), enabled);
}

void Tile::SetEnhanceRender(Ref<SpriteRenderer> render, bool enabled) {
    SetEnableSpriteRender(std::exchange(enhanceRender, render), enabled);
}

void Tile::SetTileActive(bool enabled) {
    SetEnableSpriteRender(mainRender, enabled);
    SetEnableSpriteRender(enhanceRender, enabled);
}

void Tile::SetEnableSpriteRender(Ref<SpriteRenderer> render, bool enabled) {
    if (render) render->SetEnabled(enabled);
}

Tween Tile::Shrink(float seconds) {
    return tween::ScaleTo(object, kZero, seconds);
}

Tween Tile::Spin(float seconds) {
    return tween::Spin(object, {0, 0, 360}, seconds);
}

// Takes one point and returns whether it called Clear. From 2 the piece is redrawn with 1; from 1
// or 0 it is cleared. A colour sugar gives false even when its redraw clears it.
bool Tile::Damage(std::string_view color) {
    if (!isDestroyable) {
        ReactToHit();
        return false;
    }
    --tileData.data;
    // A colour sugar decides for itself, as it is redrawn, when it has had enough.
    if (tileData.data > 0 || Has(TileModifierType::color)) {
        UpdateTileDisplay(color);
        return false;
    }
    if (Is(TileType::sugar)) Sugar::BreakWatermelon(this);
    Clear();
    return true;
}

void Tile::ReactToHit() {
    if (Is(TileType::cow)) {
        Cow::Activate(grid, Cow::ANIMATION_NAME);
        SoundController::sound->CowSound();
        After(kCowSmileTime, &Tile::CowIdle);
    } else if (Is(TileType::yogurt_cup)) {
        Yogurt::OnClear(this);
    } else if (Is(TileType::fountain)) {
        Fountain::OnUpgrade(this);
    }
}

void Tile::CowIdle() {
    Cow::Activate(grid, Cow::ANIMATION_NAME_Idle);
}

// A second call during clearing does nothing, so stars are counted once. A coconut_1 that is not
// being combined only opens into coconut_2 and needs another Clear to go, which makes 15 + 15 = 30
// points in all.
void Tile::Clear() {
    if (isOnClearingProcess) return;
    if (Is(TileType::coconut_1) && !combinedTarget) {
        tileData.tileType = TileType::coconut_2;
        tileData.data = 0;
        UpdateTileDisplay();
    } else {
        // Set before PlayClear, so that a hit set off by the piece's own ending cannot clear it
        // again.
        isOnClearingProcess = true;
        After(PlayClear(), &Tile::LeaveBoard);
    }
    Board().countStar->CountStar(kClearPoints);
}

// Returns how long the ending lasts. A combined piece skips its type's own ending and slides to
// its target, and the same time for both keeps it on the board until it arrives.
float Tile::PlayClear() {
    if (!combinedTarget) return KindOf(*this).onClear(this);
    Effects().CreateEffectTileColor(this);
    tween::MoveTo(object, combinedTarget->object->Position(), GameConstants::TIME_COMBINED_TILE);
    return GameConstants::TIME_COMBINED_TILE;
}

void Tile::LeaveBoard() {
    // Null after Displace; the cell may then hold another piece, which must stay.
    if (grid) {
        grid->SetTile(nullptr);
        if (Is(TileType::bee)) Bee::LeaveHoney(grid);
    }
    Driver().OnTileCleared();
    // Pooling comes last, because Renew wipes the cell and the type that the lines above read.
    PoolingManager::poolingManager->AddTileToPool(this);
}

// Gives up the cell at once and pools the tile later. If the tile is pooled earlier by another
// path, Renew cancels this call.
void Tile::Displace(float seconds) {
    grid = nullptr;
    moveAction.Cancel();
    After(seconds, [this] { PoolingManager::poolingManager->AddTileToPool(this); });
}

void Tile::OnNearbyTileCleared(Ref<Tile> tileHandle, std::string_view color) {
    // A piece that is transforming ignores its neighbours until SetProperties resets the flag.
    if (!isSensitive || isTransforming) return;
    if (Is(TileType::ice_cube)) {
        IceCube::OnNearbyTileCleared(this, tileHandle);
    } else {
        Damage(color);
    }
}

// The data changes at once, but the flags and the picture only after the new type's transformTime.
void Tile::TransformInto(TileData newData) {
    const TileColor formerColor = std::exchange(tileData, newData).tileColor;
    const float seconds = KindOf(*this).transformTime;
    if (seconds <= 0) return;

    isTransforming = true;
    After(seconds, [this, formerColor] {
        // The piece may be on its way out: it was clearing when asked, or a cage that broke ended the protection.
        if (isOnClearingProcess) return;
        SoundController::sound->EatSoundPlay();
        // ExtraCount skips magic pieces, and tileData already holds the new colour, so the former
        // one is served here. Other pieces are counted inside SetProperties.
        if (IsMagic() && !isRocket) Serve(formerColor);
        SetProperties(tileData.tileType, tileData.tileColor, tileData.data);
    });
}

void Tile::OnUpgrade() {
    if (Is(TileType::coconut_1)) Coconut1::OnUpgrade(this);
    if (Has(TileModifierType::ice_cage)) IceCage::OnUpgrade(this);
}

bool Tile::OnTurnEnded(float& timeRef, bool isFinishTurn) {
    const bool acts = isFinishTurn && (Is(TileType::yogurt_cup) || Is(TileType::yogurt));
    // The caller gets 0 seconds to wait when the piece does not act.
    timeRef = acts ? Yogurt::OnTurnEnded(this) : 0;
    return acts;
}

void Tile::ExtraCount() {
    // The colour of these is only a placeholder.
    if (!IsMagic() && !Is(TileType::yogurt)) Serve(tileData.tileColor);
}

void Tile::Serve(TileColor color) {
    if (color != TileColor::honey) Driver().loadModeGame->CheckHaveOrder(NameOf(color), this);
}

bool Tile::CheckSameColor(Ref<Tile> a, Ref<Tile> b) {
    return a && b && a->isColored && b->isColored && a->tileData.tileColor == b->tileData.tileColor;
}

bool Tile::CheckSameColor(Ref<Tile> a, Ref<Tile> b, Ref<Tile> c) {
    return CheckSameColor(a, b) && CheckSameColor(a, c);
}

// Coloured pieces match by colour, whatever their type, so a row breaker goes with a fruit of its
// colour. Colourless ones match by type: two bees match, but a coconut_1 and a coconut_2 do not.
bool Tile::CheckSameHit(Ref<Tile> a, Ref<Tile> b) {
    if (!a || !b || !a->isHit || !b->isHit) return false;
    return a->isColored ? CheckSameColor(a, b) : b->Is(a->tileData.tileType);
}

bool Tile::CheckSameHit(Ref<Tile> a, Ref<Tile> b, Ref<Tile> c) {
    return CheckSameHit(a, b) && CheckSameHit(b, c);
}

bool Tile::CheckSameHit(Ref<Tile> a, Ref<Tile> b, Ref<Tile> c, Ref<Tile> d) {
    // Comparing each with the first is enough, as pieces that match the same one also match each
    // other.
    return CheckSameHit(a, b) && CheckSameHit(a, c) && CheckSameHit(a, d);
}

}  // namespace tolvo::match3
