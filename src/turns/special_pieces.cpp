/*
 * Fires the special pieces. An `Activate` goes outwards from its cell and hands the cells it meets
 * to `Strike`, which executes the piece there. `StrikeRays` also measures the walk, so the beams
 * drawn afterwards are as long as the board allows.
 */
#include "turns/special_pieces.h"

#include <span>

#include "board/grid.h"
#include "board/sound_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr int kRayReach = 10;
constexpr float kSoundGuard = 0.3f;
constexpr float kBombBlastTime = 0.5f, kSmallBlastTime = 0.4f;
constexpr float kUpright = -90, kDiagonal = 45;
constexpr Vec3 kBombPulse{1.05f, 1.05f, 1};
constexpr float kBombPulseTime = 0.5f;

// Returns the piece it struck, if any.
Ref<Tile> Strike(Ref<Grid> cell) {
    const Ref<Tile> tile = TileOn(cell);
    if (!tile || !tile->IsIdle()) return {};
    // Specials that outlast their own blast would set each other off without end.
    if (tile->isSpecialActivable && tile->firedFrame == Time::Frame()) return {};
    Board().ExecuteTile(tile, cell, false, false);
    return tile;
}

// A colour sugar that a blast strikes is offered the blast's colour.
void OfferColor(Ref<Tile> struck, Ref<Tile> source) {
    if (!struck || !struck->Has(TileModifierType::color)) return;
    --struck->tileData.data;
    struck->UpdateTileDisplay(source ? NameOf(source->tileData.tileColor) : "");
}

// Returns how many cells it reached: one past `reach` where it is cut short, which no board of nine is wide enough for.
int StrikeRay(Ref<Grid> start, Direction direction, int reach) {
    int count = 0;
    for (auto cell = start->GetGridInDir(direction); cell; cell = cell->GetGridInDir(direction)) {
        // Counted before the strike: with a reach of 2, the third cell makes it 3 and ends the
        // walk without being struck.
        if (++count > reach) {
            Log("Out of map");
            break;
        }
        // `Strike` yields nothing for a cell it passes over, and the walk goes on behind it.
        OfferColor(Strike(cell), start->tile);
    }
    return count;
}

// Returns the length of beam that covers them.
int StrikeRays(Ref<Grid> start, std::span<const Direction> directions) {
    int longest = 0;
    for (const Direction direction : directions) longest = std::max(longest, StrikeRay(start, direction, kRayReach));
    SoundController::sound->ExplodeThunder(kSoundGuard);
    // The longest arm plus the start cell itself. With 2 cells on one side and 6 on the other the
    // result is 7, and a row or column breaker draws both halves at that length.
    return longest + 1;
}

}  // namespace

void SpecialPiece::UpdateGraphic(Ref<Tile> tile) {
    TileBehaviour::UpdateGraphic(tile);
    Tile::SetEnableSpriteRender(tile->enhanceRender, false);
}

float SpecialPiece::OnClear(Ref<Tile> tile) {
    tile->ExtraCount();
    tile->Shrink(TIME_CLEAR_TILE);
    return TIME_CLEAR_TILE;
}

void RowBreaker::Activate(Ref<Grid> grid, bool showEffect, int scale) {
    const int length = StrikeRays(grid, DIRECTIONS_TILE_CLEAR_ROW);
    // Without the effect the cells are still struck and the sound still plays; only the beam is
    // left out.
    if (!showEffect) return;
    for (const bool left : {true, false}) Effects().CreateEffectRowBreaker(grid, length, scale, left);
}

void ColumnBreaker::Activate(Ref<Grid> grid, bool showEffect, int scale) {
    const int length = StrikeRays(grid, DIRECTIONS_TILE_CLEAR_COLUMN);
    if (!showEffect) return;
    for (const bool top : {true, false}) Effects().CreateEffectColumnBreaker(grid, length, scale, top, kUpright);
}

void XBreaker::Activate(Ref<Grid> grid) {
    const int length = StrikeRays(grid, DIRECTIONS_TILE_CLEAR_X);
    // Two passes give four half beams: each half is drawn once at -45 and once at 45, one for each
    // arm of the cross.
    for (const float angle : {-kDiagonal, kDiagonal}) {
        Effects().CreateEffectColumnBreaker(grid, length, 1, true, angle);
        Effects().CreateEffectColumnBreaker(grid, length, 1, false, -angle);
    }
}

void BombBreaker::UpdateGraphic(Ref<Tile> tile) {
    TileBehaviour::UpdateGraphic(tile);
    tween::ScaleTo(tile->mainRender->object, kBombPulse, kBombPulseTime).PingPong();
}

float BombBreaker::OnClear(Ref<Tile> tile) {
    // The pulse from `UpdateGraphic` has to stop before the shrink, or it would go on alongside
    // it.
    tween::Cancel(tile->mainRender->object);
    return SpecialPiece::OnClear(tile);
}

void BombBreaker::Activate(Ref<Grid> grid) {
    for (std::size_t i = 0; i < DIRECTIONS_TILE_CLEAR_BOMB.size(); ++i) {
        // The two tables are read in step: an entry of the second is the reach along the direction
        // at the same index in the first. The returned count is dropped, as no beam has to be
        // measured.
        StrikeRay(grid, DIRECTIONS_TILE_CLEAR_BOMB[i], NUMBER_TILE_CLEAR_BOMB[i]);
    }
    Effects().CreateEffectBombBreaker(grid, kBombBlastTime);
    SoundController::sound->ExplodeBoom(kSoundGuard);
}

void XRainbow::Activate(Ref<Grid> grid) {
    // Takes one step instead of a walk and skips `OfferColor`, so a colour sugar struck here is
    // offered no colour.
    for (const Direction direction : DIRECTIONS_TILE_CLEAR_X) Strike(grid->GetGridInDir(direction));
    Effects().CreateXRainBow(grid, kSmallBlastTime);
}

void BombRainbow::Activate(Ref<Grid> grid) {
    for (const Direction direction : DIRECTIONS_TILE_CLEAR_AFFECTING) Strike(grid->GetGridInDir(direction));
    Effects().CreateBombRainBow(grid, kSmallBlastTime, kDiagonal);
}

}  // namespace tolvo::match3
