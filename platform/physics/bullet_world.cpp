// The Bullet world of a scene: building bodies from colliders, keeping them where their objects
// are, stepping, and turning manifolds into enter events.

#include <algorithm>
#include <cmath>

#include "platform/console/console.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/physics/bullet_local.h"

namespace fs {

namespace {

// Relies on Rebuild storing the ColliderState as the body's user pointer; a null object gives
// null, so callers test only the result.
ColliderState* StateOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}

Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

/// The object's world pose without its scale.
btTransform ObjectPose(const Object& o) { return ToBt(o.position(), o.rotation()); }

btTransform BodyPose(const ColliderState& s) {
    return ObjectPose(s.collider->object()) * ToBt(s.offsetPosition, s.offsetRotation);
}

void Log(Scene& scene, const std::string& line) { scene.engine().services().console.Log(line); }

}  // namespace

// Symmetric in its arguments. Group 0 means no group, so two bodies of group 0 may still meet. A
// kinematic solid against static scenery gives false, while a kinematic trigger against the same
// scenery needs only one side that moves.
bool CanTouch(const ColliderState& a, const ColliderState& b) {
    if (&a == &b) return false;
    if (a.group != 0 && a.group == b.group) return false;
    if (a.trigger || b.trigger) return a.moves() || b.moves();
    return a.mode == BodyMode::Dynamic || b.mode == BodyMode::Dynamic;
}

// Replaces Bullet's own group and mask test. Bullet asks when a pair enters its pair cache, not on
// every step, so a change of mode, group or trigger flag must take the body out of the world and
// back in, as Rebuild does.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const ColliderState* a = StateOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const ColliderState* b = StateOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    return a && b && CanTouch(*a, *b);
}

// --- building ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& s) : scene(s) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // We refresh the boxes of what we move ourselves; Bullet keeps those of active bodies.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() { Detach(); }

// Joints go first because their constraints refer to the bodies. The back pointers are cleared so
// that components outliving the world don't keep pointers to freed states. A second call finds
// empty lists and does nothing, so the destructor may follow Shutdown.
void PhysicsWorld::Detach() {
    for (auto& j : joints) {
        if (j->constraint) world.removeConstraint(j->constraint.get());
        j->constraint.reset();
        if (j->joint) {
            j->joint->state_ = nullptr;
            j->joint->physics_ = nullptr;
        }
    }
    joints.clear();
    for (auto& c : colliders) {
        RemoveFromWorld(*c);
        if (c->collider) {
            c->collider->state_ = nullptr;
            c->collider->physics_ = nullptr;
        }
    }
    colliders.clear();
}

// The state lives behind a unique_ptr, so the returned pointer stays valid while the vector grows.
// Ids only go up and are not reused; they key the touching pairs and fix the order of events.
ColliderState* PhysicsWorld::Add(Collider& c) {
    auto s = std::make_unique<ColliderState>();
    s->collider = &c;
    s->id = nextId++;
    ColliderState* raw = s.get();
    colliders.push_back(std::move(s));
    Rebuild(*raw);
    return raw;
}

void PhysicsWorld::Remove(ColliderState* s) {
    RemoveFromWorld(*s);
    s->collider = nullptr;
    // Sweeps wait for the next Gather as raw pointers, so any that name this state must go before
    // it is freed. The caller's pointer is dead after this method.
    sweeps.erase(std::remove_if(sweeps.begin(), sweeps.end(),
                                [s](const SweepContact& c) { return c.self == s || c.other == s; }),
                 sweeps.end());
    colliders.erase(std::remove_if(colliders.begin(), colliders.end(), [s](const auto& p) { return p.get() == s; }),
                    colliders.end());
}

