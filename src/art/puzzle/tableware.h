// What stands on the juice stall's counter: glasses, cups and plates, empty and in the stages in which they fill.
#pragma once

#include <vector>

#include "art/puzzle/collage.h"

namespace tolvo::art::puzzle {

Sprite EmptyGlass();
Sprite EmptyCup(Palette rim);
Sprite EmptyPlate();
std::vector<Sprite> GlassStages(Palette drink);
std::vector<Sprite> CupStages(Palette filling);
// The muffins alone, to stand on an empty plate.
std::vector<Sprite> MuffinStages();
std::vector<Sprite> CrackerPlateStages();
Sprite FruitPlatter();

}  // namespace tolvo::art::puzzle
