// Leads the surgery through its three steps: the cut, the suction and the stitches. Each ends in a tick, and shows
// the objects of the next.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::rescue {

class OperationManager : public Component {
public:
    static inline Ref<OperationManager> instance;

    void Init();
    void OnCuttingComplete();
    void OnMitesCollectionComplete();
    void StichInsOn();
    void OnStitchComplete();
    void WorkDone();
    void LevelComplete();

    Ref<Object> cutMarkerObj;
    Ref<Object> bladeObj;
    Ref<Object> opeAreaObj;
    Ref<Object> pipeObj;
    Ref<Object> openStrichObj;
    Ref<Object> confeteeObj;
    Ref<Object> instPannelObj;
    Ref<Object> bladeInsObj;
    Ref<Object> stichingInsObj;

private:
    void OnCreate() override;

    Timer stitchHint;
};

}  // namespace tolvo::rescue
