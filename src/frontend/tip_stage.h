// The moves that the tips book's demonstrations are written in. Pieces are numbered in the order they are put down,
// and stand on the cells of a small grid with (0, 0) at its bottom left.
#pragma once

#include <initializer_list>

#include "frontend/tip_controller.h"
#include "platform/tween/tween.h"

namespace tolvo::frontend {

class TipStage {
public:
    using Cells = std::initializer_list<Vec2>;
    static constexpr float kSlide = 0.35f;

    explicit TipStage(TipController& tips) : book(tips) {}

    static Vec3 At(Vec2 cell) { return TipController::OriginPos + Vec3(cell * TipController::distance, 0); }
    Ref<Object> operator[](int piece) const { return book.items.at(piece)->object; }

    void Put(const Sprite& sprite, Cells cells);
    void PutHidden(const Sprite& sprite, Cells cells);
    static void Place(Ref<Object> prop, Vec2 cell, Vec3 scale = kOne);
    void Turn(int piece, const Sprite& into) const { book.items.at(piece)->sprite = into; }

    // Shows the piece, if it was hidden.
    Tween Slide(int piece, Vec2 cell, float seconds = kSlide) const;
    void Swap(int piece, int other, float otherSeconds = kSlide) const;
    // Three pieces in a row of numbers fall down a column, to its rows 1 to 3.
    void Drop(int first, float column) const;
    void Burst(std::initializer_list<int> pieces) const;
    void BurstRange(int first, int last) const;

private:
    TipController& book;
    int count = 0;
};

}  // namespace tolvo::frontend
