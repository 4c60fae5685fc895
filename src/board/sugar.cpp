// Sugars, and their two variants. A hit has already taken a point when the piece is redrawn, and the variants give it
// back if it should not count: a watermelon loses one point a match, a colour sugar one for each new colour.
#include "board/grid.h"
#include "board/sugar_color.h"
#include "board/tile_behaviour.h"
#include "board/tile_spawner.h"
#include "platform/render/sprite_renderer.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using enum TileData::TileModifierType;

// From the corner's cell to the middle of its 2 x 2 block: half a cell right and half a cell up.
constexpr Vec3 kWatermelonCentre{0.5f, 0.5f, 0};
constexpr Vec3 kWatermelonScale{0.79f, 0.79f, 1};
constexpr int kFewSegments = 5, kAllSegments = 6;

// The sugars with `modifier` among the piece's neighbours in `directions`.
std::vector<Ref<Tile>> SugarsBeside(Ref<Tile> tile, std::array<Direction, 3> directions, TileModifierType modifier) {
    std::vector<Ref<Tile>> found;
    for (const Direction direction : directions) {
        const Ref<Tile> piece = TileOn(tile->grid->GetGridInDir(direction));
        if (piece && piece->Is(TileType::sugar) && piece->Has(modifier)) found.push_back(piece);
    }
    return found;
}

}  // namespace

void sugarColor::OnCreate() {
    for (const auto& segment : piece_sugar) segment->SetEnabled(false);
}

// An enabled segment is the only record that a colour has counted. On false, DrawColorSugar gives
// the point back.
bool sugarColor::SetandShow(std::string_view colorName) {
    const auto segment = std::ranges::find(piece_sugar, colorName, [](auto render) { return render->object->name; });
    if (segment == piece_sugar.end() || (*segment)->IsEnabled()) return false;
    (*segment)->SetEnabled(true);
    return true;
}

void Sugar::UpdateGraphic(Ref<Tile> tile, std::string_view colorName) {
    if (tile->Has(watermelon_I)) {
        // The slice must know its corner before it is drawn, as DrawWatermelonSlice does nothing
        // without one.
        SyncDataFromI(tile);
        Board().tileSpawner->SetTileMainRender(tile);
        return;
    }
    tile->object->SetLocalScale(kOne);
    if (tile->Has(watermelon_O)) SyncDataFromO(tile);
    Board().tileSpawner->SetTileMainRender(tile, colorName);
    HandleEffectYollowData(tile);
}

void Sugar::HandleEffectYollowData(Ref<Tile> tile) {
    Effects().CreateEffectTileType(tile);
}

float Sugar::OnClear(Ref<Tile> tile) {
    Driver().showSugarEff(tile->object->Position(), tile);
    HandleEffectYollowData(tile);
    return GameConstants::TIME_CLEAR_TILE;
}

void Sugar::SyncDataFromO(Ref<Tile> corner) {
    using enum Direction;
    // Searches only while the list is empty, so the slices should be in place before the first
    // search that finds one.
    if (corner->watermelon_I.empty())
        corner->watermelon_I = SugarsBeside(corner, {RIGHT, TOP, TOP_RIGHT}, watermelon_I);
}

void Sugar::SyncDataFromI(Ref<Tile> slice) {
    using enum Direction;
    if (slice->watermelon_Org) return;
    // The reverse of the corner's search: a slice at its TOP_RIGHT finds it at BOTTOM_LEFT.
    const auto corners = SugarsBeside(slice, {BOTTOM_LEFT, BOTTOM, LEFT}, watermelon_O);
    if (corners.empty()) return;
    slice->watermelon_Org = corners.front();
    SyncDataFromO(corners.front());
}

