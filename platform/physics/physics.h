#pragma once
// 3D physics: colliders on objects, rigid bodies, joints, ray casts and contacts.
//
// A collider gives its object a shape in the scene's physics world. Without a rigid body it is
// static scenery that may still be moved by code or animation (it follows its object before every
// step and every query). A kinematic rigid body follows its object the same way and pushes dynamic
// bodies aside; a dynamic one is moved by the world and writes its pose back to its object after
// each step. The world steps exactly once per fixed step of game time, after the behaviours'
// FixedUpdate; a game-time scale of 0 therefore runs no step at all.
//
// Contacts: collision enter (two solid colliders, at least one of them on a dynamic body) and
// trigger enter (a trigger collider and any other, at least one of them on a rigid body) are
// gathered during a step, kept once per pair of colliders, and handed to the behaviours of both
// objects after the step, in a fixed order. A pair reports again only after it has come apart.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/mesh.h"

namespace fs {

class Physics;
class RigidBody;
struct ColliderState;
struct JointState;
struct PhysicsWorld;

// --- shapes ----------------------------------------------------------------------------------

/// A box of the given full size, in units.
struct Box {
    Vec3 size{1, 1, 1};
};
/// A ball.
struct Sphere {
    float radius = 0.5f;
};
/// A capsule along the local +Y axis; `height` is the full height, caps included.
struct Capsule {
    float radius = 0.5f;
    float height = 2;
};
/// The triangles of a mesh, for static scenery (a mesh never moves under physics).
struct MeshShape {
    MeshRef mesh;
};
using Shape = std::variant<Box, Sphere, Capsule, MeshShape>;

// --- colliders ---------------------------------------------------------------------------------

struct ColliderDef {
    Shape shape = Box{};
    Vec3 center{0};               ///< the shape's offset from the object's origin, in its local axes
    Quat rotation{1, 0, 0, 0};    ///< the shape's turn in the object's local axes
    bool isTrigger = false;       ///< reports what enters it and never pushes anything
    float friction = 0.6f;
    float restitution = 0;        ///< bounciness, 0 to 1
    std::string tag;              ///< when set, the object gets this tag (colliders are told apart by their object's tag)
};

/// A shape on an object. Switched on and off with SetEnabled; a hidden object's colliders are
/// out of the world until it is shown again.
class Collider : public Component {
public:
    explicit Collider(ColliderDef def = {});
    ~Collider() override;

    const ColliderDef& def() const { return def_; }
    /// The object's name, tag and layer (a collider has none of its own).
    const std::string& name() const { return object().name(); }
    const std::string& tag() const { return object().tag(); }
    int layer() const { return object().layer(); }
    bool isTrigger() const { return def_.isTrigger; }
    /// Turns the collider into a trigger or back into a solid.
    void SetTrigger(bool on);
    /// The rigid body on the same object, or nullptr (static scenery).
    RigidBody* attachedRigidBody() const;
    /// The world position of the shape's centre.
    Vec3 worldCenter() const;

private:
    friend class Physics;
    friend class RigidBody;
    friend struct PhysicsWorld;
    void OnAttached() override;
    void OnActiveChanged(bool active) override;
    void OnDetached() override;

    ColliderDef def_;
    Physics* physics_ = nullptr;     // the world of the scene it joined; null once that world is gone
    ColliderState* state_ = nullptr;  // owned by the world
};

// --- rigid bodies ------------------------------------------------------------------------------

enum class BodyType {
    Dynamic,    ///< moved by forces, gravity and contacts
    Kinematic,  ///< moved by its object (code or animation); pushes dynamic bodies, is never pushed
};

struct RigidBodyDef {
    BodyType type = BodyType::Dynamic;
    float mass = 1;               ///< kilograms (dynamic bodies)
    bool useGravity = true;
    float linearDamping = 0;      ///< fraction of speed lost per second, 0 to 1
    float angularDamping = 0.05f;
    /// Bodies that share a group other than 0 never touch each other (the parts of one ragdoll).
    int group = 0;
    /// Fast small things (a bullet): a move of the object between steps is swept, so a contact
    /// on the way is reported even if the body jumped past what it met.
    bool continuous = false;
};

/// Makes the first collider on its object a moving body. Removable with Scene::Destroy(component):
/// the collider is then static scenery again.
class RigidBody : public Component {
public:
    explicit RigidBody(RigidBodyDef def = {});
    ~RigidBody() override;

    const RigidBodyDef& def() const { return def_; }
    bool isKinematic() const { return def_.type == BodyType::Kinematic; }
    void SetKinematic(bool on);
    bool useGravity() const { return def_.useGravity; }
    void SetUseGravity(bool on);
    float mass() const { return def_.mass; }

