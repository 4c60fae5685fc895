// The scenes of the rescues in which a drill, a saw or an axe cuts the animal free.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::scenes {

void BuildDrill(Scene& scene);
void BuildChainsaw(Scene& scene);
void BuildTreeFelling(Scene& scene);
void BuildAxe(Scene& scene);
void BuildChainsawClearing(Scene& scene);

inline void RegisterCuttingRescueScenes() {
    Scenes::Register("Drill", BuildDrill);
    Scenes::Register("Chainsaw", BuildChainsaw);
    Scenes::Register("Tree Felling", BuildTreeFelling);
    Scenes::Register("Axe", BuildAxe);
    Scenes::Register("Chainsaw Clearing", BuildChainsawClearing);
}

}  // namespace tolvo::scenes
