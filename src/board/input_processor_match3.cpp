/*
 * Turns cells into matches in three steps: measure, choose a centre, resolve.
 * `ActiveMatchProcessAt` is the way in for swaps and cascades alike; it measures with
 * `FindMatchInfoAt`, which changes nothing on the board, and hands the shape to `ResolveSquare` or
 * `ResolveLine`. These first ask the map controller for an upgrade of the centre, because the
 * answer decides whether the other pieces fly into it. A swap keeps the swapped cell as the
 * centre, while a cascade may move it.
 */
#include "board/input_processor_match3.h"

#include "board/contance.h"
#include "board/game_constants.h"
#include "board/grid.h"
#include "board/map_condition_checker.h"
#include "board/tile_spawner.h"
#include "levels/count_star_level.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr int kLineBonus = 65, kSpecialBonus = 75, kCascadeSquareBonus = 85;
constexpr int kBossTutorialLevel = 4;
// Run lengths, less the cell they go through.
constexpr int kLineOfThree = MATCH3_MIN - 1, kLineOfFive = 4;

// Keeps duplicates, unlike the merge in `MeasureSquare`. The two lists must be different vectors.
void Append(Cells& to, const Cells& cells) {
    to.insert(to.end(), cells.begin(), cells.end());
}

bool IsRunMember(Ref<Tile> tile, Ref<Grid> cell) {
    const Ref<Tile> other = TileOn(cell);
    return other && other->IsAtRest() && Tile::CheckSameHit(tile, other);
}

// Leaves out the starting cell, which must hold a piece, and stops at the first cell that does not
// fit. Red, red, blue, red beyond a red cell gives a run of two.
Cells RunFrom(Ref<Grid> grid, Direction direction) {
    Cells run;
    for (auto cell = grid->GetGridInDir(direction); IsRunMember(grid->tile, cell);
         cell = cell->GetGridInDir(direction)) {
        run.push_back(cell);
    }
    return run;
}

// Counts each axis as the cells ahead plus those behind. Two cells up and two to the left give
// `dirCount` 2, an L. If the cell sits in the middle of one of those lines it lies on both sides
// of it, which adds one and makes 3, a T.
void MeasureLines(Ref<Grid> grid, MatchInfo& match) {
    Cells crossing;  // The run on the first axis, however short.
    for (const Direction axis : DIRECTIONS_CHECK_MATCHABLE3) {
        Cells run = RunFrom(grid, axis);
        const Cells behind = RunFrom(grid, Grid::GetOpposedDir(axis));
        const bool onBothSides = !run.empty() && !behind.empty();
        Append(run, behind);
        const int length = run.size();

        // A line of five with anything at all across it is a magnet.
        if (length >= kLineOfFive ? !crossing.empty() : length > 0 && std::ssize(crossing) >= kLineOfFive) {
            // `crossing` holds the first axis, so this can happen only on the second. A first run
            // of four and one cell across append 4 + 1 cells here, on top of the four already
            // listed, and `dirCount` becomes 2.
            Append(match.cells, crossing);
            if (length < kLineOfFive) Append(match.cells, run);
            ++match.dirCount;
        }
        if (length >= kLineOfThree) {
            Append(match.cells, run);
            ++match.dirCount;
            match.lengthCount = std::max(match.lengthCount, length);
            match.direction = axis;
        }
        if (onBothSides && match.lengthCount < kLineOfFive) ++match.dirCount;
        crossing = std::move(run);
    }
    // Undoes the extra count for a plain line measured from inside: a line of four has three other
    // cells and would otherwise say 2. It also sets 1 when nothing was found, so `dirCount` alone
    // does not prove a match.
    if (std::ssize(match.cells) <= MATCH3_MIN) match.dirCount = 1;
}

