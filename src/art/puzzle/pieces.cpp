/*
 * Composes the pictures of fruits, specials and blockers from shared drawings. Small helpers
 * return a `Collage` that can still be added to, and the public functions put the last pieces on
 * top and let it become a `Sprite`. A blocker's look follows from its count of hits or its stage
 * alone, so a caller swaps sprites as that number changes.
 */
#include "art/puzzle/pieces.h"

#include "levels/goal_items.h"

namespace tolvo::art::puzzle {
namespace {

// Short of a cell, so that what lies under a fruit shows around it.
constexpr float kFruitSize = 0.92f;
constexpr float kPipSpacing = 19;
constexpr Vec2 kDiagonalReach{1.22f, 0.8f};

std::string FruitPicture(int color) {
    return "fruit/" + std::string(match3::kColorItems.at(color));
}

// The row is centred on the middle: three pips stand at -19, 0 and 19, two at -9.5 and 9.5.
// `scale` widens the spacing along with the pips, and a count of 0 adds none.
Collage WithPips(Collage collage, int count, float height, float scale = 1) {
    for (int pip = 0; pip < count; ++pip) {
        const float x = (pip - (count - 1) / 2.f) * kPipSpacing * scale;
        collage.Add("piece/pip", {.at = {x, height}, .scale = Vec2(scale)});
    }
    return collage;
}

Collage GlowingFruit(int color) {
    return Collage()
        .Add("special/halo", {.palette = kFruitPalettes[color]})
        .Add(FruitPicture(color), {.scale = Vec2(0.64f)});
}

Sprite LineBreaker(int color, float turn) {
    return GlowingFruit(color).Add("special/arrows", {.palette = kFruitPalettes[color], .turn = turn});
}

// `reach` is applied before the turn, so its x is the length of both pairs of arrows and its y
// their thickness, whichever way they point.
Collage WithCross(Collage collage, Palette palette, float turn, Vec2 reach) {
    return collage.Add("special/arrows", {.palette = palette, .scale = reach, .turn = turn})
        .Add("special/arrows", {.palette = palette, .scale = reach, .turn = turn + 90});
}

Collage SmallRainbow() {
    return Collage().Add("special/rainbow", {.scale = Vec2(0.74f)});
}

// Shares the circle equally, clockwise from the top: with four colours, index 1 is turned by -90.
// The float has to come first, as `index / colors.size()` would be a whole-number division and
// give 0.
Pasting InPie(const std::vector<int>& colors, int index) {
    return {.palette = kFruitPalettes[colors[index]], .turn = -360.f * index / colors.size()};
}

}  // namespace

// More pixels to the unit make the sprite smaller on the board. Collages paste the fruit by its
// picture's name, so this does not shrink the fruit in a special.
Sprite Fruit(int color) {
    Sprite fruit = Drawing(FruitPicture(color));
    fruit.pixelsPerUnit /= kFruitSize;
    return fruit;
}

int FruitNamed(std::string_view color) {
    return match3::IndexOfItem(color, match3::kColorItems);
}

Sprite RowBreaker(int color) {
    return LineBreaker(color, 0);
}

Sprite ColumnBreaker(int color) {
    return LineBreaker(color, 90);
}

Sprite XBreaker(int color) {
    return WithCross(GlowingFruit(color), kFruitPalettes[color], 45, kDiagonalReach);
}

Sprite Bomb(int color) {
    return Collage()
        .Add("special/bomb", {.palette = kFruitPalettes[color]})
        .Add(FruitPicture(color), {.at = {-3, -8}, .scale = Vec2(0.44f)});
}

Sprite XRainbow() {
    return WithCross(SmallRainbow(), kPink, 45, kDiagonalReach);
}

Sprite BombRainbow() {
    return WithCross(SmallRainbow(), kPink, 0, {1, 0.8f});
}

Sprite Sugar(int hits) {
    Collage sugar = Collage().Add("piece/sugar");
    if (hits > 1) sugar.Add("piece/icing", {.palette = hits == 2 ? kPink : kChocolate});
    return WithPips(sugar, hits, -24);
}

Sprite Muffin(int hits) {
    Collage muffin = Collage().Add("piece/muffin");
    if (hits > 1) muffin.Add("piece/frosting");
    if (hits > 2) muffin.Add("piece/cherry");
    return WithPips(muffin, hits, -30);
}

// Uses the picture's own size as its canvas, hence the larger pips placed further down. The cut is
// missing at three hits, small at two and nearly full at one.
Sprite Watermelon(int hits) {
    Collage melon = Collage(Drawing("piece/watermelon").PixelSize()).Add("piece/watermelon");
    if (hits < 3) melon.Add("piece/watermelon_cut", {.scale = Vec2(hits == 2 ? 0.55f : 0.95f)});
    return WithPips(melon, hits, -92, 1.8f);
}

// Fruits and pips add up to four: stage 1 has one fruit and three pips, stage 4 four fruits and no
// pips. A stage above 4 makes `at` throw. Honey lies one past the last palette, so `honey` must be
// checked before `color` is used as an index.
Sprite Bush(int color, int stage) {
    constexpr std::array<Vec2, 4> kFruitPlaces{{{0, 2}, {-27, 3}, {27, 3}, {0, 29}}};
    const bool honey = color == kFruitCount;
    Collage bush = Collage().Add("piece/bush", {.palette = honey ? kHoney : kFruitPalettes[color]});
    for (int fruit = 0; fruit < stage; ++fruit) {
        bush.Add(honey ? "piece/honey_drop" : FruitPicture(color),
                 {.at = kFruitPlaces.at(fruit), .scale = Vec2(0.36f)});
    }
    return WithPips(bush, static_cast<int>(kFruitPlaces.size()) - stage, -38, 0.85f);
}

Sprite FruitPie(const std::vector<int>& colors) {
    Collage pie = Collage().Add("piece/pie");
    for (int i = 0; i < std::ssize(colors); ++i) pie.Add("piece/pie_hollow", InPie(colors, i));
    return pie;
}

// Shares `InPie` and the canvas size with `FruitPie`, so laid over the pie at the same spot it
// lands in the hollow of the same index. Both need the same list of colours.
Sprite PieFruit(const std::vector<int>& colors, int index) {
    return Collage().Add("piece/pie_fruit", InPie(colors, index));
}

std::vector<Sprite> FruitIcons() {
    return ForEachFruit(Fruit);
}

std::vector<Sprite> ItemIcons() {
    return {Drawing("piece/honey_drop"), Drawing("piece/muffin"), Drawing("piece/milk"), Drawing("piece/coconut_half"),
            Drawing("piece/yogurt")};
}

}  // namespace tolvo::art::puzzle
