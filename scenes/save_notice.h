#pragma once
// The save notice (frontend/save_notice.h), built once into the scene of objects kept across
// loads, so every screen shows it.

namespace fs {
class Scene;
}

/// Builds the notice into `kept` (the scene of kept objects) before the first scene opens.
void BuildSaveNotice(fs::Scene& kept);
