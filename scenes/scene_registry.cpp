#include "scenes/scene_registry.h"

#include "platform/core/engine.h"
#include "platform/core/keep_across_loads.h"
#include "platform/core/scene_manager.h"
#include "services/fire_base_init.h"
#include "scenes/gallery.h"
#include "state/scenes.h"

void BuildServiceObjects(fs::Scene& scene) {
    if (FireBaseInit::instance) return;  // already made by an earlier scene
    fs::Object& root = scene.Create("Services");
    root.Add<fs::KeepAcrossLoads>();
    fs::Object& firebase = scene.Create("FireBaseInit", &root);
    firebase.Add<FireBaseInit>();
}

void RegisterGameScenes(fs::SceneManager& manager) {
    for (const auto& entry : scenes::Table) {
        fs::SceneDefinition def{entry.number, entry.name, {}};
        if (entry.number == scenes::Boot) def.stages.push_back(BuildServiceObjects);
        manager.Register(std::move(def));
    }
    // Developer scenes.
    manager.Register({scenes::Gallery, "Gallery", {BuildGallery}});
}