void MeasureSquare(Ref<Grid> grid, MatchInfo& match) {
    for (const auto& corner : CORNER_ARRAY) {
        const auto belongs = [&](Direction way) { return IsRunMember(grid->tile, grid->GetGridInDir(way)); };
        if (!std::ranges::all_of(corner, belongs)) continue;
        // Must be read before the corner's cells are added. A line of three has put two cells in
        // the list and still allows a square; a line of four has put in three and does not, though
        // the corner's cells are cleared with it.
        match.square = std::ssize(match.cells) < MATCH3_MIN;
        for (const Direction way : corner) {
            const Ref<Grid> cell = grid->GetGridInDir(way);
            if (std::ranges::count(match.cells, cell) == 0) match.cells.push_back(cell);
        }
        return;
    }
}

// A cascade meets a shape at any of its cells. This finds the one that makes the most of it, and adds what that sees.
Ref<Grid> FindBestCentre(Ref<Grid> grid, MatchInfo& best) {
    Ref<Grid> centre = grid;
    Cells additional;
    for (const Ref<Grid>& cell : best.cells) {
        if (cell == grid) continue;
        MatchInfo own = InputProcessorMatch3::FindMatchInfoAt(cell);
        // A special keeps its own piece, so it is never chosen as the centre.
        const bool mayBeCentre = !cell->tile->isSpecialActivable;
        bool better = false;
        if (!best.square && own.square && std::ssize(best.cells) <= MATCH3_MIN) {
            better = true;
            best.square = mayBeCentre;
        } else {
            // For a row of three measured at its end, `best` has `dirCount` 1. If the middle piece
            // has two more below it, its own count is 3, so it becomes the centre and the two
            // below are added.
            better = own.lengthCount > best.lengthCount;
            best.lengthCount = std::max(best.lengthCount, own.lengthCount);
            if (own.dirCount > best.dirCount && best.lengthCount < kLineOfFive) {
                best.dirCount = own.dirCount;
                better = true;
            }
            if (better) best.direction = own.direction;
        }
        if (better && mayBeCentre) {
            centre = cell;
            additional = std::move(own.cells);
        }
    }
    // Added only after the loop, since growing `best.cells` inside it would invalidate the
    // iteration. Only the cells seen from the final centre are kept.
    Append(best.cells, additional);
    return centre;
}

}  // namespace

// A swap needs two cells, and `at` throws if there are fewer.
bool InputProcessorMatch3::ProcessInput(const Cells& cells, GameEnum::ProcessType type) {
    if (type == GameEnum::ProcessType::SWAP) return ProcessSwap(cells.at(0), cells.at(1));
    return type == GameEnum::ProcessType::CASCADE && ProcessCascade(cells);
}

bool InputProcessorMatch3::ProcessSwap(Ref<Grid> grid1, Ref<Grid> grid2) {
    mapController->isSwapping = true;
    // Scheduled ahead of the branch below, so the lock is released whether the pair combines or
    // matches.
    mapController->After(SPEED_SWAP_TILE + TIME_SWAP_DELAY, [map = mapController] {
        map->isSwapping = false;
        // A pair that combined into nothing has cost a move all the same, and the level must still be judged.
        if (Driver().IsSettled()) Driver().Resume();
    });
    if (IsSpecialPair(grid1->tile, grid2->tile)) {
        mapController->ActiveBoosterSwapped(grid1->tile, grid2->tile);
        return true;
    }
    // Both calls are made before the results are joined; calling them inside the `||` would skip
    // the second cell whenever the first matched.
    const bool first = ActiveMatchProcessAt(grid1, true, grid1->GetDirOfGrid(grid2));
    const bool second = ActiveMatchProcessAt(grid2, true, grid2->GetDirOfGrid(grid1));
    mapController->StartProcessingPhase(true);
    Driver().executeFlag = true;
    return first || second;
}

bool InputProcessorMatch3::ProcessCascade(const Cells& cells) {
    bool matched = false;
    // `|=` does not short-circuit, so a match at one cell does not end the scan. Pieces already
    // being cleared are turned away by `ActiveMatchProcessAt`.
    for (const Ref<Grid>& cell : cells) matched |= ActiveMatchProcessAt(cell, false, Direction::UNKNOWN);
    return matched;
}

MatchInfo InputProcessorMatch3::FindMatchInfoAt(Ref<Grid> grid) {
    MatchInfo match;
    if (!grid->tile || !grid->tile->isHit) return match;
    // Lines go first, because `MeasureSquare` judges the square by the cells they have listed.
    MeasureLines(grid, match);
    MeasureSquare(grid, match);
    return match;
}

