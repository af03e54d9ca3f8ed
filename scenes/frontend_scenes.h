#pragma once
// The front end's scenes: the boot screen (0), the main menu with the mission list (1), the
// loading screen (2) and the between-scenes loader (4). Objects are named after the fields that
// refer to them, so scripts and tests find them by those names.

#include <string>
#include <vector>

#include "platform/core/scene_manager.h"

namespace fs {
class Object;
class Scene;
}

/// Scene 0: the service objects, the boot screen (`Splash`, or `LoadingScript` while
/// BuildSettings::quickBoot is set) and the update prompt.
void BuildBootScene(fs::Scene& s);
/// Scene 1: `MainMenu` with its panels and popups, the top strip with `EnergyManager`, and the
/// mission list (`RegionSelection`) in `levelsPanel`; in four stages, so a background load of the
/// menu reports its progress as it goes.
std::vector<fs::SceneStage> MainMenuStages();
/// Scene 2: `Loading`, which loads the scene in `leveltoload` of MainMenu.
void BuildLoadingScene(fs::Scene& s);
/// Scene 4: `LoadingBetweenScenesScript`, which loads `LevelToLoad` with activation held.
void BuildLoadingBetweenScenes(fs::Scene& s);
/// The loaders' look: the backdrop, a card low on the screen with `caption` and a spinner; returns
/// the card, for the loader's own lines and bar.
fs::Object& LoadingCard(fs::Scene& s, const std::string& caption);
