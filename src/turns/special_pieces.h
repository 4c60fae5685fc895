// The six pieces that blast other cells when they are fired. `Activate` strikes outwards from a cell and spares that
// cell itself; a special in the way fires in turn. Blasts pass over holes, empty cells and pieces that are busy.
#pragma once

#include "board/tile_behaviour.h"

namespace tolvo::match3 {

struct SpecialPiece : TileBehaviour {
    // Also takes off a cage.
    static void UpdateGraphic(Ref<Tile> tile);
    static float OnClear(Ref<Tile> tile);
};

// `scale` is the thickness of the beam, in cells.
struct RowBreaker : SpecialPiece {
    static void Activate(Ref<Grid> grid, bool showEffect = true, int scale = 1);
};

struct ColumnBreaker : SpecialPiece {
    static void Activate(Ref<Grid> grid, bool showEffect = true, int scale = 1);
};

// Both diagonals.
struct XBreaker : TileBehaviour {
    static float OnClear(Ref<Tile> tile) { return SpecialPiece::OnClear(tile); }
    static void Activate(Ref<Grid> grid);
};

// A diamond of twelve cells.
struct BombBreaker : SpecialPiece {
    static void UpdateGraphic(Ref<Tile> tile);
    static float OnClear(Ref<Tile> tile);
    static void Activate(Ref<Grid> grid);
};

// The four diagonal neighbours.
struct XRainbow : SpecialPiece {
    static void Activate(Ref<Grid> grid);
};

// The four straight neighbours.
struct BombRainbow : SpecialPiece {
    static void Activate(Ref<Grid> grid);
};

}  // namespace tolvo::match3
