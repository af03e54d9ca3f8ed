#pragma once
// The regions' scenes: the region level screen (9), its loader (5) and the region level itself (6),
// registered with the game's scenes.

#include <vector>

#include "platform/core/scene_manager.h"
#include "platform/ui/widgets.h"

/// Registers scenes 5, 6 and 9.
void RegisterRegionScenes(fs::SceneManager& scenes);

/// The regions' pictures, painted once per run: the backgrounds of the region level screen, named
/// as its fields, and the faces of the region cards.
struct RegionPictures {
    fs::SpriteRef area69, city, desert, zombified;
};
const RegionPictures& SharedRegionPictures();

/// The row of region cards (TRAIN YARD ... ABANDONED CITY) in the bottom row of the mission list's
/// `body`; choosing one shows the list's loading overlay while the region level screen loads.
void RegionCards(fs::Scene& s, fs::Object& body, const fs::Ref<fs::Object>& loadingPanel,
                 const fs::Ref<fs::Object>& loadingImage);

/// Scene 6's build stages, in order: the region's world and the level's set-up, the navigation
/// mesh, the sniper, the level, the interface.
std::vector<fs::SceneStage> RegionLevelSceneStages();
/// Scene 5: `Loading`, naming the region level about to be played.
void BuildRegionLoadingScene(fs::Scene& s);
/// Scene 9: `LevelsHandler` with its level buttons, arrows, padlocks, panels and the top strip.
void BuildRegionLevelsScene(fs::Scene& s);
