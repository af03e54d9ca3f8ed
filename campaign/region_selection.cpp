#include "campaign/region_selection.h"

#include "campaign/chapter1_catalogue.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/scenes.h"

// Mission 1 is open without a stored flag; any other needs its flag to be exactly 1.
bool RegionSelection::IsOpen(const fs::PreferenceStore& prefs, int n) { return n == 1 || prefs.Get(keys::mission(n)) == 1; }

void RegionSelection::Awake() { instance = this; }

void RegionSelection::Start() {
    lul = false;
    energyNeeded = 1;
    selectedMission = prefs().Get(keys::nextmission);
    if (prefs().Get(keys::nextmission) == 1) SelectMission(1);
    time().SetTimeScale(1);
    // Needs selectedMission set above. Update does not call it, so the marker stays on the next
    // mission while the player selects others.
    Current_LevelActive();
}

void RegionSelection::Current_LevelActive() {
    for (auto& marker : currentLevel)
        if (fs::Object* o = marker.get()) o->Hide();
    // The number comes from the store, so it is checked against the array; out of range, all
    // markers stay hidden.
    if (selectedMission >= 0 && selectedMission < static_cast<int>(currentLevel.size()))
        if (fs::Object* o = currentLevel[static_cast<size_t>(selectedMission)].get()) o->Show();
}

void RegionSelection::SelectMission(int n) {
    selectedMission = n;
    prefs().Set(keys::currentmission, n);
}

void RegionSelection::Update() {
    // A fixed turn a frame, whatever the frame rate.
    if (fs::Object* spinner = loadingImge.get()) spinner->RotateLocal({0, 0, -5});
    MissionLockPrefs();
    MissionHandlerChapter1();
}

void RegionSelection::MissionLockPrefs() {
    for (int n = 2; n <= 30; ++n) {
        const bool open = prefs().Get(keys::mission(n)) == 1;
        fs::SetShown(lock[static_cast<size_t>(n)], !open);
        fs::SetShown(availableSprite[static_cast<size_t>(n - 2)], open);
    }
}

void RegionSelection::MissionHandlerChapter1() {
    const int n = selectedMission;
    const Chapter1Mission* entry = Chapter1Catalogue(n);
    if (!entry) return;
    fs::SetText(missionName, entry->title);
    fs::SetText(missionDetails, entry->description);
    fs::SetText(mainObjective, entry->objective);
    shownDetails = entry->description;
    shownObjective = entry->objective;
    fs::SetText(cashReward, Chapter1Labels::cashReward);
    fs::SetText(goldReward, Chapter1Labels::goldReward);
    fs::SetText(energyRequired, Chapter1Labels::energyRequired);
    fs::SetText(weaponRequired, Chapter1Labels::weaponRequired);
    if (n == 1)
        if (auto* b = startMissionButton.get()) b->SetInteractable(true);
    for (int k = 1; k <= 30; ++k)
        if (auto* img = mission[static_cast<size_t>(k)].get()) img->color = k == n ? SelectedTint : UnselectedTint;
    if (!lul) {
        if (auto* s = chutiyapa.get()) s->SetValue(entry->scroll);
        lul = true;
    }
    if (n == 1) return;
    const bool open = prefs().Get(keys::mission(n)) == 1;
    fs::SetShown(lock[static_cast<size_t>(n)], !open);
    if (auto* b = startMissionButton.get()) b->SetInteractable(open);
    if (auto* img = mission[static_cast<size_t>(n)].get())
        if (auto* b = img->object().Get<fs::Button>()) b->SetInteractable(open);
}

void RegionSelection::StartMissionButton() {
    const int energy = prefs().Get(keys::energy);
    if (energy < energyNeeded) {
        if (fs::Object* p = noEnergyPanel.get()) p->Show();
        return;
    }
    const int n = selectedMission;
    if (n < 1 || n > 30 || !IsOpen(prefs(), n)) return;
    prefs().Set(keys::energy, energy - 1);
    MainMenuState::leveltoload = scenes::Mission;
    StartRoutine(LoadAsync(scenes::Loading));
}

fs::Routine RegionSelection::LoadAsync(int index) {
    if (fs::Object* p = loadingPanel.get()) p->Show();
    if (fs::Object* s = loadingImge.get()) s->Show();
    // A null load ends the routine at once. Otherwise it yields each frame, which lets Update keep
    // turning the spinner.
    auto load = scenes().LoadAsync(index);
    while (load && !load->isDone()) co_await fs::NextFrame();
}

void RegionSelection::Backbutton() {
    if (fs::Object* m = mainObject.get()) m->Show();
    if (fs::Object* l = levelsObject.get()) l->Hide();
}

void RegionSelection::EnergyBack() {
    if (fs::Object* p = noEnergyPanel.get()) p->Hide();
}

void TemporaryLevelScript::Level(int n) {
    prefs().Set(keys::currentmission, n);
    MainMenuState::leveltoload = scenes::Loading;
    scenes().Load(scenes::MainMenu);
}
