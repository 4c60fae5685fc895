// Keeps the shown children of an element in a row, a column or a grid, each at its own size.
// The children are placed at the end of every frame; `LayOut` places them sooner.
#pragma once

#include "platform/ui/element.h"

namespace tolvo::ui {

class LayoutGroup : public Component {
public:
    static constexpr int kRow = 1 << 20;
    static constexpr int kColumn = 1;

    explicit LayoutGroup(int childrenPerLine = kRow, Vec2 gap = {}) : perLine(childrenPerLine), spacing(gap) {}
    void Arrange();

    int perLine;  // Lines run from left to right and follow each other downwards.
    Vec2 spacing;
    Vec2 padding;
    Vec2 alignment = kCenter;  // Where the block sits in the rectangle, and each line in the block.
    bool fitToContent = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo::ui
