// Trees, plants and stones, as shapes that stand on the origin. Trees are 5 to 6 units tall; scale them to suit.
// A different `seed` gives a different specimen.
#pragma once

#include "art/props/prop.h"

namespace tolvo::art {

// `Far` has about a quarter of the triangles of `Near`; `Hero` is for a prop in the middle of the picture.
enum class Fidelity { Far, Near, Hero };

Shape RoundTree(Color leaves = paint::kLeaf, int seed = 0, Fidelity detail = Fidelity::Hero);
Shape Poplar(Color leaves, Fidelity detail = Fidelity::Hero);
Shape Pine(Color needles, bool snowy, Fidelity detail = Fidelity::Hero);
Shape Acacia(Color leaves, Fidelity detail = Fidelity::Hero);
Shape Palm(Color leaves, Fidelity detail = Fidelity::Hero);
Shape BambooClump(Color stalks, int seed = 0, Fidelity detail = Fidelity::Hero);
Shape Cactus(Fidelity detail = Fidelity::Hero);
// A ball of leaves around the origin, for trees of a scene's own making.
Shape Foliage(Color leaves, float radius, int seed = 0, Fidelity detail = Fidelity::Hero);

// About one unit tall.
Shape Bush(Color leaves = paint::kLeaf, int seed = 0, Fidelity detail = Fidelity::Hero);
Shape Fern(Color leaves);
Shape Rock(Color stone = paint::kStone, int seed = 0, Fidelity detail = Fidelity::Hero);
// Lies along x, centred on the origin.
Shape Log(float length, float radius, Fidelity detail = Fidelity::Hero);
Shape Stump(float radius, float height, Fidelity detail = Fidelity::Hero);

// Three triangles, lit like the ground they grow from.
Shape GrassBlade(float radius, float height);
// About 0.3 units tall.
Shape GrassTuft(Color grass);
Shape Flower(Color petals);
Shape Mushroom(Color cap);

// About three units long, centred on the origin, shaded by its own colours: show it unlit.
Shape Cloud(Color color, int seed = 0);

}  // namespace tolvo::art
