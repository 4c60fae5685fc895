// A fair puzzle player: it looks one swap ahead, and likes what serves the goal and what makes specials.
#include <map>
#include <set>

#include "board/contance.h"
#include "board/grid.h"
#include "board/map_condition_checker.h"
#include "board/popsicle.h"
#include "levels/character_script.h"
#include "levels/game_manager.h"
#include "levels/load_mode_game.h"
#include "levels/popsicle_controller.h"
#include "playtest/board_player.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::playtest {
namespace {

using namespace match3;
using namespace GameConstants;
using enum GameManager::GameMode;

// In goal pieces.
constexpr float kAnyPiece = 0.05f;
// For scale: a wanted colour counts 1 for each piece, so an obstacle is worth less than one of
// those and a rare item more than two.
constexpr float kObstacle = 0.6f;
constexpr float kRareItem = 2.5f;
constexpr float kBelowTarget = 0.1f;
// Added once for a match or a pair, on top of what its cells are worth.
constexpr float kNewBreaker = 2.5f, kNewMagic = 6;

// What one of each item is worth now.
std::map<std::string, float, std::less<>> Wants() {
    // The keys are colours and item types in one map. The transparent std::less lets Want look up
    // a string_view without building a string.
    std::map<std::string, float, std::less<>> wants;
    for (const auto& customer : Driver().loadModeGame->listGoalCurrent) {
        // A customer already served no longer makes its item worth anything.
        if (customer->value <= 0) continue;
        if (customer->color.empty()) {
            wants[customer->type_object] = kRareItem;
        } else {
            wants[customer->color] = 1;
        }
    }
    if (GameManager::gameMode != BOSS_BATTLE) return wants;
    // In a boss battle these goals overwrite entries of the same name, and their weight is the
    // goal's own value instead of 1 or 2.5.
    for (const P_Goal_Object& goal : Contance::LIST_GOAL_OBJECT) {
        const bool byColor = goal.object_type_Goal_Object == match_object_tile_type;
        wants[byColor ? goal.color_Goal_Object : goal.object_type_Goal_Object] = goal.value_Goal_Object;
    }
    return wants;
}

// The board as it would be after one swap.
class Outlook {
public:
    // Nothing on the board is changed: PieceAt answers as if the swap had been made. One Outlook
    // serves one swap, because struck, jolted and earned build up and are not reset.
    Outlook(Ref<Grid> first, Ref<Grid> second) : from(first), to(second) {}

    // Nothing if the swap would be refused.
    std::optional<float> Worth() {
        // Two phases: first collect the cells that would be hit, then add up their worth. Because
        // struck is a set, a cell in two matches has its piece and layer counted once as struck.
        if (IsSpecialPair(from->tile, to->tile)) {
            Combine();
        } else {
            MatchAt(from);
            MatchAt(to);
        }
        // Neither end made a match and the pair is not special, so the caller gets no value. That
        // differs from a swap worth 0.
        if (struck.empty()) return {};

        float worth = earned;
        for (const Ref<Grid>& cell : Board().gridList) {
            // Strike lets in only cells that hold a piece, so PieceWorth has one to look at. Clear
            // does the same for jolted.
            if (struck.contains(cell.Id())) worth += LayerWorth(cell) + PieceWorth(PieceAt(cell)) + Stir(cell);
            if (jolted.contains(cell.Id()) && PieceAt(cell)->isSensitive) worth += PieceWorth(PieceAt(cell));
        }
        return worth;
    }

private:
    // The two ends trade pieces and every other cell keeps its own. Matching code must ask here,
    // since cell->tile still shows the board before the swap.
    Ref<Tile> PieceAt(Ref<Grid> cell) const { return TileOn(cell == from ? to : cell == to ? from : cell); }