bool InputProcessorMatch3::ActiveMatchProcessAt(Ref<Grid> grid, bool swapGem, Direction swapDirection) {
    const Ref<Tile> tile = TileOn(grid);
    if (!tile || (tile->isMoving && !swapGem) || tile->isOnClearingProcess || tile->isTransforming) return false;
    MatchInfo match = FindMatchInfoAt(grid);
    if (!match.square && match.lengthCount < kLineOfThree) return false;

    // From here on the list includes the measured cell, as `ResolveLine` needs to come across the
    // centre while walking it.
    match.cells.push_back(grid);
    ExposeWatermelons();
    if (match.square) {
        ResolveSquare(grid, match, swapDirection, kSpecialBonus);
        return true;
    }
    // The flag is touched only on that level, and a match that is a square from the start returns
    // before this.
    if (Contance::NUMBER_LEVEL == kBossTutorialLevel && !std::exchange(isSet_3, true)) Driver().onTutorialMatch();
    const Ref<Grid> centre = swapGem ? grid : FindBestCentre(grid, match);
    if (match.square) {
        ResolveSquare(centre, match, swapDirection, kCascadeSquareBonus);
    } else {
        ResolveLine(centre, match, swapDirection);
    }
    return true;
}

// Fires the centre even after an upgrade, unlike `ResolveLine`, and does so last, when the others
// have already been given its piece as their target.
void InputProcessorMatch3::ResolveSquare(Ref<Grid> centre, const MatchInfo& match, Direction swapDirection, int bonus) {
    const bool upgraded = Upgrade(centre, match, swapDirection);
    for (const Ref<Grid>& cell : match.cells) {
        if (cell != centre) Fire(cell, upgraded ? centre->tile : nullptr);
    }
    Fire(centre, nullptr);
    mapController->countStar->CountStar(bonus);
}

void InputProcessorMatch3::ResolveLine(Ref<Grid> centre, const MatchInfo& match, Direction swapDirection) {
    const bool upgraded = Upgrade(centre, match, swapDirection);
    const Cells& cells = match.cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != centre) {
            Fire(cells[i], upgraded ? centre->tile : nullptr);
        } else if (upgraded) {
            // The special stays, but its cell and neighbours feel the clear of a piece that flies into it.
            centre->OnTileCleared();
            mapController->countStar->CountStar(kSpecialBonus);
            // Takes the next cell in the list, or the previous one at the end. After a swap the
            // centre is last: with three entries `i` is 2, so entry 1 is used. A line always lists
            // at least two others.
            centre->AffectNearbyGrid(cells[i + 1 < cells.size() ? i + 1 : i - 1]->tile);
        } else {
            Fire(centre, nullptr);
            mapController->countStar->CountStar(kLineBonus);
        }
    }
}

// The two directions share a type, so the compiler will not notice if they trade places: the
// swap's comes first, then the line's. A cascade passes `UNKNOWN` for the swap's.
bool InputProcessorMatch3::Upgrade(Ref<Grid> centre, const MatchInfo& match, Direction swapDirection) {
    return mapController->UpgradeTile(centre->tile, match.lengthCount, match.dirCount, swapDirection, match.direction,
                                      match.cells, match.square);
}

void InputProcessorMatch3::Fire(Ref<Grid> grid, Ref<Tile> into) {
    // Set before the piece is executed. With no target, whatever `combinedTarget` held is left as
    // it was.
    if (into) grid->tile->combinedTarget = into;
    mapController->ExecuteTile(grid->tile, grid, false, true);
}

// Runs for each accepted match before anything is fired. Empty entries and corners that have lost
// the modifier are passed over.
void InputProcessorMatch3::ExposeWatermelons() {
    mapController->tileSpawner->isDone = true;
    for (const Ref<Tile>& corner : mapController->tileSpawner->waterMelon_O_tile) {
        if (corner && corner->Has(TileModifierType::watermelon_O)) corner->isMatch = true;
    }
}

}  // namespace tolvo::match3
