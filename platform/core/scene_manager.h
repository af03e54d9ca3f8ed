#pragma once
// Scenes opened by number: at once (at the start of the next frame) or in the background, with a
// progress value and held activation.
//
// A scene is registered with its number, its name and its build stages. Opening it at once runs
// every stage in the switch frame. A background load runs one stage per frame into a staging
// scene that nobody sees (its Awakes wait); its progress climbs to 0.9 as the stages finish, and
// the staging scene replaces the active one at the start of the frame after activation is allowed
// — then progress is 1 and the load is done. One stage per frame keeps fixed-time runs repeatable.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace fs {

class Engine;

/// One build step of a scene (the world layout, the navigation mesh, the interface...).
using SceneStage = std::function<void(Scene&)>;

struct SceneDefinition {
    int number = 0;
    std::string name;
    std::vector<SceneStage> stages;
};

/// A background scene load, shared between the engine and the screen that asked for it.
class AsyncLoad {
public:
    /// 0 to 0.9 while loading (0.9 once every stage is built), 1 once the scene has taken over.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int sceneNumber() const { return number_; }
    /// While false the finished load waits at 0.9 and the new scene does not take over.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int number_ = 0;
    float progress_ = 0;
    bool done_ = false;
    size_t stagesDone_ = 0;
    std::unique_ptr<Scene> staging_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(SceneDefinition def);
    bool IsRegistered(int number) const;
    /// Name of a registered scene, or "" for an unknown number.
    std::string NameOf(int number) const;

    /// Opens scene `number` at the start of the next frame (the current one keeps running until
    /// then). An unknown number writes a console line and changes nothing.
    void Load(int number);
    /// Starts building scene `number` in the background; returns nullptr for an unknown number.
    std::shared_ptr<AsyncLoad> LoadAsync(int number);
    /// Opens the first scene before the first frame.
    void LoadFirst(int number);

    /// The scene the player sees, and the scene of objects kept across loads.
    Scene& active() const { return *active_; }
    Scene& kept() const { return *kept_; }
    int activeNumber() const { return active_->number(); }
    const std::string& activeName() const { return active_->name(); }
    /// True while a background load is in progress.
    bool loading() const { return !loads_.empty(); }
    /// The scene a background load has built to its last stage, waiting to take over; null when
    /// there is none (a renderer gets it ready to be drawn meanwhile).
    Scene* waiting() const;

    // --- "in the loaded scenes": the active scene, then the kept one ------------------------------
    Object* FindWithTag(std::string_view tag) const;
    Object* FindByName(std::string_view name) const;
    Object* FindByNameIncludingHidden(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        if (T* t = active_->FindObjectOfType<T>()) return t;
        return kept_->FindObjectOfType<T>();
    }
    /// Calls `fn` for the kept scene, then the active one (the frame's order).
    void ForEachLoaded(const std::function<void(Scene&)>& fn) const;

    // --- the frame (driven by the engine) -------------------------------------------------------
    /// Step 1: replaces the active scene when a load asked for it.
    void ApplyPendingSwitch();
    /// Step 2: builds the next stage of the background load.
    void AdvanceLoads();
    /// Frees every scene (shutdown).
    void UnloadAll();

private:
    const SceneDefinition* Find(int number) const;
    std::unique_ptr<Scene> Build(const SceneDefinition& def, bool all);
    void SwitchTo(std::unique_ptr<Scene> next);

    Engine& engine_;
    std::vector<SceneDefinition> defs_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    int pending_ = -1;
    std::deque<std::shared_ptr<AsyncLoad>> loads_;
};

}  // namespace fs
