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

    // In cells, from the centre of the cell that carries the piece.
    static constexpr Vec3 BORDER_CORNER_TOP_LEFT_POSITION{-0.28f, 0.28f, 0};
    static constexpr Vec3 BORDER_CORNER_TOP_RIGHT_POSITION{0.28f, 0.28f, 0};
    static constexpr Vec3 BORDER_CORNER_BOTTOM_RIGHT_POSITION{0.28f, -0.28f, 0};
    static constexpr Vec3 BORDER_CORNER_BOTTOM_LEFT_POSITION{-0.28f, -0.28f, 0};
    static constexpr Vec3 INNER_CORNER_TOP_LEFT_POSITION{-0.26f, 0.26f, 0};
    static constexpr Vec3 INNER_CORNER_TOP_RIGHT_POSITION{0.26f, 0.26f, 0};
    static constexpr Vec3 INNER_CORNER_BOTTOM_RIGHT_POSITION{0.26f, -0.26f, 0};
    static constexpr Vec3 INNER_CORNER_BOTTOM_LEFT_POSITION{-0.26f, -0.26f, 0};
    static constexpr Vec3 BORDER_TOP_POSITION{0, 0.53f, 0};
    static constexpr Vec3 BORDER_RIGHT_POSITION{0.53f, 0, 0};
    static constexpr Vec3 BORDER_BOTTOM_POSITION{0, -0.53f, 0};
    static constexpr Vec3 BORDER_LEFT_POSITION{-0.53f, 0, 0};

    static constexpr Vec3 BORDER_CORNER_SCALE = kOne;
    static constexpr Vec3 INNER_CORNER_SCALE = kOne;
    static constexpr Vec3 BORDER_LINE_X_SCALE{1.73f, 1, 1};
    static constexpr Vec3 BORDER_LINE_Y_SCALE{1, 1.73f, 1};
};

class Border : public Component {
public:
    Ref<SpriteRenderer> render;

    BorderData::BorderType borderType{};

    // Shows the sprite where its type belongs in the cell.
    void SetProperties(BorderData::BorderType type, Sprite sprite);
    void SetBorderType(BorderData::BorderType type) { borderType = type; }
    void SetRender(Sprite sprite, bool enable, int layer);
    void SetLocalPosition(Vec3 position) { object->SetLocalPosition(position); }
    void SetLocalScale(Vec3 scale) { object->SetLocalScale(scale); }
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
