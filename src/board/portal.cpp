/*
 * Sets a portal's type, number and picture, links it to its counterpart, and shifts it up or down
 * by its type.
 */
#include "board/portal.h"

#include "board/show_sprite.h"

namespace tolvo::match3 {
namespace {

constexpr float kNudge = 0.1f;

}  // namespace

void Portal::SetProperties(PortalType type, int match, Sprite sprite) {
    SetPortalType(type);
    SetData(match);
    SetRender(std::move(sprite), true);
}

void Portal::SetPortalType(PortalType type) {
    portalType = type;
    SetPositionPortal(type == PortalType::OUTLET ? OUTLET_POSITION : INLET_POSITION);
}

void Portal::SetRender(Sprite sprite, bool enable) {
    ShowSprite(render, std::move(sprite), enable);
}

void Portal::SetPositionPortal(Vec3 position) {
    render->object->SetLocalPosition(position);
}

void Portal::SetPortalMatched(Ref<Portal> portal) {
    // Both portals need their type and number first. The link is made on this side only, so each
    // end needs its own call.
    if (portal && portal->portalType != portalType && portal->data == data) portalMatched = portal;
}

void Portal::Start() {
    // This adds to the picture's own offset: unscaled, an outlet's ends up 0.36 + 0.1 = 0.46
    // higher.
    object->SetLocalPosition(object->LocalPosition() + kUp * (portalType == PortalType::OUTLET ? kNudge : -kNudge));
}

}  // namespace tolvo::match3
