/*
 * Moves the non-kinematic bodies with Bullet, one fixed step at a time. Each step mirrors solid
 * shapes, bodies and hinges into a Bullet world, drops what is gone, steps, collects the
 * collisions and writes poses and velocities back. Mirrored bodies are kept between steps and
 * rebuilt only when their makeup changes. Velocities and impulses from game code are read before
 * the step, and the impulses are cleared after it. When no body is dynamic, the whole Bullet world
 * is dropped.
 */
#include "platform/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/body.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"

namespace tolvo::physics {
namespace {

constexpr float kStep = Time::kFixedDelta;
constexpr int kSolverIterations = 20;
// Bullet takes a mass of zero for a body that cannot move, so a dynamic one gets at least this.
constexpr float kLightest = 0.001f;
// Bullet also keeps contact points between shapes that are merely close. Without an impulse they
// count only within this gap.
constexpr float kTouchingGap = 0.01f;
// What a transform moves starts and stops in an instant, and may advance unevenly. Its obstacle closes only
// this share of the gap each step, and a load rides on it without being tossed.
constexpr float kCatchUp = 0.5f;
// Farther than this in one step, an obstacle was put somewhere else rather than moved.
constexpr float kLongestPush = 2;
// The places of the parts are worked out from world poses each step. This absorbs the rounding,
// which would otherwise rebuild the body.
constexpr float kPartTolerance = 0.002f;

// Obstacles get their velocities from us.
class World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    // Bullet's own version derives a kinematic body's velocity from its last two poses. Put sets
    // both alike, so it would replace what Follow has set by zero.
    void saveKinematicState(btScalar) override {}
};

btTransform TransformOf(const Object& object) {
    return ToBullet(Pose{object.Position(), object.Rotation()});
}

// One for a free axis and zero for a locked one: locking x gives (0, 1, 1).
Vec3 Freedom(Body::Locks locks) {
    return {!locks.x, !locks.y, !locks.z};
}

// One rigid body of Bullet's: a `Body` with its solid colliders, or a solid collider that the simulation cannot move.
struct Rigid {
    struct Part {
        const Shape* shape;
        std::shared_ptr<btCollisionShape> solid;
        btTransform inObject;
    };

