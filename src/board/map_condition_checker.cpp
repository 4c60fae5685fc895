/*
 * Answers two kinds of question about the board. The swap checks imagine a piece in its new cell
 * while nothing has moved yet, so they ignore the side it comes from. The searches for a move look
 * for a shape that lacks one piece and for a like piece beside the gap. They stop at the first
 * find and store it as the hint through `SetHelpGrid`, so `CheckAvailableMove` is not a pure
 * query; when it finds nothing, it sets no hint.
 */
#include "board/map_condition_checker.h"

#include <span>

#include "board/game_constants.h"
#include "board/grid.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

bool IsSwappable(Ref<Tile> tile) {
    return tile && tile->isSwappable;
}

// Cells are looked at through `TileOn`, so a place off the board counts as having no piece and
// fails the group. Callers rely on this to read `->tile` afterwards without a test of their own.
bool AllSwappable(std::span<const Ref<Grid>> cells) {
    return std::ranges::all_of(cells, IsSwappable, TileOn);
}

// The cell and the next two.
std::array<Ref<Grid>, 3> LineFrom(Ref<Grid> grid, Direction direction) {
    // Near the edge the second or third entry is empty, and the guard keeps the third step from
    // going through an empty cell.
    const Ref<Grid> second = grid->GetGridInDir(direction);
    return {grid, second, second ? second->GetGridInDir(direction) : nullptr};
}

// The square whose bottom right corner is the cell.
std::array<Ref<Grid>, 4> SquareAt(Ref<Grid> grid) {
    const auto [left, top, topLeft] = DIRECTIONS_CHECK_MATCHABLE_2X2;
    return {grid, grid->GetGridInDir(left), grid->GetGridInDir(top), grid->GetGridInDir(topLeft)};
}

// Looks beside `gap`, outside the group, for a piece like `reference` that could be swapped in, and makes it the hint.
bool FindFiller(MapController& map, std::span<const Ref<Grid>> group, Ref<Grid> gap, Ref<Tile> reference) {
    for (const Direction side : DIRECTIONS_SWAPPABLE) {
        const Ref<Grid> cell = gap->GetGridInDir(side);
        // A member of the group is no filler, as taking it would only open another gap.
        if (std::ranges::count(group, cell) > 0 || !IsSwappable(TileOn(cell))) continue;
        if (!Tile::CheckSameHit(reference, cell->tile)) continue;
        map.SetHelpGrid(gap, cell);
        return true;
    }
    return false;
}

// Tries both pieces, each in the other's cell, with the direction back to where it still stands.
// The tests for a piece come first because `->tile` is read from both cells.
bool EitherMatches(const IMapConditionChecker& rules, Ref<Grid> grid1, Ref<Grid> grid2) {
    return TileOn(grid1) && TileOn(grid2) &&
           (rules.CheckMatchSwap(grid1->tile, grid2, grid2->GetDirOfGrid(grid1)) ||
            rules.CheckMatchSwap(grid2->tile, grid1, grid1->GetDirOfGrid(grid2)));
}

}  // namespace

bool IsSpecialPair(Ref<Tile> a, Ref<Tile> b) {
    // Must come first, since `TestColorMatchWildCard` reads both pieces without checking them.
    if (!a || !b) return false;
    return (a->isSpecialActivable && b->isSpecialActivable) || MapConditionCheckerMatch3::TestColorMatchWildCard(a, b);
}

bool MapConditionCheckerMatch3::TestColorMatchWildCard(Ref<Tile> a, Ref<Tile> b) {
    return (a->IsMagic() && b->MatchesByColor()) || (b->IsMagic() && a->MatchesByColor());
}

bool MapConditionCheckerMatch3::CheckSwappable(Ref<Grid> grid1, Ref<Grid> grid2) const {
    const auto isFree = [](Ref<Tile> tile) { return IsSwappable(tile) && tile->IsAtRest(); };
    // The pieces are tested before the direction, so `grid1` is known to be there when it is
    // asked. Cells that are not neighbours in a swappable direction fail the count.
    return isFree(TileOn(grid1)) && isFree(TileOn(grid2)) &&
           std::ranges::count(DIRECTIONS_SWAPPABLE, grid1->GetDirOfGrid(grid2)) > 0;
}

bool MapConditionCheckerMatch3::CheckSwapExecutable(Ref<Grid> grid1, Ref<Grid> grid2) const {
    return EitherMatches(*this, grid1, grid2) || IsSpecialPair(TileOn(grid1), TileOn(grid2));
}

bool MapConditionCheckerMatch3::CheckMatchSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) const {
    return tile && tile->isHit && CheckMatchNormalSwap(tile, target, comeDirection);
}

// Measures outwards from `target`, which counts as one. For a piece coming from the left that side
// gives 0, so a row needs two like pieces on the right, while a column may have one above and one
// below. Unlike the matcher, it does not ask that the pieces be at rest.
bool MapConditionCheckerMatch3::CheckMatchNormalSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) {
    const auto run = [&](Direction way) {
        int length = 0;
        // The piece itself still stands on that side and would otherwise be counted as its own
        // neighbour.
        if (way == comeDirection) return length;
        for (auto cell = target->GetGridInDir(way); Tile::CheckSameHit(tile, TileOn(cell)); ++length) {
            cell = cell->GetGridInDir(way);
        }
        return length;
    };
    return std::ranges::any_of(DIRECTIONS_CHECK_MATCHABLE3, [&](Direction axis) {
        return run(axis) + 1 + run(Grid::GetOpposedDir(axis)) >= MATCH3_MIN;
    });
}

