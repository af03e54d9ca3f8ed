#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/console/console.h"
#include "platform/core/engine.h"

namespace fs {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, -1, "")),
      kept_(std::make_unique<Scene>(engine, -1, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

// Registering a number again replaces its definition in place, so numbers stay unique.
void SceneManager::Register(SceneDefinition def) {
    auto it = std::find_if(defs_.begin(), defs_.end(), [&](const auto& d) { return d.number == def.number; });
    if (it != defs_.end())
        *it = std::move(def);
    else
        defs_.push_back(std::move(def));
}

// The pointer leads into defs_, which Register may reallocate, so loads keep the number and look
// the definition up again.
const SceneDefinition* SceneManager::Find(int number) const {
    for (const auto& d : defs_)
        if (d.number == number) return &d;
    return nullptr;
}

bool SceneManager::IsRegistered(int number) const { return Find(number) != nullptr; }

std::string SceneManager::NameOf(int number) const {
    const SceneDefinition* d = Find(number);
    return d ? d->name : std::string();
}

void SceneManager::Load(int number) {
    if (!Find(number)) {
        engine_.services().console.Log("engine: scene " + std::to_string(number) + " is not in the build; staying here");
        return;
    }
    // Only the last request before the next switch counts; -1 means none.
    pending_ = number;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(int number) {
    const SceneDefinition* def = Find(number);
    if (!def) {
        engine_.services().console.Log("engine: scene " + std::to_string(number) + " is not in the build; staying here");
        return nullptr;
    }
    auto load = std::make_shared<AsyncLoad>();
    load->number_ = number;
    load->staging_ = std::make_unique<Scene>(engine_, def->number, def->name);
    load->staging_->BeginBuild();  // nothing in it wakes up until it takes over
    loads_.push_back(load);
    return load;
}

// Switches within the call instead of waiting for ApplyPendingSwitch, and drops any request
// recorded earlier.
void SceneManager::LoadFirst(int number) {
    pending_ = -1;
    if (const SceneDefinition* def = Find(number)) {
        SwitchTo(Build(*def, true));
    } else {
        engine_.services().console.Log("engine: scene " + std::to_string(number) + " is not in the build");
    }
}

std::unique_ptr<Scene> SceneManager::Build(const SceneDefinition& def, bool all) {
    auto scene = std::make_unique<Scene>(engine_, def.number, def.name);
    scene->BeginBuild();
    if (all) {
        for (const auto& stage : def.stages) stage(*scene);
        scene->FinishStageWork();
    }
    return scene;
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> next) {
    // The old scene goes first: its objects say goodbye before the new ones say hello.
    active_->Unload();
    active_ = std::move(next);
    active_->EndBuild();
}

void SceneManager::ApplyPendingSwitch() {
    if (pending_ >= 0) {
        const int number = pending_;
        pending_ = -1;
        // Opening a scene at once abandons background loads that have not taken over yet.
        for (auto& l : loads_) l->staging_.reset();
        loads_.clear();
        SwitchTo(Build(*Find(number), true));
        return;
    }
    if (loads_.empty()) return;
    auto& load = loads_.front();
    const SceneDefinition* def = Find(load->number_);
    if (load->stagesDone_ < def->stages.size() || !load->allowSceneActivation) return;
    // Work a stage left running on another thread is put in place now, waited for if it is not
    // done yet: the scene takes over on the same frame however fast that thread was, so a run
    // plays the same way on any machine.
    load->staging_->FinishStageWork();
    std::shared_ptr<AsyncLoad> done = load;
    loads_.pop_front();
    SwitchTo(std::move(done->staging_));
    done->progress_ = 1.0f;
    done->done_ = true;
}

Scene* SceneManager::waiting() const {
    if (loads_.empty()) return nullptr;
    const auto& load = loads_.front();
    const SceneDefinition* def = Find(load->number_);
    return def && load->staging_ && load->stagesDone_ >= def->stages.size() ? load->staging_.get() : nullptr;
}

void SceneManager::AdvanceLoads() {
    if (loads_.empty()) return;
    auto& load = loads_.front();
    const SceneDefinition* def = Find(load->number_);
    if (load->stagesDone_ < def->stages.size()) {
        def->stages[load->stagesDone_](*load->staging_);
        ++load->stagesDone_;
    }
    // With 4 stages, progress after the first is 0.9 * 1 / 4 = 0.225. A definition without stages
    // goes straight to 0.9 and never divides by zero.
    const size_t n = def->stages.size();
    // Exactly 0.9 once every stage is built: screens wait for "0.9 or more", and 0.9 * 9 / 9 in
    // floats is a hair below it.
    load->progress_ = load->stagesDone_ >= n ? 0.9f : 0.9f * static_cast<float>(load->stagesDone_) / static_cast<float>(n);
}

Object* SceneManager::FindWithTag(std::string_view tag) const {
    if (Object* o = active_->FindWithTag(tag)) return o;
    return kept_->FindWithTag(tag);
}

Object* SceneManager::FindByName(std::string_view name) const {
    if (Object* o = active_->FindByName(name)) return o;
    return kept_->FindByName(name);
}

Object* SceneManager::FindByNameIncludingHidden(std::string_view name) const {
    if (Object* o = active_->FindByNameIncludingHidden(name)) return o;
    return kept_->FindByNameIncludingHidden(name);
}

void SceneManager::ForEachLoaded(const std::function<void(Scene&)>& fn) const {
    fn(*kept_);
    fn(*active_);
}

void SceneManager::UnloadAll() {
    for (auto& l : loads_) l->staging_.reset();
    loads_.clear();
    if (active_) active_->Unload();
    if (kept_) kept_->Unload();
}

}  // namespace fs
