#pragma once
// Weak references to scene objects and their components.
//
// Everything a scene can destroy (objects, components, behaviours) carries a LifeToken. A Ref<T>
// remembers the pointer and the token; once the thing is freed at the end of the frame in which it
// was destroyed, the Ref reads empty. "If the target still exists" is then a plain test.

#include <cassert>
#include <memory>
#include <type_traits>

namespace fs {

/// Base of everything a Ref can point at. Not copyable: a copy would be a different thing.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// The token whose expiry tells every Ref that this thing is gone.
    const std::shared_ptr<const int>& lifeToken() const { return token_; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

/// A weak reference: empty when default-built or once its target has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Tracked*>(p)->lifeToken();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr once it is gone.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Ref used after its target was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    /// True when both refer to the same live target, or both are empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> life_;
};

}  // namespace fs
