// Moves the board's conveyors one step at the end of a turn: pieces, breakable layers and colour floors all ride along.
// Only closed chains move, since an open one would have nowhere to put its last load.
#pragma once

#include "board/conveyor.h"
#include "board/grid.h"

namespace tolvo::match3 {

class ConveyorBeltController : public Component {
public:
    // The board builder fills these.
    std::vector<Ref<Conveyor>> conveyorList;
    std::vector<ConveyorBelt> conveyorBeltList;
    bool hasConveyor = false;

    // Makes room for the loads of so many conveyors.
    void InitCacheData(int numberCache) { loads.reserve(numberCache); }
    // The far end of the belt that starts at `conveyor`, if one does.
    Ref<Conveyor> CheckConveyorInBelt(Ref<Conveyor> conveyor) const;
    // False on a board without conveyors; `time` is how long the step takes.
    bool HandleConvey(float& time);

private:
    // All that rides on one conveyor.
    struct Load {
        explicit Load(Ref<Conveyor> conveyor);
        void PutOn(Ref<Grid> cell) const;

        Ref<Conveyor> from;
        Ref<Tile> tile;
        GridData layers;
        Ref<Object> dynamicHolder, staticHolder;
    };

    Ref<Conveyor> Next(Ref<Conveyor> conveyor) const;
    bool IsOnClosedChain(Ref<Conveyor> conveyor) const;
    void Slide(Ref<Conveyor> from, Ref<Grid> cell) const;

    std::vector<Load> loads;
    bool reportedOpenChain = false;
};

}  // namespace tolvo::match3
