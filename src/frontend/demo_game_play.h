// A developer's aid for checking the board's art: it keeps dressing one piece and one cell in random sprites.
// No scene of the game carries it.
#pragma once

#include <vector>

#include "board/fwd.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace tolvo::frontend {

class DemoGamePlay : public Component {
public:
    void SetRenderTile();
    void SetRenderGrid();

    Ref<match3::Tile> tile;
    Ref<match3::Grid> grid;
    std::vector<Sprite> mainRenderTileList, enhanceRenderTileList;
    std::vector<Sprite> mainRenderGridList, staticRenderGridList, dynamicRenderTileList;

private:
    void Start() override;
};

}  // namespace tolvo::frontend
