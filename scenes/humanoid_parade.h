#pragma once
// Developer scene 11: the town's people side by side, one per role and one per clip, and a
// ragdoll come to rest, seen through a long lens from a rooftop's distance.

namespace fs {
class Scene;
}

void BuildHumanoidParade(fs::Scene& scene);
