// How the board fires pieces and makes specials.
#include "board/grid.h"
#include "levels/count_star_level.h"
#include "platform/time/time.h"
#include "turns/combine_booster.h"
#include "turns/map_controller.h"
#include "turns/map_utilities.h"
#include "turns/special_pieces.h"

namespace tolvo::match3 {
namespace {

using enum TileData::TileType;
using enum Direction;

constexpr int kSpecialPoints = 115;
constexpr float kLineDelay = 1;
// Run lengths, less the cell they go through.
constexpr int kLineOfFour = 3, kLineOfFive = 4;

using Blast = void (*)(Ref<Grid>);

// Null means a plain hit: `rainbow`, `magnet` and the ordinary pieces reach the default, and
// `ExecuteTile` then gives no points and no blast.
Blast BlastOf(TileType type) {
    switch (type) {
        case row_breaker: return [](Ref<Grid> grid) { RowBreaker::Activate(grid); };
        case column_breaker: return [](Ref<Grid> grid) { ColumnBreaker::Activate(grid); };
        case bomb_breaker: return BombBreaker::Activate;
        case x_breaker: return XBreaker::Activate;
        case x_rainbow: return XRainbow::Activate;
        case bomb_rainbow: return BombRainbow::Activate;
        default: return nullptr;
    }
}

// The richest shape is tested first. Lengths leave out the centre cell, so 4 with two directions
// gives `magnet`, 4 with one gives `rainbow`, 3 with two gives `bomb_breaker`, and 2 with one
// gives nothing.
std::optional<TileType> SpecialFor(int lengthCount, int dirCount, Direction swapDirection, Direction matchDirection) {
    const auto isUpright = [](Direction direction) { return direction == TOP || direction == BOTTOM; };
    if (lengthCount >= kLineOfFive) return dirCount >= 2 ? magnet : rainbow;
    if (dirCount >= 2) return dirCount >= 3 ? x_breaker : bomb_breaker;
    if (lengthCount < kLineOfFour) return {};
    // Along the swap that made it, or else across its line.
    const bool upright = swapDirection == UNKNOWN ? !isUpright(matchDirection) : isUpright(swapDirection);
    // With no known swap, a sideways match yields `column_breaker`; a sideways swap yields
    // `row_breaker`.
    return upright ? column_breaker : row_breaker;
}

// A match of coconuts leaves all but two of them split, in one connected group.
void SplitCoconuts(Ref<Tile> centre, const Cells& matched) {
    centre->TransformInto({coconut_2, TileColor::blue});
    Cells taken{centre->grid};
    // `taken` already holds the centre's cell. With five matched cells the loop stops once it
    // holds three, so at most two others are upgraded. Adding to the sizes, rather than
    // subtracting, keeps the unsigned arithmetic from wrapping on a short list.
    for (std::size_t i = 0; i + 1 < matched.size() && taken.size() + 2 < matched.size(); ++i) {
        const Ref<Grid> cell = matched[i];
        const bool joins = std::ranges::any_of(taken, [&](Ref<Grid> other) { return other->CheckIsAdjacent(cell); });
        if (!joins || std::ranges::count(taken, cell) > 0 || !cell->tile || cell->tile->isTransforming) continue;
        taken.push_back(cell);
        cell->tile->OnUpgrade();
    }
}

}  // namespace

void MapController::ExecuteTile(Ref<Tile> tile, Ref<Grid> effectGrid, bool ignoreEffect, bool affectNearby) {
    if (!tile || !tile->grid) return;
    // Looked up before the damage, so the blast does not depend on what the hit does to the piece.
    // With `ignoreEffect` the hit still lands, but without points, frame stamp or blast.
    const Blast blast = ignoreEffect ? nullptr : BlastOf(tile->tileData.tileType);
    if (blast) {
        tile->firedFrame = Time::Frame();
        countStar->CountStar(kSpecialPoints);
    }
    tile->grid->Damage(affectNearby);
    if (blast && IsPlayable(effectGrid)) blast(effectGrid);
}

bool MapController::UpgradeTile(Ref<Tile> tile, int lengthCount, int dirCount, Direction swapDirection,
                                Direction matchDirection, const Cells& matchedList, bool matched2x2) {
    if (tile->Is(coconut_1)) {
        SplitCoconuts(tile, matchedList);
        return true;
    }
    if (!tile->Is(match_object)) return false;
    // Runs for an ordinary piece even if the match turns out to earn no special and the result is
    // false.
    tile->OnUpgrade();

    const TileColor color = tile->tileData.tileColor;
    if (matched2x2) {
        // Without a matching target no rocket is made, yet the 2x2 match still counts as an
        // upgrade.
        if (const Ref<Tile> target = MapUtilities::GetRandomTileFromList(gridList, color, matchedList, true)) {
            Rocket::TransformProcess(tile, target, MapUtilities::RandomLineBreaker());
        }
        return true;
    }
    const auto special = SpecialFor(lengthCount, dirCount, swapDirection, matchDirection);
    // `rainbow` and `magnet` are stored as blue whatever was matched; the other specials keep the
    // match's colour.
    if (special) tile->TransformInto({*special, special == rainbow || special == magnet ? TileColor::blue : color});
    return special.has_value();
}

void MapController::ActiveBoosterSwapped(Ref<Tile> tile1, Ref<Tile> tile2) {
    CombineBooster::Active(this, tile1, tile2);
}

// `grid` is taken by value because the coroutine reads it after the wait, when a caller's variable
// may be gone.
Routine MapController::Row(Ref<Grid> grid) {
    co_await Seconds(kLineDelay);
    RowBreaker::Activate(grid);
}

Routine MapController::Column(Ref<Grid> grid) {
    co_await Seconds(kLineDelay);
    ColumnBreaker::Activate(grid);
}

}  // namespace tolvo::match3
