#include "platform/physics/soft_body.h"

#include <BulletSoftBody/btSoftBody.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"

namespace tolvo::physics {
namespace {

constexpr int kIterations = 16;
constexpr float kSkin = 0.03f;

}  // namespace

SoftBody::SoftBody(const std::vector<Vec3>& points) : air(std::make_unique<btSoftBodyWorldInfo>()) {
    btAlignedObjectArray<btVector3> positions;
    for (const Vec3& point : points) positions.push_back(ToBullet(point));
    body.reset(new btSoftBody(air.get(), positions.size(), &positions[0], nullptr));
    body->m_cfg.piterations = kIterations;
}

SoftBody::~SoftBody() = default;

void SoftBody::Link(int a, int b, float length) {
    body->appendLink(a, b);
    btSoftBody::Link& link = body->m_links[body->m_links.size() - 1];
    link.m_rl = length;
    link.m_c1 = length * length;
}

void SoftBody::Step(float seconds, const Surroundings& surroundings) {
    if (seconds <= 0) return;
    for (int i = 0; i < body->m_nodes.size(); ++i) body->m_nodes[i].m_im = 1;
    for (const Pin& pin : surroundings.pins) {
        btSoftBody::Node& node = body->m_nodes[pin.point];
        node.m_im = 0;
        node.m_x = ToBullet(pin.position);
        node.m_v.setZero();
    }
    // Left to itself Bullet would also take the links' present lengths for their true ones.
    body->m_bUpdateRtCst = false;
    body->updateLinkConstants();

    air->m_gravity = ToBullet(Physics::kGravity * surroundings.gravityScale);
    body->m_cfg.kDP = surroundings.damping;
    body->predictMotion(seconds);
    body->solveConstraints();
    for (const Ref<CapsuleCollider>& capsule : surroundings.obstacles) {
        if (capsule && capsule->IsLive()) KeepOutOf(*capsule);
    }
}

void SoftBody::KeepOutOf(const CapsuleCollider& capsule) {
    const Object& object = *capsule.object;
    const Vec3 start = object.ToWorld(capsule.center + capsule.start);
    const Vec3 axis = object.ToWorld(capsule.center + capsule.end) - start;
    const Vec3 scale = glm::abs(object.WorldScale());
    const float radius = capsule.radius * std::max({scale.x, scale.y, scale.z}) + kSkin;
    for (int i = 0; i < body->m_nodes.size(); ++i) {
        btSoftBody::Node& node = body->m_nodes[i];
        const Vec3 point = FromBullet(node.m_x);
        const Vec3 core = start + axis * InverseLerp(0, glm::dot(axis, axis), glm::dot(point - start, axis));
        if (node.m_im == 0 || Distance(point, core) >= radius) continue;
        node.m_x = ToBullet(core + Normalized(point - core) * radius);
        node.m_v.setZero();
    }
}

Vec3 SoftBody::Point(int index) const {
    return FromBullet(body->m_nodes[index].m_x);
}

std::vector<Vec3> SoftBody::Points() const {
    std::vector<Vec3> points;
    for (int i = 0; i < body->m_nodes.size(); ++i) points.push_back(Point(i));
    return points;
}

}  // namespace tolvo::physics
