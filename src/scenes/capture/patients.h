// The animals that a tranquilliser is meant for: how they wander or are trapped, and what can be seen to ail them.
#pragma once

#include "capture/dart/level_mode.h"
#include "scenes/shell/level_stage.h"

namespace tolvo::capture {
class AnimalController;
class Trap;
}  // namespace tolvo::capture

namespace tolvo::scenes {

// The level's animal, with colliders tagged "Animal" and the trouble that the level's last tasks are about.
art::Creature Patient(const LevelStage& stage, Place place, float magnification);
// Fills in what a dart sniper needs to know of it. The darts come along `heading`.
void Introduce(const Ref<capture::AnimalController>& controller, const LevelStage& stage, capture::LevelMode mode,
               float heading = 0);

// Until it falls asleep it keeps its face turned towards that place.
void GlanceAt(const art::Creature& animal, Vec3 audience);
// As it falls asleep it turns, to lie with its side and its face to that place.
void SleepFacing(const art::Creature& animal, Vec3 audience);
// Once `trigger` is set, or at once without one, it limps to and fro across a view of that heading until it sleeps.
void Wander(const art::Creature& animal, float reach, float speed, float heading = 0, const std::string& trigger = "");
// It walks round the corners by its navigation agent. Returns the object whose children they are.
Node Waypoints(const art::Creature& animal, const std::vector<Vec3>& corners, float speed);
// It walks a few steps to where it stands now, and there into the hidden trap that this returns.
Ref<capture::Trap> LayTrapFor(const art::Creature& animal);

}  // namespace tolvo::scenes
