#include "board/portal.h"

#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {
namespace {

constexpr float kSpriteOffset = 0.36f;
constexpr float kNudge = 0.1f;

Vec3 Outwards(Portal::PortalType type) {
    return type == Portal::PortalType::OUTLET ? kUp : -kUp;
}

}  // namespace

void Portal::SetProperties(PortalType type, int match, Sprite sprite) {
    SetPortalType(type);
    data = match;
    render->SetEnabled(true);
    render->sprite = std::move(sprite);
}

void Portal::SetPortalType(PortalType type) {
    portalType = type;
    render->object->SetLocalPosition(Outwards(type) * kSpriteOffset);
}

void Portal::SetPortalMatched(Ref<Portal> portal) {
    if (portal && portal->portalType != portalType && portal->data == data) portalMatched = portal;
}

void Portal::Start() {
    object->SetLocalPosition(object->LocalPosition() + Outwards(portalType) * kNudge);
}

}  // namespace tolvo::match3
