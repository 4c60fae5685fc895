/*
 * Shifts what lies on each closed conveyor chain one conveyor onward. HandleConvey first copies
 * every load, then puts each on the cell that Next names and starts its slide there. On a closed
 * chain each conveyor has exactly one predecessor, so each cell's old content is replaced by one
 * load and none is lost. The cells are updated at once; only the pictures take the step time to
 * arrive.
 */
#include "board/conveyor_belt_controller.h"

#include "board/grid.h"
#include "board/zelq_debug.h"
#include "levels/map_building.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kStepTime = 0.1f;

}  // namespace

// Everything else is read through from, so from must stay the first member declared. The layers
// are a copy and survive the overwriting of their cell.
ConveyorBeltController::Load::Load(Ref<Conveyor> conveyor)
    : from(conveyor),
      tile(from->grid->tile),
      layers(from->grid->gridData),
      dynamicHolder(from->grid->dynamicComponents),
      staticHolder(from->grid->staticComponents) {}

void ConveyorBeltController::Load::PutOn(Ref<Grid> cell) const {
    cell->gridData.gridDynamicType = layers.gridDynamicType;
    cell->gridData.gridDynamicData = layers.gridDynamicData;
    cell->gridData.gridColorType = layers.gridColorType;
    cell->SetDynamicComponent(dynamicHolder);
    cell->SetStaticComponent(staticHolder);
    cell->SetTile(tile);

    Cells& floors = Board().mapBuilding->listColorGrid;
    // Erasing first keeps a cell from being listed twice when one colour floor follows another,
    // and drops it when the arriving load has none.
    std::erase(floors, cell);
    if (layers.gridColorType != GridColorType::NONE) floors.push_back(cell);
}

Ref<Conveyor> ConveyorBeltController::CheckConveyorInBelt(Ref<Conveyor> conveyor) const {
    const auto belt = std::ranges::find(conveyorBeltList, conveyor, &ConveyorBelt::fromConveyor);
    return belt == conveyorBeltList.end() ? nullptr : belt->toConveyor;
}

bool ConveyorBeltController::HandleConvey(float& time) {
    time = hasConveyor ? kStepTime : 0;
    if (!hasConveyor) return false;
    Driver().HoldFor(kStepTime);

    // Everything is picked up before anything is put down, so nothing moves twice.
    loads.clear();
    for (const Ref<Conveyor>& conveyor : conveyorList) {
        if (IsOnClosedChain(conveyor)) {
            loads.emplace_back(conveyor);
        } else if (!std::exchange(reportedOpenChain, true)) {
            // The flag is set by the first report, so this controller logs the error once and not
            // at each step.
            ZelqDebug::LogError("A conveyor chain is not closed, and stands still");
        }
    }
    for (const Load& load : loads) {
        // Only conveyors on a closed chain have loads, so Next cannot return null here.
        const Ref<Grid> cell = Next(load.from)->grid;
        load.PutOn(cell);
        Slide(load.from, cell);
    }
    return true;
}

Ref<Conveyor> ConveyorBeltController::Next(Ref<Conveyor> conveyor) const {
    // A belt takes precedence over the neighbouring cell.
    if (const Ref<Conveyor> farEnd = CheckConveyorInBelt(conveyor)) return farEnd;
    const Ref<Grid> ahead = conveyor->GetDestGrid();
    return IsPlayable(ahead) ? ahead->conveyor : nullptr;
}

bool ConveyorBeltController::IsOnClosedChain(Ref<Conveyor> conveyor) const {
    Ref<Conveyor> link = conveyor;
    // A ring of n conveyors is back at its start after n steps. The limit also ends the walk when
    // the chain runs into a loop that leaves out the starting conveyor, as in A, B, C, B.
    for (std::size_t steps = 0; link && steps < conveyorList.size(); ++steps) {
        link = Next(link);
        if (link == conveyor) return true;
    }
    return false;
}

void ConveyorBeltController::Slide(Ref<Conveyor> from, Ref<Grid> cell) const {
    if (const Ref<Conveyor> farEnd = CheckConveyorInBelt(from)) {
        // Both points are relative to the receiving cell, which already owns the load. From (2, 0)
        // heading down to a far end at (5, 7) also heading down, exit is (2, -1) - (5, 7) = (-3,
        // -8) and entry is (5, 8) - (5, 7) = (0, 1). Each half of the trip takes 0.05 seconds.
        const Vec3 exit = from->GetDestPosition() - cell->Coordinates();
        const Vec3 entry = farEnd->GetSourcePosition() - cell->Coordinates();
        cell->MoveDynamicComponentByBelt(exit, entry, kStepTime / 2, kStepTime / 2);
        cell->MoveStaticComponentByBelt(exit, entry, kStepTime / 2, kStepTime / 2);
    } else {
        cell->MoveDynamicComponentToCenter(kStepTime);
        cell->MoveStaticComponentToCenter(kStepTime);
    }
}

}  // namespace tolvo::match3
