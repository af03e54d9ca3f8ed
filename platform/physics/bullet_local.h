#pragma once
// The Bullet world behind fs::Physics. Private to platform/physics.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/physics.h"

namespace fs {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

enum class BodyMode {
    Static,     // no rigid body: scenery, follows its object when code moves it
    Kinematic,  // follows its object; pushes dynamic bodies
    Dynamic,    // moved by the world; writes its pose back to its object
};

/// One collider in the world: its shape and the Bullet body that carries it.
struct ColliderState {
    Collider* collider = nullptr;
    uint64_t id = 0;  // creation order: fixes the order contacts are delivered in
    BodyMode mode = BodyMode::Static;
    bool trigger = false;
    bool continuous = false;
    int group = 0;
    bool active = false;   // the component wants to be in the world
    bool inWorld = false;
    uint64_t syncedVersion = ~0ull;  // the object's transformVersion the body stands at
    Vec3 builtScale{1};              // the object's scale the shape was built for
    Vec3 offsetPosition{0};          // the shape's offset from the object, scaled
    Quat offsetRotation{1, 0, 0, 0};
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;

    bool moves() const { return mode != BodyMode::Static; }
};

/// One joint and, while both of its bodies are in the world, its Bullet constraint.
struct JointState {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    ColliderState* a = nullptr;  // the connected body
    ColliderState* b = nullptr;  // the joint's own body
};

/// Keeps pairs out of the narrow phase that can never report or push anything.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

/// A contact found in a step, before it is handed to the behaviours.
struct ContactEvent {
    uint64_t idA = 0, idB = 0;
    Ref<Collider> a, b;
    bool trigger = false;
    Vec3 point{0};
    Vec3 normalOnA{0};  // from b towards a
    Vec3 velocityA{0}, velocityB{0};
};

struct PhysicsWorld {
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    ColliderState* Add(Collider& c);
    void Remove(ColliderState* s);
    /// Builds (again) the shape and the body from the collider's definition and its object's rigid body.
    void Rebuild(ColliderState& s);
    void SetActive(ColliderState& s, bool active);
    void AddToWorld(ColliderState& s);
    void RemoveFromWorld(ColliderState& s);
    enum class Move {
        Place,  // put into the world: no sweep
        Query,  // before a ray or sweep: boxes refreshed now
        Step,   // before a step: Bullet refreshes the boxes of moving bodies itself
    };
    /// Puts the body where its object is now (and sweeps a continuous one on its way there).
    void Teleport(ColliderState& s, Move why);
    /// Rebuilds the colliders of `o` (a rigid body came or went).
    void RebuildObject(Object& o);

    JointState* AddJoint(Joint& j);
    void RemoveJoint(JointState* j);
    void DropJoints(ColliderState& s);
    void TryMakeJoint(JointState& j);
    /// The state of the body a rigid body drives (the first collider of its object), or nullptr.
    ColliderState* BodyOf(const RigidBody* rb) const;

    void Sync(bool beforeStep);
    void WriteBack();
    void Gather(std::vector<ContactEvent>& out);
    void Detach();

    Scene& scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<JointState>> joints;
    std::set<std::pair<uint64_t, uint64_t>> touching;  // pairs in contact after the last step
    struct SweepContact {
        ColliderState* self;
        ColliderState* other;
        Vec3 point, normal;
    };
    std::vector<SweepContact> sweeps;  // met on the way by continuous bodies since the last step
    uint64_t nextId = 1;
    uint64_t syncedEpoch = ~0ull;  // the scene's transform epoch at the last full sync
    int inWorld = 0;
};

/// Whether two colliders can ever report a contact (the rule in physics.h).
bool CanTouch(const ColliderState& a, const ColliderState& b);

}  // namespace fs
