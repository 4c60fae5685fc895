// One end of a pair of portals. Pieces that fall into the inlet come out of the outlet with the same number.
#pragma once

#include "board/fwd.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace tolvo::match3 {

class Portal : public Component {
public:
    enum class PortalType { INTLET, OUTLET };

    static constexpr Vec3 INLET_POSITION{0, -0.36f, 0};
    static constexpr Vec3 OUTLET_POSITION{0, 0.36f, 0};

    Ref<SpriteRenderer> render;  // On a child, which goes to one of those.

    PortalType portalType = PortalType::INTLET;
    int data = 0;  // The pair's number.
    Ref<Portal> portalMatched;
    Ref<Grid> grid;

    void SetProperties(PortalType type, int match, Sprite sprite);
    void SetPortalType(PortalType type);
    void SetData(int match) { data = match; }
    void SetGrid(Ref<Grid> cell) { grid = cell; }
    void SetRender(Sprite sprite, bool enable);
    void SetPositionPortal(Vec3 position);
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