// Makes a new shape and body inside the same ColliderState, whose address therefore stays good for
// joints and user pointers. The old body leaves the world before it is replaced, which also drops
// its joints and forgets what it was touching.
void PhysicsWorld::Rebuild(ColliderState& s) {
    const bool wasIn = s.inWorld;
    RemoveFromWorld(s);
    Collider& c = *s.collider;
    Object& o = c.object();
    const ColliderDef& def = c.def();

    // The first collider of an object with a rigid body is that body; others on the same object
    // ride along with it.
    RigidBody* rb = o.Get<RigidBody>();
    const bool first = o.Get<Collider>() == &c;
    s.mode = BodyMode::Static;
    // With a dynamic rigid body and two colliders on one object, the first collider becomes
    // Dynamic and the second Kinematic. Without a rigid body both stay Static.
    if (rb) s.mode = (first && !rb->isKinematic()) ? BodyMode::Dynamic : BodyMode::Kinematic;
    // Bullet's triangle mesh shape is meant for bodies that the solver does not move, and it has
    // no usable inertia.
    if (s.mode == BodyMode::Dynamic && std::holds_alternative<MeshShape>(def.shape)) {
        Log(scene, "physics: " + o.name() + ": a mesh collider cannot be moved by the world; it follows its object");
        s.mode = BodyMode::Kinematic;
    }
    s.trigger = def.isTrigger;
    // Holds for a kinematic body too: Teleport then sweeps its moves, though Bullet's own
    // continuous motion is set up only for dynamic ones.
    s.continuous = rb && first && rb->def().continuous;
    s.group = rb ? rb->def().group : 0;

    // The shape, sized for the object's scale.
    const Vec3 scale = Abs(o.lossyScale());
    // The signed scale is kept because Teleport compares it with the object's scale to detect a
    // resize. Sizes use the absolute scale and offsets the signed one: scale (-2, 1, 1) with
    // centre (1, 0, 0) gives offset (-2, 0, 0), while a unit box still gets a half width of 1.
    s.builtScale = o.lossyScale();
    s.offsetPosition = def.center * o.lossyScale();
    s.offsetRotation = def.rotation;
    s.triangles.reset();
    if (const Box* b = std::get_if<Box>(&def.shape)) {
        // Bullet takes half extents: size 2 at scale 3 gives 3.
        s.shape = std::make_unique<btBoxShape>(ToBt(b->size * scale * 0.5f));
    } else if (const Sphere* sp = std::get_if<Sphere>(&def.shape)) {
        // A ball cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
        // becomes 1.5.
        s.shape = std::make_unique<btSphereShape>(sp->radius * std::max({scale.x, scale.y, scale.z}));
    } else if (const Capsule* cap = std::get_if<Capsule>(&def.shape)) {
        const float r = cap->radius * std::max(scale.x, scale.z);
        // Bullet's capsule height runs between the centres of the caps. Radius 0.5 and height 2
        // give 1; scaled to 0.25 along y, 0.5 - 1 is negative and is clamped to 0, leaving a ball.
        s.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cap->height * scale.y - 2 * r));
    } else {
        const MeshShape& m = std::get<MeshShape>(def.shape);
        if (!m.mesh || m.mesh->triangleCount() == 0) {
            Log(scene, "physics: " + o.name() + ": the mesh collider has no triangles");
            // An empty shape touches nothing but keeps shape and body non-null, so the rest of the
            // build needs no special case.
            s.shape = std::make_unique<btEmptyShape>();
        } else {
            s.triangles = std::make_unique<btTriangleMesh>();
            const auto& p = m.mesh->positions;
            const Vec3 sc = o.lossyScale();
            // Indices left over after the last full triangle are ignored: 7 indices give 2
            // triangles.
            for (size_t i = 0; i + 2 < m.mesh->indices.size(); i += 3) {
                s.triangles->addTriangle(ToBt(p[m.mesh->indices[i]] * sc), ToBt(p[m.mesh->indices[i + 1]] * sc),
                                         ToBt(p[m.mesh->indices[i + 2]] * sc));
            }
            // Bullet's shape refers to the triangle data without copying it, so s.triangles must
            // live as long as the shape.
            s.shape = std::make_unique<btBvhTriangleMeshShape>(s.triangles.get(), true);
        }
    }

    float mass = 0;
    btVector3 inertia(0, 0, 0);
    if (s.mode == BodyMode::Dynamic) {
        // Bullet treats mass 0 as a static body, so a dynamic one is kept just above it.
        mass = std::max(rb->mass(), 0.001f);
        s.shape->calculateLocalInertia(mass, inertia);
    }
    // There is no motion state: Teleport writes poses straight into the body and WriteBack reads
    // them from it.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s.shape.get(), inertia);
    info.m_friction = def.friction;
    info.m_restitution = def.restitution;
    if (rb) {
        info.m_linearDamping = rb->def().linearDamping;
        info.m_angularDamping = rb->def().angularDamping;
    }
    info.m_startWorldTransform = BodyPose(s);
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(&s);
    int flags = s.body->getCollisionFlags();
    // Bullet still finds contacts for such a body, which Gather needs, but the solver applies no
    // push.
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (s.mode == BodyMode::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    s.body->setCollisionFlags(flags);
    // Bullet skips a pair when both bodies are asleep, so a resting trigger or a kinematic body
    // could miss a contact if it were allowed to sleep.
    if (s.mode == BodyMode::Kinematic || (s.trigger && s.moves())) s.body->setActivationState(DISABLE_DEACTIVATION);
    if (s.mode == BodyMode::Dynamic) {
        // The flag has to be set before AddToWorld, because Bullet hands the world's gravity to a
        // body as it is added.
        if (!rb->useGravity()) s.body->setFlags(s.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // A new Bullet body starts at rest, so its motion comes from the values held by the
        // RigidBody component.
        s.body->setLinearVelocity(ToBt(rb->pendingVelocity_));
        s.body->setAngularVelocity(ToBt(rb->pendingAngularVelocity_));
        s.body->setSleepingThresholds(0.3f, 0.5f);
        if (s.continuous) {
            btVector3 mn, mx;
            s.shape->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 extent = mx - mn;
            // The thinnest side sets the limits. A ball of radius 0.1 has size 0.2: Bullet sweeps
            // it once it moves more than 0.1 in a step, using an inner ball of radius 0.08 that
            // fits within the shape.
            const btScalar size = std::min({extent.x(), extent.y(), extent.z()});
            s.body->setCcdMotionThreshold(size * 0.5f);
            s.body->setCcdSweptSphereRadius(size * 0.4f);
        }
    }
    s.syncedVersion = o.transformVersion();
    if (wasIn || s.active) AddToWorld(s);
}

void PhysicsWorld::AddToWorld(ColliderState& s) {
    if (s.inWorld || !s.body) return;
    // Every proxy may meet every other one: PairFilter decides which pairs are worth a look.
    world.addRigidBody(s.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Bullet leaves the gravity of a flagged body as it was, so zero is set by hand.
    if (s.mode == BodyMode::Dynamic && (s.body->getFlags() & BT_DISABLE_WORLD_GRAVITY))
        s.body->setGravity(btVector3(0, 0, 0));
    // Must come before Teleport, which refreshes the broadphase box only for a body in the world,
    // and whose Rebuild puts back what was in.
    s.inWorld = true;
    ++inWorld;
    // The object may have moved or been resized while the collider was out, when Sync skips it.
    // Place means no sweep, so arriving does not count as travelling there.
    Teleport(s, Move::Place);
    for (auto& j : joints)
        if (!j->constraint) TryMakeJoint(*j);
}

void PhysicsWorld::RemoveFromWorld(ColliderState& s) {
    if (!s.inWorld) return;
    // The constraints point at this body and must leave the world before it does.
    DropJoints(s);
    world.removeRigidBody(s.body.get());
    s.inWorld = false;
    --inWorld;
    // Out of the world means apart: coming back is a new contact.
    for (auto it = touching.begin(); it != touching.end();)
        it = (it->first == s.id || it->second == s.id) ? touching.erase(it) : std::next(it);
}

// The flag is stored even if nothing else changes, because Rebuild reads it to decide whether the
// new body goes in.
void PhysicsWorld::SetActive(ColliderState& s, bool active) {
    s.active = active;
    if (active)
        AddToWorld(s);
    else
        RemoveFromWorld(s);
}

// Covers each collider on the object, since the rigid body decides the mode, group and damping of
// them all.
void PhysicsWorld::RebuildObject(Object& o) {
    for (auto& c : colliders)
        if (c->collider && &c->collider->object() == &o) Rebuild(*c);
}

// Brings the body to its object's pose. Place skips the sweep, Step may leave the box refresh to
// Bullet, and Query refreshes it at once.
void PhysicsWorld::Teleport(ColliderState& s, Move why) {
    Object& o = s.collider->object();
    if (o.lossyScale() != s.builtScale) {
        Rebuild(s);  // comes back here through AddToWorld
        return;
    }
    const btTransform to = BodyPose(s);
    // Bullet can sweep only convex shapes. The sweep just records the nearest hit for Gather; the
    // body still ends at its target pose, even past what it met.
    if (why != Move::Place && s.continuous && s.shape->isConvex()) {
        const btTransform from = s.body->getWorldTransform();
        if ((to.getOrigin() - from.getOrigin()).length2() > 1e-12f) {
            struct Callback : btCollisionWorld::ClosestConvexResultCallback {
                Callback(const btVector3& a, const btVector3& b, ColliderState& self)
                    : ClosestConvexResultCallback(a, b), self(self) {}
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    const ColliderState* other = StateOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
                    // The body is still in the world at its old pose, and CanTouch rejects it
                    // against itself, so the sweep cannot hit its own start.
                    return other && CanTouch(self, *other);
                }
                ColliderState& self;
            } cb(from.getOrigin(), to.getOrigin(), s);
            world.convexSweepTest(static_cast<btConvexShape*>(s.shape.get()), from, to, cb);
            if (cb.hasHit())
                if (ColliderState* other = StateOf(cb.m_hitCollisionObject))
                    sweeps.push_back({&s, other, FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld)});
        }
    }
    // A kinematic body's velocity is measured from its pose at the last step; a jump of more
    // than a few units (a copy put in place, a character warped) is not a blow.
    const bool jump = (to.getOrigin() - s.body->getInterpolationWorldTransform().getOrigin()).length2() > 4.0f;
    s.body->setWorldTransform(to);
    // The limit is a squared length, so a jump is more than 2 units. A kinematic move of 1 unit
    // keeps the old pose and Bullet derives a velocity from it; a move of 3 units overwrites that
    // pose and gives none.
    if (s.mode != BodyMode::Kinematic || jump) s.body->setInterpolationWorldTransform(to);
    // A sleeping body would otherwise hang at its new place without being simulated.
    if (s.mode == BodyMode::Dynamic) s.body->activate(true);
    // Right before a step Bullet refreshes the boxes of everything that moves; a query needs them now.
    if (s.inWorld && (why != Move::Step || !s.moves())) world.updateSingleAabb(s.body.get());
    s.syncedVersion = o.transformVersion();
}

