/*
 * Keeps the object tree, where an object's shown state and world transform follow from its own
 * values and its parent's. A change of active flag or parent is pushed down to the children at
 * once, and the scene is told about the components affected. A transform change only marks the
 * subtree dirty, and worldMatrix() rebuilds a matrix when it is next read.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/console/console.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace fs {

// --- Component ------------------------------------------------------------------------------

Scene& Component::scene() const { return object_->scene(); }
// Needs object_, which AttachComponent sets, so a component's constructor cannot use it.
Engine& Component::engine() const { return object_->scene().engine(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before it is attached a component only stores the flag. AttachComponent notifies the scene
    // later.
    if (object_) object_->scene_->NotifyComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy_ && !object_->destroyed_;
}

// --- Object ----------------------------------------------------------------------------------

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

Engine& Object::engine() const { return scene_->engine(); }

void Object::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Below a hidden parent only the object's own flag changes: true && false is still false, so
    // no component is notified until the parent is shown.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // Stored before the components are notified, because their hooks read it.
    // Behaviour::OnActiveChanged uses it to decide whether routines end.
    activeInHierarchy_ = now;
    NotifyComponentsActive();
    // A hook may have re-parented or hidden things; walk a copy and re-read our own state.
    const std::vector<Object*> kids = children_;
    for (Object* c : kids)
        if (c->parent_ == this) c->UpdateActiveInHierarchy(activeInHierarchy_);
}

void Object::NotifyComponentsActive() {
    // Walked by index because a hook may attach a component and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) scene_->NotifyComponent(*components_[i]);
}

// Only marks the subtree. The object stays in its parent's child list here and is freed in the
// frame's destroy step.
void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    scene_->ComponentsChanged();
    for (Object* c : children_) c->MarkDestroyed();
}

bool Object::IsChildOf(const Object& other) const {
    // The walk starts at the object itself, so an object counts as its own child. SetParent relies
    // on this to refuse attaching an object to itself.
    for (const Object* o = this; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

Object* Object::FindChild(std::string_view name) const {
    // Depth first: a match deep below the first child is found before a direct second child of the
    // same name.
    for (Object* c : children_) {
        if (c->name_ == name) return c;
        if (Object* found = c->FindChild(name)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A loop in the tree would make the recursive walks, such as MarkTransformDirty, run without
    // end.
    if (parent && parent->IsChildOf(*this)) {
        scene_->engine().services().console.Log("engine: " + name_ + " cannot be attached below itself");
        return;
    }
    if (parent && parent->scene_ != scene_) {
        scene_->engine().services().console.Log("engine: " + name_ + " cannot be attached to an object of another scene");
        return;
    }
    // The world values are read before the links change, since they are computed through the
    // current parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (keepWorld) {
        if (parent_) {
            localPosition_ = Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(worldPos, 1));
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
            // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis where the
            // parent's scale is 0 gets 0 instead of a division by zero.
            const Vec3 ps = parent_->lossyScale();
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkTransformDirty();
    // Done last so that hooks run by a change of shown state see the new parent and transform.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkTransformDirty();
}

void Object::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    MarkTransformDirty();
}

void Object::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkTransformDirty();
}

void Object::MarkTransformDirty() {
    ++transformVersion_;
    ++scene_->transformEpoch_;
    worldDirty_ = true;
    // Children are visited even if this object was already dirty, so their transformVersion_
    // counts every change above them.
    for (Object* c : children_) c->MarkTransformDirty();
}

const Mat4& Object::worldMatrix() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation, then the parent's matrix. A child
        // at local (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 lands at (12, 0,
        // 0).
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Quat Object::rotation() const { return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_; }

Vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Object::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(p, 1)) : p;
    MarkTransformDirty();
}

void Object::SetRotation(Quat q) {
    // The parent's inverse goes on the left because rotation() multiplies parent by local.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    MarkTransformDirty();
}

void Object::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

void Object::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 d = target - position();
    // This is a squared length, so a target closer than about 0.000001 gives no usable direction
    // and the rotation stays as it was.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, worldUp));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const { return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1)); }

void Object::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    // The reference stays valid after the move, since only the owning pointer changes hands.
    components_.push_back(std::move(c));
    scene_->ComponentsChanged();
    if (Behaviour* b = ref.asBehaviour()) scene_->Register(*b);
    ref.OnAttached();
    // Comes last so that registration and OnAttached are complete before the scene reacts to the
    // component's active state.
    scene_->NotifyComponent(ref);
}

}  // namespace fs
