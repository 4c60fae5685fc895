/*
 * Frames cells with border pieces by testing, side by side, which neighbours exist. CreateBorders
 * hands the cells one at a time to CreateBorder, which picks piece types from those tests,
 * instantiates a Border for each, attaches it to the cell and lets SetProperties fill in picture,
 * layer, position and scale. A type is the first value of a group plus a side from 0 to 3, so the
 * enum order, the placement table, the direction arrays and borderSprite must stay in step.
 */
#include "board/border_painter.h"

#include "board/grid.h"
#include "board/show_sprite.h"

namespace tolvo::match3 {
namespace {

using enum Direction;
using enum BorderData::BorderType;

using Data = BorderData;

struct Placement {
    Vec3 position, scale;
};

// By `BorderType`.
constexpr Placement kPlacements[]{
    {Data::BORDER_CORNER_TOP_LEFT_POSITION, Data::BORDER_CORNER_SCALE},
    {Data::BORDER_CORNER_TOP_RIGHT_POSITION, Data::BORDER_CORNER_SCALE},
    {Data::BORDER_CORNER_BOTTOM_RIGHT_POSITION, Data::BORDER_CORNER_SCALE},
    {Data::BORDER_CORNER_BOTTOM_LEFT_POSITION, Data::BORDER_CORNER_SCALE},
    {Data::INNER_CORNER_TOP_LEFT_POSITION, Data::INNER_CORNER_SCALE},
    {Data::INNER_CORNER_TOP_RIGHT_POSITION, Data::INNER_CORNER_SCALE},
    {Data::INNER_CORNER_BOTTOM_RIGHT_POSITION, Data::INNER_CORNER_SCALE},
    {Data::INNER_CORNER_BOTTOM_LEFT_POSITION, Data::INNER_CORNER_SCALE},
    {Data::BORDER_TOP_POSITION, Data::BORDER_LINE_X_SCALE},
    {Data::BORDER_RIGHT_POSITION, Data::BORDER_LINE_Y_SCALE},
    {Data::BORDER_BOTTOM_POSITION, Data::BORDER_LINE_X_SCALE},
    {Data::BORDER_LEFT_POSITION, Data::BORDER_LINE_Y_SCALE},
};

// `BorderType` is three groups of four: outer corners, inner corners and edges, each in one of these orders.
constexpr int kSides = 4;
constexpr std::array kCorners{TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT};
constexpr std::array kEdges{TOP, RIGHT, BOTTOM, LEFT};

}  // namespace

void Border::SetProperties(BorderData::BorderType type, Sprite sprite) {
    SetBorderType(type);
    // The comparison relies on the edges being the last group in the enum. Corners get layer 20
    // and edges 19, so a corner is drawn over a line where they overlap.
    SetRender(std::move(sprite), true, type >= BORDER_TOP ? Data::BORDER_LINE_LAYER : Data::CORNER_LAYER);
    const Placement& placement = kPlacements[static_cast<int>(type)];
    SetLocalPosition(placement.position);
    SetLocalScale(placement.scale);
}

void Border::SetRender(Sprite sprite, bool enable, int layer) {
    ShowSprite(render, std::move(sprite), enable);
    render->sortingOrder = layer;
}

void BorderPainter::CreateBorders(const Cells& gridList) {
    for (const Ref<Grid>& grid : gridList) CreateBorder(grid);
}

void BorderPainter::CreateBorder(Ref<Grid> grid) {
    if (!grid) return;
    const auto add = [&](BorderData::BorderType group, int side) {
        // Side 2 of the inner group gives 4 + 2 = 6, the bottom right inner corner. The at() below
        // throws if borderSprite has no entry for that number.
        const int type = static_cast<int>(group) + side;
        const Ref<Border> border = CreateNewBorder();
        grid->SetBorder(border->object);
        border->SetProperties(static_cast<BorderData::BorderType>(type), borderSprite.at(type));
    };
    for (int side = 0; side < kSides; ++side) {
        const auto flanks = Grid::GetDroppableDiagonalDirections(kCorners[side]);
        const int playable = grid->HasGridInDir(flanks[0]) + grid->HasGridInDir(flanks[1]);
        if (grid->IsHole()) {
            // A hole takes an inner corner only where both flanks hold cells; with one or none
            // that corner stays bare.
            if (playable == 2) add(INNER_CORNER_TOP_LEFT, side);
        } else if (playable == 0 && !grid->HasGridInDir(kCorners[side])) {
            // An outer corner needs both flanks and the diagonal neighbour absent, so a cell that
            // touches another only diagonally gets none there.
            add(BORDER_CORNER_TOP_LEFT, side);
        }
    }
    // Holes take no edges. A playable cell with no neighbours ends up with eight pieces, four
    // outer corners and four edges.
    for (int side = 0; side < kSides; ++side) {
        if (!grid->IsHole() && !grid->HasGridInDir(kEdges[side])) add(BORDER_TOP, side);
    }
}

Ref<Border> BorderPainter::CreateNewBorder() {
    return Instantiate(borderPrefab)->Get<Border>();
}

}  // namespace tolvo::match3
