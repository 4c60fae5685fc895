// The display of a colour sugar: one segment for each colour, which lights when that colour is cleared beside it.
#pragma once

#include <string_view>

#include "board/fwd.h"
#include "platform/scene/component.h"

namespace tolvo::match3 {

class sugarColor : public Component {
public:
    // Each on an object named after its colour. They are disabled until lit.
    std::vector<Ref<SpriteRenderer>> piece_sugar;

    // False if it has no such segment, or that one is lit already.
    bool SetandShow(std::string_view color);

private:
    void OnCreate() override;
};

}  // namespace tolvo::match3