// --- joints -------------------------------------------------------------------------------------

ColliderState* PhysicsWorld::BodyOf(const RigidBody* rb) const {
    // A rigid body is represented by the first collider on its object; with no collider there, it
    // has no body to join.
    if (!rb || rb->destroyed()) return nullptr;
    Collider* c = rb->object().Get<Collider>();
    return c ? c->state_ : nullptr;
}

// The constraint may not be possible yet. The state then waits, and AddToWorld and FixedStep try
// again.
JointState* PhysicsWorld::AddJoint(Joint& j) {
    auto s = std::make_unique<JointState>();
    s->joint = &j;
    JointState* raw = s.get();
    joints.push_back(std::move(s));
    TryMakeJoint(*raw);
    return raw;
}

void PhysicsWorld::RemoveJoint(JointState* j) {
    if (j->constraint) world.removeConstraint(j->constraint.get());
    joints.erase(std::remove_if(joints.begin(), joints.end(), [j](const auto& p) { return p.get() == j; }),
                 joints.end());
}

// Only the constraint goes. The JointState stays in the list, so the joint is remade once both
// bodies are in the world again.
void PhysicsWorld::DropJoints(ColliderState& s) {
    for (auto& j : joints) {
        if (j->constraint && (j->a == &s || j->b == &s)) {
            world.removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
        }
    }
}

