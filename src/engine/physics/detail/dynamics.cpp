/*
 * Runs the scene's rigid bodies and ball joints through a Bullet world, one fixed step at a time.
 * `step` first brings Bullet up to date with the owners, then ties the joints, simulates, collects
 * the contacts that are new, and writes poses and velocities back. A change to a body's colliders
 * only discards its Bullet body; the next `prepare` builds another, which is why joints are
 * connected after it. Colliders without a body enter the world as static obstacles once an awake
 * body comes near, and stay until released.
 */
#include "engine/physics/detail/dynamics.h"

#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine::physics {
namespace {

constexpr double kFriction = 0.8;
/// Brings round things to rest on level ground.
constexpr double kRollingFriction = 0.01;
// A body that stays below both this speed and the spin below for a while is put to sleep by
// Bullet.
constexpr double kRestSpeed = 0.15;
constexpr double kRestSpin = 0.5;
/// Closer than this counts as touching.
constexpr double kTouch = 0.01;
/// How far beyond its next step a body looks for obstacles.
constexpr double kLookAhead = 0.3;
/// The rounding of a pose that has been through the scene's single precision.
constexpr double kPoseTolerance = 0.002;
// Keeps the inertia and the core radius above zero for flat bodies and for those without parts.
constexpr double kSmallestHalfSize = 0.02;
/// The least that a jointed body has, as a sum of squared half sizes.
constexpr double kLimbInertia = 0.1;
/// Ample for a few hundred contacts; the pools spill to the heap.
constexpr int kPoolSize = 256;

// The one tolerance serves as metres for the distance and as radians for the angle.
bool differ(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) > kPoseTolerance ||
           a.getRotation().angleShortestPath(b.getRotation()) > kPoseTolerance;
}

btTransform shiftBy(const btVector3& offset) {
    return btTransform(btQuaternion::getIdentity(), offset);
}

/// An obstacle's proxy, or the first of a body's; null for a body without solid colliders.
const Proxy* proxyOf(const btCollisionObject& object) {
    return static_cast<const Proxy*>(object.getUserPointer());
}

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

} // namespace

struct Dynamics::World : btOverlapFilterCallback {
    explicit World(const Simulation& simulation) : simulation(simulation) {
        // Bullet then refreshes the boxes of active objects only, so whoever moves an inactive one
        // must call `updateSingleAabb`.
        bullet.setForceUpdateAllAabbs(false);
        // A triangle yields one contact a step. Unless contacts are kept longer than a small body's size
        // would have it, that body rocks from corner to corner and works its way through the ground.
        dispatcher.setDispatcherFlags(0);
        // Tilts convex pairs slightly to find several contact points in one step.
        configuration.setConvexConvexMultipointIterations();
        bullet.getPairCache()->setOverlapFilterCallback(this);
    }

    // Replaces Bullet's own group and mask test. Kinematic bodies have no mass and count as static
    // here, so they pair neither with obstacles nor with each other. A body without parts has no
    // proxy and meets nothing, which lets `newImpacts` dereference both proxies of a manifold. The
    // first part's layer speaks for a whole body.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& a = *static_cast<btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<btCollisionObject*>(second->m_clientObject);
        return !(a.isStaticObject() && b.isStaticObject()) && proxyOf(a) && proxyOf(b) &&
               simulation.layersMeeting(proxyOf(a)->layer).has(proxyOf(b)->layer);
    }

    const Simulation& simulation;
    // The world keeps pointers to the four members before it, so it has to be declared after them
    // and destroyed first.
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

// Links a `RigidBody` to its Bullet counterpart. Bullet places a body by its centre of mass and
// the scene by the object's origin, so each crossing between the two shifts by `centerOfMass`.
struct Dynamics::Body {
    struct Part {
        Proxy* proxy;
        /// In the unscaled space of the body's object.
        btTransform local;
    };

    explicit Body(RigidBody& owner) : owner(owner) {}

