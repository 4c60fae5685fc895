// Equips each kind of shooter with its cameras, gun, ammunition and overlays, around an eye and an animal that the
// scene has placed.
#pragma once

#include "art/creatures/creature.h"
#include "platform/scene/scene.h"

namespace tolvo::capture {
class DartSniper;
class SniperController;
class TrapShooter;
}  // namespace tolvo::capture

namespace tolvo::scenes {

struct DartRange {
    Node eye;
    Node scopeMount;  // The scope looks along it.
    art::Creature animal;
    Vec3 dartStart;  // Where a dart would start if the animal stood at `target`.
    Vec3 target;
    int darts = 1;
};
void EquipDartSniper(capture::DartSniper& sniper, Node hud, const DartRange& range);

// Adds a rifle under `eye`, whose root carries the sniper. The scope moves with `rig`.
template <class Controller>
Ref<Controller> AddBulletSniper(Node hud, Node rig, Node eye, const art::Creature& animal, const std::string& hint);

// The scope is `eye` itself unless the scene gives the shooter another.
void EquipNetGun(capture::TrapShooter& shooter, Node hud, Node eye, const art::Creature& target);

}  // namespace tolvo::scenes
