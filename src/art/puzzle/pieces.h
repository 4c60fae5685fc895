// The pictures of the board's pieces, one unit to a cell. A `color` is an index into `kFruitPalettes`.
// A special shows the lines along which it will strike, and a blocker wears one pip for each hit it has left.
#pragma once

#include <vector>

#include "art/puzzle/collage.h"

namespace tolvo::art::puzzle {

Sprite Fruit(int color);
// The number of a colour such as "red".
int FruitNamed(std::string_view color);
Sprite RowBreaker(int color);
Sprite ColumnBreaker(int color);
Sprite XBreaker(int color);
Sprite Bomb(int color);
Sprite XRainbow();
Sprite BombRainbow();

Sprite Sugar(int hits);
Sprite Muffin(int hits);
Sprite Watermelon(int hits);
// What a fountain looks like: it bears one more fruit at each stage from 1 to 4. `kFruitCount` is the honey one.
Sprite Bush(int color, int stage);
// What a colour sugar looks like, and the fruit that fills its hollow for one of the colours.
Sprite FruitPie(const std::vector<int>& colors);
Sprite PieFruit(const std::vector<int>& colors, int index);

// Icons in the order of the goals' item lists.
std::vector<Sprite> FruitIcons();
std::vector<Sprite> ItemIcons();

// `make(i)` for `count` numbers from `first` on.
template <class Make>
auto Series(int first, int count, Make make) {
    std::vector<decltype(make(0))> series;
    for (int i = first; i < first + count; ++i) series.push_back(make(i));
    return series;
}

template <class Make>
auto ForEachFruit(Make make) {
    return Series(0, kFruitCount, make);
}

}  // namespace tolvo::art::puzzle
