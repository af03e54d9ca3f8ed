// What a player does to a mission besides aiming, in the real scene, headless: what fires and what
// only looks, the pause and the settings behind it, a window that goes away, and a locked pointer
// that must let go of the view whenever a panel or an advert asks to be answered.

#include <gtest/gtest.h>

#include <string>

#include "app/script_physics.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/core/engine.h"
#include "platform/host/service_host.h"
#include "platform/store/preference_store.h"
#include "platform/ui/interface.h"
#include "services/admob_ads_manager.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

/// Points the rifle down at the vantage roof: a shot that meets scenery and kills nobody.
void AimAtTheRoof(MissionRun& run) {
    Player_Controller& p = run.sniper();
    // Changes the pitch and clears the roll but keeps the heading, so the rifle goes on facing the
    // way the mission set it.
    p.object().SetRotation(fs::Euler(70, p.object().eulerAngles().y, 0));
}

// Counts over the whole run, not since the last call, so a test that expects exactly one shot
// needs a fresh MissionRun.
int Shots(MissionRun& run) {
    int n = 0;
    for (const fs::PlayRecord& p : run.app().audio().played()) n += p.clip == "rifle_shot";
    return n;
}

float TimeScale(MissionRun& run) { return run.app().engine().time().timeScale(); }

// Reads what the interface asks for rather than the state of a real pointer, which a headless run
// does not have.
bool Locked(MissionRun& run) { return run.app().ui().wantsPointerLock(); }

// Four inputs, each tried without and with the scope, make eight runs. The finger on the view is
// the one that must stay silent, because on a touch screen that gesture turns the rifle.
TEST(MissionInput, OnlyTheFireButtonTheAKeyAndAMouseClickFireAFingerOnTheViewOnlyLooks) {
    struct Case {
        const char* what;
        const char* input;  // script lines
        bool fires;
    };
    const Case cases[] = {
        {"a finger's tap on the view, then a drag", "tap 420 360\ndrag cam 40 0", false},
        {"a mouse click on the view", "click 420 360", true},
        {"a finger on the fire button", "tap fireButton", true},
        {"the A key", "key A\nframes 1", true},
    };
    for (const bool scoped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (scoped ? ", through the scope" : ", unscoped"));
            MissionRun run(2);
            run.SkipIntro();
            AimAtTheRoof(run);
            if (scoped) {
                run.Run("slider zoomer 10");
                // The scope opens with a delay, so the panel is not there on the frame the slider
                // moves.
                run.GameSeconds(0.5);
                ASSERT_TRUE(run.Shown("scopePanel"));
            }
            // Read before the input, because the script lines may themselves take frames.
            const double at = run.gameTime();
            run.Run(c.input);
            // Long enough for the trigger's delay to run out, so a count of 0 means that no shot
            // was coming, not that it was late.
            run.GameSeconds(0.4);
            EXPECT_EQ(Shots(run), c.fires ? 1 : 0);
            if (c.fires) {
                // The tolerance of 0.05 s allows for two frames of 25 ms between reading the clock
                // and the press taking effect.
                EXPECT_TRUE(run.app().audio().FindPlay("rifle_shot", at + Player_Controller::TriggerDelay, 0.05));
            }
        }
    }
}

