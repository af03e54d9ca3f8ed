#pragma once
// The advert card: built once with the service objects, kept across loads, drawn over every scene.

namespace fs {
class Scene;
}

void BuildAdvertCard(fs::Scene& scene);
