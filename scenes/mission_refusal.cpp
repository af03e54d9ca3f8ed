#include "scenes/mission_refusal.h"

#include "mission/general.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"
#include "scenes/frontend_ui.h"
#include "state/scenes.h"

using namespace ui;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;

/// The message's one button: back to the mission list the mission was chosen from.
class MissionRefusal : public fs::Behaviour {
public:
    void BackToMenu() {
        General::nextBool = true;
        scenes().Load(scenes::MainMenu);
    }
};

}  // namespace

void BuildMissionRefusal(fs::Scene& s, int mission, const std::string& reason) {
    fs::Object& canvas = MakeCanvas(s, "canvas");
    frontend::Backdrop(s, canvas, 120);
    fs::Object& card = Card(s, canvas, "missionRefusedPanel", A::Center, {0, 0}, {760, 330});
    auto& refusal = card.Add<MissionRefusal>();
    const std::string which = mission >= 1 && mission <= 30 ? "MISSION " + std::to_string(mission) : "THIS MISSION";
    TextAt(s, card, "missionRefusedTitle", which + " <color=orange>CANNOT BE PLAYED</color>", A::Top, {0, 30},
           {700, 48}, 36, White, fs::TextAlign::Center, true);
    TextAt(s, card, "missionRefusedText", reason, A::Top, {0, 100}, {660, 110}, 22, Muted, fs::TextAlign::Center);
    Handler(s, card, refusal, &MissionRefusal::BackToMenu, "BackToMenu", "BACK", A::Bottom, {0, -30}, {260, 62}, Orange,
            "missionRefusedBackButton");
}