// Looks from the cell in one direction per axis, so three in a row are reported by one end only,
// not by the middle. Finding every line takes a scan of all cells.
bool MapConditionCheckerMatch3::CheckHitInGrid(Ref<Grid> grid) const {
    return IsPlayable(grid) && std::ranges::any_of(DIRECTIONS_CHECK_MATCHABLE3, [&](Direction axis) {
               const auto [a, b, c] = LineFrom(grid, axis);
               return Tile::CheckSameHit(TileOn(a), TileOn(b), TileOn(c));
           });
}

// Specials are tried over the whole board before ordinary pieces, so the hint prefers them.
bool MapConditionCheckerMatch3::CheckAvailableMove() {
    const Cells& cells = mapController->gridList;
    return std::ranges::any_of(cells, [&](Ref<Grid> cell) { return CheckToSwapBoosterItem(cell); }) ||
           std::ranges::any_of(cells, [&](Ref<Grid> cell) { return CheckNormalGemMoveInGrid(cell); });
}

bool MapConditionCheckerMatch3::CheckToSwapBoosterItem(Ref<Grid> grid) {
    const Ref<Tile> special = TileOn(grid);
    if (!IsSwappable(special) || !special->isSpecialActivable) return false;
    for (const Direction side : DIRECTIONS_SWAPPABLE) {
        const Ref<Tile> other = TileOn(grid->GetGridInDir(side));
        // A rainbow or magnet looks only for a coloured neighbour here. Next to a special without
        // colour it finds nothing, but the pair is found when the scan reaches that special.
        if (!IsSwappable(other) || !(special->IsMagic() ? other->MatchesByColor() : other->isSpecialActivable))
            continue;
        mapController->SetHelpGrid(grid, other->grid);
        return true;
    }
    return false;
}

// Takes three cells in a line and wants two alike. Red, red, blue has its gap at index 2; red,
// blue, red fails the first two pairings and has it at index 1. A like piece is then sought beside
// the gap.
bool MapConditionCheckerMatch3::CheckNormalGemMoveInGrid(Ref<Grid> grid) {
    if (!TileOn(grid) || !grid->tile->isHit) return false;
    for (const Direction axis : DIRECTIONS_CHECK_MATCHABLE3) {
        const auto line = LineFrom(grid, axis);
        if (!AllSwappable(line)) continue;
        // Which two are alike says where the gap is.
        for (const auto& [reference, twin, gap] : {std::array{0, 1, 2}, std::array{1, 2, 0}, std::array{2, 0, 1}}) {
            if (!Tile::CheckSameHit(line[reference]->tile, line[twin]->tile)) continue;
            if (FindFiller(*mapController, line, line[gap], line[reference]->tile)) return true;
            // One like pair settles where the gap is, so the other pairings are not tried. The
            // next axis still is.
            break;
        }
    }
    return false;
}

bool MapConditionCheckerMatch2x2::CheckSwapExecutable(Ref<Grid> grid1, Ref<Grid> grid2) const {
    return EitherMatches(*this, grid1, grid2);
}

bool MapConditionCheckerMatch2x2::CheckMatchSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) const {
    return tile && tile->isHit && CheckMatchNormalSwap(tile, target, comeDirection);
}

// A corner that includes the side the piece comes from cannot match, because the piece has yet to
// leave that cell.
bool MapConditionCheckerMatch2x2::CheckMatchNormalSwap(Ref<Tile> tile, Ref<Grid> target, Direction comeDirection) {
    const auto belongs = [&](Direction way) {
        return way != comeDirection && Tile::CheckSameHit(tile, TileOn(target->GetGridInDir(way)));
    };
    return std::ranges::any_of(CORNER_ARRAY, [&](const auto& corner) { return std::ranges::all_of(corner, belongs); });
}

// Only the bottom right cell of a square reports it.
bool MapConditionCheckerMatch2x2::CheckHitInGrid(Ref<Grid> grid) const {
    if (!IsPlayable(grid)) return false;
    const auto [a, b, c, d] = SquareAt(grid);
    return Tile::CheckSameHit(TileOn(a), TileOn(b), TileOn(c), TileOn(d));
}

bool MapConditionCheckerMatch2x2::CheckAvailableMove() {
    return std::ranges::any_of(mapController->gridList, [&](Ref<Grid> cell) { return CheckNormalGemMoveInGrid(cell); });
}

bool MapConditionCheckerMatch2x2::CheckNormalGemMoveInGrid(Ref<Grid> grid) {
    if (!IsSwappable(TileOn(grid))) return false;
    const auto square = SquareAt(grid);
    const auto [right, left, topRight, topLeft] = square;
    // `AllSwappable` has to stand first, as it ensures that all four cells hold a piece before any
    // is compared.
    if (!AllSwappable(square) || !Tile::CheckSameHit(right->tile, left->tile)) return false;
    // Only a gap in the upper row is looked for.
    const bool hasTopRight = Tile::CheckSameHit(right->tile, topRight->tile);
    const bool hasTopLeft = Tile::CheckSameHit(right->tile, topLeft->tile);
    // Exactly one of the upper two must be like the lower pair. If both are, the square is already
    // complete; if neither is, one swap cannot fill it. With only the top left alike, the gap is
    // the top right.
    return hasTopRight != hasTopLeft &&
           FindFiller(*mapController, square, hasTopRight ? topLeft : topRight, right->tile);
}

}  // namespace tolvo::match3
