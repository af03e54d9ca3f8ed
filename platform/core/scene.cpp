#include "platform/core/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/console/console.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace fs {

// The routine scheduler keeps references to the engine's clock and console, so both must outlive
// the scene.
Scene::Scene(Engine& engine, int number, std::string name)
    : engine_(engine), number_(number), name_(std::move(name)),
      routines_(engine.time(), engine.services().console) {}

// Objects go first, so their components' detaching hooks run before the systems shut down.
Scene::~Scene() {
    Unload();
    for (SceneSystem* s : systemOrder_) s->Shutdown();
}

Object& Scene::Create(std::string name, Object* parent) {
    // A child lives in its parent's scene, so a tree kept across loads keeps the parts made after
    // its root moved there. While this scene is being built, the other one's Awakes wait with ours.
    if (parent && parent->scene_ != this) {
        Scene& home = *parent->scene_;
        if (building() && std::find(heldBuilds_.begin(), heldBuilds_.end(), &home) == heldBuilds_.end()) {
            home.BeginBuild();
            heldBuilds_.push_back(&home);
        }
        return home.Create(std::move(name), parent);
    }
    objects_.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name))));
    Object& o = *objects_.back();
    if (parent) {
        // A new object takes its parent's space as its own: local = identity under the parent.
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
        o.MarkTransformDirty();
    }
    return o;
}

Object& Scene::Instantiate(const Template& tmpl, Vec3 position, Quat rotation, Object* parent) {
    // The open build holds back Awake until the object has its parent and its place. Inside an
    // outer build, Awake has still not run when this returns, because only the outermost EndBuild
    // delivers it.
    BeginBuild();
    Object& root = tmpl(*this);
    if (parent) root.SetParent(parent, false);
    root.SetPositionAndRotation(position, rotation);
    EndBuild();
    return root;
}

void Scene::Destroy(Object& obj, double delaySeconds) {
    if (obj.scene_ != this) {
        obj.scene_->Destroy(obj, delaySeconds);
        return;
    }
    if (delaySeconds <= 0) {
        obj.MarkDestroyed();
        sweepNeeded_ = true;
        return;
    }
    const int64_t due = engine_.time().timeNs() + std::llround(delaySeconds * 1e9);
    // An object has at most one entry, with the earliest time asked for: requests due at 15 s and
    // then at 12 s leave 12 s, and a third for 20 s changes nothing.
    for (auto& d : delayed_) {
        if (d.object.get() == &obj) {
            d.dueNs = std::min(d.dueNs, due);  // the first request wins; repeats never postpone it
            return;
        }
    }
    // The weak reference reads empty if the object is freed before its time, and Sweep then drops
    // the entry.
    delayed_.push_back({Ref<Object>(obj), due});
}

void Scene::Destroy(Component& c) {
    c.destroyed_ = true;
    ComponentsChanged();
    sweepNeeded_ = true;
}

void Scene::KeepAcrossLoads(Object& root) {
    Scene& kept = engine_.scenes().kept();
    if (&kept == this) return;
    if (root.parent_) {
        engine_.services().console.Log("engine: only a root object can be kept across loads; detaching " + root.name_);
        root.SetParent(nullptr, true);
    }
    // The list grows while it is walked by index, which collects the whole tree, parents before
    // their children. It is complete before any object changes owner.
    std::vector<Object*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Object* c : tree[i]->children_) tree.push_back(c);
    for (Object* o : tree) {
        // Only ownership and the scene pointer change; parent and child links are plain pointers
        // to the same objects and stay valid.
        kept.Adopt(Release(*o));
        for (auto& c : o->components_) {
            if (Behaviour* b = c->asBehaviour()) {
                behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), b), behaviours_.end());
                kept.behaviours_.push_back(b);
                routines_.TransferTo(*b, kept.routines_);
                // A behaviour still waiting for Awake stays on this scene's list: when this scene's
                // build ends it wakes up where it now lives.
            }
        }
    }
}

// `obj` must be owned by this scene, since the search result is used directly. The caller receives
// sole ownership.
std::unique_ptr<Object> Scene::Release(Object& obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &obj; });
    std::unique_ptr<Object> out = std::move(*it);
    objects_.erase(it);
    ComponentsChanged();
    return out;
}

void Scene::Adopt(std::unique_ptr<Object> obj) {
    obj->scene_ = this;
    objects_.push_back(std::move(obj));
    ComponentsChanged();
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyed_) return o.get();
    return nullptr;
}

// Matches are appended in the order of objects_; `out` is not cleared first.
void Scene::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
    for (const auto& o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyed_) out.push_back(o.get());
}

Object* Scene::FindByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name_ == name && o->activeInHierarchy_ && !o->destroyed_) return o.get();
    return nullptr;
}

Object* Scene::FindByNameIncludingHidden(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name_ == name && !o->destroyed_) return o.get();
    return nullptr;
}

// --- lifecycle plumbing ------------------------------------------------------------------------

void Scene::Register(Behaviour& b) { behaviours_.push_back(&b); }

void Scene::EnsureAwake(Behaviour& b) {
    if (b.awoken_) return;
    if (building()) {
        // The flag keeps a behaviour from being queued twice when it is notified several times
        // during one build.
        if (!b.awakePending_) {
            b.awakePending_ = true;
            awakePending_.push_back(&b);
        }
        return;
    }
    b.awakePending_ = false;
    // Set before the call, so that a notification raised from inside Awake does not run it again.
    b.awoken_ = true;
    b.Awake();
}