    btTransform objectTransform() const { return toBullet(owner.object().pose()); }
    bool isMoving() const { return !owner.isKinematic() && !owner.isAsleep(); }
    // Half of the smallest half size: a slab of 1 by 1 by 0.2 has a core of radius 0.05.
    double coreRadius() const { return halfSize[halfSize.minAxis()] / 2; }

    RigidBody& owner;
    std::vector<Part> parts;
    // Declared before `bullet`, which points to it and so must be destroyed first.
    std::unique_ptr<btCollisionShape> shape;
    /// Empty while the body waits to be rebuilt.
    std::unique_ptr<btRigidBody> bullet;
    // In the object's space, the middle of the box around all parts.
    btVector3 centerOfMass;
    btVector3 halfSize;
    /// The object's pose when the two last agreed.
    Pose agreed;
};

// The pivots are measured once for each newly connected body and outlive the constraint, which
// comes and goes with the Bullet bodies.
struct Dynamics::Joint {
    BallJoint& owner;
    Ref<RigidBody> connected;
    /// The pivot in the spaces of the two objects.
    btTransform inOwn, inConnected;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

Dynamics::Dynamics(Simulation& simulation)
    : simulation_(simulation), world_(std::make_unique<World>(simulation)) {}

Dynamics::~Dynamics() = default;

void Dynamics::add(RigidBody& owner) {
    bodiesByObject_[&owner.object()] = bodies_.emplace_back(std::make_unique<Body>(owner)).get();
}

void Dynamics::remove(RigidBody& owner) {
    Body* body = find(&owner);
    // Must come before the erasure, since constraints may still refer to the Bullet body.
    withdraw(*body);
    std::erase_if(bodies_, [&](const auto& other) { return other.get() == body; });
    // A replacement may have been added before the end of the frame took this one away.
    bodiesByObject_.erase(&owner.object());
    // `bodies_` keeps the order of arrival, so if several match, the newest wins.
    for (const auto& other : bodies_)
        if (&other->owner.object() == &owner.object()) bodiesByObject_[&owner.object()] = other.get();
}

void Dynamics::add(BallJoint& owner) {
    joints_.push_back(std::make_unique<Joint>(owner));
}

void Dynamics::remove(BallJoint& owner) {
    const auto joint =
        std::ranges::find_if(joints_, [&](const auto& each) { return &each->owner == &owner; });
    loosen(**joint);
    joints_.erase(joint);
}

RigidBody* Dynamics::bodyAbove(const Object& object) const {
    for (const Object* above = &object; above; above = above->parent())
        if (const auto found = bodiesByObject_.find(above); found != bodiesByObject_.end())
            return &found->second->owner;
    return nullptr;
}

// Searches by owner rather than by object, because one object can briefly have two bodies.
Dynamics::Body* Dynamics::find(const RigidBody* owner) const {
    if (!owner) return nullptr;
    const auto found = std::ranges::find_if(bodies_, [&](const auto& body) { return &body->owner == owner; });
    return found == bodies_.end() ? nullptr : found->get();
}

void Dynamics::follow(Proxy& proxy) {
    if (proxy.isObstacle) {
        btCollisionObject& obstacle = *obstacles_.at(&proxy);
        if (obstacle.getWorldTransform() == proxy.transform) return;
        // Called while the box is still at the old place, to wake what was resting there.
        wakeAround(obstacle);
        obstacle.setWorldTransform(proxy.transform);
        world_->bullet.updateSingleAabb(&obstacle);
    }
    Body* body = proxy.isTrigger ? nullptr : find(proxy.body);
    if (!body) return;
    // A body that carries its colliders along leaves this unchanged and needs no rebuild.
    // Differences within the tolerance are not stored, so a slow drift adds up against the old
    // value until it counts.
    const btTransform local = body->objectTransform().inverseTimes(proxy.transform);
    const auto part = std::ranges::find(body->parts, &proxy, &Body::Part::proxy);
    if (part == body->parts.end())
        body->parts.push_back({&proxy, local});
    else if (differ(part->local, local))
        part->local = local;
    else
        return;
    withdraw(*body);
}

void Dynamics::release(Proxy& proxy) {
    if (std::exchange(proxy.isObstacle, false)) {
        // Taking the obstacle out of the map keeps it alive until Bullet has let go of it at the
        // end of this block.
        const auto obstacle = std::move(obstacles_.extract(&proxy).mapped());
        wakeAround(*obstacle);
        world_->bullet.removeCollisionObject(obstacle.get());
    }
    if (Body* body = find(proxy.body))
        if (std::erase_if(body->parts, [&](const Body::Part& part) { return part.proxy == &proxy; }))
            withdraw(*body);
}

// Discards the Bullet body but keeps the parts and the owner's velocity, from which `prepare`
// later resumes. Constraints go first because they refer to the body, and the neighbours are woken
// before the removal because `wakeAround` needs its broadphase handle.
void Dynamics::withdraw(Body& body) {
    if (!body.bullet) return;
    for (const auto& joint : joints_)
        if (const auto& constraint = joint->constraint)
            if (&constraint->getRigidBodyA() == body.bullet.get() ||
                &constraint->getRigidBodyB() == body.bullet.get())
                loosen(*joint);
    wakeAround(*body.bullet);
    world_->bullet.removeRigidBody(body.bullet.get());
    body.bullet.reset();
}

// Wakes sleeping owners whose boxes overlap that of `object`, which must still be in the world.
void Dynamics::wakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* near = object.getBroadphaseHandle();
    for (const auto& body : bodies_) {
        if (!body->owner.isAsleep() || !body->bullet) continue;
        const btBroadphaseProxy* other = body->bullet->getBroadphaseHandle();
        if (TestAabbAgainstAabb2(near->m_aabbMin, near->m_aabbMax, other->m_aabbMin, other->m_aabbMax))
            body->owner.wake();
    }
}