    explicit Rigid(World& home) : world(home) {
        // Collisions finds its way back through this pointer, so a Rigid must stay where it was
        // built, as map nodes do.
        body.setUserPointer(this);
        // Velocities are set from outside each step, which would not wake a body that Bullet had
        // put to sleep.
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    ~Rigid() { Leave(); }

    void Leave() {
        if (body.isInWorld()) world.removeRigidBody(&body);
    }
    // The mass must be set before this, since it decides the group. Obstacles meet dynamic bodies
    // but not each other, and a body without parts meets nothing, so `point` never collides.
    void Join() {
        const bool dynamic = body.getInvMass() > 0;
        const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
        const int meets = dynamic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
        body.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
        world.addRigidBody(&body, group, parts.empty() ? 0 : meets);
    }
    void Put(const btTransform& at) {
        body.setCenterOfMassTransform(at);
        body.setInterpolationWorldTransform(at);
        heading = at;
    }

    // Sets off, for this step, towards a pose that game code chose.
    void Follow(const btTransform& target) {
        const bool jumped = heading.getOrigin().distance(target.getOrigin()) > kLongestPush;
        // The body stands where its last advance ended. After a jump it is at the target already,
        // so it gets no velocity and pushes nothing.
        Put(jumped ? target : heading);
        btVector3 linear(0, 0, 0), angular(0, 0, 0);
        if (!(heading == target)) {
            // This speed covers half the gap in one step, in line with the new heading: a gap of 1
            // shrinks to 0.5, then to 0.25.
            btTransformUtil::calculateVelocity(heading, target, kStep / kCatchUp, linear, angular);
            heading = ToBullet(Blend(FromBullet(heading), FromBullet(target), kCatchUp));
        }
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }

    // Bullet multiplies the two sides' values; roots make that their geometric mean.
    void TakeSurface() {
        if (parts.empty()) return;
        // The first part speaks for the whole body. Friction of 0.9 against 0.4 comes to 0.6.
        const Collider& collider = parts.front().shape->collider;
        body.setFriction(std::sqrt(collider.friction));
        body.setRestitution(std::sqrt(collider.bounciness));
    }

    // Parts are compared in order. A quaternion and its negative are the same rotation, hence the
    // absolute value; the limit allows a turn of about a third of a degree.
    bool IsMadeOf(const std::vector<Part>& wanted) const {
        return std::ranges::equal(parts, wanted, [](const Part& a, const Part& b) {
            return a.solid == b.solid && a.inObject.getOrigin().distance(b.inObject.getOrigin()) < kPartTolerance &&
                   std::abs(a.inObject.getRotation().dot(b.inObject.getRotation())) >
                       1 - kPartTolerance * kPartTolerance;
        });
    }

    // Weighs the parts by the volume of their bounds.
    void Assemble(std::vector<Part> wanted) {
        // The body must be out of the world here, as Bullet's pairs and contacts depend on its
        // shape.
        parts = std::move(wanted);
        btVector3 moment(0, 0, 0);
        float volume = 0;
        for (const Part& part : parts) {
            const Bounds bounds = part.shape->BoundsAt({});
            const float share = bounds.Size().x * bounds.Size().y * bounds.Size().z;
            moment += part.inObject(ToBullet(bounds.Center())) * share;
            volume += share;
        }
        // Volumes of 1 and 3 at x = 0 and x = 4 balance at x = 3. Without any volume the centre is
        // the object's origin.
        centerOfMass.setOrigin(volume > 0 ? moment / volume : moment);
        // Bullet has a body's origin at its centre of mass, so the children are placed from there.
        // They keep the order of `parts`, by which ShapeAt finds them. The compound holds bare
        // pointers; `parts` keeps the solids alive.
        compound.reset(new btCompoundShape(false));
        for (const Part& part : parts)
            compound->addChildShape(centerOfMass.inverseTimes(part.inObject), part.solid.get());
        body.setCollisionShape(parts.empty() ? static_cast<btCollisionShape*>(&point) : compound.get());
    }

    World& world;
    btSphereShape point{0.5f};  // Gives a body without solid colliders an inertia.
    btRigidBody body{0, nullptr, &point};
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    btTransform centerOfMass = btTransform::getIdentity();  // In the object's unscaled space.
    // Where an obstacle will be after this step, on its way to the target.
    btTransform heading = btTransform::getIdentity();
    // The velocity the step starts with. Contacts report this one, since the solver changes the
    // other.
    Vec3 velocityBefore;
    float mass = 0;
    // The object's version after the last step; another one means that it was moved since.
    std::uint32_t poseVersion = 0;
    bool seen = true;
};

// The axis, as z, at the anchor, in the unscaled spaces of the two objects. They outlast a rebuilt constraint.
struct Joint {
    btTransform inOwn;
    btTransform inConnected;
    EntityId connected;
    std::unique_ptr<btHingeConstraint> constraint;
    bool seen = true;
};

// Drops what this step has not mirrored.
template <class Map>
void Sweep(Map& mirrored) {
    std::erase_if(mirrored, [](const auto& entry) { return !entry.second.seen; });
    for (auto& entry : mirrored) entry.second.seen = false;
}

}  // namespace

class Dynamics::Simulation {
public:
    Simulation() {
        // Accelerate adds gravity instead, so that each body can do without it.
        world.setGravity({0, 0, 0});
        world.getSolverInfo().m_numIterations = kSolverIterations;
        world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        // Overlap is always undone by shifting, never by a kick.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    std::vector<Contact> Step() {
        std::map<const Body*, std::vector<const Shape*>> solidsOf;
        for (const Shape* shape : Shape::All()) {
            if (shape->collider.isTrigger) continue;
            if (shape->body && !shape->body->isKinematic) {
                solidsOf[shape->body.Get()].push_back(shape);
            } else {
                MirrorObstacle(*shape);
            }
        }
        for (Body* body : Roster<Body>::Members()) {
            // A body without solids gets an empty list, and is still moved by gravity and
            // impulses.
            if (!body->isKinematic) MirrorDynamic(*body, solidsOf[body]);
        }
        // Hinges come after the dynamic bodies they join, and before the sweep, since they alone
        // claim kinematic bodies.
        for (const Hinge* hinge : Roster<Hinge>::Members()) MirrorHinge(*hinge);
        Sweep(obstacles);
        Sweep(bodies);

        // With no substeps allowed, Bullet takes one step of just this length instead of saving up
        // time for fixed ones.
        world.stepSimulation(kStep, 0);

        for (auto& [id, joint] : joints) {
            if (joint.constraint) world.removeConstraint(joint.constraint.get());
            joint.constraint.reset();
        }
        Sweep(joints);
        std::vector<Contact> collisions = Collisions();
        MoveObjects();
        return collisions;
    }

private:
    template <class Map, class Key>
    Rigid& Claim(Map& rigids, Key key) {
        // A new Rigid has no mass and no parts, by which the callers know that it must be built.
        Rigid& rigid = rigids.try_emplace(key, world).first->second;
        rigid.seen = true;
        return rigid;
    }