// The settings must return to whatever was there before them: a frozen game with its pause panel,
// or a running one. Panel, pause flag and time scale are checked together, since any of them could
// be left in the wrong state.
TEST(MissionInput, SettingsOpenedFromThePauseCloseBackToThePausedMission) {
    struct Case {
        const char* what;
        bool fromPause;
        const char* close;  // script lines
    };
    const Case cases[] = {
        {"from the pause, closed with CLOSE", true, "press SettingsClose"},
        {"from the pause, closed with Escape", true, "key Escape\nframes 1"},
        {"on their own, closed with CLOSE", false, "press SettingsClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run(2);
        run.SkipIntro();
        if (c.fromPause) {
            run.Press("PauseFunction");
            // Ten frames are 0.25 s, past the 0.1 s of game time after which the pause freezes the
            // game.
            run.Frames(10);
            ASSERT_EQ(TimeScale(run), 0);
            run.Press("SettingsFunction");
        } else {
            // Without the pause panel there is no settings button to press here, so the handler is
            // called directly.
            run.general().SettingsFunction();
        }
        run.Frames(2);
        ASSERT_TRUE(run.Shown("settingsUi"));
        run.Run(c.close);
        run.Frames(5);
        EXPECT_FALSE(run.Shown("settingsUi"));
        EXPECT_EQ(run.Shown("pauseUi"), c.fromPause);
        EXPECT_EQ(General::pause, c.fromPause);
        EXPECT_EQ(TimeScale(run), c.fromPause ? 0 : 1);
        const double before = run.gameTime();
        // Forty frames would be a second of play; behind the pause panel the game clock must not
        // move at all.
        run.Frames(40);
        EXPECT_EQ(run.gameTime() > before, !c.fromPause) << "behind the pause panel the mission stands still";
        // The rest resumes from the pause panel, which the third case never opened.
        if (!c.fromPause) continue;
        run.Press("Resumefunction");
        run.Frames(2);
        EXPECT_EQ(TimeScale(run), 1);
        EXPECT_FALSE(run.Shown("pauseUi"));
    }
}

// The pause sets its flag first and stops time a little later. A resume that falls between the two
// must also cancel the stop that is still due, or the game would freeze with no panel to release
// it.
TEST(MissionInput, AResumeBeforeThePauseHasFrozenTheGameLeavesItRunning) {
    MissionRun run(2);
    run.SkipIntro();
    run.Press("PauseFunction");
    run.Frames(1);  // 25 ms: the freeze is 0.1 s of game time away
    run.Press("Resumefunction");
    // Half a second, well beyond the moment when the late freeze would have struck.
    run.Frames(20);
    EXPECT_FALSE(General::pause);
    EXPECT_EQ(TimeScale(run), 1) << "the pause's late freeze stopped a game that had been resumed";
}

// Losing the window opens the pause in play but must not lay it over a result panel. Sound is
// muted in both cases and returns with the window; time stays stopped in both, because coming back
// is not a resume.
TEST(MissionInput, AWindowThatGoesAwayPausesThePlayAndIsSilentUntilItComesBack) {
    struct Case {
        const char* when;
        bool onResult;  // the mission has ended: its completion panel shows
        bool pauses;
    };
    for (const Case c : {Case{"in play", false, true}, Case{"on the completion panel", true, false}}) {
        SCOPED_TRACE(c.when);
        MissionRun run(2);
        run.SkipIntro();
        if (c.onResult) {
            General::complete = true;
            ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }, 2000));
            // Gives the completion panel time to freeze the game before the window goes.
            run.Frames(10);
        }
        // Marks the end of the console so far, so that an advert call logged earlier cannot
        // satisfy the search below.
        const size_t linesBefore = run.app().console().AllLines().size();
        run.Run("focus lost");
        run.Frames(10);
        EXPECT_TRUE(run.app().audio().muted());
        EXPECT_EQ(run.Shown("pauseUi"), c.pauses);
        EXPECT_EQ(General::pause, c.pauses);
        EXPECT_EQ(TimeScale(run), 0) << "paused, or frozen behind the result panel";
        if (c.pauses) {
            // Exactly as the pause button: the pause asks for its interstitial too.
            const auto lines = run.app().console().AllLines();
            bool asked = false;
            for (size_t i = linesBefore; i < lines.size(); ++i) asked = asked || lines[i].find("iad:ShowCall") != std::string::npos;
            EXPECT_TRUE(asked);
        }
        run.Run("focus gained");
        run.Frames(10);
        EXPECT_FALSE(run.app().audio().muted());
        EXPECT_EQ(run.Shown("pauseUi"), c.pauses) << "the player resumes, not the window";
        EXPECT_EQ(TimeScale(run), 0);
    }
}

