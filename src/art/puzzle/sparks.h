// Templates of the board's short effects, one unit to a cell and on the sorting layer "Effect". Whoever spawns one
// also ends it, unless it says otherwise.
#pragma once

#include "art/puzzle/collage.h"

namespace tolvo::art::puzzle {

// A splat of juice with flying drops. Its own sprite is there to be faded.
Template Splash(Palette juice);
// Bits that scatter and fall; and the same, removing itself.
Template Shards(Palette bits, int count = 8);
Template PassingShards(Palette bits, int count = 8);
// Half a beam that reaches 3.4 units at a scale of 1.
Template Beam(Palette light, bool leftwards);
Template Blast(Palette fire);
// Four points of light on the diagonals.
Template RainbowBlast();
// Rings in the fruits' colours that fade within a second; at a scale of 3 they span the board.
Template Shockwave();
// Its sprite starts out clear.
Template Twinkle();
Template Rocket(Palette paint);
Template Smoke();
// A piece on its way to a goal, with a trail.
Template Flyer(Sprite item, Palette trail, float scale = 0.8f);
// Leaves that whirl until they are stopped.
Template LeafTrail();
// Something breaking apart, as a skeleton with the clip "animation".
Template Crumble(Palette bits);
// A bush's leaves, which rustle in the clip "animation".
Template BushLeaves();
// Rains over the whole screen while it is shown; in world units.
Node Confetti(Place place);

}  // namespace tolvo::art::puzzle
