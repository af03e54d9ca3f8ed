#pragma once
// The mission intro: a camera flight over the mission's area, slowed down while the dialog box
// slides in and types the briefing letter by letter, then the objective. When the flight ends the
// player's controls and sniper camera come on (and, in mission 1, the tutorial starts).
//
// It lives with the mission controller rather than with the characters: it works the controller's
// own dialog box and control panel and the sniper's camera.

#include <string>

#include "platform/core/behaviour.h"

namespace fs {
class Animator;
class Text;
}  // namespace fs
class General;
class Player_Controller;
struct RegionLevel;

class CutScene : public fs::Behaviour {
public:
    static constexpr float SlowMotion = 0.1f;

    fs::Ref<fs::Animator> cutSceneFlight;
    fs::Ref<::Player_Controller> Player_Controller;
    fs::Ref<::General> General;
    fs::Ref<fs::Object> touchControls;
    fs::Ref<fs::Object> TypingSound;
    float a = 1;      ///< seconds of game time between typed letters
    bool LOOP = true;  ///< typing letter by letter (false once the player skips)

    void Awake() override;
    void Start() override;

    /// The flight has ended: the player takes over.
    void CutSceneEnded();
    /// The dialog's skip button: the whole briefing at once.
    void SkipMissionDialog();

    /// The briefing and objective of the mission being played: the texts the mission list showed
    /// last, or the catalogue's when the scene opened without the list.
    std::string Briefing() const;
    std::string Objective() const;

private:
    /// The region level being played, or nullptr in a chapter-1 mission.
    const RegionLevel* PlayedRegionLevel() const;
    void time();
    fs::Routine MissionDialog(std::string briefing);
    fs::Text* BriefingText() const;
    fs::Text* ObjectiveText() const;
    fs::Object* DialogPanel(size_t i) const;
};