// Breaks the whole watermelon from whichever part ran out of points; a plain sugar has no corner
// and is left alone. Clear marks each part as clearing, so a later call for the same watermelon
// stops at the corner, and the Clear that Damage makes next does nothing. With three slices, that
// counts 4 x 15 = 60 star points.
void Sugar::BreakWatermelon(Ref<Tile> tile) {
    if (tile->Has(watermelon_I)) SyncDataFromI(tile);
    const Ref<Tile> corner = tile->Has(watermelon_O) ? tile : tile->watermelon_Org;
    if (!corner || !corner->Has(watermelon_O) || corner->isOnClearingProcess) return;
    SyncDataFromO(corner);
    for (const Ref<Tile>& slice : corner->watermelon_I) {
        if (slice && slice->Has(watermelon_I)) slice->Clear();
    }
    Board().tileSpawner->ShowWatermelonBurst(corner);
    corner->Clear();
}

void TileSpawner::DrawSugar(Ref<Tile> tile, std::string_view colorName) {
    switch (tile->tileData.tileModifierType) {
        case none:
        case ice_cage: tile->SetMainRender(SpriteOf(tile->tileData)); break;
        case watermelon_O: DrawWatermelonCorner(tile); break;
        case watermelon_I: DrawWatermelonSlice(tile); break;
        case color: DrawColorSugar(tile, colorName); break;
    }
    // SetTileModifierType turns isHit on, but a sugar must not match in CheckSameHit.
    tile->isHit = false;
}

// Once isDone is set, a redraw is taken to follow a hit. From 3 points, the first hit of a match
// leaves 2 and uses up isMatch; a second hit goes to 1 and is put back to 2.
void TileSpawner::DrawWatermelonCorner(Ref<Tile> corner) {
    if (!isDone) {
        if (std::ranges::count(waterMelon_O_tile, corner) == 0) waterMelon_O_tile.push_back(corner);
        corner->SetMainRender(SpriteOf(corner->tileData));
    } else if (corner->isMatch) {
        WoundWatermelon(corner, corner->tileData.data);
    } else {
        ++corner->tileData.data;
    }
    corner->mainRender->object->SetLocalPosition(kWatermelonCentre);
    corner->mainRender->object->SetLocalScale(kWatermelonScale);
}

void TileSpawner::DrawWatermelonSlice(Ref<Tile> slice) {
    const Ref<Tile> corner = slice->watermelon_Org;
    // Fewer points than the corner means that this slice has just been hit. Otherwise there is
    // nothing to settle.
    if (!corner || slice->tileData.data >= corner->tileData.data) return;
    if (corner->isMatch) {
        WoundWatermelon(corner, slice->tileData.data);
    } else {
        ++slice->tileData.data;
    }
}

// Brings the corner and its slices to the same points, which the comparison in DrawWatermelonSlice
// relies on.
void TileSpawner::WoundWatermelon(Ref<Tile> corner, int points) {
    corner->isMatch = false;
    corner->SetData(points);
    corner->SetMainRender(SpriteOf(corner->tileData));
    for (const Ref<Tile>& slice : corner->watermelon_I) {
        if (slice) slice->SetData(points);
    }
    ShowWatermelonBurst(corner);
}

void TileSpawner::DrawColorSugar(Ref<Tile> tile, std::string_view colorName) {
    int& points = tile->tileData.data;
    if (!tile->sugar_scr) {
        // On the first draw the points are the number of segments, and a count with no dish shows
        // nothing.
        if (points != kFewSegments && points != kAllSegments) return;
        const Template& dish = points == kAllSegments ? sugar_C6 : sugar_C5;
        tile->sugar_scr = Instantiate(dish, tile->mainRender->object)->Get<sugarColor>();
        return;
    }
    // Damage has already taken a point. From 5, a new colour stays at 4; the same colour again
    // goes to 3 and back to 4.
    if (points >= 0 && !tile->sugar_scr->SetandShow(colorName)) ++points;
    if (points > 0) return;

    tile->sugar_scr->object->DestroyNow();
    tile->Clear();
    // When several finish together, only the one that finds the flag unset starts the effect and
    // the bomb.
    if (std::exchange(isProcessMagicBoom, true)) return;
    EffectSugarColor(tile);
    MagicBomb();
}

}  // namespace tolvo::match3
