#include "campaign/levels_handler.h"

#include <string>

#include "campaign/region_catalogue.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/store/preference_store.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/mission_state.h"
#include "state/scenes.h"

namespace {

void SetShown(const fs::Ref<fs::Object>& o, bool on) {
    if (fs::Object* obj = o.get()) obj->SetActive(on);
}

void SetText(const fs::Ref<fs::Text>& t, std::string_view s) {
    if (fs::Text* text = t.get()) text->SetText(std::string(s));
}

/// The scene whose loading runs the train-yard set-up once.
constexpr std::string_view StationScene = "Station";

}  // namespace

const Region* LevelsHandler::SelectedRegion() const { return RegionOf(prefs().Get(keys::selectedregion)); }

// --- screen start and every frame --------------------------------------------------------------

void LevelsHandler::Start() {
    lulKam = false;
    switch (prefs().Get(keys::selectedregion)) {
        case region::TrainYard: TrainYardDescriptionAndOtherStuffHandler(); break;
        case region::Ship: ShipDescriptionAndOtherStuffHandler(); break;
        // The destroyed city shows its texts only once a level button or an arrow is used.
        case region::DestroyedCity: LockPrefsForDestroyedCity(); break;
        default: break;
    }
    RegionHandler();
    StartingPrefsfunction();
}

void LevelsHandler::Update() {
    // 1. The rifle the current level needs, whenever the player owns it.
    ChooseRifle();
    // 2. The train-yard set-up, once, in the scene that carries the station.
    if (scene().name() == StationScene && !lulKam) {
        TrainYardDescriptionAndOtherStuffHandler();
        lulKam = true;
    }
    // 3. The padlocks and the start button.
    switch (prefs().Get(keys::selectedregion)) {
        case region::TrainYard: LockPrefsForTrainStation(); break;
        // Their checks follow the current level too, as the train yard's do.
        case region::Ship: LockPrefsForShip(); break;
        case region::DestroyedCity: LockPrefsForDestroyedCity(); break;
        default: break;
    }
    // 4. A fixed turn a frame.
    if (fs::Object* spinner = loadingImage.get()) spinner->RotateLocal({0, 0, -5});
}

void LevelsHandler::ChooseRifle() {
    if (levelNumber <= 5)
        prefs().Set(keys::ingamesniper, 1);
    else if (levelNumber <= 10 && prefs().Get(keys::gun(2)) == 1)
        prefs().Set(keys::ingamesniper, 2);
    else if (levelNumber >= 11 && prefs().Get(keys::gun(3)) == 1)
        prefs().Set(keys::ingamesniper, 3);
}

// --- the region and its level records ------------------------------------------------------------------

void LevelsHandler::RegionHandler() {
    const Region* r = SelectedRegion();
    if (!r) return;  // no title, no background
    SetText(regionTitleText, r->title);
    SetShown(area69, r->background == "area69");
    SetShown(city, r->background == "city");
    SetShown(desert, r->background == "desert");
    SetShown(zombified, r->background == "zombified");
}

void LevelsHandler::ApplyRecord(const RegionLevel& l) {
    // Set exactly as written, markup and all.
    SetText(numberOfLevels, l.counter);
    SetText(missionText, l.title);
    SetText(descriptionText, l.description);
    SetText(mainObjective, l.objective);
    SetText(cashReward, l.cashLabel);
    SetText(goldReward, l.goldLabel);
    SetText(energyRequired, l.energyLabel);
    SetText(xpRequired, l.xpLabel);
    SetText(weaponRequired, l.weaponLabel);
    energyToDeduct = l.energyToDeduct;
    xpLevelRequired = l.xpLevelRequired;
}

void LevelsHandler::ApplyRecordOf(int regionNumber) {
    if (prefs().Get(keys::selectedregion) != regionNumber) return;
    if (const RegionLevel* l = RegionOf(regionNumber)->Level(levelNumber)) ApplyRecord(*l);
}

void LevelsHandler::TrainYardDescriptionAndOtherStuffHandler() { ApplyRecordOf(region::TrainYard); }
void LevelsHandler::ShipDescriptionAndOtherStuffHandler() { ApplyRecordOf(region::Ship); }
void LevelsHandler::DestroyedCityDescriptionAndOtherStuffHandler() { ApplyRecordOf(region::DestroyedCity); }

// --- level buttons and arrows ------------------------------------------------------------------------

void LevelsHandler::LevelFunc(int n) {
    levelNumber = n;
    TrainYardDescriptionAndOtherStuffHandler();
    ShipDescriptionAndOtherStuffHandler();
    DestroyedCityDescriptionAndOtherStuffHandler();
}

void LevelsHandler::LevelNextButton() {
    const Region* r = SelectedRegion();
    if (!r || r->levelCount() == 0) return;
    if (levelNumber < r->levelCount()) ++levelNumber;
    ApplyRecordOf(r->number);
}

