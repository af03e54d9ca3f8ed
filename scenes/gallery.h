#pragma once
// The developer gallery (scene 10): every widget of the interface kit over a lit 3D view of a
// small town, the procedural icons and scope overlays, a popup, a touch-pad that turns the view,
// particle bursts and a trail.

namespace fs {
class Scene;
}

namespace scenes {
inline constexpr int Gallery = 10;
}

/// Builds the gallery into `scene`.
void BuildGallery(fs::Scene& scene);