void PhysicsWorld::TryMakeJoint(JointState& j) {
    Joint& joint = *j.joint;
    if (j.constraint || !joint.isActiveAndEnabled()) return;
    ColliderState* a = BodyOf(joint.connected_.get());
    ColliderState* b = BodyOf(joint.object().Get<RigidBody>());
    // Both ends must be separate bodies already in the world; otherwise the joint simply stays
    // pending.
    if (!a || !b || a == b || !a->inWorld || !b->inWorld) return;
    // The joint's frames were taken in object space; Bullet wants them in body space.
    auto inBody = [](const ColliderState& s, const Mat4& frame) {
        // With an offset of (0, 1, 0) and no turn, a pivot at (0, 1.5, 0) in the object lies at
        // (0, 0.5, 0) in the body.
        const btTransform objectToBody = ToBt(s.offsetPosition, s.offsetRotation).inverse();
        const Quat q = glm::normalize(glm::quat_cast(glm::mat3(frame)));
        return objectToBody * ToBt(Vec3(frame[3]), q);
    };
    const btTransform fa = inBody(*a, joint.frameInConnected_);
    const btTransform fb = inBody(*b, joint.frameInThis_);
    const JointDef& d = joint.def();
    // Negating the limits also swaps them: -90 to 0 degrees becomes 0 to 90, so the lower value
    // still comes first.
    if (d.kind == JointKind::Hinge) {
        auto h = std::make_unique<btHingeConstraint>(*a->body, *b->body, fa, fb);
        // Bullet measures the hinge the other way round: its angle is minus our turn about the axis.
        h->setLimit(-d.upperAngle * DegToRad, -d.lowerAngle * DegToRad);
        j.constraint = std::move(h);
    } else {
        auto c = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, fa, fb);
        c->setLimit(d.swing1 * DegToRad, d.swing2 * DegToRad, d.twist * DegToRad);
        j.constraint = std::move(c);
    }
    // Remembered so that DropJoints can find this constraint when either body leaves.
    j.a = a;
    j.b = b;
    world.addConstraint(j.constraint.get(), true);  // the two parts of a joint never collide
}

