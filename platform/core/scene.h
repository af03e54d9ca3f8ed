#pragma once
// A scene: the objects of one screen, its behaviours, its routines and its systems (physics,
// navigation, animation, audio, rendering lists), owned together and freed together.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace fs {

class Behaviour;
class Engine;

/// A template builds an object tree in a scene and returns its root; copies are made from it
/// (ragdolls, effects, the bullet). Templates are ordinary code.
using Template = std::function<Object&(Scene&)>;

/// A service that lives per scene and takes part in the frame (physics, animation, navigation).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// After the behaviours' FixedUpdate, once per fixed step.
    virtual void FixedStep() {}
    /// After the routine point, once per frame (animation, navigation agents).
    virtual void FrameStep() {}
    /// Before the scene's objects are freed at a scene switch.
    virtual void Shutdown() {}
};

class Scene {
public:
    Scene(Engine& engine, int number, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    /// The build number the scene was opened by (-1 for the scene of objects kept across loads).
    int number() const { return number_; }
    const std::string& name() const { return name_; }

    // --- objects ---------------------------------------------------------------------------
    /// Makes a new shown object at the origin, under `parent` when given. The object belongs to
    /// its parent's scene, which may be the scene of objects kept across loads.
    Object& Create(std::string name, Object* parent = nullptr);
    /// Builds a copy of `tmpl` placed at a world position and rotation; its Awake runs before
    /// this returns (the copy's fields are set by the template).
    Object& Instantiate(const Template& tmpl, Vec3 position, Quat rotation, Object* parent = nullptr);
    /// Destroys `obj` and its children at the end of this frame, or `delaySeconds` of game time
    /// later. Several requests keep the earliest.
    void Destroy(Object& obj, double delaySeconds = 0);
    /// Removes one component at the end of this frame.
    void Destroy(Component& c);
    /// Moves a root object out of this scene into the scene of objects kept across loads.
    void KeepAcrossLoads(Object& root);

    /// Every object, in creation order (including hidden and destroyed-this-frame ones).
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// The first shown object with this tag / name, or nullptr.
    Object* FindWithTag(std::string_view tag) const;
    Object* FindByName(std::string_view name) const;
    /// The first object with this name, shown or hidden.
    Object* FindByNameIncludingHidden(std::string_view name) const;
    void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
    /// The first T on a shown object.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& [c, t] : TypeList<T>())
            if (c->object().activeInHierarchy()) return static_cast<T*>(t);
        return nullptr;
    }
    /// Every T, shown or not.
    template <class T>
    void FindAllOfType(std::vector<T*>& out) const {
        for (const auto& [c, t] : TypeList<T>()) out.push_back(static_cast<T*>(t));
    }

    // --- systems -----------------------------------------------------------------------------
    /// The scene's system of type T, created on first use.
    template <class T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        systemOrder_.push_back(sys.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    RoutineScheduler& routines() { return routines_; }

    /// Grows whenever an object of this scene moves, turns or scales (physics skips its sync
    /// while it stands still).
    uint64_t transformEpoch() const { return transformEpoch_; }

    // --- build scopes --------------------------------------------------------------------------
    /// While a build scope is open, Awake waits; closing the last scope runs the waiting Awakes.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    /// Work a build stage left running on another thread (a navigation bake): `finish` waits for
    /// it and puts it in place, on the game's thread, when the scene takes over (or at the end of a
    /// build done at once). Later stages must not need what it makes.
    void AwaitBeforeTakingOver(std::function<void()> finish) { stageWork_.push_back(std::move(finish)); }
    /// Puts the pending stage work in place, waiting for what is not done yet.
    void FinishStageWork();

    // --- the frame (driven by the engine) ---------------------------------------------------------
    void RunStarts();
    void RunFixedStep();
    void RunUpdate();
    void RunRoutines();
    void RunFrameSystems();
    void RunLateUpdate();
    /// Frees what was destroyed this frame and what a delayed destroy has reached.
    void Sweep();
    /// Tears everything down (scene switch or shutdown): OnDisable, OnDestroy, then freed.
    void Unload();

    /// Behaviours registered in this scene, in creation order (destroyed ones until the sweep).
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

private:
    friend class Object;
    friend class Behaviour;
    friend class Component;
    friend class SceneManager;
    void Register(Behaviour& b);
    /// Reports a component's change of isActiveAndEnabled (Awake first for a behaviour).
    void NotifyComponent(Component& c);
    void EnsureAwake(Behaviour& b);
    void Adopt(std::unique_ptr<Object> obj);
    std::unique_ptr<Object> Release(Object& obj);
    void FreeDestroyed();
    /// Ends the build scopes this scene opened on others while it was being built.
    void ReleaseHeldBuilds();
    /// Something was attached, destroyed, freed or moved: the type lists are built again on use.
    void ComponentsChanged() { ++componentEpoch_; }

    /// The live components that are a T (with the T pointer), in creation order. Frames ask for
    /// the same few types many times over, so the list is kept until the components change.
    using TypeEntries = std::vector<std::pair<const Component*, void*>>;
    template <class T>
    const TypeEntries& TypeList() const {
        TypeCache& cache = typeLists_[std::type_index(typeid(T))];
        if (cache.epoch == componentEpoch_) return cache.entries;
        cache.entries.clear();
        cache.epoch = componentEpoch_;
        for (const auto& o : objects_) {
            if (o->destroyed()) continue;
            for (const auto& c : o->components()) {
                if (c->destroyed()) continue;
                if (T* t = dynamic_cast<T*>(c.get()))
                    cache.entries.emplace_back(c.get(), const_cast<void*>(static_cast<const void*>(t)));
            }
        }
        return cache.entries;
    }
    struct TypeCache {
        uint64_t epoch = 0;
        TypeEntries entries;
    };
    mutable std::unordered_map<std::type_index, TypeCache> typeLists_;
    uint64_t componentEpoch_ = 1;

    Engine& engine_;
    int number_;
    std::string name_;
    // Declared in this order so that objects are freed before routines and systems.
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> awakePending_;
    struct DelayedDestroy {
        Ref<Object> object;
        int64_t dueNs;
    };
    std::vector<DelayedDestroy> delayed_;
    int buildDepth_ = 0;
    std::vector<std::function<void()>> stageWork_;
    /// Scenes this one made objects in during its build; their Awakes wait for our EndBuild.
    std::vector<Scene*> heldBuilds_;
    uint64_t transformEpoch_ = 0;
    bool sweepNeeded_ = false;
    bool unloading_ = false;
};

}  // namespace fs
