#pragma once
// What the mission scene's last build stage (the interface and the mission controller) takes from
// the stages before it.

#include <map>
#include <vector>

#include "platform/core/object.h"
#include "scenes/mission_setup.h"

namespace fs {
class Camera;
}
class CharacterGenericHandler;
class Player_Controller;

struct MissionSceneParts {
    fs::Ref<fs::Object> player, eye;
    fs::Ref<Player_Controller> controller;
    fs::Ref<fs::Camera> camera;
    std::vector<fs::Ref<fs::Object>> levels;
    fs::Ref<CharacterGenericHandler> m25, m29_1, m29_2;
    /// Each mission's intro flight, by number.
    std::map<int, std::vector<IntroKey>> intros;
};

/// The mission interface and its controller (the last build stage of the mission scene).
void StageMissionInterface(fs::Scene& s, const MissionSceneParts& parts);