    void MirrorObstacle(const Shape& shape) {
        Rigid& rigid = Claim(obstacles, shape.serial);
        // Only another solid causes a rebuild; movement is left to Follow.
        if (rigid.parts.empty() || rigid.parts.front().solid != shape.solid) {
            rigid.Leave();
            rigid.parts = {{&shape, shape.solid, btTransform::getIdentity()}};
            rigid.body.setCollisionShape(shape.solid.get());
            rigid.Put(ToBullet(shape.pose));
            rigid.Join();
        }
        rigid.TakeSurface();
        rigid.Follow(ToBullet(shape.pose));
        rigid.velocityBefore = FromBullet(rigid.body.getLinearVelocity());
    }

    void MirrorDynamic(Body& body, const std::vector<const Shape*>& solids) {
        Rigid& rigid = Claim(bodies, body.Id());
        const btTransform at = TransformOf(*body.object);
        std::vector<Rigid::Part> parts;
        for (const Shape* shape : solids)
            parts.push_back({shape, shape->solid, at.inverseTimes(ToBullet(shape->pose))});

        const float mass = std::max(body.mass, kLightest);
        // A Rigid that is new, or was kinematic until now, has mass 0, which never equals the
        // wanted one.
        if (rigid.mass != mass || !rigid.IsMadeOf(parts)) {
            rigid.Leave();
            rigid.Assemble(std::move(parts));
            rigid.mass = mass;
            btVector3 inertia;
            rigid.body.getCollisionShape()->calculateLocalInertia(mass, inertia);
            rigid.body.setMassProps(mass, inertia);
            // Comes after setMassProps, because it also refreshes the world inertia that
            // Accelerate reads.
            rigid.Put(at * rigid.centerOfMass);
            rigid.Join();
        } else if (rigid.poseVersion != body.object->PoseVersion()) {
            // The object was moved since the last step. Otherwise Bullet goes on from its own
            // pose.
            rigid.Put(at * rigid.centerOfMass);
        }
        rigid.TakeSurface();
        Accelerate(body, rigid);
    }

