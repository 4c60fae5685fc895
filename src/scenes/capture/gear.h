// What the rescuer catches animals with: guns as they are seen from behind, darts and nets.
#pragma once

#include "art/creatures/creature.h"
#include "art/shapes/shape.h"

namespace tolvo::scenes {

struct HeldGun {
    Node root;            // At the eye. Its first child plays "aim" and "fire".
    Ref<Animator> hands;  // Plays "reload".
};
HeldGun HoldRifle(Node eye);
HeldGun HoldNetGun(Node eye);

// Points along +z, with its tip at the origin.
Node Dart(Place place, float length);
// The same with a streak behind it. Its first child is the part that spins.
Node FlyingDart(Place place, float length);

// Once `dart` hangs on an animal it shows in the shoulder or the haunch, wherever the shot landed: never in the face.
void LodgeGently(Node dart);

// Knotted rope in the shape of a bell, standing on the origin.
art::Shape NetDome(Vec3 size);
// What a net gun shoots: a bundle that opens to `span` across.
Template ThrownNet(float span);
// On this trigger a net drops over the animal, which struggles under it.
void NetOn(const art::Creature& animal, const std::string& trigger);

// Hidden stars around an animal's head.
Node HeadStars(const art::Creature& animal);
// A point behind the animal's shoulder, to aim at, that does not bob with its gait.
Node Heart(const art::Creature& animal);
// The height that a species is given in a set magnified so many times. Small ones gain most, to be worth aiming at.
float StageHeight(std::string_view species, float magnification);

}  // namespace tolvo::scenes