void Dynamics::rebuild(Body& body) {
    // A throwaway compound in the object's space, used only to measure the box around the parts.
    btCompoundShape outline(false);
    for (const auto& [proxy, local] : body.parts) outline.addChildShape(local, &proxy->geometry->shape());
    btVector3 low(0, 0, 0), high(0, 0, 0);
    if (!body.parts.empty()) outline.getAabb(btTransform::getIdentity(), low, high);
    body.centerOfMass = (low + high) / 2;
    body.halfSize = (high - low) / 2;
    body.halfSize.setMax(btVector3(1, 1, 1) * kSmallestHalfSize);

    auto compound = std::make_unique<btCompoundShape>(false);
    // Bullet turns a body about its shape's origin, so the parts are shifted to put the centre of
    // mass there. A single box centred at (0, 1, 0) ends up at the origin, and the body starts 1
    // above the object.
    for (const auto& [proxy, local] : body.parts)
        compound->addChildShape(shiftBy(-body.centerOfMass) * local, &proxy->geometry->shape());
    body.shape = std::move(compound);

    RigidBody& owner = body.owner;
    // A mass of zero makes the body static to Bullet. The inertia is left out, as `prepare` sets
    // it for moving bodies before each step.
    btRigidBody::btRigidBodyConstructionInfo info(owner.isKinematic() ? 0 : owner.mass, nullptr,
                                                  body.shape.get());
    info.m_startWorldTransform = body.objectTransform() * shiftBy(body.centerOfMass);
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kRestSpeed;
    info.m_angularSleepingThreshold = kRestSpin;
    body.bullet = std::make_unique<btRigidBody>(info);
    body.bullet->setUserPointer(body.parts.empty() ? nullptr : body.parts.front().proxy);
    world_->bullet.addRigidBody(body.bullet.get());
    body.agreed = owner.object().pose();
    owner.wake();
}

