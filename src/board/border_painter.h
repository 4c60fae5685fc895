// Draws the frame around the playable cells out of corners and edges, each a `Border` under the cell it belongs to.
#pragma once

#include "board/fwd.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

struct BorderData {
    // clang-format off
    enum class BorderType {
        BORDER_CORNER_TOP_LEFT, BORDER_CORNER_TOP_RIGHT, BORDER_CORNER_BOTTOM_RIGHT, BORDER_CORNER_BOTTOM_LEFT,
        INNER_CORNER_TOP_LEFT, INNER_CORNER_TOP_RIGHT, INNER_CORNER_BOTTOM_RIGHT, INNER_CORNER_BOTTOM_LEFT,
        BORDER_TOP, BORDER_RIGHT, BORDER_BOTTOM, BORDER_LEFT,
    };
    // clang-format on
    static constexpr int BORDER_LINE_LAYER = 19;
    static constexpr int CORNER_LAYER = 20;
};

class Border : public Component {
public:
    Ref<SpriteRenderer> render;

    BorderData::BorderType borderType{};

    // Shows the sprite where its type belongs in the cell. Edges are stretched to 1.73 times their length.
    void SetProperties(BorderData::BorderType type, Sprite sprite);
};

class BorderPainter : public Component {
public:
    Template borderPrefab;             // With a `Border` on its root.
    std::vector<Sprite> borderSprite;  // By `BorderType`, each drawn the way it faces.

    void CreateBorders(const Cells& gridList);
    void CreateBorder(Ref<Grid> grid);
    Ref<Border> CreateNewBorder();
};

}  // namespace tolvo::match3
