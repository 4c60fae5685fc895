/*
 * Builds each picture by adding named drawings to a Collage, placed, scaled and tinted as needed.
 * Glasses and cups share one routine for their filling and differ only in vessel and inner size,
 * while muffins and crackers reach each stage by adding that many items.
 */
#include "art/puzzle/tableware.h"

#include "art/puzzle/pieces.h"

namespace tolvo::art::puzzle {
namespace {

constexpr int kStages = 6;
constexpr float kVesselFloor = -44.5f;
constexpr Vec2 kJuiceSize{50, 70};

std::vector<Sprite> Filling(const char* vessel, Palette drink, Vec2 inside) {
    return Series(1, kStages, [&](int stage) -> Sprite {
        // Raising the centre by half the height keeps the juice's lower edge on the vessel's floor
        // as it grows. For a glass at stage 3 the height is 68 * 3 / 6 = 34, the centre is at
        // -44.5 + 17 = -27.5 and the vertical scale is 34 / 70.
        const float height = inside.y * stage / kStages;
        const Vec2 scale = Vec2(inside.x, height) / kJuiceSize;
        return Collage()
            .Add(vessel, {.palette = drink})
            .Add("counter/juice", {.palette = drink, .at = {0, kVesselFloor + height / 2}, .scale = scale})
            .Add("counter/gleam");
    });
}

}  // namespace

Sprite EmptyGlass() {
    return Collage().Add("counter/glass").Add("counter/gleam");
}

Sprite EmptyCup(Palette rim) {
    return Collage().Add("counter/cup", {.palette = rim}).Add("counter/gleam");
}

Sprite EmptyPlate() {
    return Collage({70, 24}).Add("counter/plate", {.at = {0, 22}, .scale = Vec2(0.7f)});
}

std::vector<Sprite> GlassStages(Palette drink) {
    return Filling("counter/glass", drink, {47, 68});
}

std::vector<Sprite> CupStages(Palette filling) {
    return Filling("counter/cup", filling, {55, 60});
}

std::vector<Sprite> MuffinStages() {
    // Two lie side by side and the third above them, so the pile grows from the bottom.
    static constexpr Vec2 kPile[]{{-22, -22}, {22, -22}, {0, 18}};
    return Series(1, std::size(kPile), [](int count) -> Sprite {
        Collage pile;
        for (int i = 0; i < count; ++i) pile.Add("piece/muffin", {.at = kPile[i], .scale = Vec2(0.56f)});
        return pile;
    });
}

std::vector<Sprite> CrackerPlateStages() {
    return Series(1, kStages, [](int count) -> Sprite {
        Collage plate = Collage().Add("counter/plate");
        for (int i = 0; i < count; ++i) {
            const Palette bake = i % 2 ? kToast : kBiscuit;
            // Each cracker lies 9 above the last, shifted by -3 or 3 and turned by -4, 0 or 4:
            // number 4 is at {-3, 11} with no turn.
            plate.Add(
                "cell/cracker",
                {.palette = bake, .at = {i % 2 * 6 - 3, i * 9 - 25}, .scale = {0.58f, 0.2f}, .turn = i % 3 * 4.f - 4});
        }
        return plate;
    });
}

Sprite FruitPlatter() {
    const Vec2 small(0.46f);
    return Collage()
        .Add("counter/plate")
        .Add("fruit/green", {.at = {-14, 12}, .scale = Vec2(0.56f), .turn = 12})
        .Add("fruit/yellow", {.at = {18, 6}, .scale = Vec2(0.58f)})
        .Add("fruit/purple", {.at = {-26, -16}, .scale = small, .turn = 25})
        .Add("fruit/orange", {.at = {26, -18}, .scale = small})
        .Add("fruit/red", {.at = {0, -20}, .scale = small});
}

}  // namespace tolvo::art::puzzle