void Dynamics::prepare(Body& body) {
    RigidBody& owner = body.owner;
    // The owner was switched between kinematic and dynamic since the body was built.
    if (body.bullet && body.bullet->isStaticObject() != owner.isKinematic()) withdraw(body);
    if (!body.bullet) rebuild(body);
    btRigidBody& bullet = *body.bullet;

    if (std::exchange(owner.hasMoved_, false)) {
        const Pose pose = owner.object().pose();
        // Poses written by `moveObjects` also equal `agreed`, so only a move from elsewhere passes
        // as a teleport.
        if (pose.position != body.agreed.position || pose.rotation != body.agreed.rotation) {
            body.agreed = pose;
            // Before the new transform is set, so that it wakes the neighbours at the old place.
            wakeAround(bullet);
            bullet.setCenterOfMassTransform(toBullet(pose) * shiftBy(body.centerOfMass));
            world_->bullet.updateSingleAabb(&bullet);
            for (int i = 0; i < bullet.getNumConstraintRefs(); ++i) {
                btTypedConstraint& constraint = *bullet.getConstraintRef(i);
                constraint.getRigidBodyA().activate();
                constraint.getRigidBodyB().activate();
            }
            owner.wake();
        }
    }
    if (owner.isKinematic()) return;
    // Something in Bullet may have woken the body, so this comes before the test for sleep.
    if (bullet.isActive()) owner.wake();
    if (owner.isAsleep()) return;

    // `activate` also restarts Bullet's countdown to sleep. Calling it only for a sleeping body or
    // a velocity set from outside lets an undisturbed one come to rest.
    if (!bullet.isActive() || fromBullet(bullet.getLinearVelocity()) != owner.velocity_) bullet.activate();
    // The inertia of a solid box, mass / 3 times the sums of squared half sizes. Half sizes (0.05,
    // 0.2, 0.05) give the sums (0.0425, 0.005, 0.0425), all raised to 0.1 if the body is jointed.
    const btVector3 square = body.halfSize * body.halfSize;
    btVector3 inertia(square.y() + square.z(), square.x() + square.z(), square.x() + square.y());
    // A thin limb turns so easily that its joints would keep it trembling.
    if (bullet.getNumConstraintRefs() > 0) inertia.setMax(btVector3(1, 1, 1) * kLimbInertia);
    // Bullet takes zero inertia to mean that the body cannot be turned.
    bullet.setMassProps(owner.mass, owner.freezesRotation ? btVector3(0, 0, 0) : inertia * owner.mass / 3);
    bullet.updateInertiaTensor();
    // The solver divides by zero when it brakes the spin of something that cannot turn.
    bullet.setRollingFriction(owner.freezesRotation ? 0 : kRollingFriction);
    bullet.setSpinningFriction(bullet.getRollingFriction());
    bullet.setGravity(toBullet(owner.usesGravity ? kGravity : Vec3()));
    // Bullet keeps (1 - damping) of the speed per second, so this makes drag an exponential rate:
    // a drag of 1 leaves e^-1, about 37 %, after one second.
    bullet.setDamping(1 - std::exp(-owner.drag), 1 - std::exp(-owner.angularDrag));
    bullet.setLinearVelocity(toBullet(owner.velocity_));
    bullet.setAngularVelocity(toBullet(owner.freezesRotation ? Vec3() : owner.angularVelocity_));
    admitObstacles(body);
}

void Dynamics::admitObstacles(const Body& body) {
    const double reach = body.halfSize.length() + length(body.owner.velocity()) * kStep + kLookAhead;
    simulation_.forEachNear(Volume::FromCR(body.bullet->getCenterOfMassPosition(), reach), [&](Proxy& proxy) {
        // The exchange stands last so that the flag is set only on proxies that are admitted, and
        // an admitted one is not added twice.
        if (proxy.isTrigger || proxy.body || std::exchange(proxy.isObstacle, true)) return;
        btCollisionObject& obstacle = *(obstacles_[&proxy] = std::make_unique<btCollisionObject>());
        obstacle.setCollisionShape(&proxy.geometry->shape());
        obstacle.setWorldTransform(proxy.transform);
        obstacle.setFriction(kFriction);
        obstacle.setUserPointer(&proxy);
        // Inactive, it is left out of the box updates, and Bullet skips its pairs with sleeping
        // bodies.
        obstacle.setActivationState(ISLAND_SLEEPING);
        world_->bullet.addCollisionObject(&obstacle);
    });
}

