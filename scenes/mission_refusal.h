#pragma once
// What the mission scene shows instead of a mission whose files are damaged: a message saying
// which mission cannot be played and why, and a button back to the menu's mission list. A region
// level's scene shows the same for a level, with its button back to the region's levels.

#include <string>

namespace fs {
class Scene;
}

/// Builds the message into `s` for mission `mission`; `reason` says which file is damaged.
void BuildMissionRefusal(fs::Scene& s, int mission, const std::string& reason);
/// The same for level `level` of region `region`.
void BuildRegionLevelRefusal(fs::Scene& s, int region, int level, const std::string& reason);