    /// Units per second; zero before the body is in a world.
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    /// Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 w);
    /// A change of momentum (kg·units/s) through the centre.
    void AddImpulse(Vec3 impulse);
    /// True once the world has put the body to rest (it wakes on contact or a new velocity).
    bool isSleeping() const;
    void WakeUp();

private:
    friend class Physics;
    friend struct PhysicsWorld;
    void OnAttached() override;
    void OnDetached() override;
    ColliderState* Body() const;

    RigidBodyDef def_;
    Vec3 pendingVelocity_{0};
    Vec3 pendingAngularVelocity_{0};
};

// --- joints --------------------------------------------------------------------------------------

enum class JointKind {
    ConeTwist,  ///< a ball joint with a cone of swing and a twist limit (shoulders, hips, neck)
    Hinge,      ///< turns about one axis between two angles (elbows, knees)
};

struct JointDef {
    JointKind kind = JointKind::ConeTwist;
    RigidBody* connectedBody = nullptr;  ///< the body this one hangs from
    Vec3 anchor{0};                      ///< the pivot, in this object's local space
    Vec3 axis{0, 1, 0};                  ///< twist axis (cone-twist) or hinge axis, in this object's local space
    float swing1 = 30, swing2 = 30;      ///< degrees of swing either side of the twist axis
    float twist = 20;                    ///< degrees of twist either way
    float lowerAngle = -90, upperAngle = 0;  ///< hinge limits in degrees, 0 = the pose at creation
};

/// Joins the rigid body on its object to `connectedBody`. The joint's rest is the relative pose of
/// the two objects when the joint is added; the limits are measured from it.
class Joint : public Component {
public:
    explicit Joint(JointDef def);
    ~Joint() override;

    const JointDef& def() const { return def_; }
    /// How far apart the pivot is as seen from each body, in units (0 while the joint holds).
    float separation() const;

private:
    friend class Physics;
    friend struct PhysicsWorld;
    void OnAttached() override;
    void OnActiveChanged(bool active) override;
    void OnDetached() override;

    JointDef def_;
    Ref<RigidBody> connected_;
    Mat4 frameInThis_{1};       // the pivot frame in this object's space, fixed at creation
    Mat4 frameInConnected_{1};  // the same frame in the connected object's space
    Physics* physics_ = nullptr;
    JointState* state_ = nullptr;
};

// --- queries and contacts -------------------------------------------------------------------------

/// What a ray or sweep met first.
struct RaycastHit {
    Collider* collider = nullptr;  ///< valid until the end of the frame
    Vec3 point{0};                 ///< where it met the collider, world
    Vec3 normal{0};                ///< the surface's outward normal there
    float distance = 0;            ///< from the origin, units
    Object& object() const { return collider->object(); }
};

/// A collision as a behaviour receives it in OnCollisionEnter: about the other object.
struct Collision {
    Collider* collider = nullptr;      ///< the other object's collider
    Collider* thisCollider = nullptr;  ///< the receiver's own collider
    Vec3 point{0};                     ///< a point of contact, world
    Vec3 normal{0};                    ///< from the other collider towards this one
    Vec3 relativeVelocity{0};          ///< this body's velocity minus the other's, units per second
    Object& object() const { return collider->object(); }
    const std::string& name() const { return collider->object().name(); }
    const std::string& tag() const { return collider->object().tag(); }
};

/// The physics world of one scene (Scene::System<Physics>(), made by the first collider).
class Physics : public SceneSystem {
public:
    static constexpr uint32_t AllLayers = ~0u;

    explicit Physics(Scene& scene);
    ~Physics() override;

    /// Casts a ray from `origin` along `direction` for at most `maxDistance` units and reports the
    /// first solid collider on a layer in `layerMask` (triggers are passed through).
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask = AllLayers);
    /// The same, in `scene`'s world; false when the scene has no colliders.
    static bool Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                        uint32_t layerMask = AllLayers);
    /// Sweeps a ball of `radius` along the ray; the first solid collider it touches.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                    uint32_t layerMask = AllLayers);

    /// Units per second squared; (0, -9.81, 0) unless set.
    Vec3 gravity() const;
    void SetGravity(Vec3 g);
    /// World steps taken since the scene was built.
    int64_t stepCount() const { return steps_; }
    /// Colliders in the world now (switched on, on shown objects).
    int colliderCount() const;

    /// Moves static and kinematic colliders to where their objects are now, and dynamic bodies
    /// whose objects were moved by code. Done before every step and every query; cheap when
    /// nothing has moved.
    void SyncTransforms();

    void FixedStep() override;
    void Shutdown() override;

private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;
    Scene& scene_;
    std::unique_ptr<PhysicsWorld> world_;
    int64_t steps_ = 0;
};

}  // namespace fs