// --- the step -----------------------------------------------------------------------------------

void PhysicsWorld::Sync(bool beforeStep) {
    // The scene-wide epoch makes a call cheap when no transform changed; otherwise the version of
    // each object picks out those that need a Teleport.
    if (scene.transformEpoch() == syncedEpoch) return;
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderState& s = *colliders[i];
        if (!s.inWorld || s.collider->object().transformVersion() == s.syncedVersion) continue;
        Teleport(s, beforeStep ? Move::Step : Move::Query);
    }
    syncedEpoch = scene.transformEpoch();
}

// Undoes BodyPose for each awake dynamic body. With offset (0, 1, 0) and no turn, a body at (0, 5,
// 0) puts its object at (0, 4, 0).
void PhysicsWorld::WriteBack() {
    for (auto& c : colliders) {
        ColliderState& s = *c;
        if (!s.inWorld || s.mode != BodyMode::Dynamic || !s.body->isActive()) continue;
        Object& o = s.collider->object();
        const btTransform& t = s.body->getWorldTransform();
        const Quat bodyRot = FromBt(t.getRotation());
        const Quat rot = glm::normalize(bodyRot * glm::inverse(s.offsetRotation));
        const Vec3 pos = FromBt(t.getOrigin()) - rot * s.offsetPosition;
        // A body held still (a trigger with its gravity off) leaves its object, and its children, alone.
        if (pos != o.position() || rot != o.rotation()) o.SetPositionAndRotation(pos, rot);
        // Marks the new pose as already known; otherwise the next Sync would take it for a move by
        // code, teleport the body and wake it.
        s.syncedVersion = o.transformVersion();
    }
    // Children of what moved have moved too: the next sync looks at everything once.
    syncedEpoch = ~0ull;
}