TEST(MissionInput, OutsideAMissionAWindowThatGoesAwayIsOnlySilent) {
    // Declared before the App so that it is destroyed after it: the folder outlives the program
    // that keeps its data there.
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.dataDir = dir.path();
    o.scene = scenes::MainMenu;
    App app(o);
    ASSERT_TRUE(app.ok());
    app.Step(5);
    // The change is queued for the next frame's input, so it has no effect until Step runs.
    app.NextFrameInput([](fs::Input& in) { in.SetWindowFocused(false); });
    app.Step(5);
    EXPECT_TRUE(app.audio().muted());
    EXPECT_EQ(app.engine().scenes().activeNumber(), scenes::MainMenu);
    // There is no mission to pause here, so the time scale must stay at 1.
    EXPECT_EQ(app.engine().time().timeScale(), 1);
    app.NextFrameInput([](fs::Input& in) { in.SetWindowFocused(true); });
    app.Step(1);
    EXPECT_FALSE(app.audio().muted());
}

TEST(MissionInput, ALockedPointerLetsGoOfTheViewWhenAPanelOrAnAdvertOpens) {
    MissionRun run(1);
    run.SkipIntro();
    run.Run("key L\nframes 2");
    ASSERT_TRUE(Locked(run)) << "L locks the pointer over the view";
    run.Run("slider zoomer 10");
    run.GameSeconds(0.5);
    ASSERT_TRUE(run.Shown("scopePanel"));
    EXPECT_TRUE(Locked(run)) << "the lens and the HUD are pictures over the view, not panels";

    // Each of the mission's panels, alone; the lock comes back once it goes.
    for (const char* panel : {"pauseUi", "settingsUi", "loadingUi", "completePanel", "failedUi"}) {
        SCOPED_TRACE(panel);
        fs::Object* o = FindNamed(run.app().engine(), panel);
        ASSERT_NE(o, nullptr);
        // Shown directly, without the pause or the result that normally brings it, so the panel's
        // visibility alone must release the pointer.
        o->Show();
        run.Frames(1);
        EXPECT_FALSE(Locked(run));
        o->Hide();
        run.Frames(1);
        EXPECT_TRUE(Locked(run));
    }

    // The adverts, over the play: an interstitial and a rewarded one (the game's way to them, the
    // pause and the result panels, is itself a panel).
    AdmobAdsManager* ads = AdmobAdsManager::Instance.get();
    ASSERT_NE(ads, nullptr);
    // Pointers to members let one loop drive both kinds of advert through the same steps: load,
    // wait until ready, show, wait for the card to go.
    struct Advert {
        const char* what;
        void (AdmobAdsManager::*load)();
        bool (AdmobAdsManager::*ready)();
        void (*show)(AdmobAdsManager&);
    };
    const Advert adverts[] = {
        {"an interstitial", &AdmobAdsManager::LoadInterstitial, &AdmobAdsManager::IsInterstitialAdReady,
         [](AdmobAdsManager& a) { a.ShowInterstitial(); }},
        {"a rewarded advert", &AdmobAdsManager::LoadRewardedVideo, &AdmobAdsManager::IsRewardedAdReady,
         [](AdmobAdsManager& a) { a.ShowRewardedVideo([] {}); }},
    };
    for (const Advert& a : adverts) {
        SCOPED_TRACE(a.what);
        (ads->*a.load)();
        // Loading takes some frames, and showing is asked for only once the manager reports the
        // advert ready.
        ASSERT_TRUE(run.Until([&] { return (ads->*a.ready)(); }, 200)) << "the advert never loaded";
        a.show(*ads);
        ASSERT_TRUE(run.Until([&] { return run.Shown("advertCard"); }, 200)) << "the advert never showed";
        run.Frames(1);
        EXPECT_FALSE(Locked(run));
        // Nothing is pressed here: the card has to go by itself, and the lock must then return
        // without another press of L.
        ASSERT_TRUE(run.Until([&] { return !run.Shown("advertCard"); }, 1000));
        run.Frames(1);
        EXPECT_TRUE(Locked(run));
    }
}

}  // namespace
