// A popsicle frozen under a rectangle of cells. It sits on the bottom left one, and is collected once none has ice.
#pragma once

#include "board/fwd.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

class Popsicle : public Component {
public:
    // Width by height, in cells.
    enum class PopsicleType { SET_1x1, SET_2x2, SET_3x3, SET_4x4, SET_1x2, SET_2x1, SET_2x4, SET_4x2 };

    // On a child. Its sprites are 1 x 1 or 1 x 2 units, with the pivot at the bottom left.
    Ref<SpriteRenderer> render;
    Template stars;  // Plays when it is collected.

    PopsicleType popsicleType = PopsicleType::SET_1x1;
    Cells gridList;
    bool collected = false;

    // Fits the sprite to the size, and forgets the covered cells.
    void SetProperties(PopsicleType type, Sprite sprite);
    void SetPopsicleType(PopsicleType type) { popsicleType = type; }
    // These four are the picture's.
    void SetRender(Sprite sprite, bool enable);
    void SetScale(Vec3 scale);
    void SetRotation(Vec3 angles);
    void SetPosition(Vec3 position);
    void AddGridToList(Ref<Grid> grid) { gridList.push_back(grid); }
    void RemveGridToList(Ref<Grid> grid) { std::erase(gridList, grid); }
};

}  // namespace tolvo::match3
