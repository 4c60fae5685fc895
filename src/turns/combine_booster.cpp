/*
 * Carries out what happens when two special pieces, or a magic piece and a fruit, are combined.
 * `Active` finds the matching row of a table and calls its routine with the pieces in the order it
 * expects. The rainbow and magnet routines meet in `FireColor`, which converts, gathers and spins
 * the pieces of the partner's colour, then fires them all at the same moment. Delayed blasts check
 * their piece again when they are due, since an earlier blast may have taken it. The cells
 * gathered round a magnet are kept in `nearMagnetGridList`, which starts afresh with each
 * `FireColor`.
 */
#include "turns/combine_booster.h"

#include "board/grid.h"
#include "board/tile_spawner.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"
#include "turns/map_utilities.h"
#include "turns/special_pieces.h"

namespace tolvo::match3::CombineBooster {
namespace {

using namespace GameConstants;
using enum TileData::TileType;

constexpr int kWideBeam = 3;

// What a rainbow or magnet makes of the pieces of its partner's colour.
enum class Conversion { None, Lines, Bombs, Crosses };

// A piece that an earlier blast of the combination has struck is not fired again.
void Fire(Map map, Piece piece) {
    if (piece && piece->grid && !piece->isOnClearingProcess) map->ExecuteTile(piece, piece->grid, false, true);
}

void SpinAndFire(Map map, Piece piece, float spinDelay, float fireDelay) {
    piece->Spin(TIME_ROTATE_TILE).Delayed(spinDelay);
    // The spin and the blast are timed separately, so a converted piece can finish turning and
    // wait before it goes off.
    piece->After(fireDelay, [=] { Fire(map, piece); });
}

// The rainbow or magnet whirls away, and holds the board until it has.
void Vanish(Map map, Piece magic, float seconds) {
    magic->Shrink(seconds);
    magic->Spin(seconds);
    Driver().HoldFor(seconds, [=] { Fire(map, magic); });
}

bool IsReadyFruit(Piece piece) {
    return piece && piece->MatchesByColor() && piece->IsAtRest();
}

void Convert(Piece piece, Piece partner, Conversion conversion) {
    // The partner of a line combination is already a line breaker and keeps its direction.
    if (conversion == Conversion::None || (conversion == Conversion::Lines && piece == partner)) return;
    // Drawn anew for each piece, so rows and columns are mixed.
    const TileType type = conversion == Conversion::Lines   ? MapUtilities::RandomLineBreaker()
                          : conversion == Conversion::Bombs ? bomb_rainbow
                                                            : x_rainbow;
    piece->TransformInto({type, piece->tileData.tileColor});
}

void Pull(Piece piece, Piece magnet, Piece partner) {
    const Ref<Grid> from = piece->grid;
    // The front entry is the magnet's own cell, put there by `FireColor`. A piece already beside
    // it stays put.
    if (nearMagnetGridList.front()->CheckIsAdjacent(from)) return;
    const Ref<Grid> to = GetGridNearMagnet(magnet, partner);
    // Either no cell is left to take, or the piece already stands in the one found, which then
    // counts as part of the cluster.
    if (!to || to == from) return;
    // The old occupant is given half the travel time, so it is gone before the newcomer arrives.
    to->tile->Displace(TIME_TO_MOVE_NEAR_MAGNET / 2);
    to->SetTile(piece);
    // Cleared so that the piece is not held by two cells at once.
    from->SetTile(nullptr);
    piece->object->SetLocalPosition(piece->object->LocalPosition() - kForward);
    to->MoveTileToCenter(TIME_TO_MOVE_NEAR_MAGNET, Tile::MoveFinishType::NO_ACTION);
}

void FireColor(Map map, Piece magic, Piece partner, Conversion conversion) {
    if (!magic || !partner) return;
    const bool pulls = magic->Is(magnet);
    const float spinDelay = pulls ? TIME_TO_MOVE_NEAR_MAGNET : 0;
    // A magnet with a bomb waits for all three parts: the pull, the turn and the pause after the
    // change. A rainbow with a plain fruit waits for the turn alone.
    const float seconds =
        spinDelay + TIME_ROTATE_TILE + (conversion == Conversion::None ? 0 : TIME_DELAY_ACTIVE_AFTER_TRANSFORM_BOOSTER);

    // Drops the previous cluster; `Pull` and `GetGridNearMagnet` both rely on the magnet's cell
    // being first.
    nearMagnetGridList.assign({magic->grid});
    for (const Ref<Grid>& cell : map->gridList) {
        const Piece piece = TileOn(cell);
        if (!IsReadyFruit(piece) || piece->tileData.tileColor != partner->tileData.tileColor) continue;
        // The order matters, since a piece that is changing is never pushed out of the cluster.
        if (conversion != Conversion::Lines) Convert(piece, partner, conversion);
        if (pulls) Pull(piece, magic, partner);
        if (conversion == Conversion::Lines) Convert(piece, partner, conversion);
        if (!pulls) Effects().CreateEffectRainbowLink(magic, piece, TIME_ROTATE_TILE);
        SpinAndFire(map, piece, spinDelay, seconds);
    }
    // The same delay as for the pieces, so the board is held until they fire.
    Vanish(map, magic, seconds);
}

bool IsSparedByMagic(Piece piece) {
    return piece->Has(TileModifierType::watermelon_O) || piece->Has(TileModifierType::color) || piece->Is(fountain);
}

// Gives each type its own bit, so that one mask can stand for several types. It needs type values
// below 32.
constexpr unsigned Bit(TileType type) {
    return 1u << static_cast<int>(type);
}
constexpr unsigned kMagic = Bit(rainbow) | Bit(magnet);
constexpr unsigned kLine = Bit(row_breaker) | Bit(column_breaker);
// The last two are the kinds that `Convert` makes; they appear in the table only as partners of an
// `x_breaker`.
constexpr unsigned kBlasting = kLine | Bit(bomb_breaker) | Bit(x_breaker) | Bit(x_rainbow) | Bit(bomb_rainbow);

// The kinds that each of a routine's two pieces may be. The first row that fits, in either order, is taken.
struct Combination {
    unsigned first, second;
    void (*run)(Map, Piece, Piece);
};
constexpr Combination kCombinations[] = {
    {kMagic, kMagic, MagicXMagic},
    {Bit(rainbow), Bit(match_object), RainbowXNormal},
    {Bit(rainbow), kLine, RainbowXRowColumnBreaker},
    {Bit(rainbow), Bit(bomb_breaker), RainbowXBombBreaker},
    {Bit(rainbow), Bit(x_breaker), RainbowXXBreaker},
    {Bit(magnet), Bit(match_object), MagnetXNormal},
    {Bit(magnet), kLine, MagnetXRowColumnBreaker},
    {Bit(magnet), Bit(bomb_breaker), MagnetXBombBreaker},
    {Bit(magnet), Bit(x_breaker), MagnetXXBreaker},
    {Bit(bomb_breaker), kLine, BombXRowColumnBreaker},
    {kLine, kLine, CombineRowColumnBreaker},
    {Bit(x_breaker), kBlasting, XBreakerXBreaker},
    {Bit(bomb_breaker), Bit(bomb_breaker), BombXBomb},
};

}  // namespace

// Both pieces must exist, since their types are read without a check. False means that no routine
// has run.
bool Active(Map map, Piece tile1, Piece tile2) {
    for (const Combination& combination : kCombinations) {
        // Tries a row both ways round. For a row breaker and a rainbow, the first order fails the
        // rainbow mask and the second passes the rainbow as `a`.
        for (const auto& [a, b] : {std::pair(tile1, tile2), std::pair(tile2, tile1)}) {
            if (!(combination.first & Bit(a->tileData.tileType))) continue;
            if (!(combination.second & Bit(b->tileData.tileType))) continue;
            combination.run(map, a, b);
            return true;
        }
    }
    return false;
}

void MagicXMagic(Map map, Piece magic1, Piece magic2) {
    map->tileSpawner->magicxmagic = false;
    for (const Ref<Grid>& cell : map->gridList) {
        const Piece piece = TileOn(cell);
        // Fruits are fired like a colour combination's pieces, while the others take a single hit
        // through their cell.
        if (IsReadyFruit(piece)) {
            SpinAndFire(map, piece, 0, TIME_ROTATE_TILE);
        } else if (piece && !IsSparedByMagic(piece)) {
            // The two magic pieces get their spin from `Vanish`.
            if (piece != magic1 && piece != magic2) piece->Spin(TIME_ROTATE_TILE);
            piece->After(TIME_ROTATE_TILE, [piece] {
                if (piece->grid && !piece->isOnClearingProcess) piece->grid->Damage(false);
            });
        }
    }
    // The sweep above runs even without the two pieces. In that case nothing holds the board here,
    // and the flag is cleared at once rather than after the blasts.
    if (magic1 && magic2) {
        map->tileSpawner->EffectSugarColor(magic2);
        Vanish(map, magic1, TIME_ROTATE_TILE);
        Vanish(map, magic2, TIME_ROTATE_TILE);
    } else {
        map->tileSpawner->isProcessMagicBoom = false;
    }
}

void RainbowXNormal(Map map, Piece magic, Piece normal) {
    FireColor(map, magic, normal, Conversion::None);
}

void RainbowXRowColumnBreaker(Map map, Piece magic, Piece thunder) {
    FireColor(map, magic, thunder, Conversion::Lines);
}

void RainbowXBombBreaker(Map map, Piece magic, Piece bomb) {
    FireColor(map, magic, bomb, Conversion::Bombs);
}

void RainbowXXBreaker(Map map, Piece magic, Piece xBreaker) {
    FireColor(map, magic, xBreaker, Conversion::Crosses);
}

// Makes the same call as the rainbow's version; `FireColor` tells a magnet by its type and gathers
// the pieces first.
void MagnetXNormal(Map map, Piece magic, Piece normal) {
    FireColor(map, magic, normal, Conversion::None);
}

void MagnetXRowColumnBreaker(Map map, Piece magic, Piece thunder) {
    FireColor(map, magic, thunder, Conversion::Lines);
}

void MagnetXBombBreaker(Map map, Piece magic, Piece bomb) {
    FireColor(map, magic, bomb, Conversion::Bombs);
}

void MagnetXXBreaker(Map map, Piece magic, Piece xBreaker) {
    FireColor(map, magic, xBreaker, Conversion::Crosses);
}

void BombXRowColumnBreaker(Map, Piece bomb, Piece thunder) {
    if (!bomb || !thunder) return;
    // The blast is centred on the line breaker's cell, not the bomb's.
    const Ref<Grid> centre = thunder->grid;
    centre->Damage(true);
    bomb->tileData.tileType = match_object;  // So that the beams clear it without setting it off.

    const auto sweep = [&](const auto& sides, auto activate) {
        for (const Direction side : sides) {
            // At the edge of the board a missing neighbour is skipped, and the remaining beams
            // still run.
            if (centre->HasGridInDir(side)) activate(centre->GetGridInDir(side), false, 1);
        }
        activate(centre, true, kWideBeam);
    };
    // Neighbours along the row fire columns, and those along the column fire rows, so the beams
    // run side by side instead of over one another.
    sweep(DIRECTIONS_TILE_CLEAR_ROW, ColumnBreaker::Activate);
    sweep(DIRECTIONS_TILE_CLEAR_COLUMN, RowBreaker::Activate);
}

void BombXBomb(Map map, Piece bomb1, Piece bomb2) {
    if (!bomb1 || !bomb2) return;
    Fire(map, bomb1);
    // Does nothing if the first bomb has already begun to clear this one.
    Fire(map, bomb2);
}

void CombineRowColumnBreaker(Map map, Piece thunder1, Piece thunder2) {
    if (!thunder1 || !thunder2) return;
    // The second piece is turned to the other direction whatever it was: two row breakers clear a
    // row and a column, and so do two column breakers.
    thunder2->tileData.tileType = thunder1->Is(row_breaker) ? column_breaker : row_breaker;
    Fire(map, thunder1);
    Fire(map, thunder2);
}

// The partner only has to exist; its kind does not change the blast, which starts from the
// `x_breaker`'s cell.
void XBreakerXBreaker(Map, Piece xBreaker, Piece special) {
    if (!xBreaker || !special) return;
    const Ref<Grid> centre = xBreaker->grid;
    centre->Damage(true);
    XBreaker::Activate(centre);
    RowBreaker::Activate(centre);
    ColumnBreaker::Activate(centre);
}

Ref<Grid> GetGridNearMagnet(Piece rootTile, Piece targetTile) {
    if (!rootTile || !targetTile || !rootTile->grid || rootTile->grid->IsHole()) return {};
    // Searches outwards in the order the cells joined: first round the magnet, then round the
    // first cell taken, and so on. The cluster therefore fills up close to the magnet before it
    // spreads.
    for (std::size_t i = 0; i < nearMagnetGridList.size(); ++i) {
        for (const Ref<Grid>& cell : nearMagnetGridList[i]->connectedList) {
            const Piece piece = TileOn(cell);
            // Only a resting, ordinary fruit may be pushed out, so pieces that are changing or
            // special keep their cells.
            if (!IsReadyFruit(piece) || piece->isTransforming || piece->isSpecialActivable) continue;
            // Recorded as it is returned, so the next piece is sent to a different cell.
            if (std::ranges::count(nearMagnetGridList, cell) == 0) return nearMagnetGridList.emplace_back(cell);
        }
    }
    return {};
}

}  // namespace tolvo::match3::CombineBooster