// Ties a joint that lacks its constraint. While either end has no body, nothing is recorded and
// the next step tries again.
void Dynamics::connect(Joint& joint) {
    const BallJoint& owner = joint.owner;
    const bool isNew = joint.connected != owner.connectedBody;
    if (isNew) loosen(joint);
    if (joint.constraint || !owner.connectedBody) return;
    Body* own = find(bodyAbove(owner.object()));
    Body* other = find(owner.connectedBody.get());
    if (!own || !other || own == other) return;

    // Measured only for a new connection. After a rebuild the old pivots are used again, so limbs
    // that have swung meanwhile do not take their current pose as the rest pose.
    if (isNew) {
        // The constraint twists about its x axis.
        const Object& object = owner.object();
        const btTransform pivot =
            toBullet(Pose{object.toWorld(owner.anchor), object.rotation() * turnBetween(kRight, owner.axis)});
        joint.connected = owner.connectedBody;
        joint.inOwn = own->objectTransform().inverseTimes(pivot);
        joint.inConnected = other->objectTransform().inverseTimes(pivot);
    }
    // After the pivots are recorded, so that they still hold once one of the two turns dynamic.
    if (own->owner.isKinematic() && other->owner.isKinematic()) return;
    // The connected body is A and the joint's own is B. The pivots move from the objects' origins
    // to the centres of mass.
    joint.constraint = std::make_unique<btConeTwistConstraint>(
        *other->bullet, *own->bullet, shiftBy(-other->centerOfMass) * joint.inConnected,
        shiftBy(-own->centerOfMass) * joint.inOwn);
    joint.constraint->setLimit(radians(owner.swingLimit), radians(owner.swingLimit),
                               radians(owner.twistLimit));
    // The flag stops the two bodies from colliding with each other and also registers the
    // constraint with them, which `prepare` relies on when it goes through their constraint refs.
    world_->bullet.addConstraint(joint.constraint.get(), true);
}

// Wakes both ends, since what the joint held up may now fall, and takes the constraint out of the
// world before destroying it. The pivots stay for the next `connect`.
void Dynamics::loosen(Joint& joint) {
    if (!joint.constraint) return;
    joint.constraint->getRigidBodyA().activate();
    joint.constraint->getRigidBodyB().activate();
    world_->bullet.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

std::vector<Dynamics::Impact> Dynamics::step() {
    for (const auto& body : bodies_) prepare(*body);
    for (const auto& joint : joints_) connect(*joint);
    // Leaves `touching_` as it is, so contacts that persist through the rest are not reported
    // again as new.
    if (std::ranges::none_of(bodies_, &Body::isMoving)) return {};

    std::vector<btVector3> starts;
    for (const auto& body : bodies_) starts.push_back(body->bullet->getCenterOfMassPosition());
    // Zero substeps makes Bullet advance by exactly `kStep`, without its own clock or
    // interpolation.
    world_->bullet.stepSimulation(kStep, 0);
    std::vector<Impact> impacts = newImpacts();

    std::vector<Body*> moved;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body& body = *bodies_[i];
        RigidBody& owner = body.owner;
        const bool isActive = body.bullet->isActive();
        // A body that fell asleep in this step still passes once, to record its last pose and its
        // sleep.
        if (owner.isKinematic() || (owner.isAsleep() && !isActive)) continue;
        // Before the velocity is read, because it may change both velocity and position.
        if (owner.isContinuous) stopAtWalls(body, starts[i]);
        owner.isAsleep_ = !isActive;
        owner.velocity_ = fromBullet(body.bullet->getLinearVelocity());
        owner.angularVelocity_ = fromBullet(body.bullet->getAngularVelocity());
        moved.push_back(&body);
    }
    moveObjects(std::move(moved));
    return impacts;
}

