// Colliders, rigid bodies and joints: the components, and how they reach the scene's world.

#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/bullet_local.h"

namespace fs {

// --- Collider ------------------------------------------------------------------------------------

Collider::Collider(ColliderDef def) : def_(std::move(def)) {}

Collider::~Collider() = default;

void Collider::OnAttached() {
    if (!def_.tag.empty()) object().SetTag(def_.tag);
    physics_ = &scene().System<Physics>();
    state_ = physics_->world_->Add(*this);
}

void Collider::OnActiveChanged(bool active) {
    // There is no state before OnAttached or after OnDetached, and then there is nothing to
    // switch.
    if (state_) physics_->world_->SetActive(*state_, active);
}

void Collider::OnDetached() {
    if (!state_) return;
    PhysicsWorld& w = *physics_->world_;
    // The world owns the state, so the pointer is cleared right after the removal and before the
    // object's other colliders are rebuilt.
    w.Remove(state_);
    state_ = nullptr;
    // Another collider of the same object may now be the one its rigid body drives.
    if (object().Get<RigidBody>()) w.RebuildObject(object());
}

void Collider::SetTrigger(bool on) {
    if (def_.isTrigger == on) return;
    // Set before Rebuild, which reads the definition.
    def_.isTrigger = on;
    if (state_) physics_->world_->Rebuild(*state_);
}

RigidBody* Collider::attachedRigidBody() const { return object().Get<RigidBody>(); }

// Scales the offset, then turns it, then moves it: centre (0,1,0) at scale 2 on an unrotated
// object at (5,0,0) gives (5,2,0).
Vec3 Collider::worldCenter() const { return object().position() + object().rotation() * (def_.center * object().lossyScale()); }

// --- RigidBody -----------------------------------------------------------------------------------

RigidBody::RigidBody(RigidBodyDef def) : def_(def) {}

RigidBody::~RigidBody() = default;

// Null without a collider, before the collider has its state, and while the body is not dynamic.
// The setters below then keep their value in the pending fields or leave the world alone.
ColliderState* RigidBody::Body() const {
    Collider* c = object().Get<Collider>();
    ColliderState* s = c ? c->state_ : nullptr;
    return s && s->mode == BodyMode::Dynamic ? s : nullptr;
}

void RigidBody::OnAttached() {
    // Colliders attached earlier were built without a rigid body, as static ones, and need
    // building again to change mode.
    if (Physics* p = scene().FindSystem<Physics>()) p->world_->RebuildObject(object());
}

void RigidBody::OnDetached() {
    if (Physics* p = scene().FindSystem<Physics>()) p->world_->RebuildObject(object());
}

void RigidBody::SetKinematic(bool on) {
    const BodyType t = on ? BodyType::Kinematic : BodyType::Dynamic;
    if (def_.type == t) return;
    def_.type = t;
    if (Physics* p = scene().FindSystem<Physics>()) p->world_->RebuildObject(object());
}

void RigidBody::SetUseGravity(bool on) {
    if (def_.useGravity == on) return;
    def_.useGravity = on;
    if (ColliderState* s = Body()) {
        btRigidBody& b = *s->body;
        if (on) {
            // The flag and the gravity go together: without the flag the world may set its own
            // gravity on the body again, and the flag alone would leave the old value working.
            b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(ToBt(scene().System<Physics>().gravity()));
        } else {
            b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(btVector3(0, 0, 0));
        }
        // A sleeping body would not react to the change until something else woke it.
        b.activate(true);
    }
}

Vec3 RigidBody::velocity() const {
    ColliderState* s = Body();
    return s ? FromBt(s->body->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::SetVelocity(Vec3 v) {
    // Kept even when a body exists, since velocity() falls back on it whenever there is none.
    pendingVelocity_ = v;
    if (ColliderState* s = Body()) {
        s->body->setLinearVelocity(ToBt(v));
        s->body->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    ColliderState* s = Body();
    return s ? FromBt(s->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::SetAngularVelocity(Vec3 w) {
    pendingAngularVelocity_ = w;
    if (ColliderState* s = Body()) {
        s->body->setAngularVelocity(ToBt(w));
        s->body->activate(true);
    }
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (ColliderState* s = Body()) {
        s->body->applyCentralImpulse(ToBt(impulse));
        // With no dynamic body the impulse becomes a change of pending velocity: 10 on a mass of 5
        // adds 2. A mass of 0 is skipped, as it would divide by zero.
        s->body->activate(true);
    } else if (def_.mass > 0) {
        pendingVelocity_ += impulse / def_.mass;
    }
}

bool RigidBody::isSleeping() const {
    ColliderState* s = Body();
    return s && s->inWorld && s->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (ColliderState* s = Body()) s->body->activate(true);
}

// --- Joint ---------------------------------------------------------------------------------------

namespace {

/// The object's pose without its scale.
Mat4 Pose(const Object& o) { return glm::translate(Mat4(1), o.position()) * glm::mat4_cast(o.rotation()); }

/// A frame whose axis `primary` (0 = X, 2 = Z) lies along `axis`.
Quat FrameTurn(Vec3 axis, int primary) {
    // An axis too short to have a direction falls back to Up instead of dividing by almost
    // nothing.
    const float len = glm::length(axis);
    const Vec3 a = len > 1e-6f ? axis / len : Up;
    const Vec3 from = primary == 0 ? Right : Forward;
    const float c = glm::dot(from, a);
    // For opposite or equal directions the cross product vanishes and gives no axis to turn about.
    // Opposite ones take a half turn about Up, which is square to both Right and Forward; equal
    // ones need no turn.
    if (c < -0.9999f) return glm::angleAxis(Pi, Up);
    if (c > 0.9999f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(from, a)));
}

}  // namespace

Joint::Joint(JointDef def) : def_(def), connected_(def.connectedBody) {}

Joint::~Joint() = default;

void Joint::OnAttached() {
    // The rest pose: where the two objects stand relative to each other now, as the template
    // built them.
    const Object& self = object();
    // Bullet's hinge turns about the Z axis of its frame, so the joint's axis is laid along Z for
    // a hinge and along X otherwise.
    const Quat turn = self.rotation() * FrameTurn(def_.axis, def_.kind == JointKind::Hinge ? 2 : 0);
    const Mat4 pivot = glm::translate(Mat4(1), self.TransformPoint(def_.anchor)) * glm::mat4_cast(turn);
    // The same world pivot is stored relative to each object, so the two frames coincide at rest
    // and separation() starts at about 0. Pose leaves out scale because Bullet's bodies carry
    // none.
    frameInThis_ = glm::inverse(Pose(self)) * pivot;
    if (RigidBody* rb = connected_.get()) frameInConnected_ = glm::inverse(Pose(rb->object())) * pivot;
    physics_ = &scene().System<Physics>();
    state_ = physics_->world_->AddJoint(*this);
}

void Joint::OnActiveChanged(bool active) {
    if (!state_) return;
    PhysicsWorld& w = *physics_->world_;
    if (active) {
        w.TryMakeJoint(*state_);
    } else if (state_->constraint) {
        // The constraint leaves the world before it is destroyed, or Bullet would keep a dangling
        // pointer to it.
        w.world.removeConstraint(state_->constraint.get());
        state_->constraint.reset();
        state_->a = state_->b = nullptr;
    }
}

void Joint::OnDetached() {
    if (!state_) return;
    physics_->world_->RemoveJoint(state_);
    state_ = nullptr;
}

float Joint::separation() const {
    RigidBody* rb = connected_.get();
    if (!rb) return 0;
    // Column 3 of each frame is the pivot's position, so this compares where each body now carries
    // it. Bodies pulled 0.5 apart without turning give 0.5.
    const Vec3 mine(Pose(object()) * frameInThis_[3]);
    const Vec3 theirs(Pose(rb->object()) * frameInConnected_[3]);
    return Distance(mine, theirs);
}

}  // namespace fs