// Builds the set of pairs touching now and emits an event only for those missing from the previous
// set. It must run once per step, after the step, because it consumes the sweeps and replaces the
// set.
void PhysicsWorld::Gather(std::vector<ContactEvent>& out) {
    std::set<std::pair<uint64_t, uint64_t>> now;
    auto consider = [&](ColliderState* a, ColliderState* b, Vec3 point, Vec3 normalOnA) {
        if (!a || !b || !a->collider || !b->collider || !CanTouch(*a, *b)) return;
        // The lower id always comes first, so a pair has one key whichever way Bullet lists it: 7
        // and 3 become (3, 7), and the normal turns with them.
        if (a->id > b->id) {
            std::swap(a, b);
            normalOnA = -normalOnA;
        }
        const auto key = std::make_pair(a->id, b->id);
        // The insert has to come first, so that a pair still touching is carried over even though
        // it reports nothing. Several manifolds for one pair count once, and the first one seen
        // supplies the point.
        if (!now.insert(key).second || touching.count(key)) return;
        ContactEvent e;
        e.idA = a->id;
        e.idB = b->id;
        e.a = a->collider;
        e.b = b->collider;
        e.trigger = a->trigger || b->trigger;
        e.point = point;
        e.normalOnA = normalOnA;
        // Read after the step, so these velocities already include the solver's response to the
        // contact.
        e.velocityA = FromBt(a->body->getLinearVelocity());
        e.velocityB = FromBt(b->body->getLinearVelocity());
        out.push_back(std::move(e));
    };
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two boxes overlap, even when the shapes do not touch.
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& p = m->getContactPoint(0);
        // Bullet's normal points from body 1 towards body 0.
        consider(StateOf(m->getBody0()), StateOf(m->getBody1()), FromBt(p.getPositionWorldOnB()),
                 FromBt(p.m_normalWorldOnB));
    }
    // Swept pairs come after the manifolds, so a real contact supplies the details when both
    // exist. The hit normal points towards the swept body, which matches normalOnA.
    for (const SweepContact& s : sweeps) consider(s.self, s.other, s.point, s.normal);
    sweeps.clear();
    touching.swap(now);
    // Manifold order is Bullet's own affair; sorting by id makes delivery follow the order in
    // which colliders were added.
    std::sort(out.begin(), out.end(),
              [](const ContactEvent& x, const ContactEvent& y) { return std::tie(x.idA, x.idB) < std::tie(y.idA, y.idB); });
}

// --- Physics -------------------------------------------------------------------------------------

Physics::Physics(Scene& scene) : scene_(scene), world_(std::make_unique<PhysicsWorld>(scene)) {}

Physics::~Physics() = default;

// The PhysicsWorld object itself stays, emptied, so world_ remains usable until destruction.
void Physics::Shutdown() { world_->Detach(); }

Vec3 Physics::gravity() const { return FromBt(world_->world.getGravity()); }

