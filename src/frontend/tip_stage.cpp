/*
 * Lets a storyboard handle the book's images by number: each Put takes the next ones in order, and
 * later calls move, swap or burst them by that number. The tweens run on their own, so the
 * storyboard does the waiting.
 */
#include "frontend/tip_stage.h"

namespace tolvo::frontend {
namespace {

constexpr float kBurstSeconds = 0.25f;

}  // namespace

void TipStage::Put(const Sprite& sprite, Cells cells) {
    for (const Vec2& cell : cells) {
        Turn(count, sprite);
        Place((*this)[count++], cell);
    }
}

// The pieces keep their sprite and cell while hidden, ready for Slide to show them.
void TipStage::PutHidden(const Sprite& sprite, Cells cells) {
    const int first = count;
    Put(sprite, cells);
    for (int piece = first; piece < count; ++piece) (*this)[piece]->Hide();
}

void TipStage::Place(Ref<Object> prop, Vec2 cell, Vec3 scale) {
    prop->SetPosition(At(cell));
    prop->SetLocalScale(scale);
    prop->Show();
}

Tween TipStage::Slide(int piece, Vec2 cell, float seconds) const {
    (*this)[piece]->Show();
    return tween::MoveTo((*this)[piece], At(cell), seconds).Eased(Ease::InOutSine);
}

void TipStage::Swap(int piece, int other, float otherSeconds) const {
    tween::MoveTo((*this)[piece], (*this)[other]->Position(), kSlide).Eased(Ease::InOutSine);
    // Reads the first piece's position after its tween has been started, and so counts on MoveTo
    // not moving it at once.
    tween::MoveTo((*this)[other], (*this)[piece]->Position(), otherSeconds).Eased(Ease::InOutSine);
}

// Lands the three pieces on rows 1, 2 and 3, the first one lowest.
void TipStage::Drop(int first, float column) const {
    for (int i = 0; i < 3; ++i) Slide(first + i, {column, i + 1});
}

void TipStage::Burst(std::initializer_list<int> pieces) const {
    for (const int number : pieces) {
        const Ref<Object> piece = (*this)[number];
        piece->Hide();
        // The effect hangs on the piece's parent, as under the hidden piece it would not be seen,
        // and it removes itself after a quarter of a second.
        Instantiate(book.itemeffs, piece->Position(), kNoRotation, piece->Parent())->Destroy(kBurstSeconds);
    }
}

// Both ends are included.
void TipStage::BurstRange(int first, int last) const {
    for (int piece = first; piece <= last; ++piece) Burst({piece});
}

}  // namespace tolvo::frontend
