#pragma once
// The game's scenes, by number: each one's name and build stages.

namespace fs {
class Engine;
class SceneManager;
class Scene;
}  // namespace fs

/// Registers every scene the game opens (0 to 6) and the developer scenes.
void RegisterGameScenes(fs::SceneManager& scenes);

/// The objects every scene reaches (analytics, adverts), made once and kept across loads. The boot
/// scene builds them; a run that starts on another scene calls this first.
void BuildServiceObjects(fs::Scene& scene);
