// Things that people built, as shapes that stand on the origin with their front towards -z.
#pragma once

#include "art/props/nature.h"

namespace tolvo::art {

// Posts and two rails through the points, which lie on the ground. About 40 triangles a unit of length.
Shape Fence(const std::vector<Vec3>& points, float height = 1.1f, Color wood = paint::kWood);
// A round pen, with an opening of `gapDegrees` towards -z.
Shape FenceRing(float radius, float gapDegrees = 0, float height = 1.1f, Color wood = paint::kWood);

// A roofed lookout with a ladder. Its deck is 3 units square with its top at `deckHeight`; the railing is 0.9 high
// and the eaves 2.6 above the deck.
Shape WatchTower(float deckHeight = 5);

Shape Crate(float size = 1);
Shape Barrel(Color color = paint::kBlue);
Shape HayBale();
Shape Tent(Color canvas = paint::kOrange);
Shape Snowman();
Shape Bench();
Shape StreetLamp();
// About 5 units wide. Up to two storeys it has a pitched roof.
Shape House(Color walls, Color roof, int storeys = 1, Fidelity detail = Fidelity::Hero);

}  // namespace tolvo::art
