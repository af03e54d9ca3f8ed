/*
 * Builds a card on its own canvas with a title, the caller's reason and a BACK button. Both public
 * builders only work out the title's name for what was refused, then share one layout; a flag set
 * there decides which scene the button loads.
 */
#include "scenes/mission_refusal.h"

#include "campaign/region_catalogue.h"
#include "mission/general.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"
#include "scenes/frontend_ui.h"
#include "state/scenes.h"

using namespace ui;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;

/// The message's one button: back to the list the mission (or the region level) was chosen from.
class MissionRefusal : public fs::Behaviour {
public:
    bool regionLevel = false;
    void BackToMenu() {
        if (regionLevel) {
            scenes().Load(scenes::RegionLevels);
            return;
        }
        // Set before the load, and only on the way to the main menu; the region branch has already
        // returned.
        General::nextBool = true;
        scenes().Load(scenes::MainMenu);
    }
};

void BuildRefusal(fs::Scene& s, const std::string& which, const std::string& reason, bool regionLevel) {
    fs::Object& canvas = MakeCanvas(s, "canvas");
    frontend::Backdrop(s, canvas, 120);
    fs::Object& card = Card(s, canvas, "missionRefusedPanel", A::Center, {0, 0}, {760, 330});
    auto& refusal = card.Add<MissionRefusal>();
    refusal.regionLevel = regionLevel;
    TextAt(s, card, "missionRefusedTitle", which + " <color=orange>CANNOT BE PLAYED</color>", A::Top, {0, 30},
           {700, 48}, 36, White, fs::TextAlign::Center, true);
    TextAt(s, card, "missionRefusedText", reason, A::Top, {0, 100}, {660, 110}, 22, Muted, fs::TextAlign::Center);
    Handler(s, card, refusal, &MissionRefusal::BackToMenu, "BackToMenu", "BACK", A::Bottom, {0, -30}, {260, 62}, Orange,
            "missionRefusedBackButton");
}

}  // namespace

void BuildMissionRefusal(fs::Scene& s, int mission, const std::string& reason) {
    // A number outside 1 to 30 is not printed: 30 gives "MISSION 30", 0 or 31 gives "THIS
    // MISSION".
    BuildRefusal(s, mission >= 1 && mission <= 30 ? "MISSION " + std::to_string(mission) : "THIS MISSION", reason, false);
}

void BuildRegionLevelRefusal(fs::Scene& s, int region, int level, const std::string& reason) {
    const Region* r = RegionOf(region);
    // The null test comes first, so an unknown region is never dereferenced; it gets "THIS LEVEL",
    // as does a level its region lacks.
    BuildRefusal(s, r && r->Level(level) ? std::string(r->title) + " LEVEL " + std::to_string(level) : "THIS LEVEL", reason,
                 true);
}