void Scene::NotifyComponent(Component& c) {
    Object& o = *c.object_;
    if (Behaviour* b = c.asBehaviour()) {
        // Awake comes first, even for a disabled behaviour, the first time its object is shown.
        if (!b->awoken_ && o.activeInHierarchy_ && !o.destroyed_ && !c.destroyed_) EnsureAwake(*b);
        // A behaviour whose Awake is still to come reports no active change; EndBuild notifies it
        // again later. Other components have no such wait and report even during a build.
        if (!b->awoken_) return;
    }
    const bool now = c.isActiveAndEnabled();
    if (now == c.wasActive_) return;
    // Recorded before the hook, so that a nested notification compares with the new state and does
    // not report the same change twice.
    c.wasActive_ = now;
    c.OnActiveChanged(now);
}

void Scene::FinishStageWork() {
    // A finish may leave more work (a stage's work that starts another): each round takes what is there.
    while (!stageWork_.empty()) {
        std::vector<std::function<void()>> work;
        work.swap(stageWork_);
        for (auto& finish : work) finish();
    }
}

void Scene::EndBuild() {
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    std::vector<Behaviour*> pending;
    pending.swap(awakePending_);
    for (Behaviour* b : pending) {
        if (!b->awakePending_) continue;  // awoken already by an earlier Awake, or moved away
        b->awakePending_ = false;
        NotifyComponent(*b);
    }
    ReleaseHeldBuilds();
}

void Scene::ReleaseHeldBuilds() {
    std::vector<Scene*> held;
    held.swap(heldBuilds_);
    for (Scene* s : held) s->EndBuild();
}

// --- the frame ---------------------------------------------------------------------------------

void Scene::RunStarts() {
    // The count is taken once, so behaviours added by a Start wait for the next call. A disabled
    // or hidden one stays unstarted and is tried again each time.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
}

void Scene::RunFixedStep() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
    }
    // Systems step after every behaviour's FixedUpdate, so they see what those calls changed.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep();
}

void Scene::RunUpdate() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isActiveAndEnabled()) b->Update();
    }
}

void Scene::RunRoutines() { routines_.ResumeDue(); }

void Scene::RunFrameSystems() {
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FrameStep();
}

// A behaviour created during Update gets no LateUpdate until RunStarts has started it.
void Scene::RunLateUpdate() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
    }
}

// Delays run on game time, and an entry is due once the clock reaches its time exactly. If the
// passes run out while hooks still destroy things, sweepNeeded_ stays set and the next Sweep goes
// on.
void Scene::Sweep() {
    if (!delayed_.empty()) {
        const int64_t now = engine_.time().timeNs();
        for (auto& d : delayed_) {
            Object* o = d.object.get();
            if (o && d.dueNs <= now) {
                o->MarkDestroyed();
                sweepNeeded_ = true;
            }
        }
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                      [&](const DelayedDestroy& d) {
                                          Object* o = d.object.get();
                                          return !o || o->destroyed_;
                                      }),
                       delayed_.end());
    }
    // A hook run while freeing may destroy more; a few passes settle it.
    for (int pass = 0; sweepNeeded_ && pass < 8; ++pass) FreeDestroyed();
}

void Scene::FreeDestroyed() {
    // Cleared before the hooks run, so that a Destroy made by one of them sets it again and asks
    // for another pass.
    sweepNeeded_ = false;
    ComponentsChanged();
    // 1. Hooks, for the objects and components destroyed so far: OnDisable, OnDestroy, then
    //    detaching from the scene's systems. A hook that destroys more leaves it for the next pass.
    std::vector<Object*> dyingObjects;
    std::vector<Component*> dying;
    // Everything is collected before the first hook runs, because hooks may add objects and make
    // these vectors reallocate.
    for (size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (o->destroyed_ && !o->swept_) dyingObjects.push_back(o);
        for (auto& c : o->components_)
            if ((o->destroyed_ || c->destroyed_) && !c->detached_) dying.push_back(c.get());
    }
    for (Component* c : dying) {
        NotifyComponent(*c);  // now inactive: OnDisable for an awoken behaviour, unregistered from systems
        if (Behaviour* b = c->asBehaviour()) {
            // Entries in the scheduler point at their owner, so its routines must end before the
            // behaviour is freed.
            routines_.StopAll(*b);
            if (b->awoken_) b->OnDestroy();
        }
    }
    // A separate loop, so that each OnDisable and OnDestroy above runs before the first component
    // of this pass is detached.
    for (Component* c : dying) {
        c->OnDetached();
        c->detached_ = true;
    }
    // Only objects collected above are marked; one destroyed by a hook since then has not had its
    // own hooks and must survive this pass.
    for (Object* o : dyingObjects) o->swept_ = true;

    // 2. Forget, unlink and free what went through its hooks (the lists first: they point into it).
    auto gone = [](Behaviour* b) { return b->detached_; };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), gone), behaviours_.end());
    awakePending_.erase(std::remove_if(awakePending_.begin(), awakePending_.end(), gone), awakePending_.end());
    for (auto& up : objects_) {
        Object* o = up.get();
        if (!o->swept_) {
            auto& comps = o->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->detached_; }),
                        comps.end());
            if (o->destroyed_) sweepNeeded_ = true;  // destroyed by a hook above: next pass
            continue;
        }
        // Only a surviving parent needs its child list mended; a swept one is freed in the same
        // pass.
        if (o->parent_ && !o->parent_->swept_) {
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
        }
    }
    // Freed only now: the hooks above could still reach any object of the scene.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->swept_; }),
                   objects_.end());
    ComponentsChanged();
}

void Scene::Unload() {
    if (unloading_) return;
    unloading_ = true;
    ReleaseHeldBuilds();
    for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
        for (auto& o : objects_) o->destroyed_ = true;
        ComponentsChanged();
        sweepNeeded_ = true;
        FreeDestroyed();
    }
    objects_.clear();
    behaviours_.clear();
    awakePending_.clear();
    delayed_.clear();
}

}  // namespace fs
