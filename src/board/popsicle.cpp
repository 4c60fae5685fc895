#include "board/popsicle.h"

#include <array>

#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {
namespace {

struct Fit {
    float scale;
    bool lying = false;  // The upright sprite is turned about its pivot, which then belongs at the top left.
};
// By `PopsicleType`.
constexpr std::array<Fit, 8> kFits{{{1}, {2}, {3}, {4}, {1}, {1, true}, {2}, {2, true}}};
constexpr Vec3 kCellCorner{-0.5f, -0.5f, 0};

}  // namespace

void Popsicle::SetProperties(PopsicleType type, Sprite sprite) {
    popsicleType = type;
    gridList.clear();
    render->SetEnabled(true);
    render->sprite = std::move(sprite);

    const auto [scale, lying] = kFits.at(static_cast<int>(type));
    Node(render->object)
        .Scaled({scale, scale, 1})
        .Turned({0, 0, lying ? 270 : 0})
        .At(kCellCorner + (lying ? kUp * scale : kZero));
}

}  // namespace tolvo::match3
