/*
 * Turns a popsicle's size into the scale, turn and offset that make one sprite cover its rectangle
 * of cells.
 */
#include "board/popsicle.h"

#include <array>

#include "board/show_sprite.h"

namespace tolvo::match3 {
namespace {

struct Fit {
    float scale;
    bool lying = false;  // The upright sprite is turned about its pivot, which then belongs at the top left.
};
// By `PopsicleType`.
constexpr std::array<Fit, 8> kFits{{{1}, {2}, {3}, {4}, {1}, {1, true}, {2}, {2, true}}};
constexpr Vec3 kCellCorner{-0.5f, -0.5f, 0};
constexpr Vec3 kLying{0, 0, 270};

}  // namespace

void Popsicle::SetProperties(PopsicleType type, Sprite sprite) {
    SetPopsicleType(type);
    SetRender(std::move(sprite), true);
    // Cells must therefore be added after this call.
    gridList.clear();

    const auto [scale, lying] = kFits.at(static_cast<int>(type));
    SetScale({scale, scale, 1});
    SetRotation(lying ? kLying : kZero);
    // A turn of 270 degrees lays the upright sprite to the right of its pivot and below it, so the
    // pivot goes up by the sprite's width. SET_4x2 has scale 2: from (-0.5, 1.5) it covers 4 cells
    // across and 2 down.
    SetPosition(kCellCorner + (lying ? kUp * scale : kZero));
}

void Popsicle::SetRender(Sprite sprite, bool enable) {
    ShowSprite(render, std::move(sprite), enable);
}

void Popsicle::SetScale(Vec3 scale) {
    render->object->SetLocalScale(scale);
}

void Popsicle::SetRotation(Vec3 angles) {
    render->object->SetLocalEulerAngles(angles);
}

void Popsicle::SetPosition(Vec3 position) {
    render->object->SetLocalPosition(position);
}

}  // namespace tolvo::match3
