// The body of one animal among many. It is built when the main camera first comes near, and hidden whenever that looks
// elsewhere, so a park opens and runs as fast with seventy animals as with three.
#pragma once

#include "platform/scene/node.h"

namespace tolvo::parks {

class LazyModel : public Component {
public:
    explicit LazyModel(Template body) : recipe(std::move(body)) {}

    // The last child of its object, built and shown now if need be.
    Ref<Object> Model();

private:
    void LateUpdate() override;

    Template recipe;
    Ref<Object> model;
};

}  // namespace tolvo::parks
