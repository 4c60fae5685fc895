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

    // Turned and mirrored into every shape. The line is drawn running right, the corner from the right and then down.
    Ref<SpriteRenderer> render;

    Ref<Grid> grid;
    ConveyorType conveyorType = ConveyorType::NONE;
    ConveyorDirection conveyorDirection = ConveyorDirection::LEFT;

    void SetProperties(ConveyorType type, ConveyorDirection direction, Sprite sprite);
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
