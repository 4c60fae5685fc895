// The board's tips book: fourteen pages, each with a sentence and a looping demonstration played with the board's own
// sprites. Its object is hidden while the book is closed, and no cell takes a touch while it is open.
#pragma once

#include <array>

#include "platform/animation/clip_player.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class TipController : public Component {
public:
    static constexpr int kPages = 14;
    // The demonstrations' cell (0, 0) and the distance between cells, in the world.
    static constexpr Vec3 OriginPos{-1.2f, -0.15f, 0};
    static constexpr float distance = 0.48f;

    void Show();
    void Next();
    void Hide();
    void TitleAndText(int page);
    void ShowAnm();
    // Clears the stage, and ends the book's own tweens only.
    void Reset();

    static inline int CaseNumber = 1;

    Ref<Object> contents, panel;
    Ref<ui::Image> title;
    std::array<Sprite, kPages> titles;
    Ref<ui::Text> texts;

    std::array<Ref<ui::Image>, 24> items;  // Later ones are drawn on top.
    Template itemeffs;
    Ref<Object> rocket_red;  // Its first child pulses.
    Ref<Object> row, column, ice_cream, transformColor;
    std::array<Ref<Skeleton2D>, 3> cow;
    Sprite milk1;
    Ref<Object> sugar, sugarColorEff;
    std::array<Ref<Object>, 5> sugarPieces;

private:
    void OnDestroy() override { CaseNumber = 1; }
    Routine Open();
    Routine Demonstrate();
};

}  // namespace tolvo::frontend
