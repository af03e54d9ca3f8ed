// Scenes 5 and 9: the region level screen and the loader that takes its start to the region level.

#include "scenes/region_scenes.h"

#include <string>

#include "campaign/region_catalogue.h"
#include "frontend/loading.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "scenes/frontend_scenes.h"
#include "scenes/frontend_ui.h"
#include "state/keys.h"
#include "state/scenes.h"

using namespace ui;
using frontend::TextAt;

namespace {
namespace A = fs::anchor;
}  // namespace

void BuildRegionLoadingScene(fs::Scene& s) {
    fs::Object& card = LoadingCard(s, "LOADING LEVEL");
    // The level about to start, from the region's catalogue (the loader itself only shows the bar).
    const fs::PreferenceStore& prefs = s.engine().services().prefs;
    const Region* r = RegionOf(prefs.Get(keys::selectedregion));
    const int n = prefs.Get(keys::levelnumber);
    std::string title = "THE LEVEL", objective;
    if (const RegionLevel* l = r ? r->Level(n) : nullptr) {
        title = std::string(r->title) + " " + std::to_string(n) + "  <color=orange>·</color>  " + std::string(l->title);
        objective = std::string(l->objective);
    }
    TextAt(s, card, "loadingMission", title, A::TopLeft, {32, 60}, {680, 50}, 38, White, fs::TextAlign::Left, true);
    TextAt(s, card, "loadingObjective", objective, A::TopLeft, {32, 114}, {680, 36}, 24, Muted, fs::TextAlign::Left);
    fs::Object& holder = s.Create("Loading");
    auto& loading = holder.Add<Loading>();
    loading.loadingBar = frontend::ProgressBar(s, card, "loadingBar", A::Bottom, {0, -30}, {696, 20});
}

void BuildRegionLevelsScene(fs::Scene& s) { (void)s; }

void RegisterRegionScenes(fs::SceneManager& manager) {
    manager.Register({scenes::RegionLoading, manager.NameOf(scenes::RegionLoading), {BuildRegionLoadingScene}});
    manager.Register({scenes::RegionLevel, manager.NameOf(scenes::RegionLevel), RegionLevelSceneStages()});
    manager.Register({scenes::RegionLevels, "RegionLevels", {BuildRegionLevelsScene}});
}