    // Gathers the like pieces on both sides of start, without start itself. Two on one side and
    // one on the other give a run of 3, a line of 4. A line that is too short gives an empty run.
    Cells Run(Ref<Grid> start, Direction axis) const {
        Cells run;
        for (const Direction way : {axis, Grid::GetOpposedDir(axis)}) {
            // The body moves the cell on: it stores the current one and steps from it in the same
            // direction until a piece differs.
            for (auto cell = start->GetGridInDir(way); Tile::CheckSameHit(PieceAt(start), PieceAt(cell));) {
                cell = run.emplace_back(cell)->GetGridInDir(way);
            }
        }
        return std::ssize(run) + 1 >= MATCH3_MIN ? run : Cells();
    }

    // Joins the lines on each axis and the corner blocks through one cell into a single match,
    // then clears it.
    void MatchAt(Ref<Grid> centre) {
        Cells match;
        std::size_t longest = 0;
        for (const Direction axis : DIRECTIONS_CHECK_MATCHABLE3) {
            const Cells run = Run(centre, axis);
            match.insert(match.end(), run.begin(), run.end());
            longest = std::max(longest, run.size() + 1);
        }
        // A corner counts only if all of its directions lead to a like piece.
        for (const auto& corner : CORNER_ARRAY) {
            const auto alike = [&](Direction way) {
                return Tile::CheckSameHit(PieceAt(centre), PieceAt(centre->GetGridInDir(way)));
            };
            if (!std::ranges::all_of(corner, alike)) continue;
            for (const Direction way : corner) match.push_back(centre->GetGridInDir(way));
        }
        // The centre is added after this test, so a cell without a match strikes nothing and Worth
        // can tell that the swap fails.
        if (match.empty()) return;
        match.push_back(centre);
        // Size and length are judged apart. Five in one line have a longest of 5 and earn 6, while
        // two crossing lines of 3 also make five cells but have a longest of 3 and earn 2.5.
        if (match.size() > MATCH3_MIN && PieceAt(centre)->Is(TileType::match_object)) {
            earned += longest >= 5 ? kNewMagic : kNewBreaker;
        }
        for (const Ref<Grid>& cell : match) Clear(cell);
    }

    // Looks at from and to directly, not through PieceAt, as it needs only the pair and not who
    // stands where.
    void Combine() {
        const Ref<Tile> a = from->tile, b = to->tile;
        if (a->isSpecialActivable && b->isSpecialActivable) earned += kNewMagic;
        Clear(from);
        Clear(to);
        // Without a magic piece, clearing the two ends is enough, as Strike sets off whatever they
        // hold.
        if (!a->IsMagic() && !b->IsMagic()) return;
        // If both are magic the partner is magic too, and the loop clears the whole board.
        // Otherwise it clears the pieces that match the partner.
        const Ref<Tile> partner = a->IsMagic() ? b : a;
        for (const Ref<Grid>& cell : Board().gridList) {
            if (partner->IsMagic() || Tile::CheckSameHit(partner, PieceAt(cell))) Clear(cell);
        }
    }

    void Clear(Ref<Grid> cell) {
        Strike(cell);
        for (const Direction side : DIRECTIONS_TILE_CLEAR_AFFECTING) {
            // Neighbours without a piece stay out, because Worth reads the piece of each jolted
            // cell.
            if (PieceAt(cell->GetGridInDir(side))) jolted.insert(cell->GetGridInDir(side).Id());
        }
    }

    // Marks the cell and, if it holds a special, follows the blast. The insert comes before the
    // recursion, so two breakers that hit each other do not call back and forth for ever.
    void Strike(Ref<Grid> cell) {
        const Ref<Tile> piece = PieceAt(cell);
        if (!piece || !struck.insert(cell.Id()).second || !piece->isSpecialActivable) return;
        for (const Ref<Grid>& other : Board().gridList) {
            // Distances in columns and rows. The bomb reaches a diamond: a cell 1 across and 1 up
            // adds to 2 and is hit, one 2 across and 1 up adds to 3 and is not.
            const Vec3 apart = glm::abs(other->Coordinates() - cell->Coordinates());
            if ((piece->Is(TileType::row_breaker) && apart.y == 0) ||
                (piece->Is(TileType::column_breaker) && apart.x == 0) ||
                (piece->Is(TileType::x_breaker) && apart.x == apart.y) ||
                (piece->Is(TileType::bomb_breaker) && apart.x + apart.y <= 2)) {
                Strike(other);
            }
        }
    }