    static void Accelerate(Body& body, Rigid& rigid) {
        const Vec3 gravity = body.useGravity ? Physics::kGravity * kStep : kZero;
        const Vec3 spin = FromBullet(rigid.body.getInvInertiaTensorWorld() * ToBullet(body.angularImpulse));
        // A velocity of 3 and an impulse of 4 on a mass of 2 make 3 + 4 / 2 = 5, before gravity
        // and drag.
        const Vec3 linear = body.velocity + body.velocityChange + body.impulse / rigid.mass + gravity;
        const Vec3 angular = body.angularVelocity + body.angularVelocityChange + spin;
        // Clamped, so that a strong drag stops the body rather than reversing it.
        rigid.velocityBefore = linear * Freedom(body.positionLocks) * Clamp01(1 - body.drag * kStep);
        // The factors hold back what the solver would add along a locked axis; the products take
        // out the velocity already there.
        rigid.body.setLinearFactor(ToBullet(Freedom(body.positionLocks)));
        rigid.body.setAngularFactor(ToBullet(Freedom(body.rotationLocks)));
        rigid.body.setLinearVelocity(ToBullet(rigid.velocityBefore));
        rigid.body.setAngularVelocity(
            ToBullet(angular * Freedom(body.rotationLocks) * Clamp01(1 - body.angularDrag * kStep)));
    }

    // A kinematic body takes part only when something hangs from it.
    Rigid& HingeEnd(const Body& body) {
        if (!body.isKinematic) return Claim(bodies, body.Id());
        const auto known = bodies.find(body.Id());
        // It was dynamic until now. A Rigid with a mass would join as dynamic again, so a new one
        // takes its place.
        if (known != bodies.end() && known->second.mass > 0) bodies.erase(known);
        const bool followed = bodies.contains(body.Id()) && bodies.at(body.Id()).seen;
        const bool isNew = !bodies.contains(body.Id());
        Rigid& rigid = Claim(bodies, body.Id());
        if (isNew) {
            rigid.Put(TransformOf(*body.object));
            rigid.Join();
        }
        // A body with two hinges comes here twice in a step but may advance only once.
        if (!followed) rigid.Follow(TransformOf(*body.object));
        return rigid;
    }

    // The constraint lasts one step, so it never outlives a body.
    void MirrorHinge(const Hinge& hinge) {
        const Ref<Body> own = hinge.object->Get<Body>();
        const Ref<Body> connected = hinge.connectedBody;
        // Leaving before `seen` is set lets the sweep drop the joint, so the pivot is measured
        // anew once the bodies are live again.
        if (!own || !own->IsLive() || (connected && !connected->IsLive())) return;
        const auto [entry, isNew] = joints.try_emplace(hinge.Id());
        Joint& joint = entry->second;
        joint.seen = true;
        const EntityId connectedId = connected ? connected.Id() : EntityId{};
        // Measured once for each partner, so later drift does not move the pivot. A new hinge to
        // the world already has the matching empty id, hence `isNew`.
        if (std::exchange(joint.connected, connectedId) != connectedId || isNew) {
            // Bullet's hinge turns about the z axis of its frames, so kForward is turned onto the
            // hinge's axis.
            const Quat alongAxis = hinge.object->Rotation() * FromToRotation(kForward, Normalized(hinge.axis));
            const btTransform pivot = ToBullet(Pose{hinge.object->ToWorld(hinge.anchor), alongAxis});
            joint.inOwn = TransformOf(*own->object).inverseTimes(pivot);
            joint.inConnected = connected ? TransformOf(*connected->object).inverseTimes(pivot) : pivot;
        }
        // Nothing here can be moved, but the joint was seen and keeps its pivot.
        if (own->isKinematic && (!connected || connected->isKinematic)) return;

        Rigid& a = HingeEnd(*own);
        Rigid& b = connected ? HingeEnd(*connected) : ground;
        joint.constraint.reset(new btHingeConstraint(a.body, b.body, a.centerOfMass.inverseTimes(joint.inOwn),
                                                     b.centerOfMass.inverseTimes(joint.inConnected)));
        // The flag keeps the two linked bodies from colliding with each other.
        world.addConstraint(joint.constraint.get(), true);
    }