void LevelsHandler::LevelPreviousButton() {
    const Region* r = SelectedRegion();
    if (!r || r->levelCount() == 0) return;
    if (levelNumber <= 1) return;
    --levelNumber;
    ApplyRecordOf(r->number);
    if (r->number == region::TrainYard) LockPrefsForTrainStation();
}

// --- locks ----------------------------------------------------------------------------------------------

void LevelsHandler::LockPrefsForTrainStation() {
    const Region& yard = *RegionOf(region::TrainYard);
    for (int n = 1; n <= MarkedLevels; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const bool open = n == 1 || prefs().Get(fs::OwnedKey<int>{LockKeyName(yard, n)}) == 1;
        const bool current = n == levelNumber;
        if (open && current) {
            if (fs::Button* b = nextButton.get()) b->SetInteractable(true);
            SetShown(lockedImage, false);
            SetShown(region1Locked[i], false);
            SetShown(region1Unlocked[i], false);
            SetShown(region1Selected[i], true);
        } else if (open) {
            SetShown(region1Locked[i], false);
            SetShown(region1Selected[i], false);
            SetShown(region1Unlocked[i], true);
        } else if (current) {
            if (fs::Button* b = nextButton.get()) b->SetInteractable(false);
            SetShown(lockedImage, true);
            SetShown(region1Locked[i], true);
            SetShown(region1Unlocked[i], false);
            SetShown(region1Selected[i], false);
        }
        // A locked level that is not the current one keeps its markers.
    }
}

void LevelsHandler::LockCheck(int regionNumber) {
    const Region& r = *RegionOf(regionNumber);
    if (levelNumber == 1) {
        if (fs::Button* b = nextButton.get()) b->SetInteractable(true);
        SetShown(lockedImage, false);
    } else if (levelNumber >= 2) {
        const bool open = prefs().Get(fs::OwnedKey<int>{LockKeyName(r, levelNumber)}) == 1;
        if (fs::Button* b = nextButton.get()) b->SetInteractable(open);
        SetShown(lockedImage, !open);
    }
}

void LevelsHandler::LockPrefsForShip() { LockCheck(region::Ship); }
void LevelsHandler::LockPrefsForDestroyedCity() { LockCheck(region::DestroyedCity); }

void LevelsHandler::StartingPrefsfunction() {
    // The train yard's padlocks, whatever the region is.
    const Region& yard = *RegionOf(region::TrainYard);
    for (int n = 2; n <= MarkedLevels; ++n)
        if (prefs().Get(fs::OwnedKey<int>{LockKeyName(yard, n)}) != 1) SetShown(region1Locked[static_cast<size_t>(n - 1)], true);
}

// --- starting a level ------------------------------------------------------------------------------------

void LevelsHandler::ShowError(std::string_view message) {
    SetText(errorText, message);
    SetShown(errorPanel, true);
}

void LevelsHandler::NextButton() {
    const int n = levelNumber;
    const int energy = prefs().Get(keys::energy);
    // The destroyed city's screen opens without its texts, so the record of the level kept from the
    // last visit (the one after a won level, or 1 after BACK) may never have been applied: what a
    // start needs and charges is always the current level's own, never the last record shown.
    if (const Region* r = SelectedRegion(); r && r->playable)
        if (const RegionLevel* l = r->Level(n)) {
            energyToDeduct = l->energyToDeduct;
            xpLevelRequired = l->xpLevelRequired;
        }
    // 1. Experience level and energy, in one message; nothing is charged.
    if (prefs().Get(keys::xplevel) < xpLevelRequired || energy < energyToDeduct) {
        ShowError(LevelsHandlerMessages::notReady);
        return;
    }
    // 2. The rifle of the level's tier.
    const int rifle = RifleNeeded(n);
    if (rifle == 0) return;  // no such level
    if (prefs().Get(keys::ingamesniper) != rifle) {
        ShowError(LevelsHandlerMessages::tier[rifle - 1]);
        return;
    }
    // 3. Charge and go, for a level of a region whose levels can be played. Before any level is
    // chosen there is nothing to play, so nothing is charged.
    const Region* r = SelectedRegion();
    if (!r || !r->playable || !r->Level(n)) return;
    prefs().Set(keys::energy, energy - energyToDeduct);
    prefs().Set(keys::levelnumber, n);
    MainMenuState::leveltoload = scenes::RegionLevel;
    scenes().Load(scenes::RegionLoading);
}

void LevelsHandler::CloseError() { SetShown(errorPanel, false); }
void LevelsHandler::GetEnergyButton() { SetShown(getEnergyPanel, true); }
void LevelsHandler::CloseGetEnergyButton() { SetShown(getEnergyPanel, false); }

void LevelsHandler::backbutton() {
    levelNumber = 1;
    // The menu opens on its mission list, where the region cards are: the way the player came.
    GeneralState::nextBool = true;
    StartRoutine(LoadAsync(scenes::MainMenu));
}

fs::Routine LevelsHandler::LoadAsync(int index) {
    SetShown(loadingPanel, true);
    SetShown(loadingImage, true);
    auto load = scenes().LoadAsync(index);
    while (load && !load->isDone()) co_await fs::NextFrame();
}
