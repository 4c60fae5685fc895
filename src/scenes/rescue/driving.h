// What the scenes with machines share: a camera that glides from shot to shot, a stick with a coach beside it, and
// rigging that keeps two moving things joined. None of it holds a rule of any game.
#pragma once

#include <functional>

#include "art/creatures/creature.h"
#include "art/shapes/shape.h"
#include "art/widgets/widget.h"

namespace tolvo::scenes::driving {

inline constexpr float kFieldOfView = 55;

struct Shot {
    Vec3 focus;
    Vec3 offset;  // From the focus to the camera.
};

struct Dolly {
    Node camera;  // Rides on the dolly, so it is free for moves of its own.
    Node focus;
};

// The main camera. It opens on the first shot that `director` asks for, and eases after the later ones.
Dolly CameraDolly(std::function<Shot()> director);

struct Advice {
    std::string line;  // Empty for none.
    Vec2 push;         // The way the stick should go.
};

// At the bottom of the screen, `x` from its middle.
art::Widget<ui::Joystick> Stick(Place canvas, float x = 0);
// A line under the stick, and a hand that shows the push for as long as no finger is down.
Node Coach(Place canvas, art::Widget<ui::Joystick> stick, std::function<Advice()> advise);

// Keeps a shape that is one unit long stretched between two objects.
Node Link(Place place, std::string name, MeshPtr shape, Ref<Object> from, Ref<Object> to);
// A strap around the body at that z of the animal. Its origin is on the spine.
Node Girth(art::Creature animal, float z, Color color);
// Bobs up and down about where it is.
void Bob(Node node, float height);
// Calls `call` in the first frame in which the condition holds.
void Once(std::function<bool()> condition, std::function<void()> call);

}  // namespace tolvo::scenes::driving
