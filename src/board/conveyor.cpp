/*
 * Turns a conveyor's type and direction into the rotation of its picture and into the cells ahead
 * of and behind it. SetProperties stores both values before it looks up the rotation; the later
 * queries go through Heading, which maps the stored direction to a board Direction. Those queries
 * also read grid, which has to be set first.
 */
#include "board/conveyor.h"

#include "board/grid.h"
#include "board/show_sprite.h"

namespace tolvo::match3 {
namespace {

using Way = Conveyor::ConveyorDirection;

// By `ConveyorDirection`.
constexpr std::array kHeadings{Direction::LEFT, Direction::RIGHT, Direction::TOP, Direction::BOTTOM};
constexpr std::array kLineRotations{Conveyor::LEFT_ROTATION, Conveyor::RIGHT_ROTATION, Conveyor::UP_ROTATION,
                                    Conveyor::DOWN_ROTATION};

// A corner can be run through two ways. The way in mirroredWay takes the mirrored rotation, and
// any other way takes the plain one.
struct Corner {
    Vec3 rotation;
    Way mirroredWay;
    Vec3 mirroredRotation;
};
// From `TOP_LEFT_CORNER` on.
constexpr std::array<Corner, 4> kCorners{{
    {Conveyor::TOP_LEFT_CORNER_DOWN_ROTATION, Way::RIGHT, Conveyor::TOP_LEFT_CORNER_RIGHT_ROTATION},
    {Conveyor::TOP_RIGHT_CORNER_LEFT_ROTATION, Way::DOWN, Conveyor::TOP_RIGHT_CORNER_DOWN_ROTATION},
    {Conveyor::BOTTOM_RIGHT_CORNER_UP_ROTATION, Way::LEFT, Conveyor::BOTTOM_RIGHT_CORNER_LEFT_ROTATION},
    {Conveyor::BOTTOM_LEFT_CORNER_RIGHT_ROTATION, Way::UP, Conveyor::BOTTOM_LEFT_CORNER_UP_ROTATION},
}};

Vec3 Rotation(Conveyor::ConveyorType type, Way way) {
    if (type == Conveyor::ConveyorType::LINE) return kLineRotations.at(static_cast<int>(way));
    // Corner types start at 1, after NONE. BOTTOM_LEFT_CORNER is 4 and reads entry 3: with UP it
    // gets {180, 0, 0}, with RIGHT {0, 0, 90}.
    const Corner& corner = kCorners.at(static_cast<int>(type) - 1);
    return way == corner.mirroredWay ? corner.mirroredRotation : corner.rotation;
}

}  // namespace

void Conveyor::SetProperties(ConveyorType type, ConveyorDirection direction, Sprite sprite) {
    SetConveyorType(type);
    SetConveyorDirection(direction);
    SetRender(std::move(sprite), true);
    // NONE has no table entry: its index would be -1, on which at() throws.
    if (type != ConveyorType::NONE) SetRotation(Rotation(type, direction));
}

void Conveyor::SetRender(Sprite sprite, bool enable) {
    ShowSprite(render, std::move(sprite), enable);
}

// Turns the object that holds the picture, reached through render, so render must be set.
void Conveyor::SetRotation(Vec3 angles) {
    render->object->SetLocalEulerAngles(angles);
}

Direction Conveyor::Heading() const {
    return kHeadings.at(static_cast<int>(conveyorDirection));
}

Ref<Grid> Conveyor::GetDestGrid() const {
    return grid->GetGridInDir(Heading());
}

Vec3 Conveyor::GetDestPosition() const {
    return grid->Coordinates() + Grid::GetMapStepWithDirection(Heading());
}

// Straight back along the heading, for corners too, whatever side the belt enters them from.
Vec3 Conveyor::GetSourcePosition() const {
    return grid->Coordinates() - Grid::GetMapStepWithDirection(Heading());
}

}  // namespace tolvo::match3
