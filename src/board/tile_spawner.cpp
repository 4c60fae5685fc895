/*
 * Creates pieces, fills them from level records, draws them, and rearranges a board that is not
 * fit for play. A record goes through `Apply`, which settles colour and points, stores them in the
 * piece and then draws from what was stored. Numbered random colours are remembered in
 * `randomTileColorDict`, so equal names get equal colours across calls. `ResetBoard` first moves
 * pieces about and recolours them if that has not helped, testing with `CheckInitialMatch` after
 * each try.
 */
#include "board/tile_spawner.h"

#include "board/contance.h"
#include "board/grid.h"
#include "board/sugar_color.h"
#include "board/tile_behaviour.h"
#include "board/zelq_debug.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/log.h"
#include "turns/combine_booster.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr float kBurstTime = 0.45f;
constexpr float kStarsSwell = 1.2f, kStarsTime = 0.15f, kStarsLinger = 0.05f;
constexpr float kRingStart = 0.1f, kRingEnd = 3, kRingTime = 1;

// A level may give a piece more points than there are pictures for.
Sprite Nearest(const TileSpawner::Sprites& sprites, int index) {
    // The empty list is dealt with first, since `clamp` needs an upper bound no lower than 0. With
    // three pictures, index 5 gives the last and -1 the first.
    return sprites.empty() ? Sprite() : sprites[std::clamp<int>(index, 0, sprites.size() - 1)];
}

template <class List>
int RandomIndex(const List& list) {
    // The list must not be empty; callers see to that.
    return Random().Range(0, static_cast<int>(list.size()));
}

}  // namespace

Ref<Tile> TileSpawner::CreateNewTile() {
    return Instantiate(tilePrefab)->Get<Tile>();
}

Ref<Tile> TileSpawner::CreateNewTile(Ref<Grid> grid, const P_Object& record, Vec3 position) {
    // A missing cell or a record without a kind makes no piece, and the caller gets an empty
    // handle.
    if (!grid || record.type_Object.empty()) return {};
    const Ref<Tile> tile = Instantiate(tilePrefab, grid->dynamicComponents).At(position)->Get<Tile>();
    Apply(tile, record);
    return tile;
}

void TileSpawner::ReSetTileData(Ref<Grid> grid, const P_Object& record) {
    if (!grid || !grid->tile || record.type_Object.empty()) return;
    // Drawing a colour sugar that already has its segments would count as a hit.
    if (grid->tile->sugar_scr) grid->tile->sugar_scr->object->DestroyNow();
    Apply(grid->tile, record);
}

// The record is a copy, so the level's own keeps its placeholder colour and can be applied again.
// The data must be set before the two drawing calls, which read it from the piece.
void TileSpawner::Apply(Ref<Tile> tile, P_Object record) {
    record.color_Object = GetRandomTileColor(record.color_Object);
    record.data_Object = std::max(record.data_Object, 0);
    tile->SetTileData(record);
    SetTileMainRender(tile);
    SetTileEnhanceRender(tile);
}

std::string TileSpawner::GetRandomTileColor(std::string_view name) {
    name = Trimmed(name);
    if (name.starts_with(random_tile_color)) {
        // A placeholder seen before keeps its first colour. A new one draws from the list and
        // removes what it drew, so a different placeholder cannot take that same entry.
        if (const auto known = randomTileColorDict.find(name); known != randomTileColorDict.end()) return known->second;
        if (!randomTileColorList.empty()) {
            const auto drawn = randomTileColorList.begin() + RandomIndex(randomTileColorList);
            // The colour is copied out before the erase, which invalidates `drawn`.
            const std::string color = randomTileColorDict[std::string(name)] = *drawn;
            randomTileColorList.erase(drawn);
            return color;
        }
    } else if (!name.empty() && name != any_tile_color) {
        return std::string(name);
    } else if (!Contance::LIST_COLOR.empty()) {
        // Each entry is equally likely here; the weights that spawning uses are not looked at.
        return Contance::LIST_COLOR[RandomIndex(Contance::LIST_COLOR)].color;
    }
    // Reached when the random colours are used up, or when any colour will do but the level lists
    // none.
    ZelqDebug::LogError("The level has no colour left to draw");
    return {};
}

void TileSpawner::SetTileMainRender(Ref<Tile> tile, std::string_view color) {
    if (!tile) return;
    SetTranformTile(tile);
    // Sugar is drawn on its own path, which also needs to know the colour cleared beside it.
    if (tile->Is(TileType::sugar)) return DrawSugar(tile, color);
    // At stage 0 `SpriteOf` would work out one less than the colour's first picture, which is the
    // last picture of the colour before.
    if (tile->Is(TileType::fountain)) tile->SetData(std::max(tile->tileData.data, 1));
    tile->SetMainRender(SpriteOf(tile->tileData));
}

