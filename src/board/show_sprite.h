// The one way in which cells, pieces and the board's furniture change their pictures.
#pragma once

#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {

inline void ShowSprite(Ref<SpriteRenderer> render, Sprite sprite, bool enable) {
    render->SetEnabled(enable);
    render->sprite = std::move(sprite);
}

}  // namespace tolvo::match3
