/*
 * Simulates cloth and rope with Bullet soft bodies that are moved by hand, without a dynamics
 * world. A step pins points, predicts motion, fits slack links, solves them and last pushes points
 * out of the capsules. `lengths` runs parallel to Bullet's link array, so links may only be added
 * through `Link`.
 */
#include "platform/physics/soft_body.h"

#include <BulletSoftBody/btSoftBody.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"

namespace tolvo::physics {
namespace {

constexpr int kIterations = 16;
constexpr float kSkin = 0.03f;
// A slack thread keeps this much spare, or it could not be drawn out again.
constexpr float kGive = 1.05f;

}  // namespace

// Needs at least one point, as the address of the first is taken. Null masses give each node a
// mass of 1.
SoftBody::SoftBody(const std::vector<Vec3>& points) : air(std::make_unique<btSoftBodyWorldInfo>()) {
    btAlignedObjectArray<btVector3> positions;
    for (const Vec3& point : points) positions.push_back(ToBullet(point));
    body.reset(new btSoftBody(air.get(), positions.size(), &positions[0], nullptr));
    body->m_cfg.piterations = kIterations;
}

SoftBody::~SoftBody() = default;

void SoftBody::Link(int a, int b, float length) {
    body->appendLink(a, b);
    lengths.push_back(length);
}

// Bullet's links are rods. One whose ends have come closer is shortened to fit, so that it does not push them apart.
void SoftBody::Slacken() {
    for (int i = 0; i < body->m_links.size(); ++i) {
        btSoftBody::Link& link = body->m_links[i];
        // With a length of 1, ends 0.5 apart get a rest length of 0.525, and ends 0.98 apart get
        // 1, not 1.029.
        link.m_rl = std::min(lengths[i], link.m_n[0]->m_x.distance(link.m_n[1]->m_x) * kGive);
        // The solver compares squared lengths, so this must follow `m_rl`.
        link.m_c1 = link.m_rl * link.m_rl;
    }
    body->updateLinkConstants();
}

void SoftBody::Step(float seconds, const Surroundings& surroundings) {
    if (seconds <= 0) return;
    // Frees the points that were pinned in the last step but no longer are.
    for (int i = 0; i < body->m_nodes.size(); ++i) body->m_nodes[i].m_im = 1;
    for (const Pin& pin : surroundings.pins) {
        btSoftBody::Node& node = body->m_nodes[pin.point];
        node.m_im = 0;
        node.m_x = ToBullet(pin.position);
        // A leftover velocity would carry the point off its pin during prediction.
        node.m_v.setZero();
    }

    air->m_gravity = ToBullet(Physics::kGravity * surroundings.gravityScale);
    body->m_cfg.kDP = surroundings.damping;
    body->predictMotion(seconds);
    // Fits the links to the predicted positions, which are what the solver is about to correct.
    Slacken();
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
    // The greatest scale counts, so an unevenly scaled capsule stays round and is never too thin.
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
