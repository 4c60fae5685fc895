// The rescuers' power tools and their axe, in metres, drawn side-on in the xy plane.
// The parts that move are shapes of their own.
#pragma once

#include "art/shapes/shape.h"

namespace tolvo::art {

// The bar is centred on the origin and points along +x, with the engine behind it.
inline constexpr Vec2 kChainsawBar{1, 0.22f};
Shape Chainsaw(Color housing);
// Its teeth, moved on by this share of the gap between two.
Shape ChainsawTeeth(float advance);

// It points down, with the tip of its bit at the origin and its grip towards +x. About one unit tall.
Shape PowerDrill(Color housing);
Shape DrillBit();

// The end of the haft is at the origin and the head at y = 1, with its edge towards +x.
Shape FellingAxe();

}  // namespace tolvo::art