void Physics::SetGravity(Vec3 g) {
    world_->world.setGravity(ToBt(g));
    // Bullet passes a new gravity only to bodies that are awake. This loop reaches the sleeping
    // ones too and wakes them, or they would rest on under the old pull.
    for (auto& c : world_->colliders)
        if (c->inWorld && c->mode == BodyMode::Dynamic && !(c->body->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
            c->body->setGravity(ToBt(g));
            c->body->activate(true);
        }
}

int Physics::colliderCount() const { return world_->inWorld; }

void Physics::SyncTransforms() { world_->Sync(false); }

void Physics::FixedStep() {
    PhysicsWorld& w = *world_;
    // Picks up joints whose bodies or enabled state were not ready earlier. They are made before
    // the step so that it already holds them.
    for (auto& j : w.joints)
        if (!j->constraint) w.TryMakeJoint(*j);
    w.Sync(true);
    const float dt = scene_.engine().time().fixedDeltaTime();
    w.world.stepSimulation(dt, 0, dt);  // no sub-steps: one Bullet step per fixed step
    ++steps_;
    // Runs before any handler, so behaviours see objects where this step left them.
    w.WriteBack();

    std::vector<ContactEvent> events;
    w.Gather(events);
    // Handed out only now, after the step: a handler may switch colliders off, destroy objects
    // or add bodies without disturbing the world mid-step. A collider switched off by an earlier
    // handler gets no more of this step's contacts.
    std::vector<Ref<Behaviour>> receivers;
    auto deliver = [&](Collider& self, Collider& other, const ContactEvent& e, bool selfIsA) {
        if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
        // The receivers are copied first because a handler may add or remove components, which
        // would disturb a loop over the object's own list.
        receivers.clear();
        for (const auto& comp : self.object().components())
            if (Behaviour* b = comp->asBehaviour(); b && b->isActiveAndEnabled()) receivers.emplace_back(b);
        Collision c;
        c.collider = &other;
        c.thisCollider = &self;
        c.point = e.point;
        // The receiver sees the normal pointing from the other collider towards itself, so the
        // sign flips for side B, as does the relative velocity.
        c.normal = selfIsA ? e.normalOnA : -e.normalOnA;
        c.relativeVelocity = selfIsA ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
        for (const Ref<Behaviour>& r : receivers) {
            Behaviour* b = r.get();
            // Checked again for each receiver, since the one before it may have destroyed or
            // disabled anything involved.
            if (!b || !b->isActiveAndEnabled() || !self.isActiveAndEnabled() || !other.isActiveAndEnabled()) continue;
            if (e.trigger)
                b->OnTriggerEnter(other);
            else
                b->OnCollisionEnter(c);
        }
    };
    for (const ContactEvent& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        deliver(*a, *b, e, true);
        // Fetched again because the handlers of the first side may have destroyed either collider.
        a = e.a.get();
        b = e.b.get();
        if (a && b) deliver(*b, *a, e, false);
    }
}

namespace {

/// What a ray or a sweep may meet: solid colliders on a layer of the mask, never triggers.
bool QueryMeets(const btBroadphaseProxy* proxy, uint32_t mask) {
    const ColliderState* s = StateOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!s || !s->collider || s->trigger) return false;
    const int layer = s->collider->object().layer();
    // A layer outside 0 to 31 has no bit in the mask and is never met, even with AllLayers. Layer
    // 3 needs bit 3, a mask containing 8.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, uint32_t mask)
        : ClosestRayResultCallback(from, to), mask(mask) {}
    // Stands in for Bullet's group and mask test, which would let everything through because
    // AddToWorld registers bodies with AllFilter.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryMeets(proxy, mask); }
    uint32_t mask;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, uint32_t mask)
        : ClosestConvexResultCallback(from, to), mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryMeets(proxy, mask); }
    uint32_t mask;
};

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask) {
    // Cleared before the early returns, so a miss never leaves an older hit behind.
    hit = RaycastHit{};
    const float len = glm::length(direction);
    // The direction may have any length but zero. Writing the test as a negation also turns away a
    // NaN distance.
    if (len < 1e-9f || !(maxDistance > 0)) return false;
    // Objects may have moved since the last step; without this the ray would meet their old poses.
    world_->Sync(false);
    const Vec3 dir = direction / len;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCallback cb(from, to, layerMask);
    world_->world.rayTest(from, to, cb);
    const ColliderState* s = cb.hasHit() ? StateOf(cb.m_collisionObject) : nullptr;
    if (!s) return false;
    hit.collider = s->collider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld);
    // The fraction runs along the whole ray: 0.25 of a maximum of 20 is 5 units.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return true;
}

bool Physics::Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask) {
    // The lookup does not create a physics system, so a scene without one reports a plain miss.
    Physics* p = scene.FindSystem<Physics>();
    if (!p) {
        hit = RaycastHit{};
        return false;
    }
    return p->Raycast(origin, direction, maxDistance, hit, layerMask);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                         uint32_t layerMask) {
    hit = RaycastHit{};
    const float len = glm::length(direction);
    if (len < 1e-9f || !(maxDistance > 0) || !(radius > 0)) return false;
    world_->Sync(false);
    const Vec3 dir = direction / len;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    // The ball exists only for this call and is never added to the world.
    btSphereShape ball(radius);
    SweepCallback cb(from, to, layerMask);
    const btQuaternion none(0, 0, 0, 1);
    world_->world.convexSweepTest(&ball, btTransform(none, from), btTransform(none, to), cb);
    const ColliderState* s = cb.hasHit() ? StateOf(cb.m_hitCollisionObject) : nullptr;
    if (!s) return false;
    hit.collider = s->collider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld);
    // This is how far the ball's centre travels, not the distance to the hit point: with radius
    // 0.5 and a wall 10 units straight ahead it is about 9.5.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return true;
}

}  // namespace fs
