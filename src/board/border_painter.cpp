#include "board/border_painter.h"

#include "board/grid.h"
#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {
namespace {

using enum Direction;
using enum BorderData::BorderType;

constexpr float kOuterCornerOffset = 0.28f, kInnerCornerOffset = 0.26f, kEdgeOffset = 0.53f;
constexpr float kEdgeStretch = 1.73f;

// `BorderType` is three groups of four: outer corners, inner corners and edges, each in one of these orders.
constexpr int kSides = 4;
constexpr std::array kCorners{TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT};
constexpr std::array kEdges{TOP, RIGHT, BOTTOM, LEFT};

}  // namespace

void Border::SetProperties(BorderData::BorderType type, Sprite sprite) {
    borderType = type;
    const bool isEdge = type >= BORDER_TOP;
    const int side = static_cast<int>(type) % kSides;
    const Vec3 outwards = Grid::GetMapStepWithDirection(isEdge ? kEdges.at(side) : kCorners.at(side));
    const float offset = isEdge ? kEdgeOffset : type >= INNER_CORNER_TOP_LEFT ? kInnerCornerOffset : kOuterCornerOffset;

    render->SetEnabled(true);
    render->sprite = std::move(sprite);
    render->sortingOrder = isEdge ? BorderData::BORDER_LINE_LAYER : BorderData::CORNER_LAYER;
    object->SetLocalPosition(outwards * offset);
    object->SetLocalScale({outwards.x == 0 ? kEdgeStretch : 1, outwards.y == 0 ? kEdgeStretch : 1, 1});
}

void BorderPainter::CreateBorders(const Cells& gridList) {
    for (const Ref<Grid>& grid : gridList) CreateBorder(grid);
}

void BorderPainter::CreateBorder(Ref<Grid> grid) {
    if (!grid) return;
    const auto add = [&](BorderData::BorderType group, int side) {
        const int type = static_cast<int>(group) + side;
        const Ref<Border> border = CreateNewBorder();
        grid->SetBorder(border->object);
        border->SetProperties(static_cast<BorderData::BorderType>(type), borderSprite.at(type));
    };
    for (int side = 0; side < kSides; ++side) {
        const auto flanks = Grid::GetDroppableDiagonalDirections(kCorners[side]);
        const int playable = grid->HasGridInDir(flanks[0]) + grid->HasGridInDir(flanks[1]);
        if (grid->IsHole()) {
            if (playable == 2) add(INNER_CORNER_TOP_LEFT, side);
        } else if (playable == 0 && !grid->HasGridInDir(kCorners[side])) {
            add(BORDER_CORNER_TOP_LEFT, side);
        }
    }
    for (int side = 0; side < kSides; ++side) {
        if (!grid->IsHole() && !grid->HasGridInDir(kEdges[side])) add(BORDER_TOP, side);
    }
}

Ref<Border> BorderPainter::CreateNewBorder() {
    return Instantiate(borderPrefab)->Get<Border>();
}

}  // namespace tolvo::match3
