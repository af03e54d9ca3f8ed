#pragma once
// The armory's screens: the rifle list (scene 7) and the showroom with its upgrade panel (scene 8).
// Objects are named after the fields that refer to them, so scripts and tests find them by name.

namespace fs {
class Scene;
class SceneManager;
}  // namespace fs

/// Registers scenes 7 and 8.
void RegisterArmoryScenes(fs::SceneManager& scenes);
/// Scene 7: `WeaponSelection`: the rifle on its turning stand, its card, the strip of nine, the
/// buy panel, the top strip with a `TopBar`.
void BuildWeaponListScene(fs::Scene& s);
/// Scene 8: `WeaponSelectionSceneNew` with its row, trigger zone and inspect view, and the upgrade
/// panel (`WeaponsUpgrasHandler`).
void BuildShowroomScene(fs::Scene& s);
