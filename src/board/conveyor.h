// One cell's length of conveyor. After each turn it hands what is on its cell to the next cell in its direction.
#pragma once

#include "board/direction.h"
#include "board/fwd.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace tolvo::match3 {

class Conveyor : public Component {
public:
    enum class ConveyorType { NONE, TOP_LEFT_CORNER, TOP_RIGHT_CORNER, BOTTOM_RIGHT_CORNER, BOTTOM_LEFT_CORNER, LINE };
    enum class ConveyorDirection { LEFT, RIGHT, UP, DOWN };

    // A half turn about x mirrors the corner, for a belt that runs the other way round.
    static constexpr Vec3 TOP_LEFT_CORNER_DOWN_ROTATION{0, 0, 0}, TOP_LEFT_CORNER_RIGHT_ROTATION{180, 0, 90};
    static constexpr Vec3 TOP_RIGHT_CORNER_LEFT_ROTATION{0, 0, 270}, TOP_RIGHT_CORNER_DOWN_ROTATION{180, 0, 180};
    static constexpr Vec3 BOTTOM_RIGHT_CORNER_UP_ROTATION{0, 0, 180}, BOTTOM_RIGHT_CORNER_LEFT_ROTATION{180, 0, 270};
    static constexpr Vec3 BOTTOM_LEFT_CORNER_RIGHT_ROTATION{0, 0, 90}, BOTTOM_LEFT_CORNER_UP_ROTATION{180, 0, 0};
    static constexpr Vec3 LEFT_ROTATION{0, 0, 180}, RIGHT_ROTATION{0, 0, 0};
    static constexpr Vec3 UP_ROTATION{0, 0, 90}, DOWN_ROTATION{0, 0, 270};

    // Turned and mirrored into every shape. The line is drawn running right, the corner from the right and then down.
    Ref<SpriteRenderer> render;

    Ref<Grid> grid;
    ConveyorType conveyorType = ConveyorType::NONE;
    ConveyorDirection conveyorDirection = ConveyorDirection::LEFT;

    void SetProperties(ConveyorType type, ConveyorDirection direction, Sprite sprite);
    void SetConveyorType(ConveyorType type) { conveyorType = type; }
    void SetConveyorDirection(ConveyorDirection direction) { conveyorDirection = direction; }
    void SetRender(Sprite sprite, bool enable);
    void SetRotation(Vec3 angles);

    Direction Heading() const;
    Ref<Grid> GetDestGrid() const;
    // The column and row one step ahead and one step behind, on the board or off it.
    Vec3 GetDestPosition() const;
    Vec3 GetSourcePosition() const;
};

// Carries what leaves one conveyor to another, anywhere on the board.
struct ConveyorBelt {
    Ref<Conveyor> fromConveyor;
    Ref<Conveyor> toConveyor;
};

}  // namespace tolvo::match3