    float Want(std::string_view item) const {
        const auto found = wants.find(item);
        return found == wants.end() ? 0 : found->second;
    }

    float PieceWorth(Ref<Tile> piece) const {
        // The order matters: a caged piece counts as an obstacle whatever its colour, and a piece
        // matched by colour returns before the types are looked at.
        if (piece->Has(TileModifierType::ice_cage)) return kObstacle;
        if (piece->MatchesByColor()) return kAnyPiece + Want(NameOf(piece->tileData.tileColor));
        const float obstacle = piece->isDestroyable ? kObstacle : 0;
        switch (piece->tileData.tileType) {
            // Half the worth of what is wanted: with a customer for honey at 2.5, a bee counts
            // 1.25.
            case TileType::bee: return Want(Contance::HONEY) / 2;
            case TileType::coconut_1: return Want(Contance::COCONUT) / 2;
            case TileType::fountain: return Want(NameOf(piece->tileData.tileColor));
            default: return obstacle + Want(NameOf(piece->tileData.tileType));
        }
    }

    float LayerWorth(Ref<Grid> cell) const {
        const auto covers = [&](Ref<Popsicle> popsicle) { return std::ranges::count(popsicle->gridList, cell) > 0; };
        switch (cell->gridData.gridDynamicType) {
            case GridDynamicType::HONEY_GRID: return Want(Contance::HONEY);
            // Worth 5 in the one mode that asks for it, otherwise nothing.
            case GridDynamicType::CRACKER_GRID: return GameManager::gameMode == CLEAR_JUICE ? 2 * kRareItem : 0;
            // Ice counts only where a popsicle lies under it, so this player knows where the
            // hidden ones are.
            case GridDynamicType::ICE_GRID:
                return std::ranges::any_of(Driver().popsicleControll->popsicleList, covers) ? 2 * kRareItem : 0;
            default: return 0;
        }
    }

    // A clear brings new pieces onto the layers above it.
    float Stir(Ref<Grid> cell) const {
        // Climbs from the cell to the top edge. Three layers of worth above it add 0.3, which
        // mostly settles ties between similar swaps.
        float worth = 0;
        while ((cell = cell->GetGridInDir(TOP))) worth += LayerWorth(cell) > 0 ? kBelowTarget : 0;
        return worth;
    }

    Ref<Grid> from, to;
    // Read afresh for each Outlook, so the worth follows the goals as they stand at that moment.
    std::map<std::string, float, std::less<>> wants = Wants();
    std::set<EntityId> struck, jolted;
    float earned = 0;
};

}  // namespace

std::vector<Swap> RankSwaps() {
    const auto isFree = [](Ref<Grid> cell) { return TileOn(cell) && cell->tile->isSwappable; };
    std::vector<Swap> swaps;
    for (const Ref<Grid>& from : Board().gridList) {
        // Up and right are enough: the swap with the cell below or to the left turns up when that
        // cell is from.
        for (const Direction side : {TOP, RIGHT}) {
            const Ref<Grid> to = from->GetGridInDir(side);
            if (!isFree(from) || !isFree(to)) continue;
            if (const auto worth = Outlook(from, to).Worth()) swaps.push_back({from, to, *worth});
        }
    }
    // Stable, so swaps of equal worth stay in the order of the board, and the same board gives the
    // same first choice.
    std::ranges::stable_sort(swaps, std::greater(), &Swap::worth);
    return swaps;
}

}  // namespace tolvo::playtest
