// One end of a pair of portals. Pieces that fall into the inlet come out of the outlet with the same number.
#pragma once

#include "board/fwd.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace tolvo::match3 {

class Portal : public Component {
public:
    enum class PortalType { INTLET, OUTLET };

    Ref<SpriteRenderer> render;  // On a child, which goes to the cell's bottom for an inlet and its top for an outlet.

    PortalType portalType = PortalType::INTLET;
    int data = 0;  // The pair's number.
    Ref<Portal> portalMatched;
    Ref<Grid> grid;

    void SetProperties(PortalType type, int match, Sprite sprite);
    void SetPortalType(PortalType type);
    // Ignores a portal that cannot be its other end.
    void SetPortalMatched(Ref<Portal> portal);

private:
    void Start() override;
};

class PortalController : public Component {
public:
    std::vector<Ref<Portal>> portalList;  // The board builder fills it.
};

}  // namespace tolvo::match3
