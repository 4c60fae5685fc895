#include "art/puzzle/floors.h"

#include "levels/goal_items.h"

namespace tolvo::art::puzzle {

Sprite Cracker(int layers) {
    constexpr std::array kBakes{kBiscuit, kToast, kChocolate};
    return Drawing("cell/cracker", kBakes.at(layers - 1));
}

Sprite Ice(int layers) {
    Collage ice = Collage().Add("cell/ice");
    if (layers > 1) ice.Add("cell/ice").Add("cell/frost");
    if (layers > 2) ice.Add("cell/ice").Add("cell/frost").Add("cell/frost", {.turn = 180});
    return ice;
}

Sprite ColorFloor(int color) {
    return Collage(Drawing("cell/floor").PixelSize(), "_" + std::string(match3::kColorItems.at(color)))
        .Add("cell/floor", {.palette = kFruitPalettes[color]});
}

Sprite SquarePopsicle() {
    const Sprite popsicle = Collage({100, 100}, "popsicle_1")
                                .Add("piece/wrapper")
                                .Add("piece/popsicle", {.scale = {0.68f, 0.53f}, .turn = -45});
    return popsicle.WithPivot({0, 0});
}

Sprite TallPopsicle() {
    const Sprite popsicle =
        Collage({100, 200}).Add("piece/wrapper", {.scale = {1, 2}}).Add("piece/popsicle", {.scale = Vec2(0.94f)});
    return popsicle.WithPivot({0, 0});
}

std::vector<Sprite> FramePieces() {
    std::vector<Sprite> pieces;
    for (const char* picture : {"frame/corner", "frame/inner_corner", "frame/edge"}) {
        const Vec2 size = Drawing(picture).PixelSize();
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec2 turnedSize = quarter % 2 ? Vec2(size.y, size.x) : size;
            pieces.push_back(Collage(turnedSize).Add(picture, {.turn = -90.f * quarter}));
        }
    }
    return pieces;
}

}  // namespace tolvo::art::puzzle
