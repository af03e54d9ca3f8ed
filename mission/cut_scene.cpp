/*
 * Plays a mission's opening flight while a dialog box types the briefing and then shows the
 * objective. Awake starts the MissionDialog routine, which paces everything by waits in game time,
 * and Start picks the flight. The routine and SkipMissionDialog share LOOP: clearing it ends the
 * typing. CutSceneEnded brings back the player camera that Start hid and the touch controls that
 * the routine hid.
 */
#include "mission/cut_scene.h"

#include "campaign/chapter1_catalogue.h"
#include "campaign/region_catalogue.h"
#include "campaign/region_selection.h"
#include "characters/tutorial_script.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/render/components.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"

void CutScene::Awake() {
    // Due before the routine's first wait of 0.4 ends, so the slow motion and the letter delay are
    // set when typing begins.
    Invoke([self = fs::Ref<CutScene>(this)] {
        if (CutScene* c = self.get()) c->time();
    }, 0.3);
    LOOP = true;
    StartRoutine(MissionDialog(Briefing()));
}

void CutScene::Start() {
    if (!Player_Controller)
        if (auto* pc = scenes().FindObjectOfType<::Player_Controller>()) Player_Controller = pc;
    if (::Player_Controller* pc = Player_Controller.get())
        if (fs::Camera* cam = pc->Camera.get()) cam->object().Hide();
    if (fs::Animator* flight = cutSceneFlight.get()) {
        // The region is not part of the name: level 4 of a region plays "Level-4", as stored
        // mission 4 does.
        const ::General* g = General.get();
        const int n = g && g->regionLevel ? g->regionLevel->level : prefs().Get(keys::currentmission);
        flight->Play("Level-" + std::to_string(n));
    }
}

// Null outside region levels and when the catalogue has no such region or level; Briefing and
// Objective then try their other sources.
const RegionLevel* CutScene::PlayedRegionLevel() const {
    const ::General* g = General.get();
    if (!g || !g->regionLevel) return nullptr;
    const Region* r = RegionOf(g->regionLevel->region);
    return r ? r->Level(g->regionLevel->level) : nullptr;
}

void CutScene::time() {
    // Qualified because this class's own time() hides the inherited one.
    fs::Behaviour::time().SetTimeScale(SlowMotion);
    a = 0.006f;
}

std::string CutScene::Briefing() const {
    if (const RegionLevel* l = PlayedRegionLevel()) return std::string(l->description);
    if (RegionSelection* list = RegionSelection::instance.get())
        if (fs::Text* t = list->missionDetails.get()) return t->text();
    // Static, so it can be read with no list alive.
    if (!RegionSelection::shownDetails.empty()) return RegionSelection::shownDetails;
    // Opened straight onto a mission (no list shown since launch): the mission's own briefing.
    if (const Chapter1Mission* m = Chapter1Catalogue(prefs().Get(keys::currentmission))) return std::string(m->description);
    return {};
}

// Called only at step 5, unlike the briefing, which Awake fetches before the routine starts.
std::string CutScene::Objective() const {
    if (const RegionLevel* l = PlayedRegionLevel()) return std::string(l->objective);
    if (RegionSelection* list = RegionSelection::instance.get())
        if (fs::Text* t = list->mainObjective.get()) return t->text();
    if (!RegionSelection::shownObjective.empty()) return RegionSelection::shownObjective;
    if (const Chapter1Mission* m = Chapter1Catalogue(prefs().Get(keys::currentmission))) return std::string(m->objective);
    return {};
}

// Panel 0 holds the briefing, panel 1 the objective.
fs::Object* CutScene::DialogPanel(size_t i) const {
    const ::General* g = General.get();
    fs::Object* box = g ? g->dialogBox.get() : nullptr;
    return box ? box->child(i) : nullptr;
}

fs::Text* CutScene::BriefingText() const {
    fs::Object* panel = DialogPanel(0);
    return panel ? panel->GetInChildren<fs::Text>(true) : nullptr;
}

fs::Text* CutScene::ObjectiveText() const {
    fs::Object* panel = DialogPanel(1);
    return panel ? panel->GetInChildren<fs::Text>(true) : nullptr;
}

// The briefing is taken by value because the routine outlives the temporary string Awake passes; a
// reference would dangle after the first wait.
fs::Routine CutScene::MissionDialog(std::string briefing) {
    // 1. The box slides in over the slowed flight.
    if (fs::Object* t = touchControls.get()) t->Hide();
    if (fs::Animator* f = cutSceneFlight.get()) f->SetSpeed(SlowMotion);
    if (fs::Object* p = DialogPanel(0)) p->Show();
    if (::General* g = General.get())
        if (fs::Animator* slide = g->DiologBoxAnim.get()) slide->Play("SlideDialogBox");
    co_await fs::Wait(0.4);
    // 2. The briefing, letter by letter. A skip made before this point has already put the whole
    // briefing up: it stays.
    if (LOOP)
        if (fs::Text* t = BriefingText()) t->SetText("");
    if (fs::Object* s = TypingSound.get()) s->Show();
    std::string typed;
    for (char c : briefing) {
        // After a skip the remaining letters pass without a wait or a write, so the full text set
        // by SkipMissionDialog stays up.
        if (!LOOP) continue;
        typed += c;
        if (fs::Text* t = BriefingText()) t->SetText(typed);
        // The delay is read anew for each letter; at 0.006, 200 letters need at least 1.2 seconds
        // of game time, longer on screen in slow motion.
        co_await fs::Wait(a);
    }
    // 3.
    if (fs::Object* s = TypingSound.get()) s->Hide();
    co_await fs::Wait(0.01);
    // 4. Full speed again.
    fs::Behaviour::time().SetTimeScale(1);
    if (fs::Animator* f = cutSceneFlight.get()) f->SetSpeed(1);
    co_await fs::Wait(0.8);
    // 5. The objective.
    if (::General* g = General.get())
        if (fs::Animator* slide = g->DiologBoxAnim.get()) slide->Play("SlideDialogBox -");
    if (fs::Animator* f = cutSceneFlight.get()) f->SetSpeed(1);
    // Filled before the panel shows, so no earlier text appears.
    if (fs::Text* t = ObjectiveText()) t->SetText(Objective());
    if (fs::Object* p = DialogPanel(1)) p->Show();
    co_await fs::Wait(1.7);
    // 6.
    if (fs::Object* p = DialogPanel(0)) p->Hide();
}

void CutScene::SkipMissionDialog() {
    // Only the typing is cut short; the later steps keep their waits.
    LOOP = false;
    if (fs::Text* t = BriefingText()) t->SetText(Briefing());
}

void CutScene::CutSceneEnded() {
    if (::General* g = General.get())
        if (fs::Object* controls = g->PlayerControles.get()) controls->Show();
    if (::Player_Controller* pc = Player_Controller.get())
        if (fs::Camera* cam = pc->Camera.get()) cam->object().Show();
    if (fs::Object* view = object().child(0)) view->Hide();
    if (fs::Object* t = touchControls.get()) t->Show();
    const ::General* g = General.get();
    // The stored mission can be 1 while a region level is played, hence the second test.
    if (prefs().Get(keys::currentmission) == 1 && !(g && g->regionLevel))
        if (TutorialScript* tutorial = TutorialScript::instance.get()) tutorial->Start_();
}