    void MoveObjects() {
        for (Body* body : Roster<Body>::Members()) {
            if (body->isKinematic) continue;
            const Rigid& rigid = bodies.at(body->Id());
            // Takes off the centre of mass that was put on when the body was placed.
            const Pose pose = FromBullet(rigid.body.getWorldTransform() * rigid.centerOfMass.inverse());
            body->velocity = FromBullet(rigid.body.getLinearVelocity());
            body->angularVelocity = FromBullet(rigid.body.getAngularVelocity());
            // Bullet may shift a body out of an overlap without giving it a velocity, so one with
            // solids is written back even at rest.
            if (body->velocity == kZero && body->angularVelocity == kZero && rigid.parts.empty()) continue;
            body->object->SetPosition(pose.position);
            if (body->angularVelocity != kZero) body->object->SetRotation(pose.rotation);
        }
        // Waits until all objects have moved, so that the next step does not take these moves for
        // changes made by game code.
        for (const Body* body : Roster<Body>::Members()) {
            if (!body->isKinematic) bodies.at(body->Id()).poseVersion = body->object->PoseVersion();
        }
    }

    std::vector<Contact> Collisions() {
        std::vector<Contact> collisions;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            const auto& a = *static_cast<const Rigid*>(manifold.getBody0()->getUserPointer());
            const auto& b = *static_cast<const Rigid*>(manifold.getBody1()->getUserPointer());
            // The first point that counts stands for the whole manifold.
            for (int k = 0; k < manifold.getNumContacts(); ++k) {
                const btManifoldPoint& point = manifold.getContactPoint(k);
                if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
                const Shape& onA = ShapeAt(a, point.m_index0);
                const Shape& onB = ShapeAt(b, point.m_index1);
                const bool inOrder = onA.serial < onB.serial;
                // Contact wants the older shape first. When Bullet has them the other way round,
                // the normal and the velocity are turned about.
                const float sign = inOrder ? 1 : -1;
                Contact& contact = collisions.emplace_back(Contact::Between(inOrder ? onA : onB, inOrder ? onB : onA));
                contact.point = FromBullet(point.getPositionWorldOnB());
                contact.normal = FromBullet(point.m_normalWorldOnB) * sign;
                // The second's velocity as seen from the first: if the older one rests and the
                // other falls at 5, this points down with length 5.
                contact.relativeVelocity = (b.velocityBefore - a.velocityBefore) * sign;
                break;
            }
        }
        return collisions;
    }

    // The index means a part only in a compound; elsewhere it may be -1 or the number of a
    // triangle. Part 0 exists, since bodies without parts meet nothing.
    static const Shape& ShapeAt(const Rigid& rigid, int child) {
        const bool known = rigid.compound && child >= 0 && child < std::ssize(rigid.parts);
        return *rigid.parts.at(known ? child : 0).shape;
    }

    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        // Bullet reserves these pools up front and turns to the heap when they are full.
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after what it is built from and before the Rigids, which must leave it before it is
    // destroyed.
    World world{&dispatcher, &broadphase, &solver, &configuration};
    Rigid ground{world};
    std::map<std::uint64_t, Rigid> obstacles;
    std::map<EntityId, Rigid> bodies;
    std::map<EntityId, Joint> joints;
};

Dynamics::Dynamics() = default;
// Defined here because destroying the simulation needs its complete type.
Dynamics::~Dynamics() = default;

std::vector<Contact> Dynamics::Step() {
    const std::vector<Body*>& bodies = Roster<Body>::Members();
    std::vector<Contact> collisions;
    // Also true when there are no bodies at all. The joints go too, so their pivots are measured
    // anew later.
    if (std::ranges::all_of(bodies, &Body::isKinematic)) {
        simulation.reset();
    } else {
        if (!simulation) simulation = std::make_unique<Simulation>();
        collisions = simulation->Step();
    }
    for (Body* body : bodies) {
        // Cleared for kinematic bodies as well, so that nothing piles up until they turn dynamic.
        body->impulse = body->velocityChange = body->angularImpulse = body->angularVelocityChange = kZero;
        if (body->isKinematic) body->velocity = body->angularVelocity = kZero;
    }
    return collisions;
}

}  // namespace tolvo::physics
