/*
 * Drives one playable mission or region level inside a test, from launch to the state it leaves
 * behind. Both constructors only fill in options, and the shared opening step resets the static
 * game state, seeds the store, starts the app and runs the first frame. After that every wait is a
 * loop of single frames, and the lookups search the live scene afresh on each call, so they follow
 * scene changes.
 */
#include "tests/mission/mission_run.h"

#include <gtest/gtest.h>

#include "app/script.h"
#include "app/script_physics.h"
#include "app/script_view.h"
#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/console/console.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/cross_scene.h"
#include "state/keys.h"
#include "state/scenes.h"

namespace test {

MissionRun::MissionRun(int mission, const std::function<void(fs::PreferenceStore&)>& setup) {
    Options o;
    o.scene = scenes::Mission;
    o.mission = mission;
    Open(o, setup);
}

MissionRun::MissionRun(LevelChoice level, const std::function<void(fs::PreferenceStore&)>& setup) {
    Options o;
    o.scene = scenes::RegionLevel;
    o.level = level;
    Open(o, setup);
}

void MissionRun::Open(Options o, const std::function<void(fs::PreferenceStore&)>& setup) {
    // A run is a launch of its own: the shared fields start as at launch, whatever ran before.
    ResetCrossSceneState();
    o.headless = true;
    o.dataDir = dir_.path();
    o.seed = 7;
    if (setup) {
        // The store is the player's: written first, as an earlier session would have left it.
        fs::Console quiet;
        // This store lives only inside the block and is flushed before the block ends, so the app
        // below finds the values already in the same file.
        auto store = fs::OpenSqliteStore(dir_.File("prefs.sqlite"), quiet);
        EXPECT_NE(store, nullptr);
        if (store) {
            setup(*store);
            store->Flush();
        }
    }
    app_ = std::make_unique<App>(o);
    EXPECT_TRUE(app_->ok());
    app_->Step(1);
}

MissionRun::~MissionRun() = default;

General& MissionRun::general() {
    General* g = General::Instence.get();
    EXPECT_NE(g, nullptr);
    return *g;
}

Player_Controller& MissionRun::sniper() {
    auto* p = app_->engine().scenes().FindObjectOfType<Player_Controller>();
    EXPECT_NE(p, nullptr);
    return *p;
}

CharacterGenericHandler& MissionRun::target(int k) {
    auto* done = app_->engine().scenes().FindObjectOfType<MissionCompletionScript>();
    EXPECT_NE(done, nullptr);
    // A region level's own number wins over the stored mission. Targets count from 1, so k = 1
    // reads list.at(0), while k = 0 wraps to a huge index and at() throws.
    const int n = done->regionLevel ? *done->regionLevel : prefs().Get(keys::currentmission);
    const auto& list = done->missionChar.at(static_cast<size_t>(n));
    EXPECT_LE(static_cast<size_t>(k), list.size());
    CharacterGenericHandler* c = list.at(static_cast<size_t>(k - 1)).get();
    EXPECT_NE(c, nullptr);
    return *c;
}

double MissionRun::gameTime() { return app_->engine().time().time(); }

void MissionRun::Run(const std::string& lines) {
    Script script(*app_, out_);
    AddViewCommands(script, *app_);
    ASSERT_EQ(script.Run(lines, "test"), 0) << out_.str();
}

bool MissionRun::Until(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        app_->Step(1);
    }
    return done();
}

void MissionRun::GameSeconds(double seconds) {
    const double end = gameTime() + seconds;
    // The small tolerance keeps rounding in the summed frame times from costing one frame more.
    Until([&] { return gameTime() >= end - 1e-9; }, 200000);
}

void MissionRun::SkipIntro() {
    ASSERT_TRUE(Until([&] { return Shown("PlayerControles"); })) << "the intro never handed over the controls";
}

bool MissionRun::Shown(const std::string& name) {
    fs::Object* o = FindNamed(app_->engine(), name);
    return o && o->activeInHierarchy();
}

// A missing object and one without a text both give "", and a hidden object's text is still read.
std::string MissionRun::Text(const std::string& name) {
    fs::Object* o = FindNamed(app_->engine(), name);
    fs::Text* t = o ? o->Get<fs::Text>() : nullptr;
    return t ? t->text() : "";
}

}  // namespace test
