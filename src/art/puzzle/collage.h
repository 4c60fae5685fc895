// One sprite pasted together from the pictures in assets/pictures/puzzle, later ones on top. This is how six fruits and
// a few marks make every special and every stage of a blocker:
//     Collage().Add("special/bomb", {.palette = kBlue}).Add("fruit/blue", {.scale = Vec2(0.4f)})
#pragma once

#include <string>
#include <vector>

#include "art/puzzle/palette.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

namespace tolvo::art::puzzle {

// The board's camera sees this layer, its cells and its interface, and nothing of the scene around it.
inline constexpr int kPuzzleLayer = 16;

// How a picture is pasted: scaled, turned anticlockwise, and moved from the middle by pixels with y up.
struct Pasting {
    Palette palette = kRed;
    Vec2 at;
    Vec2 scale{1, 1};
    float turn = 0;
};

class Collage {
public:
    // `name` is what the sprite will answer to.
    explicit Collage(Vec2 pixels = {100, 100}, std::string name = "");

    Collage& Add(std::string picture, Pasting pasting = {});
    // Equal collages share one picture.
    operator Sprite() const;

private:
    struct Piece {
        std::string picture;
        Pasting pasting;
    };

    std::string Markup() const;

    Vec2 size;
    std::string spriteName;
    std::vector<Piece> pieces;
};

// A picture as it is drawn, and at its own size in another colour.
Sprite Drawing(std::string_view picture);
Sprite Drawing(std::string_view picture, Palette palette);

// A new object on the puzzle's layer that shows a sprite.
Ref<SpriteRenderer> Cutout(Place place, std::string name, Sprite sprite, std::string sortingLayer, int order = 0,
                           Vec3 position = {});

}  // namespace tolvo::art::puzzle