Sprite TileSpawner::SpriteOf(const TileData& data) const {
    const int color = static_cast<int>(data.tileColor);
    // Points count from 1 and pictures from 0, so 3 points show picture 2. No points give -1,
    // which `Nearest` raises to 0.
    const int stage = data.data - 1;
    switch (data.tileType) {
        using enum TileData::TileType;
        case empty:
        case invisible_brick: break;
        case match_object: return Nearest(matchObjectSprite, color);
        case sugar:
            return Nearest(data.tileModifierType == TileModifierType::watermelon_O ? waterMelon : sugarSprite, stage);
        case bee: return beeSprite;
        case ice_cube: return iceCubeSprite;
        case muffin: return Nearest(muffinSprite, stage);
        case cow: return Nearest(cowSprite, 0);
        case fountain:
            // Pictures lie colour by colour, `numberStateFountain` to each. The cap keeps a high
            // stage from running into the next colour. If there were four stages, green (1) at
            // stage 2 would show picture 1 * 4 + 1 = 5.
            return Nearest(fountainSprite, color * numberStateFountain + std::min(stage, numberStateFountain - 1));
        case coconut_1: return Nearest(coconutSprite, 0);
        case coconut_2: return Nearest(coconutSprite, 1);
        case yogurt_cup: return yogurtCupSprite;
        case yogurt: return yogurtSprite;
        case row_breaker: return Nearest(rowBreakerSprite, color);
        case column_breaker: return Nearest(columnBreakerSprite, color);
        case bomb_breaker: return Nearest(bombBreakerSprite, color);
        case x_breaker: return Nearest(xBreakerSprite, color);
        case rainbow: return rainbowSprite;
        case magnet: return magnetSprite;
        case x_rainbow: return xRainbowSprite;
        case bomb_rainbow: return bombRainbowSprite;
    }
    return {};
}

void TileSpawner::SetTileEnhanceRender(Ref<Tile> tile) {
    const Ref<Object> overlay = tile->enhanceRender->object;
    // Hidden children are searched too; otherwise a cow whose skeleton is hidden would get a
    // second one when drawn again.
    if (tile->Is(TileType::cow) && !overlay->GetInChildren<Skeleton2D>(Include::Hidden)) {
        Instantiate(cowPrefab, overlay).At(kZero).Scaled(1);
    }
    // Without a cage the overlay is left as it is, neither changed nor switched off.
    if (tile->Has(TileModifierType::ice_cage)) tile->SetEnhanceRender(iceCageSprite, true);
}

void TileSpawner::SetTranformTile(Ref<Tile> tile) {
    // The scale reset is that of the picture's own object. The scale of the piece itself is left
    // alone, so a yogurt can be drawn at zero and grow afterwards.
    Node(tile->mainRender->object).At(kZero).Scaled(1);
    tile->object->SetLocalRotation(kNoRotation);
}

void TileSpawner::ShowStarsEffect(Ref<Tile> tile) {
    const Node stars = Effects().Spawn(starseffect, tile->object->Position());
    tween::ScaleBy(stars, Vec3(kStarsSwell), kStarsTime);
    for (const auto& sprite : stars->GetAllInChildren<SpriteRenderer>()) tween::FadeTo(sprite, 1, kStarsTime);
    stars->Destroy(kStarsTime + kStarsLinger);
}

void TileSpawner::ShowWatermelonBurst(Ref<Tile> corner) {
    // The corner is the bottom left of four pieces, so half a unit right and up in its own space
    // leads towards their middle.
    Effects().Spawn(redeffect, corner->object->ToWorld({0.5f, 0.5f, 0}))->Destroy(kBurstTime);
}

void TileSpawner::EffectSugarColor(Ref<Tile> tile) {
    const Node ring = Effects().Spawn(colorCircle, tile->object->Position()).Scaled(kRingStart);
    tween::ScaleTo(ring, Vec3(kRingEnd), kRingTime);
    ring->Destroy(kRingTime);
}

void TileSpawner::MagicBomb() {
    // The flag is raised before the blast starts, so a call made during it or later does nothing
    // while the flag stays up.
    if (!std::exchange(magicxmagic, true)) CombineBooster::MagicXMagic(mapController, nullptr, nullptr);
}

bool TileSpawner::CheckInitialMatch() {
    const auto holdsMatch = [&](const Ref<Grid>& cell) {
        return mapController->mapConditionChecker->CheckHitInGrid(cell) ||
               mapController->mapConditionCheckerMatch2x2->CheckHitInGrid(cell);
    };
    // True means unfit for play: a cell is already part of a match, or there is no move.
    return std::ranges::any_of(mapController->gridList, holdsMatch) || !mapController->HasMove();
}

void TileSpawner::ResetBoard(const Cells& cells) {
    // Each phase makes up to `MAX_RESET` + 1 tries, and each try builds on the arrangement left by
    // the one before.
    for (int attempt = 0; attempt <= MAX_RESET; ++attempt) {
        RandomSwapTiles(cells);
        if (!CheckInitialMatch()) return;
    }
    for (int attempt = 0; attempt <= MAX_RESET; ++attempt) {
        Recolor(cells);
        if (!CheckInitialMatch()) return;
    }
    // After all tries a move is enough, even if ready matches remain. `noAnyMove` is raised only
    // when there is none.
    if (mapController->HasMove()) return;
    Log("ResetBoard:::::::: No any move");
    Driver().noAnyMove = true;
}

void TileSpawner::RandomSwapTiles(const Cells& cells) {
    // Rounded up: nine cells give five exchanges. An empty list gives none, so `RandomIndex` is
    // not called on it.
    for (std::size_t swaps = (cells.size() + 1) / 2; swaps > 0; --swaps) {
        const Ref<Grid> a = cells[RandomIndex(cells)];
        const Ref<Grid> b = cells[RandomIndex(cells)];
        a->ExchangeTiles(b);
    }
}

void TileSpawner::Recolor(const Cells& cells) {
    for (const Ref<Grid>& cell : cells) {
        // Special pieces and blockers keep their colour; empty cells are skipped.
        if (!cell->tile || !cell->tile->Is(TileType::match_object)) continue;
        cell->tile->tileData.tileColor = TileManagerMatch3::GetTileColor(any_tile_color);
        // The picture was chosen by the old colour, so it has to be set again.
        SetTileMainRender(cell->tile);
    }
}

}  // namespace tolvo::match3