// Sweeps a small sphere along the straight path of the centre of mass and puts the body back where
// that first meets a wall. The core is smaller than the body, so ordinary contact does not trigger
// it: a cube of side 1 on the floor has its centre 0.5 up and a core of radius 0.25.
void Dynamics::stopAtWalls(Body& body, const btVector3& from) {
    // The library does this only for bodies of one centred shape. Slow steps count too: a heavy body can
    // press a light one through a surface.
    btTransform transform = body.bullet->getCenterOfMassTransform();
    const btVector3 motion = transform.getOrigin() - from;
    double free = motion.length();
    if (free == 0 || body.parts.empty()) return;

    const btVector3 direction = motion / free;
    const btSphereShape sphere(body.coreRadius());
    const Piece core{&sphere, shiftBy(from)};
    const LayerMask layers = simulation_.layersMeeting(body.parts.front().proxy->layer);
    const Volume way = sweptVolume(core, motion, 0);
    std::optional<btVector3> wall;
    simulation_.forEachNear(way, [&](const Proxy& proxy) {
        if (proxy.isTrigger || proxy.isLoose() || !layers.has(proxy.layer)) return;
        proxy.geometry->forEachPiece(proxy.transform, way, [&](const Piece& piece) {
            if (const auto impact = sweep(core, direction, free, piece, 0)) {
                // Shortens the next sweeps, so the hit recorded last is the one that counts.
                free = impact->distance;
                wall = impact->normal;
            }
        });
    });
    if (!wall) return;
    const btVector3 velocity = body.bullet->getLinearVelocity();
    // Takes away only the part that runs into the wall: (3, 0, -4) against the normal (0, 0, 1)
    // becomes (3, 0, 0). A velocity that already leads away is kept.
    body.bullet->setLinearVelocity(velocity - *wall * std::min(0., velocity.dot(*wall)));
    transform.setOrigin(from + direction * free);
    body.bullet->setCenterOfMassTransform(transform);
}

// Reports each pair of proxies once, from both sides, in the step in which it starts to touch. A
// body takes part as its first part, whichever part was hit.
std::vector<Dynamics::Impact> Dynamics::newImpacts() {
    std::vector<Impact> impacts;
    decltype(touching_) touching;
    for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(i);
        const Proxy& a = *proxyOf(*manifold.getBody0());
        const Proxy& b = *proxyOf(*manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            // Bullet keeps contact points for a while after a gap has opened.
            if (contact.getDistance() > kTouch) continue;
            // Ordered, so that the pair is the same whichever way round Bullet lists it.
            const auto ids = std::minmax(a.id, b.id);
            // The insertion comes first so that a lasting contact is remembered for the next step
            // even though it is not reported.
            if (!touching.insert(ids).second || touching_.contains(ids)) break;
            const Vec3 point = fromBullet(contact.getPositionWorldOnB());
            // Points from B towards A, hence the opposite sign in the report to B.
            const Vec3 normal = fromBullet(contact.m_normalWorldOnB);
            impacts.push_back({a.collider, {b.collider, point, normal}});
            impacts.push_back({b.collider, {a.collider, point, -normal}});
        }
    }
    touching_ = std::move(touching);
    return impacts;
}

void Dynamics::moveObjects(std::vector<Body*> moved) {
    // Parents first, or they would drag along the limbs that are already in place.
    std::ranges::stable_sort(moved, {}, [](const Body* body) { return depthOf(body->owner.object()); });
    for (Body* body : moved) {
        Object& object = body->owner.object();
        // Undoes the shift to the centre of mass that `rebuild` applied.
        object.setPose(fromBullet(body->bullet->getCenterOfMassTransform() * shiftBy(-body->centerOfMass)));
        // Read back from the object, since `prepare` compares it exactly and the scene's rounding
        // would otherwise look like a teleport.
        body->agreed = object.pose();
    }
}

} // namespace engine::physics
