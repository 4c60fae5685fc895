// The builders of the treatment games. Each sets up a close-up of the current level's animal and one game on it.
// Those that take a `LevelTwo` are switched on and run by it, and fill in the fields that it needs for them.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::rescue {
class LevelTwo;
}

namespace tolvo::scenes {

class LevelStage;

enum class Stuck { Thorn, Splinter, Stick, Glass, Hook };

void BuildPull(Scene& scene, const LevelStage& stage, rescue::LevelTwo& two, Stuck stuck);
void BuildRing(Scene& scene, const LevelStage& stage, rescue::LevelTwo& two, bool spiked);
void BuildBearTrap(Scene& scene, const LevelStage& stage, rescue::LevelTwo& two);

// These return the object that switches the game on; it is shown.
Node BuildSyringe(Scene& scene, const LevelStage& stage);
Node BuildSuction(Scene& scene, const LevelStage& stage);
Node BuildTyre(Scene& scene, const LevelStage& stage);

void BuildHammer(Scene& scene, const LevelStage& stage);
void BuildSurgery(Scene& scene, const LevelStage& stage);
void BuildTweezers(Scene& scene, const LevelStage& stage);
void BuildSprayAndBandage(Scene& scene, const LevelStage& stage);
void BuildPlasters(Scene& scene, const LevelStage& stage);
void BuildTeeth(Scene& scene, const LevelStage& stage);
void BuildHoof(Scene& scene, const LevelStage& stage);

// "Level2" and "Level2 Old", which follow a capture, and a scene of its own for each game that opens a level.
void RegisterTreatmentScenes();

}  // namespace tolvo::scenes
