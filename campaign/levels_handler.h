#pragma once
// The region level screen: one level of the chosen region at a time ("3 / 15") with its title,
// briefing, objective, reward and requirement labels and padlocks; arrows and level buttons step
// through the levels, and the start button checks the experience level, the energy and the rifle,
// charges the energy and loads the region level. It re-applies the rifle choice and the padlocks
// every frame, so a lock opened or a rifle bought shows on the next frame.

#include <array>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "state/campaign_state.h"

struct Region;
struct RegionLevel;

/// The level chosen (`levelNumber`) is its `LevelsHandlerState`.
class LevelsHandler : public fs::Behaviour, public LevelsHandlerState {
public:
    static constexpr int MarkedLevels = 15;  ///< the train yard's markers, one per level

    // --- scene references ------------------------------------------------------------------------
    fs::Ref<fs::Object> area69, city, desert, zombified;  ///< the regions' backgrounds
    fs::Ref<fs::Text> numberOfLevels, missionText, descriptionText, mainObjective;
    fs::Ref<fs::Text> cashReward, goldReward, energyRequired, xpRequired, weaponRequired;
    fs::Ref<fs::Text> regionTitleText;
    fs::Ref<fs::Object> loadingImage, loadingPanel;
    fs::Ref<fs::Object> errorPanel;
    fs::Ref<fs::Text> errorText;
    fs::Ref<fs::Button> nextButton;  ///< the start button
    fs::Ref<fs::Object> lockedImage;  ///< the padlock over the current level
    /// Per train-yard level N at index N - 1: the current level's marker, an open level's marker,
    /// the padlock.
    std::array<fs::Ref<fs::Object>, MarkedLevels> region1Selected, region1Unlocked, region1Locked;
    fs::Ref<fs::Object> getEnergyPanel;

    // --- state -----------------------------------------------------------------------------------------
    int energyToDeduct = 2;   ///< energy that starting the current level needs and charges
    int xpLevelRequired = 1;  ///< experience level that starting it needs
    bool lulKam = false;      ///< the train-yard record has been applied once in the scene "Station"

    void Start() override;
    void Update() override;

    // --- buttons ------------------------------------------------------------------------------------
    /// `Level1Func` ... `Level15Func`: level `n` becomes the current one, with its texts.
    void LevelFunc(int n);
    void LevelNextButton();
    void LevelPreviousButton();
    /// The start button.
    void NextButton();
    void CloseError();
    void GetEnergyButton();
    void CloseGetEnergyButton();
    /// Leaves the screen for the main menu, open on its mission list.
    void backbutton();

    // --- the rules (public so that tests can call them one by one) --------------------------------
    void RegionHandler();
    void TrainYardDescriptionAndOtherStuffHandler();
    void ShipDescriptionAndOtherStuffHandler();
    void DestroyedCityDescriptionAndOtherStuffHandler();
    void LockPrefsForTrainStation();
    void LockPrefsForShip();
    void LockPrefsForDestroyedCity();
    void StartingPrefsfunction();

private:
    fs::Routine LoadAsync(int index);
    /// The region "selectedregion" names, or nullptr.
    const Region* SelectedRegion() const;
    /// Applies `levelNumber`'s record of region `regionNumber`, when it is the selected region.
    void ApplyRecordOf(int regionNumber);
    void ApplyRecord(const RegionLevel& level);
    /// The ship's and the destroyed city's check: the start button and the padlock.
    void LockCheck(int regionNumber);
    void ShowError(std::string_view message);
    /// The per-frame rifle choice by level.
    void ChooseRifle();
};
