#pragma once
// Scene objects and their components.
//
// An Object has a name, a tag, a layer, an own shown flag and an effective one (shown only while
// every parent is shown), a parent and children, a local transform and components. Its scene owns
// it; destroying it marks it and its children, and they are freed at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace fs {

class Behaviour;
class Engine;
class Object;
class Scene;

/// Something attached to an object: a behaviour, a collider, a widget, a camera...
class Component : public Tracked {
public:
    ~Component() override = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    /// The component's own switch (a behaviour's "enabled", a collider switched on or off).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, on an effectively shown object, and not destroyed.
    bool isActiveAndEnabled() const;
    /// True once Destroy has been asked for this component or its object.
    bool destroyed() const { return destroyed_; }
    /// This component as a behaviour, or nullptr.
    virtual Behaviour* asBehaviour() { return nullptr; }

protected:
    Component() = default;
    /// Called once the component is on its object (the scene is reachable).
    virtual void OnAttached() {}
    /// Called when isActiveAndEnabled() changes.
    virtual void OnActiveChanged(bool /*active*/) {}
    /// Called just before the component is freed.
    virtual void OnDetached() {}

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool detached_ = false;   // its hooks have run in a sweep; freed with it
    bool wasActive_ = false;  // last isActiveAndEnabled() reported through OnActiveChanged
};

class Object : public Tracked {
public:
    ~Object() override;

    // --- identity ----------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    /// Layer 0 to 31; cameras draw the layers in their culling mask.
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // --- shown / hidden ------------------------------------------------------------------
    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Shown: its own flag and every parent's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// True once Destroy has been asked for it (it is freed at the end of the frame).
    bool destroyed() const { return destroyed_; }

    // --- hierarchy -------------------------------------------------------------------------
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    size_t childCount() const { return children_.size(); }
    /// Attaches to `parent` (nullptr = the scene's root), keeping the world position and rotation
    /// when `keepWorld` is set, else keeping the local transform.
    void SetParent(Object* parent, bool keepWorld = true);
    /// True when `other` is this object or one of its parents.
    bool IsChildOf(const Object& other) const;
    /// First descendant (depth first) with this name, shown or not.
    Object* FindChild(std::string_view name) const;

    // --- transform ------------------------------------------------------------------------
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 s);

    /// World position, rotation and the matrix from local to world space.
    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    /// The product of the scales on the way to the root (exact without rotated non-uniform scale).
    Vec3 lossyScale() const;
    const Mat4& worldMatrix() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Forward; }
    Vec3 right() const { return rotation() * Right; }
    Vec3 up() const { return rotation() * Up; }
    /// Turns the object so that its forward axis points at `target`.
    void LookAt(Vec3 target, Vec3 worldUp = Up);
    /// Rotates by Euler angles (degrees) about its own axes.
    void RotateLocal(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }
    /// Moves by `delta` in its own axes.
    void TranslateLocal(Vec3 delta) { SetPosition(position() + rotation() * delta); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Bumped on every change of this object's world transform (cheap change detection).
    uint64_t transformVersion() const { return transformVersion_; }

    // --- components -------------------------------------------------------------------------
    /// Adds a component built from `args`. During a scene build its Awake waits for the build to
    /// finish, so the builder can set its fields first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first T on this object or one of its parents.
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    /// The first T on this object or its descendants (depth first); hidden ones only if asked.
    template <class T>
    T* GetInChildren(bool includeHidden = false) const {
        if (!includeHidden && !activeInHierarchy_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (Object* c : children_)
            if (T* t = c->GetInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first.
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeHidden = false) const {
        if (!includeHidden && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* c : children_) c->GetAllInChildren<T>(out, includeHidden);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    Object(Scene& scene, std::string name);

    void AttachComponent(std::unique_ptr<Component> c);
    void MarkTransformDirty();
    void UpdateActiveInHierarchy(bool parentActive);
    void NotifyComponentsActive();
    void MarkDestroyed();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool swept_ = false;  // its hooks have run in a sweep; freed at the end of that sweep

    Object* parent_ = nullptr;
    std::vector<Object*> children_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    uint64_t transformVersion_ = 0;

    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fs
