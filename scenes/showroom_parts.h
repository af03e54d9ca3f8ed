#pragma once
// The showroom's upgrade panel, built apart from the rest of scene 8.

namespace fs {
class Object;
class Popup;
class Scene;
}  // namespace fs
class WeaponSelectionSceneNew;

/// The upgrade panel (`WeaponsUpgrasHandler`) as a popup under `canvas`, hidden; its back button
/// returns to `room`'s rifle panel.
fs::Popup& BuildUpgradePanel(fs::Scene& s, fs::Object& canvas, WeaponSelectionSceneNew& room);
