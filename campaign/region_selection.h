#pragma once
// The chapter-1 mission list: thirty buttons with padlocks on the locked ones, the selected
// mission's texts, and a start button that spends one energy point and loads the mission scene.
// It re-applies its whole state every frame, so a new selection or a newly opened mission shows on
// the next frame.

#include <array>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "state/campaign_state.h"

/// `instance`, `selectedMission` and the texts it showed last are its `RegionSelectionState`.
class RegionSelection : public fs::Behaviour, public RegionSelectionState {
public:
    static constexpr fs::Color32 SelectedTint{255, 255, 255, 255};
    static constexpr fs::Color32 UnselectedTint{97, 97, 97, 255};

    fs::Ref<fs::Object> loadingImge;
    fs::Ref<fs::Object> loadingPanel;
    fs::Ref<fs::Object> levelsObject;
    fs::Ref<fs::Object> mainObject;
    fs::Ref<fs::Text> missionName, missionDetails, mainObjective;
    fs::Ref<fs::Text> cashReward, goldReward, energyRequired, weaponRequired;
    fs::Ref<fs::Button> startMissionButton;
    /// Next-mission markers, indexed by the mission number itself (entry 0 is never shown).
    std::array<fs::Ref<fs::Object>, 31> currentLevel;
    /// The mission buttons' images `mission1` ... `mission30`, at index N; each object also carries the button.
    std::array<fs::Ref<fs::Image>, 31> mission;
    /// The padlocks `lock2` ... `lock30`, at index N.
    std::array<fs::Ref<fs::Object>, 31> lock;
    /// Open markers: mission N at index N - 2.
    std::array<fs::Ref<fs::Object>, 29> availableSprite;
    int energyNeeded = 1;
    fs::Ref<fs::Scrollbar> chutiyapa;
    bool lul = false;
    fs::Ref<fs::Object> noEnergyPanel;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// `Mission01` ... `Mission30`: selects mission N (also a locked one).
    void SelectMission(int n);
    void StartMissionButton();
    void Backbutton();
    void EnergyBack();
    void MissionLockPrefs();
    void MissionHandlerChapter1();
    void Current_LevelActive();

private:
    fs::Routine LoadAsync(int index);
    static bool IsOpen(const fs::PreferenceStore& prefs, int n);
};

/// A developer shortcut: fifteen level buttons that start a mission with no energy, lock or tier.
class TemporaryLevelScript : public fs::Behaviour {
public:
    /// `Level1` ... `Level15`.
    void Level(int n);
};
