#include "board/conveyor.h"

#include "board/grid.h"
#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {
namespace {

using Way = Conveyor::ConveyorDirection;

// By `ConveyorDirection`.
constexpr std::array kHeadings{Direction::LEFT, Direction::RIGHT, Direction::TOP, Direction::BOTTOM};
constexpr std::array kLineAngles{180.f, 0.f, 90.f, 270.f};

// Run the other way round, a corner is its own mirror image.
struct Corner {
    float angle;
    Way mirroredWay;
    float mirroredAngle;
};
// From `TOP_LEFT_CORNER` on.
constexpr std::array<Corner, 4> kCorners{
    {{0, Way::RIGHT, 90}, {270, Way::DOWN, 180}, {180, Way::LEFT, 270}, {90, Way::UP, 0}}};

Vec3 Rotation(Conveyor::ConveyorType type, Way way) {
    if (type == Conveyor::ConveyorType::LINE) return {0, 0, kLineAngles.at(static_cast<int>(way))};
    const Corner& corner = kCorners.at(static_cast<int>(type) - 1);
    return way == corner.mirroredWay ? Vec3(180, 0, corner.mirroredAngle) : Vec3(0, 0, corner.angle);
}

}  // namespace

void Conveyor::SetProperties(ConveyorType type, ConveyorDirection direction, Sprite sprite) {
    conveyorType = type;
    conveyorDirection = direction;
    render->SetEnabled(true);
    render->sprite = std::move(sprite);
    if (type != ConveyorType::NONE) render->object->SetLocalEulerAngles(Rotation(type, direction));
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

Vec3 Conveyor::GetSourcePosition() const {
    return grid->Coordinates() - Grid::GetMapStepWithDirection(Heading());
}

}  // namespace tolvo::match3
