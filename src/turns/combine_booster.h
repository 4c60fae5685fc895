// What two swapped specials do together, or a rainbow or magnet with a coloured piece. Those with a rainbow or magnet
// hold the board while they play; the others are over within the call. None opens a turn: the pieces they clear set
// the board going again.
#pragma once

#include "board/fwd.h"

namespace tolvo::match3::CombineBooster {

using Map = Ref<MapController>;
using Piece = Ref<Tile>;

// Picks the combination for the pair.
bool Active(Map map, Piece tile1, Piece tile2);

// Hits the whole board. A finished colour sugar calls it with no pieces.
void MagicXMagic(Map map, Piece magic1, Piece magic2);

// A rainbow fires every piece of its partner's colour, having made them specials if the partner is one.
void RainbowXNormal(Map map, Piece rainbow, Piece normal);
void RainbowXRowColumnBreaker(Map map, Piece rainbow, Piece thunder);
void RainbowXBombBreaker(Map map, Piece rainbow, Piece bomb);
void RainbowXXBreaker(Map map, Piece rainbow, Piece xBreaker);

// The cells of a magnet's cluster during one magnet combination: the magnet's own cell first, then those it has taken.
inline Cells nearMagnetGridList = [] {
    Cells cells;
    cells.reserve(16);
    return cells;
}();
// The first free cell around the cluster, which joins it, or null; also null when either piece is missing or the
// magnet's cell is a hole. The partner is asked for nothing else.
Ref<Grid> GetGridNearMagnet(Piece rootTile, Piece targetTile);

// A magnet does the same, but first pulls them into a cluster around itself.
void MagnetXNormal(Map map, Piece magnet, Piece normal);
void MagnetXRowColumnBreaker(Map map, Piece magnet, Piece thunder);
void MagnetXBombBreaker(Map map, Piece magnet, Piece bomb);
void MagnetXXBreaker(Map map, Piece magnet, Piece xBreaker);

// Three rows and three columns.
void BombXRowColumnBreaker(Map map, Piece bomb, Piece thunder);
void BombXBomb(Map map, Piece bomb1, Piece bomb2);
// A cross, whichever way the two point.
void CombineRowColumnBreaker(Map map, Piece thunder1, Piece thunder2);
// A star of eight rays.
void XBreakerXBreaker(Map map, Piece xBreaker, Piece special);

}  // namespace tolvo::match3::CombineBooster
